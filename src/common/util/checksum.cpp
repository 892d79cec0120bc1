/*
 * Computes CRCs a byte at a time from a table, feeding files through in chunks so that memory use
 * does not grow with their size.
 */
#include "common/util/checksum.h"

#include <fstream>

CrcTable makeCRCtable(std::uint32_t polynomial) {
  CrcTable table{};
  for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
    std::uint32_t entry = byte;
    for (int bit = 0; bit < 8; ++bit) entry = (entry & 1) != 0 ? (entry >> 1) ^ polynomial : entry >> 1;
    table[byte] = entry;
  }
  return table;
}

std::uint32_t calcCRC(std::string_view bytes, std::uint32_t crc, const CrcTable& table) {
  // Undoes the inversion of the previous call's result, so chunked input gives the same CRC as one
  // pass.
  crc = ~crc;
  for (const unsigned char byte : bytes) crc = table[(crc ^ byte) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

std::uint32_t getFileCRC(const std::string& path) {
  std::ifstream file{path, std::ios::binary};
  return getFileCRC(file);
}

std::uint32_t getFileCRC(std::istream& file) {
  constexpr std::uint32_t kCrc32Polynomial = 0xEDB88320;
  static const CrcTable table = makeCRCtable(kCrc32Polynomial);

  std::array<char, 32768> chunk;
  std::uint32_t crc = 0;
  while (file) {
    file.read(chunk.data(), chunk.size());
    // The last read usually falls short, so `gcount` and not the chunk size says how much to add.
    crc = calcCRC({chunk.data(), static_cast<std::size_t>(file.gcount())}, crc, table);
  }
  return crc;
}
