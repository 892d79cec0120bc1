#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

/// What one column of a row holds; the first alternative is NULL.
using Cell = std::variant<std::monostate, int64_t, double, std::string>;

/// A failure of the database, with SQLite's code and the system's error number behind it.
struct DatabaseError : std::runtime_error {
  DatabaseError(const std::string& message, int code, int systemError)
      : std::runtime_error{message}, code{code}, systemError{systemError} {}

  /// Whether the disk had no room for what was written.
  [[nodiscard]] bool isDiskFull() const;

  int code;
  int systemError;
};

/// A SQLite connection that prepares each statement once. Every failure throws a `DatabaseError`.
class Database {
 public:
  using RowReader = std::function<void(std::span<const Cell>)>;

  explicit Database(const std::filesystem::path& file);

  /// Runs one statement with a value for each "?". `onRow` must not run statements itself.
  void run(const std::string& sql, std::span<const Cell> values = {}, const RowReader& onRow = {});
  /// The first column of the last row, or 0.
  [[nodiscard]] int64_t number(const std::string& sql, std::span<const Cell> values = {});
  [[nodiscard]] bool inTransaction() const;
  /// How many rows the latest INSERT, UPDATE or DELETE changed.
  [[nodiscard]] int64_t changes() const;

 private:
  struct Closer {
    void operator()(sqlite3* connection) const;
    void operator()(sqlite3_stmt* statement) const;
  };

  sqlite3_stmt* prepare(const std::string& sql);
  [[noreturn]] void fail(const std::string& what) const;

  std::unique_ptr<sqlite3, Closer> connection_;
  std::map<std::string, std::unique_ptr<sqlite3_stmt, Closer>> statements_;
};

}  // namespace server
