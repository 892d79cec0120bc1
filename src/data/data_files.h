#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Gives the text of a data file such as "jsondata/ItemData.csv", or nothing when there is none.
using DataFileReader = std::function<std::optional<std::string>(std::string_view path)>;

/// The game's data file: the member of NPackerMgr's package, or else the loose file, unless that is empty.
[[nodiscard]] std::optional<std::string> readDataFile(std::string_view path);

/// A reader by the same rule that shares nothing with the game: it opens the package of the search paths for itself.
[[nodiscard]] DataFileReader openDataFiles(std::vector<std::string> searchPaths);
/// The same, over the content that lies beside the program.
[[nodiscard]] DataFileReader openDataFiles();
