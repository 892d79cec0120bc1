#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace data_fixtures {

/// The bytes of a package of these members, in this order.
[[nodiscard]] std::string packageOf(const std::vector<std::pair<std::string, std::string>>& members);

/// Where the integers of a package lie: the count, and the fields of the first entry.
enum PackageField : std::size_t { kCount = 0, kOffset = 4, kPackedSize = 8, kSize = 12, kName = 16 };
inline constexpr std::size_t kEntrySize = 268;
void setInteger(std::string& package, std::size_t at, int32_t value);

}  // namespace data_fixtures
