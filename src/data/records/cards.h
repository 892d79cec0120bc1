#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/data_base.h"
#include "registry/affect_type.h"
#include "registry/attribute.h"
#include "registry/avatar_part.h"
#include "registry/reward_type.h"

/// What a card is. Only characters and equipment have grade rows of their own; tables may hold further values.
enum class CardKind : int32_t { Character = 1, Equipment = 2, Other = 3 };

/// An extra stat that new equipment may draw, with the bounds of its value.
struct sItemAddType {
  void InAddMin(const std::string& text);
  void InAddMax(const std::string& text);

  AFFECT_TYPE type{};
  float min = 0;
  float max = 0;
};

/// A card that the player can own: a character or a piece of equipment.
struct DataItem : DataBase {
  static constexpr auto kTable = MapTable::Item;
  bool ParsingStream(csv::istringstream& row);

  /// Reads the short JSON form, which lacks the modifier, attribute, rarity, description and extra stats.
  bool Parsing(const Json::Value& json) override;
  /// Appends the entries of "name;min;max/name;min;max"; an entry of any other shape is skipped.
  static void TypeParsing(const std::string& text, std::vector<sItemAddType>& list);

  /// 50 and more marks a boss, and 100 the last boss of a stage.
  [[nodiscard]] int32_t bossGrade() const { return itemValue1; }
  /// Whether players can own the card; the other rows describe enemies, soldiers and staff.
  [[nodiscard]] bool isObtainable() const { return itemValue3 != 0; }

  std::string modifier;  ///< An epithet, shown with the name.
  std::string name;
  CardKind kind{};
  Attribute attribute{};
  int32_t rarity = 0;
  std::string picture;  ///< With extension.
  int32_t itemValue1 = 0;
  int32_t collectGem = 0;  ///< The collection book's reward.
  int32_t itemValue3 = 0;
  int32_t maxGrade = 0;
  int32_t itemValue5 = 0;
  int32_t itemValue6 = 0;
  int32_t itemActionId = 0;     ///< Runs on the wearer when the item action fires.
  int32_t itemHitActionId = 0;  ///< Runs on the first target instead, when `itemActionId` is 0.
  std::string desc;
  std::string extraText;
  std::vector<sItemAddType> addTypes1;  ///< New equipment draws one extra stat from each pool.
  std::vector<sItemAddType> addTypes2;
  std::vector<sItemAddType> addTypes3;
};

/// An entry of the guide book, naming up to four cards.
struct DataCharGuide : DataBase {
  static constexpr auto kTable = MapTable::CharGuide;
  bool ParsingStream(csv::istringstream& row);

  bool Parsing(const Json::Value& json) override;

  std::string guideName;
  std::vector<uint32_t> guideCards;
  std::string guideText;
  int32_t guideValue = 0;
};

/// A recipe that makes one character from up to four others.
struct DataCharCombine : DataBase {
  static constexpr auto kTable = MapTable::CharCombine;
  bool ParsingStream(csv::istringstream& row);

  bool Parsing(const Json::Value& json) override;

  struct sCombine {
    uint32_t cardId = 0;
    int32_t count = 0;  ///< This many are used up, but the player must hold more.
  };

  /// Whether the recipe can be made with that much gold and `held(cardId)` cards of each material: the gold, and more
  /// cards of each material than its `count`.
  template <class HeldCount>
  [[nodiscard]] bool canBeMade(int64_t gold, HeldCount held) const {
    if (gold < combineGold) return false;
    return std::ranges::all_of(
        materials, [&held](const sCombine& material) { return int64_t{held(material.cardId)} > material.count; });
  }

  std::string combineName;
  std::vector<sCombine> materials;
  int32_t combineGold = 0;
  uint32_t resultCardId = 0;
  int32_t resultValue = 0;
};

struct sCollectionNeed {
  static constexpr int32_t kEmpty = -1;

  int32_t cardId = kEmpty;
  int32_t grade = 0;
};

/// A set of cards in the collection book, and the reward for completing it.
struct DataCollection : DataBase {
  static constexpr auto kTable = MapTable::Collection;
  bool ParsingStream(csv::istringstream& row);

  CardKind cardKind{};
  int32_t collectionType = 0;  ///< 0: own each card at its grade; 1: own it at all.
  std::string collectionTitle;
  std::array<sCollectionNeed, 6> needs;
  eReward rewardType{};
  int32_t rewardValue = 0;  ///< The amount, or the id of a card.
  int32_t rewardCount = 0;  ///< The amount of a card reward.
};

struct DataZodiac : DataBase {
  static constexpr auto kTable = MapTable::Zodiac;
  bool ParsingStream(csv::istringstream& row);

  std::string zodiacName;
  std::string zodiacIcon;  ///< With extension.
};

struct DataCutIn : DataBase {
  static constexpr auto kTable = MapTable::CutIn;
  bool ParsingStream(csv::istringstream& row);

  std::string cutInText1;
  std::string cutInText2;
  std::string cutInText3;
  std::string cutInText4;
  std::string cutInText5;
};

struct DataAvataParts : DataBase {
  static constexpr auto kTable = MapTable::AvatarPart;
  bool ParsingStream(csv::istringstream& row);

  std::string partName;
  AvatarPart partKind{};
  bool partFlag = false;
  std::string partText1;
  std::string partText2;
  std::string partText3;
  std::string partText4;
  std::string partText5;
  std::string partText6;
  int64_t partValue = 0;
};
