#pragma once

#include <string>
#include <string_view>

// Folders and files at real paths. Usable from any thread.

/// Whether a part of the path, between slashes of either kind, is "..".
[[nodiscard]] bool hasParentPart(std::string_view path);

/// Creates one directory, which only its owner may write to. True also when it was there already.
[[nodiscard]] bool createDirectory(const std::string& path);
/// Creates the directories on the way to the file `base + relative`, from `base` on. A relative path with a ".." part
/// creates nothing and gives false; one with a leading slash stays under the base.
[[nodiscard]] bool createDirectories(const std::string& base, std::string_view relative);
/// Removes a directory with all that is in it; links are removed, not followed. False when anything is left, or when
/// there is no such directory.
bool deleteDirectory(const std::string& path);

/// False when the source is missing or empty, or the target could not be written in full.
[[nodiscard]] bool copyFile(const std::string& source, const std::string& target);

/// What follows the last '/', '?', '=' or '&' of a path or address.
[[nodiscard]] std::string getFileName(std::string_view path);
