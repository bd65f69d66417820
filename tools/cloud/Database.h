#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace StandIn {

/// The service's SQLite file. A failing statement throws.
class Database final {
 public:
  using Argument = std::variant<int64_t, std::string>;

  /// One row of a result. NULL reads as an empty text or 0.
  struct Row {
    std::vector<std::string> columns;

    const std::string& Text(size_t column) const { return columns.at(column); }
    int64_t Number(size_t column) const { return Text(column).empty() ? 0 : std::stoll(Text(column)); }
  };

  /// Opens the file, making it and its tables when they are missing.
  explicit Database(const std::string& path);

  std::vector<Row> Run(const char* sql, const std::vector<Argument>& arguments = {});
  std::optional<Row> First(const char* sql, const std::vector<Argument>& arguments = {});

  /// The first column of a statement that always gives a row, such as a count or an insert with RETURNING.
  int64_t Number(const char* sql, const std::vector<Argument>& arguments = {});

 private:
  void Check(bool succeeded) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

}  // namespace StandIn
