/*
 * Builds a package in memory: a count, one fixed-size entry for each member, then the
 * zlib-compressed members back to back.
 */
#include "support/engine/table_package.h"

#include <zlib.h>

namespace data_fixtures {

// Lowest byte first: 258 is stored as 2, 1, 0, 0.
void setInteger(std::string& package, std::size_t at, int32_t value) {
  for (std::size_t byte = 0; byte < 4; ++byte) package[at + byte] = static_cast<char>(value >> (8 * byte));
}

std::string packageOf(const std::vector<std::pair<std::string, std::string>>& members) {
  std::string directory(4 + kEntrySize * members.size(), '\0');
  std::string data;
  setInteger(directory, kCount, static_cast<int32_t>(members.size()));
  std::size_t entry = 0;
  for (const auto& [name, text] : members) {
    uLongf packedSize = compressBound(text.size());
    std::string packed(packedSize, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(text.data()),
             text.size());
    // Offsets count from the end of the directory, so the first member's is 0.
    setInteger(directory, entry + kOffset, static_cast<int32_t>(data.size()));
    setInteger(directory, entry + kPackedSize, static_cast<int32_t>(packedSize));
    setInteger(directory, entry + kSize, static_cast<int32_t>(text.size()));
    directory.replace(entry + kName, name.size(), name);
    // The buffer has the worst-case size; only the bytes that compress wrote are kept.
    data.append(packed, 0, packedSize);
    entry += kEntrySize;
  }
  return directory + data;
}

}  // namespace data_fixtures
