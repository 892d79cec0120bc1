/*
 * Turns a record type's schema into SQL and runs it. The constructor writes the fixed statements
 * once, and `update` adds one for each new set of changed columns. `Table` decides in its `flush`
 * which of `write`, `update` and `remove` a touched record needs. The table itself is made or
 * extended on first use, through `ensureExists`, which then stays idle until `doubtExistence`.
 */
#include "server/store/table.h"

#include <fmt/format.h>

#include <set>
#include <stdexcept>

namespace server {
namespace {

/// Each name put into `pattern`, joined by `separator`.
std::string listOf(std::span<const std::string> names, std::string_view pattern, std::string_view separator = ", ") {
  std::vector<std::string> items;
  for (const auto& name : names) items.push_back(fmt::format(fmt::runtime(pattern), name));
  return fmt::to_string(fmt::join(items, separator));
}

constexpr std::string_view kQuoted = R"("{}")";

}  // namespace

TableBase::TableBase(Database& database, Schema schema) : database_{database}, schema_{std::move(schema)} {
  const auto key = std::span{schema_.columns}.first(schema_.keySize);
  // For a key of user and card, 0 parts give `TRUE`, 1 gives `"user" = ?`, and 2 give `"user" = ?
  // AND "card" = ?`.
  const auto matching = [&](size_t parts) { return parts ? listOf(key.first(parts), R"("{}" = ?)", " AND ") : "TRUE"; };
  for (size_t parts = 0; parts <= key.size(); ++parts) {
    keyConditions_.push_back(fmt::format("{} ORDER BY {}", matching(parts), listOf(key, kQuoted)));
  }
  const std::string columns = listOf(schema_.columns, kQuoted);
  select_ = fmt::format(R"(SELECT {} FROM "{}" WHERE )", columns, name());
  // The pattern `?` has no place for the name, so three columns simply give `?, ?, ?`.
  write_ = fmt::format(R"(REPLACE INTO "{}" ({}) VALUES ({}))", name(), columns, listOf(schema_.columns, "?"));
  keyMatch_ = matching(key.size());
  remove_ = fmt::format(R"(DELETE FROM "{}" WHERE {})", name(), keyMatch_);
}

void TableBase::ensureExists() {
  if (exists_) return;
  database_.run(fmt::format(R"(CREATE TABLE IF NOT EXISTS "{}" ({}, PRIMARY KEY ({})) WITHOUT ROWID)", name(),
                            listOf(schema_.columns, kQuoted),
                            listOf(std::span{schema_.columns}.first(schema_.keySize), kQuoted)));

  std::set<Cell> present;
  database_.run("SELECT name FROM pragma_table_info(?)", {{name()}}, [&](auto row) { present.insert(row[0]); });
  bool added = false;
  for (size_t index = 0; index < schema_.columns.size(); ++index) {
    const std::string& column = schema_.columns[index];
    if (present.contains(column)) continue;
    database_.run(fmt::format(R"(ALTER TABLE "{}" ADD COLUMN "{}")", name(), column));
    // SQLite leaves the new column null in old rows, so they get the record's default. `defaults`
    // has the order of `columns`.
    database_.run(fmt::format(R"(UPDATE "{}" SET "{}" = ?)", name(), column), {&schema_.defaults[index], 1});
    added = true;
  }

  for (const auto columns : schema_.indexes) {
    database_.run(fmt::format(R"(CREATE INDEX IF NOT EXISTS "{0} by {1}" ON "{0}" ({1}))", name(), columns));
  }
  // Set before the filling, whose own reads and writes call `ensureExists` again and must return
  // at once.
  exists_ = true;
  // A new table has no rows, and its columns are all present.
  if (added) fillAddedColumns();
}

int64_t TableBase::count(std::string_view condition, std::span<const Cell> values) {
  // Pending changes live only in memory until they are flushed, and the count would miss them.
  flush();
  ensureExists();
  return database_.number(fmt::format(R"(SELECT COUNT(*) FROM "{}" WHERE {})", name(), condition), values);
}

void TableBase::select(std::string_view condition, std::span<const Cell> values, const Database::RowReader& onRow) {
  // This does not flush: `Table::copies` does so beforehand, while `Table::read` wants the row as
  // the database holds it.
  ensureExists();
  database_.run(select_ + std::string{condition}, values, onRow);
}

void TableBase::write(std::span<const Cell> row) {
  ensureExists();
  database_.run(write_, row);
}

void TableBase::update(std::span<const Cell> row, const std::vector<bool>& changed) {
  std::vector<Cell> values;
  for (size_t index = schema_.keySize; index < row.size(); ++index) {
    if (changed[index]) values.push_back(row[index]);
  }
  if (values.empty()) return;
  // The key goes last, as `WHERE` follows `SET`. A row (7, 3, 5, 9) with two key columns and only
  // the last one changed binds 9, 7, 3.
  values.insert(values.end(), row.begin(), row.begin() + static_cast<std::ptrdiff_t>(schema_.keySize));
  // A set of columns not seen before gets an empty string here, which is the sign to build its
  // statement.
  std::string& statement = updates_[changed];
  if (statement.empty()) {
    std::vector<std::string> columns;
    for (size_t index = schema_.keySize; index < row.size(); ++index) {
      if (changed[index]) columns.push_back(schema_.columns[index]);
    }
    statement = fmt::format(R"(UPDATE "{}" SET {} WHERE {})", name(), listOf(columns, R"("{}" = ?)"), keyMatch_);
  }
  ensureExists();
  database_.run(statement, values);
  // A row that went another way than by the record's erase must not take the record's changes with it.
  if (database_.changes() == 0) database_.run(write_, row);
}

void TableBase::remove(std::span<const Cell> key) {
  database_.run(remove_, key);
}

void TableBase::misuse(std::string_view what) const {
  throw std::logic_error{fmt::format("In the table {}, {}", name(), what)};
}

}  // namespace server
