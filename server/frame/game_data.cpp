#include "server/frame/game_data.h"

#include <fmt/format.h>

#include <ranges>
#include <stdexcept>

#include "data/csv_reader.h"
#include "server/frame/allowance.h"
#include "server/world/city_ground.h"

namespace server {
namespace {

constexpr std::string_view kConstantsFile = "jsondata/DefaultMode.json";
constexpr std::string_view kBalanceFile = "server/balance.json";
constexpr std::string_view kLevelShopFile = "jsondata/UIDATA/LevelShopInfo.json";
constexpr std::string_view kNameWordsFile = "jsondata/nickslang.csv";

Json::Value load(const DataFileReader& files, std::string_view file) {
  auto json = parseJson(files(file).value_or(""));
  if (!json) throw std::runtime_error{fmt::format("The game's file {} is missing or damaged.", file)};
  return std::move(*json);
}

Reply lookUp(Reply place, std::string_view file, std::string_view path) {
  for (const auto key : std::views::split(path, '.')) place = place[std::string_view{key.begin(), key.end()}];
  if (place.isNull()) throw std::logic_error{fmt::format("{} lacks {}", file, path)};
  return place;
}

/// The first cell of each line, up to the first empty one, as the game reads its word lists; a missing file has none.
std::vector<std::string> loadWords(const DataFileReader& files, std::string_view file) {
  std::vector<std::string> words;
  csv::istringstream rows{files(file).value_or("")};
  while (rows.read_line()) words.push_back(rows.next<std::string>());
  return words;
}

/// The rate at `path` of the balance file; what is wrong with one that no allowance counts names the path.
Rate rateAt(Reply place, std::string_view path) {
  try {
    return Rate::of(place);
  } catch (const std::invalid_argument& bad) {
    throw std::runtime_error{
        fmt::format("The game's file {} is damaged: {} gives {}.", kBalanceFile, path, bad.what())};
  }
}

/// Each allowance of the balance file, wherever it stands, must be one that the server can keep; else it does not
/// start. A section that gives either of a rate's numbers is one; the rules ask for theirs as the server starts, too.
void requireKeptRates(const Json::Value& place, const std::string& path) {
  if (!place.isObject()) return;
  if (place.isMember("perMinute") || place.isMember("burst")) (void)rateAt(Reply{place}, path);
  for (const std::string& name : place.getMemberNames())
    requireKeptRates(place[name], path.empty() ? name : path + "." + name);
}

}  // namespace

GameData::GameData(const DataFileReader& files)
    : constants_{load(files, kConstantsFile)},
      balance_{load(files, kBalanceFile)},
      levelShop_{load(files, kLevelShopFile)},
      nameWords_{loadWords(files, kNameWordsFile)},
      city_{std::make_unique<CityGround>(files)} {
  requireKeptRates(balance_, "");
  tables_.load(files);
}

GameData::~GameData() = default;

Reply GameData::constant(std::string_view key) const {
  return lookUp(constants_, kConstantsFile, key);
}

Reply GameData::balance(std::string_view path) const {
  return lookUp(balance_, kBalanceFile, path);
}

Rate GameData::rate(std::string_view path) const {
  return rateAt(balance(path), path);
}

}  // namespace server
