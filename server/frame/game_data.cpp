#include "server/frame/game_data.h"

#include <fmt/format.h>

#include <ranges>
#include <stdexcept>

#include "server/world/city_ground.h"

namespace server {
namespace {

constexpr std::string_view kConstantsFile = "jsondata/DefaultMode.json";
constexpr std::string_view kBalanceFile = "server/balance.json";
constexpr std::string_view kLevelShopFile = "jsondata/UIDATA/LevelShopInfo.json";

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

}  // namespace

GameData::GameData(const DataFileReader& files)
    : constants_{load(files, kConstantsFile)},
      balance_{load(files, kBalanceFile)},
      levelShop_{load(files, kLevelShopFile)},
      city_{std::make_unique<CityGround>(files)} {
  tables_.load(files);
}

GameData::~GameData() = default;

Reply GameData::constant(std::string_view key) const {
  return lookUp(constants_, kConstantsFile, key);
}

Reply GameData::balance(std::string_view path) const {
  return lookUp(balance_, kBalanceFile, path);
}

}  // namespace server
