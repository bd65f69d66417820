/*
 * Runs SQL on one SQLite connection and hands the results back as text. The constructor opens the
 * file and applies the schema; Run prepares a statement, binds its arguments and steps it to the
 * end, and First and Number build on Run. Failures go through Check, which throws with SQLite's
 * own message.
 */
#include "tools/cloud/Database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace StandIn {
namespace {

// Two games started side by side each run a service on the same file.
constexpr int BUSY_TIMEOUT_MS = 5000;

// No secret is stored as it is: tokens and codes by fingerprint, passwords by scrypt, and a session's passphrase
// follows from its salt only together with its token.
constexpr const char* SCHEMA = R"(
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = NORMAL;
  CREATE TABLE IF NOT EXISTS devices (id INTEGER PRIMARY KEY, token TEXT UNIQUE, name TEXT, model TEXT, system TEXT);
  CREATE TABLE IF NOT EXISTS installs (device INTEGER, game INTEGER, bundle TEXT, PRIMARY KEY (device, game, bundle));
  CREATE TABLE IF NOT EXISTS users (
    id INTEGER PRIMARY KEY, email TEXT UNIQUE COLLATE NOCASE, salt TEXT, password TEXT, devices_mailed_at INTEGER);
  CREATE TABLE IF NOT EXISTS sessions (id INTEGER PRIMARY KEY, token TEXT UNIQUE, salt TEXT, user INTEGER, device INTEGER);
  CREATE TABLE IF NOT EXISTS failed_logins (email TEXT COLLATE NOCASE, time INTEGER);
  CREATE TABLE IF NOT EXISTS password_resets (user INTEGER PRIMARY KEY, code TEXT, time INTEGER);
  CREATE TABLE IF NOT EXISTS subscribers (email TEXT PRIMARY KEY COLLATE NOCASE);
  CREATE TABLE IF NOT EXISTS saves (user INTEGER, game INTEGER, version INTEGER, data TEXT, PRIMARY KEY (user, game, version));
  CREATE TABLE IF NOT EXISTS events (
    id INTEGER PRIMARY KEY, time INTEGER, user INTEGER, device INTEGER, game INTEGER, name TEXT, data TEXT);
)";

int Bind(sqlite3_stmt* statement, int index, int64_t number) { return sqlite3_bind_int64(statement, index, number); }

int Bind(sqlite3_stmt* statement, int index, const std::string& text) {
  // SQLITE_STATIC means that SQLite makes no copy, so the text must outlive the statement's use.
  // In Run the caller's arguments do.
  return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

Database::Row ReadRow(sqlite3_stmt* statement) {
  Database::Row row;
  for (int column = 0; column < sqlite3_column_count(statement); ++column) {
    // SQLite turns numbers into text here, 42 into "42", and Row::Number turns them back. The
    // pointer holds only until the next step, so the text is copied.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    row.columns.emplace_back(text ? text : "");
  }
  return row;
}

}  // namespace

Database::Database(const std::string& path) : _connection(nullptr, sqlite3_close) {
  sqlite3* connection = nullptr;
  const int opened = sqlite3_open(path.c_str(), &connection);
  // Taken over before the check: SQLite usually gives a connection even when opening fails, and it
  // holds the error message and must be closed.
  _connection.reset(connection);
  Check(opened == SQLITE_OK);
  // Set before the schema runs, since that can already meet a lock held by another service.
  sqlite3_busy_timeout(connection, BUSY_TIMEOUT_MS);
  // Tables that exist are left as they are, so a column added to the schema does not reach an
  // older file.
  Check(sqlite3_exec(connection, SCHEMA, nullptr, nullptr, nullptr) == SQLITE_OK);
}

std::vector<Database::Row> Database::Run(const char* sql, const std::vector<Argument>& arguments) {
  sqlite3_stmt* statement = nullptr;
  // Only the first statement in the text is compiled; what follows it is ignored.
  Check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr) == SQLITE_OK);
  // Finalizes the statement also when a check below throws.
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

  int index = 0;
  for (const Argument& argument : arguments) {
    // SQLite counts parameters from 1. One argument too many throws, but one too few leaves its
    // parameter NULL.
    Check(std::visit([&](const auto& value) { return Bind(statement, ++index, value); }, argument) == SQLITE_OK);
  }

  std::vector<Row> rows;
  int step = SQLITE_OK;
  while ((step = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(ReadRow(statement));
  // The loop also ends on errors, such as a broken constraint or a lock that outlasts the timeout.
  // Rows read until then are dropped.
  Check(step == SQLITE_DONE);
  return rows;
}

std::optional<Database::Row> Database::First(const char* sql, const std::vector<Argument>& arguments) {
  // The statement still runs to its end, and all its rows are read.
  auto rows = Run(sql, arguments);
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front());
}

int64_t Database::Number(const char* sql, const std::vector<Argument>& arguments) {
  return Run(sql, arguments).at(0).Number(0);
}

// To be called right after the call it judges, because the message is that of the connection's
// latest one.
void Database::Check(bool succeeded) const {
  if (!succeeded) throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(_connection.get()));
}

}  // namespace StandIn
