#pragma once

#include <json/value.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/data_files.h"
#include "data/reply.h"
#include "data/table_set.h"

namespace server {

class CityGround;
struct Rate;

/// The numbers that the rules go by: the client's own tables and constants, and the server's balance file.
class GameData {
 public:
  /// Throws `std::runtime_error` when one of its JSON files, or the city map, cannot be read.
  explicit GameData(const DataFileReader& files = openDataFiles());
  ~GameData();

  [[nodiscard]] const TableSet& tables() const { return tables_; }
  /// A key of "jsondata/DefaultMode.json". Throws `std::logic_error` when it is missing.
  [[nodiscard]] Reply constant(std::string_view key) const;
  /// A place in "server/balance.json", such as "account.starterCards". Throws `std::logic_error` when it is missing.
  [[nodiscard]] Reply balance(std::string_view path) const;
  /// A rate of "server/balance.json" (`Rate::of`), such as "account.joinRate". Throws `std::runtime_error`, which names
  /// the file, the path and what is wrong, for one that no allowance counts, or `std::logic_error` when it is missing.
  [[nodiscard]] Rate rate(std::string_view path) const;
  /// What levels put on offer in the shop: rows of [level, goods, picture, minutes].
  [[nodiscard]] Reply levelOffers() const { return Reply{levelShop_}["LevelShopID"]; }
  /// The words that the game's name check refuses at the end of a name, from "jsondata/nickslang.csv".
  [[nodiscard]] const std::vector<std::string>& nameWords() const { return nameWords_; }
  /// The ground of the city map that the client draws.
  [[nodiscard]] const CityGround& city() const { return *city_; }

 private:
  TableSet tables_;
  Json::Value constants_;
  Json::Value balance_;
  Json::Value levelShop_;
  std::vector<std::string> nameWords_;
  std::unique_ptr<const CityGround> city_;
};

}  // namespace server
