#pragma once

#include <cstddef>

/// Tables that hold one row for each id; the last row of an id wins.
enum class MapTable {
  SkillObject = 0,
  CharacterGrade = 1,
  ItemGrade = 2,
  Skill = 3,
  SkillBuff = 4,
  ShieldBuff = 5,
  Item = 6,
  ShopItem = 7,
  CharGuide = 8,
  CharCombine = 9,
  Level = 10,
  CutIn = 11,
  StageSetting = 12,
  StageReward = 13,
  MessagePopup = 14,
  TeamSkill = 15,
  Chemistry = 16,
  SetItem = 17,
  Jewel = 18,
  Npc = 19,
  ErrorMessage = 20,
  AvatarPart = 21,
  Warehouse = 22,
  AlarmMessage = 23,
  GuildIcon = 24,
  ConsumeItem = 25,
  Guide = 26,
  ResourceObject = 27,
  Collection = 28,
  GuildLevel = 29,
  ArenaTier = 30,
  CharWorldSkill = 31,
  GuideCutIn = 32,
  Emoticon = 33,
  ActionAlarm = 34,
  FoodRecipe = 35,
  FoodMaterial = 36,
  Occupation = 37,
  Zodiac = 38,
  Soldier = 39,
  PlayerLevel = 40,
  WorldAffectIcon = 41,
  WorldBuffIcon = 42,
  ShopList = 43,
};

/// Tables that hold several rows for each id, in file order.
enum class MultiTable {
  Passive = 0,
  PlayerPassive = 1,
  CommonGrade = 2,
  Arbeit = 3,
  NpcWorldAffect = 4,
  Research = 5,
  GuildSkill = 6,
  BossReward = 7,
  Quest = 8,
  QuestPointReward = 9,
  Goods = 10,
  RandomBox = 11,
  ChoiceBox = 12,
  GroupPackage = 13,
  FundPackage = 14,
  MonthAttend = 15,
  WeeklyAttend = 16,
  WeeklyReward = 17,
  LevelUpEvent = 18,
};

/// Tables that keep all their rows in file order.
enum class ListTable {
  NpcLevelUp = 0,
  ChapterReward = 1,
  ChapterRewardHard = 2,
  Post = 3,
};

inline constexpr std::size_t kMapTableCount = 44;
inline constexpr std::size_t kMultiTableCount = 19;
inline constexpr std::size_t kListTableCount = 4;
inline constexpr std::size_t kTableCount = kMapTableCount + kMultiTableCount + kListTableCount;

/// Any table, by its place among all of them: the maps, then the multimaps, then the lists.
struct TableId {
  constexpr TableId(MapTable kind) : index{place(static_cast<std::size_t>(kind), 0, kMapTableCount)} {}
  constexpr TableId(MultiTable kind) : index{place(static_cast<std::size_t>(kind), kMapTableCount, kMultiTableCount)} {}
  constexpr TableId(ListTable kind)
      : index{place(static_cast<std::size_t>(kind), kMapTableCount + kMultiTableCount, kListTableCount)} {}

  bool operator==(const TableId&) const = default;

  std::size_t index;  ///< `kTableCount` for a kind that is out of range.

 private:
  static constexpr std::size_t place(std::size_t kind, std::size_t first, std::size_t count) {
    return kind < count ? first + kind : kTableCount;
  }
};
