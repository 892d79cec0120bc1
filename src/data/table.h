#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

struct DataBase;

/// The loaded rows of one table, whatever their type. A part of TableSet, which is what callers use.
class Table {
 public:
  /// How the rows of a file are filed.
  enum class Filing {
    Map,       ///< By id; the last row of an id wins.
    MultiMap,  ///< By id, then in file order; rows of the id -1 are dropped.
    List,      ///< In file order; rows of the id -1 are dropped.
  };

  /// A run of neighbouring rows.
  struct Run {
    std::size_t first = 0;
    std::size_t count = 0;
  };

  virtual ~Table() = default;

  [[nodiscard]] virtual const DataBase& row(std::size_t index) const = 0;
  [[nodiscard]] std::size_t size() const { return ids_.size(); }
  /// The rows of an id. Not for lists, which are in no order.
  [[nodiscard]] Run rowsOf(uint32_t id) const;

 protected:
  /// Files rows with these ids, given in file order. Returns the positions of those kept, in their new order.
  std::vector<std::size_t> file(std::span<const uint32_t> ids, Filing filing);

 private:
  std::vector<uint32_t> ids_;
};

template <class Record>
class TableOf final : public Table {
 public:
  TableOf(std::vector<Record> records, Filing filing) {
    std::vector<uint32_t> ids;
    ids.reserve(records.size());
    for (const Record& record : records) ids.push_back(record.id);
    rows_.reserve(records.size());
    for (const std::size_t position : file(ids, filing)) rows_.push_back(std::move(records[position]));
  }

  [[nodiscard]] const DataBase& row(std::size_t index) const override { return rows_[index]; }
  [[nodiscard]] std::span<const Record> rows() const { return rows_; }

 private:
  std::vector<Record> rows_;
};
