/*
 * Keeps a folder of files and an XML list that describes them. `writeList` walks the folder, reads
 * each file through `read` and stores the result through `put`, so both directions pass the same
 * path check. The list is a snapshot: a later `put` does not update it.
 */
#include "server/patch_folder.h"

#include <fmt/format.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "engine/storage/files.h"

namespace server {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kListName = "update.xml";

// Goes by the text of the path and compares whole components: "a/../b" is refused, "a..b" is not.
// A NUL would cut the path short in system calls.
bool staysInside(const fs::path& path) {
  return path.is_relative() && path.native().find('\0') == std::string::npos &&
         std::ranges::find(path, fs::path{".."}) == path.end();
}

std::string percentEncoded(std::string_view path) {
  std::string encoded;
  // Unsigned, since `isalnum` is undefined for negative values. "a b.png" becomes "a%20b.png".
  for (const unsigned char byte : path) {
    const bool plain = std::isalnum(byte) || std::string_view{"/._-"}.find(byte) != std::string_view::npos;
    encoded += plain ? std::string(1, byte) : fmt::format("%{:02X}", byte);
  }
  return encoded;
}

void addEntry(pugi::xml_node list, const fs::path& path, const std::string& contents) {
  pugi::xml_node entry = list.append_child("FILE");
  entry.append_child("NAME").text() = path.filename().c_str();
  entry.append_child("PATH").text() = path.c_str();
  entry.append_child("DOWNLOAD").text() = percentEncoded(path.native()).c_str();
  entry.append_child("CRC").text() = crc32_z(0, reinterpret_cast<const Bytef*>(contents.data()), contents.size());
  entry.append_child("SIZE").text() = contents.size();
}

}  // namespace

int PatchFolder::writeList() const {
  // Sorted, so that the order of the list does not depend on the order of the directory walk.
  std::set<fs::path> paths;
  for (const auto& entry : fs::recursive_directory_iterator{root_}) {
    if (entry.is_regular_file() && entry.file_size() > 0) paths.insert(entry.path().lexically_relative(root_));
  }
  // The list cannot hold its own checksum and size, which would change as it is written.
  paths.erase(kListName);

  pugi::xml_document document;
  const pugi::xml_node list = document.append_child("UPDATE");
  for (const fs::path& path : paths) {
    const auto contents = read(path.native());
    // Thrown before `put`, so the earlier list stays in place.
    if (!contents) throw std::runtime_error{"Cannot read " + (root_ / path).string()};
    addEntry(list, path, *contents);
  }
  std::ostringstream text;
  document.save(text, "  ");
  put(kListName, text.str());
  return static_cast<int>(paths.size());
}

void PatchFolder::put(std::string_view path, std::string_view contents) const {
  if (!staysInside(path) || !engine::writeFileAtomically(root_ / path, contents)) {
    throw std::runtime_error{"Cannot write " + (root_ / path).string()};
  }
}

std::optional<std::string> PatchFolder::read(std::string_view path) const {
  // With an error code, a failed lookup gives false instead of an exception.
  std::error_code missing;
  if (staysInside(path) && fs::is_regular_file(root_ / path, missing)) return engine::readFile(root_ / path);
  if (path == kListName) return "<UPDATE/>";
  return std::nullopt;
}

}  // namespace server
