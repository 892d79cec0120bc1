#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "server/store/database.h"
#include "server/store/record.h"

namespace server {

/// The SQL side of one record type, and the records of that type which the running transaction has touched.
/// Rules use it through `Store`.
class TableBase {
 public:
  struct Schema {
    std::string name;
    /// The first `keySize` are the key.
    std::vector<std::string> columns;
    size_t keySize = 0;
    std::vector<Cell> defaults;
    std::vector<std::string_view> indexes;
  };

  TableBase(Database& database, Schema schema);
  virtual ~TableBase() = default;

  /// Writes what was added, changed or erased since the last time.
  virtual void flush() = 0;
  /// Brings the touched records back in line with the database, after part of a transaction was rolled back.
  virtual void reload() = 0;
  /// Lets go of the touched records at the end of a transaction.
  virtual void release() = 0;
  /// Fills the columns that were just added to a table with rows, where the record works them out.
  virtual void fillAddedColumns() {}

  /// Creates the table, and the columns and indexes that it lacks, unless that is known to be done.
  void ensureExists();
  /// A rollback may have undone `ensureExists`.
  void doubtExistence() { exists_ = false; }

  [[nodiscard]] int64_t count(std::string_view condition, std::span<const Cell> values);
  /// The condition that picks, in key order, the rows whose key starts with `parts` given values.
  [[nodiscard]] const std::string& keyCondition(size_t parts) const { return keyConditions_[parts]; }
  [[nodiscard]] const std::string& name() const { return schema_.name; }

 protected:
  void select(std::string_view condition, std::span<const Cell> values, const Database::RowReader& onRow);
  void write(std::span<const Cell> row);
  /// Writes only the columns that `changed` marks, of a row that is stored: the indexes of the others stay untouched.
  /// A row that is not there after all is written whole.
  void update(std::span<const Cell> row, const std::vector<bool>& changed);
  void remove(std::span<const Cell> key);
  [[noreturn]] void misuse(std::string_view what) const;

 private:
  Database& database_;
  Schema schema_;
  std::vector<std::string> keyConditions_;
  std::string select_, write_, remove_, keyMatch_;
  /// The statement that writes each set of changed columns.
  std::map<std::vector<bool>, std::string> updates_;
  bool exists_ = false;
};

template <Record T>
class Table final : public TableBase {
  template <class... Parts>
  static std::tuple<Parts...> valuesOf(std::tuple<Parts&...>);

 public:
  using Key = decltype(valuesOf(std::declval<T&>().key()));

  explicit Table(Database& database) : TableBase{database, schema()} {}

  T* find(const Key& key) {
    auto found = touched_.find(key);
    if (found == touched_.end()) {
      auto stored = read(key);
      if (!stored) return nullptr;
      found = touched_.emplace(key, Entry{*stored, stored}).first;
    }
    return found->second.erased ? nullptr : &found->second.record;
  }

  T& add(T record) {
    const Key key = record.key();
    if (find(key)) misuse("a record with this key exists");
    Entry& entry = touched_[key];
    entry.record = std::move(record);
    entry.erased = false;
    return entry.record;
  }

  void erase(const Key& key) {
    if (find(key)) touched_.at(key).erased = true;
  }

  std::vector<T> copies(std::string_view condition, std::span<const Cell> values) {
    flush();
    std::vector<T> records;
    select(condition, values, [&](std::span<const Cell> row) { records.push_back(fromRow(row)); });
    return records;
  }

  std::vector<T*> where(std::string_view condition, std::span<const Cell> values) {
    std::vector<T*> records;
    for (const T& stored : copies(condition, values)) {
      records.push_back(&touched_.try_emplace(stored.key(), Entry{stored, stored}).first->second.record);
    }
    return records;
  }

  void flush() override {
    for (auto& [key, entry] : touched_) {
      if (entry.erased) {
        if (entry.stored) remove(toCells(key));
        entry.stored.reset();
      } else if (!entry.stored || !storesSame(entry.record, *entry.stored)) {
        if (entry.record.key() != key) misuse("the key of a record was changed");
        if constexpr (Derived<T>) entry.record.derive();
        const std::vector<Cell> row = toCells(membersOf(entry.record));
        entry.stored ? update(row, changedMembers(entry.record, *entry.stored)) : write(row);
        entry.stored = entry.record;
      }
    }
  }

  void reload() override {
    for (auto& [key, entry] : touched_) {
      entry.stored = read(key);
      entry.erased = !entry.stored;
      if (entry.stored && !storesSame(entry.record, *entry.stored)) entry.record = *entry.stored;
    }
  }

  void release() override { touched_.clear(); }

  void fillAddedColumns() override {
    if constexpr (Derived<T>) {
      for (T record : copies("TRUE", {})) {
        record.derive();
        write(toCells(membersOf(record)));
      }
    }
  }

 private:
  struct Entry {
    T record;
    /// What the database holds.
    std::optional<T> stored;
    bool erased = false;
  };

  static Schema schema() {
    const T defaults{};
    Schema schema{std::string{T::kTableName}, memberNames<T>(), std::tuple_size_v<Key>, toCells(membersOf(defaults))};
    if constexpr (requires { T::kIndexes; }) schema.indexes.assign(std::begin(T::kIndexes), std::end(T::kIndexes));
    return schema;
  }

  static T fromRow(std::span<const Cell> row) {
    T record{};
    forEachMember(record, [&](size_t index, auto& member) { fromCell(row[index], member); });
    return record;
  }

  std::optional<T> read(const Key& key) {
    std::optional<T> record;
    select(keyCondition(std::tuple_size_v<Key>), toCells(key), [&](auto row) { record = fromRow(row); });
    return record;
  }

  std::map<Key, Entry> touched_;
};

}  // namespace server
