#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <typeindex>
#include <vector>

#include "server/store/database.h"
#include "server/store/table.h"

namespace server {

/// What follows WHERE in a query on one table, with ORDER BY and LIMIT if needed: "x BETWEEN ? AND ? ORDER BY y".
/// Only a literal will do, so that nothing from outside can become SQL.
struct Condition {
  consteval Condition(const char* sql) : sql{sql} {}
  std::string_view sql;
};

/// The server's saved state: records (see `record.h`) in SQLite.
///
/// Within a transaction each record exists once in memory. The store hands out references to it, and saves whatever
/// was changed through them; there is nothing to write back. The references stay valid, also after `erase`, until the
/// outermost transaction ends. A record's key must not be changed.
class Store {
 public:
  /// Raised when stored data changes its meaning. New tables and members need no new version.
  static constexpr int kSchemaVersion = 1;

  /// Throws `std::runtime_error` when the file is no database or has another schema version.
  explicit Store(const std::filesystem::path& file);

  /// Runs `work` and saves all of its changes, or none when it throws. Transactions nest.
  void transaction(const std::function<void()>& work);

  /// An object of the rules' own that lives as long as the store, made on first use: what they work out from records
  /// and keep between transactions. It is neither saved nor undone with a transaction.
  template <class T>
  T& memo() {
    std::shared_ptr<void>& slot = memos_[typeid(T)];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }

  /// The record with this key, or null.
  template <Record T, class... Parts>
  [[nodiscard]] T* find(const Parts&... key) {
    return table<T>().find(typename Table<T>::Key{key...});
  }

  /// The record with this key, which is added with its default values when there is none.
  template <Record T, class... Parts>
  T& get(const Parts&... key) {
    if (T* found = find<T>(key...)) return *found;
    T record{};
    record.key() = typename Table<T>::Key{key...};
    return add(std::move(record));
  }

  /// Adds a record whose key is not in use.
  template <Record T>
  T& add(T record) {
    return table<T>().add(std::move(record));
  }

  template <Record T>
  void erase(const T& record) {
    table<T>().erase(record.key());
  }

  /// The records whose key starts with these values (all of them for none), in key order.
  template <Record T, class... Parts>
  [[nodiscard]] std::vector<T*> all(const Parts&... keyStart) {
    static_assert(sizeof...(Parts) <= std::tuple_size_v<typename Table<T>::Key>);
    return table<T>().where(table<T>().keyCondition(sizeof...(Parts)), toCells(std::tie(keyStart...)));
  }

  template <Record T, class... Values>
  [[nodiscard]] std::vector<T*> where(Condition condition, const Values&... values) {
    return table<T>().where(condition.sql, toCells(std::tie(values...)));
  }

  /// The first record of `where`, or null.
  template <Record T, class... Values>
  [[nodiscard]] T* first(Condition condition, const Values&... values) {
    const auto records = where<T>(condition, values...);
    return records.empty() ? nullptr : records.front();
  }

  /// Like `where`, but cheaper for many rows: the store does not follow what becomes of these.
  template <Record T, class... Values>
  [[nodiscard]] std::vector<T> copies(Condition condition, const Values&... values) {
    return table<T>().copies(condition.sql, toCells(std::tie(values...)));
  }

  template <Record T, class... Values>
  [[nodiscard]] int count(Condition condition, const Values&... values) {
    return static_cast<int>(table<T>().count(condition.sql, toCells(std::tie(values...))));
  }

  /// A number for a new record of this type: 1, 2, 3 and so on, never one that was in use before.
  template <Record T>
  [[nodiscard]] int nextId() {
    return nextId(T::kTableName);
  }

 private:
  template <Record T>
  Table<T>& table() {
    auto found = tables_.find(typeid(T));
    TableBase& table =
        found != tables_.end() ? *found->second : adopt(typeid(T), std::make_unique<Table<T>>(database_));
    return static_cast<Table<T>&>(table);
  }

  TableBase& adopt(std::type_index type, std::unique_ptr<TableBase> table);
  int nextId(std::string_view tableName);
  void forEachTable(void (TableBase::*step)());
  void rollBack(bool outermost);

  Database database_;
  std::map<std::type_index, std::unique_ptr<TableBase>> tables_;
  std::map<std::type_index, std::shared_ptr<void>> memos_;
};

}  // namespace server
