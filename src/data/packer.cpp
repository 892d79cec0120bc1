#include "data/packer.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <array>
#include <utility>

#include "engine/storage/files.h"

namespace {

constexpr std::size_t kIntegerSize = 4;
constexpr std::size_t kNameOffset = 3 * kIntegerSize;
constexpr std::size_t kEntrySize = kNameOffset + 256;

int32_t littleEndian(std::string_view bytes, std::size_t offset) {
  uint32_t value = 0;
  for (std::size_t byte = kIntegerSize; byte-- > 0;) value = value << 8 | static_cast<uint8_t>(bytes[offset + byte]);
  return static_cast<int32_t>(value);
}

/// The first `size` bytes of a zlib or gzip stream, padded with zeros. The stream must be sound to its end.
std::optional<std::string> inflated(std::string_view packed, std::size_t size) {
  constexpr int kZlibOrGzip = MAX_WBITS + 32;
  z_stream stream{};
  if (inflateInit2(&stream, kZlibOrGzip) != Z_OK) return std::nullopt;
  stream.next_in = reinterpret_cast<const Bytef*>(packed.data());
  stream.avail_in = static_cast<uInt>(packed.size());

  std::string text;
  std::array<char, 16384> chunk;
  int status = Z_OK;
  while (status == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
    stream.avail_out = chunk.size();
    status = inflate(&stream, Z_NO_FLUSH);
    text.append(chunk.data(), std::min(chunk.size() - stream.avail_out, size - text.size()));
  }
  inflateEnd(&stream);
  if (status != Z_STREAM_END) return std::nullopt;
  text.resize(size);
  return text;
}

}  // namespace

bool NPacker::loadPackage(std::string_view name) {
  clear();
  auto contents = engine::Files::instance().read(name);
  if (!contents) return false;
  loadContents(std::move(*contents));
  return true;
}

void NPacker::loadContents(std::string contents) {
  clear();
  contents_ = std::move(contents);
  if (contents_.size() < kIntegerSize) return;

  const auto count = static_cast<std::size_t>(std::max(littleEndian(contents_, 0), 0));
  dataStart_ = kIntegerSize + count * kEntrySize;
  const std::size_t directoryEnd = std::min(dataStart_, contents_.size());
  for (std::size_t at = kIntegerSize; at + kEntrySize <= directoryEnd; at += kEntrySize) {
    const auto entry = std::string_view{contents_}.substr(at, kEntrySize);
    const auto name = entry.substr(kNameOffset);
    directory_[std::string{name.substr(0, name.find('\0'))}] = {
        .offset = littleEndian(entry, 0),
        .packedSize = littleEndian(entry, kIntegerSize),
        .size = littleEndian(entry, 2 * kIntegerSize),
    };
  }
}

void NPacker::clear() {
  *this = {};
}

std::optional<std::string> NPacker::getFile(std::string_view name) const {
  const auto entry = directory_.find(name);
  if (entry == directory_.end()) return std::nullopt;
  const auto [offset, packedSize, size] = entry->second;
  if (offset < 0 || packedSize < 0 || size < 0 || size > kMaxMemberSize) return std::nullopt;

  const std::size_t start = dataStart_ + static_cast<std::size_t>(offset);
  const auto length = static_cast<std::size_t>(packedSize);
  if (start + length > contents_.size()) return std::nullopt;
  return inflated(std::string_view{contents_}.substr(start, length), static_cast<std::size_t>(size));
}

int32_t NPacker::getFileSize(std::string_view name) const {
  const auto entry = directory_.find(name);
  return entry == directory_.end() ? 0 : entry->second.size;
}

NPackerMgr* NPackerMgr::getInstancePtr() {
  static NPackerMgr manager;
  return &manager;
}
