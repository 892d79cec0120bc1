#pragma once

#include <type_traits>
#include <vector>

#include "data/reply.h"
#include "engine/scene/geometry.h"

/// What the readers of reports share.
namespace report {

/// A record for each element of an array.
template <class Record>
[[nodiscard]] std::vector<Record> records(Reply rows) {
  std::vector<Record> list;
  for (const Reply row : rows) list.emplace_back().Parsing(row);
  return list;
}

/// The tile whose column is element `first` and whose row follows it.
[[nodiscard]] inline engine::Vec2 tileAt(Reply row, int first) {
  return {static_cast<float>(row[first].as<int>()), static_cast<float>(row[first + 1].as<int>())};
}

/// Adds to a total. Amounts that no real report has wrap around rather than overflow.
template <class Number>
void addTo(Number& total, Number amount) {
  using Unsigned = std::make_unsigned_t<Number>;
  total = static_cast<Number>(static_cast<Unsigned>(total) + static_cast<Unsigned>(amount));
}

}  // namespace report
