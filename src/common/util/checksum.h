#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

// Reflected 32-bit CRCs. Usable from any thread.

using CrcTable = std::array<std::uint32_t, 256>;

[[nodiscard]] CrcTable makeCRCtable(std::uint32_t polynomial);
/// Continues `crc`, which starts at 0, over more bytes.
[[nodiscard]] std::uint32_t calcCRC(std::string_view bytes, std::uint32_t crc, const CrcTable& table);

/// The standard CRC-32 of the file at a real path. A missing file gives 0, as an empty one does.
[[nodiscard]] std::uint32_t getFileCRC(const std::string& path);
/// The same for what is left to read of an open file.
[[nodiscard]] std::uint32_t getFileCRC(std::istream& file);
