/*
 * Keeps typed values by key in one SQLite table. The constructor opens the database and creates
 * the table, Load reads the rows into a map, and Save writes the changed keys back in a single
 * transaction. The helpers pass SQLite's result codes to Check, which turns a failure into an
 * Error that also says whether the content is to blame.
 */
#include "engine/storage/SettingsFile.h"

#include <sqlite3.h>
#include <sys/stat.h>

namespace Engine {
namespace {

// Another copy of the game may be in the middle of its own flush.
constexpr int BUSY_TIMEOUT_MILLISECONDS = 500;

void Check(int result) {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
  // Our statements are constant, so one that makes no sense means that the tables are not ours.
  const bool isDamage = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
  throw SettingsFile::Error(sqlite3_errstr(result), isDamage);
}

void Execute(sqlite3* database, const char* sql) { Check(sqlite3_exec(database, sql, nullptr, nullptr, nullptr)); }

class Statement final {
 public:
  // When preparing fails, SQLite leaves the pointer null, so the throw from Check leaks nothing
  // although the destructor does not run then.
  Statement(sqlite3* database, const char* sql) { Check(sqlite3_prepare_v2(database, sql, -1, &_statement, nullptr)); }
  Statement(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(_statement); }

  void Bind(int index, int value) { Check(sqlite3_bind_int(_statement, index, value)); }
  void Bind(int index, float value) { Check(sqlite3_bind_double(_statement, index, value)); }
  void Bind(int index, const std::string& value) {
    // SQLITE_STATIC makes SQLite keep the pointer instead of a copy, so the string must stay alive
    // and unchanged until the statement has run.
    Check(sqlite3_bind_text64(_statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
  }

  bool NextRow() {
    const int result = sqlite3_step(_statement);
    Check(result);
    return result == SQLITE_ROW;
  }

  void Run() {
    NextRow();
    // A statement that has been stepped takes new bindings only after a reset.
    sqlite3_reset(_statement);
  }

  std::string Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
    // The length is asked for after the text, so it counts the bytes of the UTF-8 form, and zeros
    // inside the text survive.
    return text ? std::string(text, sqlite3_column_bytes(_statement, column)) : std::string();
  }

  // The table declares no type for its value column, so SQLite keeps each value's own: 2.0 comes
  // back as a float, not as an integer. A null or a blob gives nothing, and Load skips that row.
  std::optional<Settings::Value> Value(int column) const {
    switch (sqlite3_column_type(_statement, column)) {
      case SQLITE_INTEGER: return sqlite3_column_int(_statement, column);
      case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(_statement, column));
      case SQLITE_TEXT: return Text(column);
      default: return std::nullopt;
    }
  }

 private:
  sqlite3_stmt* _statement = nullptr;
};

}  // namespace

SettingsFile::SettingsFile(const std::string& path) : _database(nullptr, sqlite3_close) {
  sqlite3* database = nullptr;
  const int result = sqlite3_open(path.c_str(), &database);
  // Owned before the check, because SQLite usually gives a handle that needs closing even when
  // opening fails.
  _database.reset(database);
  Check(result);
  chmod(path.c_str(), S_IRUSR | S_IWUSR);
  sqlite3_busy_timeout(database, BUSY_TIMEOUT_MILLISECONDS);
  // With a write-ahead log a flush is atomic without waiting for the disk. Setting the version proves that we can
  // write.
  Execute(database,
          "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA user_version = 1;"
          "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value)");
}

SettingsFile::Values SettingsFile::Load() {
  Statement check(_database.get(), "PRAGMA integrity_check(1)");
  // A sound database answers with the single row "ok". Anything else is raised as corruption, so
  // that the Error has isDamage set.
  if (!check.NextRow() || check.Text(0) != "ok") Check(SQLITE_CORRUPT);

  Values values;
  for (Statement rows(_database.get(), "SELECT key, value FROM settings"); rows.NextRow();) {
    if (auto value = rows.Value(1)) values.emplace(rows.Text(0), std::move(*value));
  }
  return values;
}

void SettingsFile::Save(const Values& values, const std::unordered_set<std::string>& changed) {
  sqlite3* database = _database.get();
  // Takes the write lock at once, so a wait for another writer happens here and not halfway
  // through. It stands outside the try because there is nothing to roll back if it fails.
  Execute(database, "BEGIN IMMEDIATE");
  try {
    Statement write(database, "INSERT OR REPLACE INTO settings VALUES (?, ?)");
    Statement erase(database, "DELETE FROM settings WHERE key = ?");
    for (const std::string& key : changed) {
      const auto entry = values.find(key);
      Statement& statement = entry == values.end() ? erase : write;
      statement.Bind(1, key);
      if (entry != values.end()) std::visit([&](const auto& value) { statement.Bind(2, value); }, entry->second);
      statement.Run();
    }
    Execute(database, "COMMIT");
  } catch (const Error&) {
    // The result is ignored so that the caller gets the error that broke the transaction.
    sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

}  // namespace Engine
