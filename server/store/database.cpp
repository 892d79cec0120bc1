/*
 * Runs SQL on one SQLite connection and turns its results into cells. `run` takes a statement from
 * the cache in `prepare`, binds the values, steps through the rows and resets the statement for
 * its next use. Errors from these steps go to `fail`, which asks the connection about its latest
 * error and so must come before another call on it.
 */
#include "server/store/database.h"

#include <sqlite3.h>

#include <cerrno>
#include <stdexcept>
#include <vector>

namespace server {
namespace {

int bind(sqlite3_stmt* statement, int index, const Cell& cell) {
  if (const auto* number = std::get_if<int64_t>(&cell)) return sqlite3_bind_int64(statement, index, *number);
  if (const auto* real = std::get_if<double>(&cell)) return sqlite3_bind_double(statement, index, *real);
  if (const auto* text = std::get_if<std::string>(&cell)) {
    // SQLITE_STATIC makes SQLite keep the pointer instead of a copy, so the cell must stay alive
    // and unchanged while the statement runs.
    return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
  }
  return sqlite3_bind_null(statement, index);
}

Cell column(sqlite3_stmt* statement, int index) {
  switch (sqlite3_column_type(statement, index)) {
    case SQLITE_INTEGER: return int64_t{sqlite3_column_int64(statement, index)};
    case SQLITE_FLOAT: return sqlite3_column_double(statement, index);
    case SQLITE_TEXT: {
      // The text is fetched before its length, because fetching may convert it and change the byte
      // count.
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
      return std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, index)));
    }
    // A blob ends up here as well and reads like NULL.
    default: return {};
  }
}

}  // namespace

void Database::Closer::operator()(sqlite3* connection) const {
  // Closing fails while statements are still open. `statements_` is declared after `connection_`,
  // so it is destroyed first.
  sqlite3_close(connection);
}

void Database::Closer::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

Database::Database(const std::filesystem::path& file) {
  sqlite3* connection = nullptr;
  const int result = sqlite3_open(file.c_str(), &connection);
  // SQLite usually hands out a connection even when opening fails. It is owned before the check,
  // so that `fail` can read its message and it still gets closed.
  connection_.reset(connection);
  if (result != SQLITE_OK) fail(file.string());
  // Otherwise a misspelt column name in quotes would silently count as a text.
  sqlite3_db_config(connection, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
}

void Database::run(const std::string& sql, std::span<const Cell> values, const RowReader& onRow) {
  sqlite3_stmt* statement = prepare(sql);
  // Runs on exceptions too, as a statement left halfway would keep its read transaction open.
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> resetAtEnd{statement, sqlite3_reset};
  // Bindings survive a reset, so a missing value would leave the one from the previous run in
  // place.
  if (sqlite3_bind_parameter_count(statement) != std::ssize(values)) {
    throw std::runtime_error{"Wrong number of values for: " + sql};
  }
  for (int index = 0; const Cell& value : values) {
    if (bind(statement, ++index, value) != SQLITE_OK) fail(sql);
  }

  // The same cells are refilled for each row, so `onRow` must copy what it wants to keep.
  std::vector<Cell> row(static_cast<size_t>(sqlite3_column_count(statement)));
  int result = SQLITE_OK;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
    for (int index = 0; Cell & cell : row) cell = column(statement, index++);
    if (onRow) onRow(row);
  }
  if (result != SQLITE_DONE) fail(sql);
}

int64_t Database::number(const std::string& sql, std::span<const Cell> values) {
  int64_t result = 0;
  run(sql, values, [&](std::span<const Cell> row) {
    // A cell that is not an integer leaves the result as it was.
    if (const auto* number = std::get_if<int64_t>(&row[0])) result = *number;
  });
  return result;
}

bool Database::inTransaction() const {
  return sqlite3_get_autocommit(connection_.get()) == 0;
}

int64_t Database::changes() const {
  return sqlite3_changes64(connection_.get());
}

sqlite3_stmt* Database::prepare(const std::string& sql) {
  auto& statement = statements_[sql];
  // A statement that failed to prepare leaves an empty entry, which is tried again next time.
  if (!statement) {
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(connection_.get(), sql.c_str(), -1, &prepared, nullptr) != SQLITE_OK) fail(sql);
    statement.reset(prepared);
  }
  return statement.get();
}

void Database::fail(const std::string& what) const {
  sqlite3* connection = connection_.get();
  throw DatabaseError{std::string{sqlite3_errmsg(connection)} + " (" + what + ")", sqlite3_errcode(connection),
                      sqlite3_system_errno(connection)};
}

bool DatabaseError::isDiskFull() const {
  // A quota or file size limit can surface as a general I/O error, with the cause only in the
  // system's number.
  return code == SQLITE_FULL || systemError == ENOSPC || systemError == EFBIG || systemError == EDQUOT;
}

}  // namespace server
