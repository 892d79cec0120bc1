/*
 * Orders the ids of a table's rows and tells `TableOf` which file positions to keep, so that
 * `ids_` and the typed rows stay parallel. `rowsOf` then finds an id by binary search.
 */
#include "data/table.h"

#include <algorithm>
#include <limits>
#include <numeric>

Table::Run Table::rowsOf(uint32_t id) const {
  const auto [first, last] = std::equal_range(ids_.begin(), ids_.end(), id);
  return {static_cast<std::size_t>(first - ids_.begin()), static_cast<std::size_t>(last - first)};
}

std::vector<std::size_t> Table::file(std::span<const uint32_t> ids, Filing filing) {
  constexpr uint32_t kDroppedId = std::numeric_limits<uint32_t>::max();
  std::vector<std::size_t> order(ids.size());
  std::iota(order.begin(), order.end(), 0);
  if (filing != Filing::List) {
    std::stable_sort(order.begin(), order.end(), [ids](std::size_t a, std::size_t b) { return ids[a] < ids[b]; });
  }

  std::vector<std::size_t> kept;
  for (const std::size_t position : order) {
    const uint32_t id = ids[position];
    if (filing != Filing::Map && id == kDroppedId) continue;
    // The stable sort has made equal ids neighbours in file order, so the later row replaces the
    // earlier: ids 7, 3, 7 keep positions 1 and 2.
    if (filing == Filing::Map && !ids_.empty() && ids_.back() == id) {
      kept.back() = position;
      continue;
    }
    ids_.push_back(id);
    kept.push_back(position);
  }
  return kept;
}
