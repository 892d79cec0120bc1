#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "data/data_base.h"
#include "registry/reward_type.h"
#include "registry/stage_conditions.h"

/// The name and the star conditions of a stage, normal or hard; the id is the stage id.
struct DataStageSettingInfo : DataBase {
  static constexpr auto kTable = MapTable::StageSetting;
  bool ParsingStream(csv::istringstream& row);

  struct Star {
    std::string starText;
    StarCondition starKind{};
  };

  std::string stageName;
  std::string settingText1;
  std::string settingText2;
  std::string settingText3;
  std::array<Star, 3> stars;
  bool specialOn = false;  ///< The special condition is judged when the battle starts.
  SpecialCondition specialKind{};
  std::vector<uint32_t> specialCharIds;
  std::string settingText4;
  uint32_t settingValue = 0;
  float vipHpRate = 0;
  float limitStarTime = 0;  ///< Seconds.
};

/// One entry of a weighted list: its value and the closed range of draws that select it.
struct sRewardData {
  void setValue(const std::string& text);
  /// Ends the range one weight after `rangeMin`.
  void setAddMax(const std::string& weight);

  uint32_t value = 0;
  float rangeMin = 0;
  float rangeMax = 0;
};

/// What a stage costs and drops; the id is the stage id.
struct DataStageReward : DataBase {
  static constexpr auto kTable = MapTable::StageReward;
  bool ParsingStream(csv::istringstream& row);

  struct Range {
    int32_t min = 0;
    int32_t max = 0;
  };

  /// Appends the entries of "value;weight/value;weight". Each range starts at the whole part of the last one's end.
  static void RewardDataParsing(const std::string& text, std::vector<sRewardData>& list);
  /// Reads "min;max"; any other shape leaves both as they are.
  static void DropMinMaxParsing(const std::string& text, int32_t& min, int32_t& max);

  /// The whole numbers, both ends included, from which to draw for `valueOfDraw`.
  [[nodiscard]] static Range drawRange(std::span<const sRewardData> list);
  /// The value of the first entry whose range holds the draw; 0 when none does.
  [[nodiscard]] static uint32_t valueOfDraw(std::span<const sRewardData> list, int32_t draw);

  int32_t rewardValue1 = 0;
  int32_t rewardValue2 = 0;
  int32_t hardRewardValue = 0;  ///< Only hard stages have this column.
  int32_t dropRate1 = 0;        ///< Percent.
  std::vector<sRewardData> dropItemList1;
  std::vector<sRewardData> dropGradeList1;
  int32_t dropRate2 = 0;
  std::vector<sRewardData> dropItemList2;
  std::vector<sRewardData> dropGradeList2;
  Range goldRange;
  int32_t rewardValue3 = 0;
  Range stoneRange;
  int32_t rewardValue4 = 0;  ///< Added to currency slot 6 on a clear.
  int32_t rewardValue5 = 0;
  int32_t rewardValue6 = 0;
  int32_t energyCost = 0;
  int32_t showItem1 = 0;  ///< The two cards shown before the start.
  int32_t showItem2 = 0;

 protected:
  void readRewards(csv::istringstream& row);
};

/// Reads a row of the hard stages' file, which is then filed and looked up as a DataStageReward.
struct DataStageRewardHard : DataStageReward {
  bool ParsingStream(csv::istringstream& row);

 private:
  using DataStageReward::kTable;
};

/// A reward for the stars of a chapter; the id is the chapter. See `TableSet::chapterRewards`.
struct DataChapterReward : DataBase {
  bool ParsingStream(csv::istringstream& row);

  int32_t rewardIndex = 0;  ///< The star goal: 10, 20 or 30.
  eReward rewardType{};
  int32_t rewardParam1 = 0;
  int32_t rewardParam2 = 0;
};
