#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/data_base.h"
#include "registry/reward_type.h"

struct DataShop : DataBase {
  static constexpr auto kTable = MapTable::ShopItem;
  bool ParsingStream(csv::istringstream& row);

  uint32_t shopValue2 = 0;
  uint32_t shopValue3 = 0;
  uint32_t shopValue4 = 0;
  uint32_t shopValue5 = 0;
  uint32_t shopValue6 = 0;
  std::string shopText1;
  std::string shopText2;
  uint32_t shopValue9 = 0;
  uint32_t shopValue10 = 0;
  std::string shopText3;
  std::string shopText4;
  std::string shopText5;
  std::string shopText6;
  bool shopFlag = false;
  std::vector<std::string> shopTexts;  ///< Up to four; the first empty cell ends them.
};

/// The title of a shop entry, for the gift mails that name it.
struct DataShopList : DataBase {
  static constexpr auto kTable = MapTable::ShopList;
  bool ParsingStream(csv::istringstream& row);

  int32_t shopListId = 0;  ///< A copy of the id.
  std::string shopTitle;
};

/// One content of goods sold for money. The first row of an id speaks for the goods as a whole.
struct DataGoodsList : DataBase {
  static constexpr auto kTable = MultiTable::Goods;
  bool ParsingStream(csv::istringstream& row);

  enum class Kind : int32_t { Monthly = 1, Package = 2, Always = 3 };

  uint32_t rowId = 0;  ///< A copy of the id.
  std::string productId;
  Kind goodsKind{};
  int32_t goodsValue4 = 0;
  int32_t rebuy = 0;  ///< 0: a bought package is no longer listed.
  int32_t goodsValue6 = 0;
  int32_t price = 0;
  int32_t goodsValue8 = 0;
  int32_t days = 0;  ///< How long monthly goods run.
  int32_t goodsValue10 = 0;
  int32_t goodsValue11 = 0;
  int32_t goodsValue12 = 0;
  int32_t goodsValue13 = 0;
  std::string icon;  ///< Without extension.
  std::string goodsText;
  int32_t amount = 0;
};

struct DataChoiceBox : DataBase {
  static constexpr auto kTable = MultiTable::ChoiceBox;
  bool ParsingStream(csv::istringstream& row);

  uint32_t rowId = 0;  ///< A copy of the id.
  std::string boxText2;
  std::string boxText3;
  int32_t boxValue4 = 0;
  int32_t boxValue5 = 0;
  int32_t boxValue6 = 0;
  std::string boxText7;
};

/// The columns of a choice box, and one more.
struct DataRandomBox : DataChoiceBox {
  static constexpr auto kTable = MultiTable::RandomBox;
  bool ParsingStream(csv::istringstream& row);

  float boxValue8 = 0;
};

struct DataGroupPackage : DataBase {
  static constexpr auto kTable = MultiTable::GroupPackage;
  bool ParsingStream(csv::istringstream& row);

  /// The `packageKind` of the bonus for buying all the others.
  static constexpr int32_t kEventKind = 1;

  uint32_t rowId = 0;  ///< A copy of the id.
  std::string productId;
  int32_t packageKind = 0;
  int32_t packageValue4 = 0;
  int32_t price = 0;
  int32_t packageValue6 = 0;
  int32_t packageValue7 = 0;
  int32_t packageValue8 = 0;
  int32_t packageValue9 = 0;
  int32_t packageValue10 = 0;
  int32_t packageValue11 = 0;
  std::string picture;  ///< Without extension.
};

/// One reward step of a fund.
struct DataFundPackage : DataBase {
  static constexpr auto kTable = MultiTable::FundPackage;
  bool ParsingStream(csv::istringstream& row);

  enum class Kind : int32_t { Growth = 1, Attendance = 2 };

  /// Orders the steps of a fund.
  static bool SortCondition(const DataFundPackage* a, const DataFundPackage* b) {
    return a->stepCondition < b->stepCondition;
  }

  uint32_t rowId = 0;  ///< A copy of the id.
  std::string productId;
  Kind fundKind{};
  int32_t fundLevel = 0;
  int32_t fundValue5 = 0;
  int32_t price = 0;
  int32_t fundValue7 = 0;
  int32_t fundValue8 = 0;
  int32_t stepCondition = 0;  ///< The player level, or the days attended, that opens the step.
  eReward rewardType{};
  int32_t rewardParam1 = 0;
  int32_t rewardParam2 = 0;
};
