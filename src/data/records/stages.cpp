/*
 * Reads stage settings, stage rewards and chapter rewards from table rows, and turns weighted
 * lists into ranges to draw from. A list's text becomes entries laid end to end on a number line;
 * `drawRange` gives the span of that line, and `valueOfDraw` maps a number from it back to an
 * entry. Normal and hard rows differ in their leading columns and share `readRewards` for the
 * rest.
 */
#include "data/records/stages.h"

#include <algorithm>
#include <limits>

#include "data/cells.h"

namespace {

// Cuts the fraction off. The clamp runs in double, which holds both int32_t limits exactly; as a
// float the upper one would round up to 2147483648, which the cast cannot hold.
int32_t wholePart(float value) {
  using Limits = std::numeric_limits<int32_t>;
  return static_cast<int32_t>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

auto weighted(std::vector<sRewardData>& list) {
  return cell::Reader{[&list](csv::istringstream& row) {
    // Parsing appends, so the old entries have to go first.
    list.clear();
    DataStageReward::RewardDataParsing(row.next<std::string>(), list);
  }};
}

auto bounds(DataStageReward::Range& range) {
  return cell::Reader{[&range](csv::istringstream& row) {
    DataStageReward::DropMinMaxParsing(row.next<std::string>(), range.min, range.max);
  }};
}

}  // namespace

bool DataStageSettingInfo::ParsingStream(csv::istringstream& row) {
  row >> id >> stageName >> settingText1 >> settingText2 >> settingText3;
  for (Star& star : stars) row >> star.starText >> cell::name(star.starKind);
  row >> specialOn >> cell::name(specialKind) >> cell::list(specialCharIds);
  row >> settingText4 >> settingValue >> vipHpRate >> limitStarTime;
  return true;
}

void sRewardData::setValue(const std::string& text) {
  value = cell::number<uint32_t>(text);
}

void sRewardData::setAddMax(const std::string& weight) {
  rangeMax = rangeMin + cell::number<float>(weight);
}

bool DataStageReward::ParsingStream(csv::istringstream& row) {
  row >> id >> rewardValue1 >> rewardValue2;
  readRewards(row);
  return true;
}

bool DataStageRewardHard::ParsingStream(csv::istringstream& row) {
  // The additional column stands before the shared ones and must be consumed before `readRewards`.
  row >> id >> rewardValue1 >> rewardValue2 >> hardRewardValue;
  readRewards(row);
  return true;
}

void DataStageReward::readRewards(csv::istringstream& row) {
  row >> dropRate1 >> weighted(dropItemList1) >> dropRate2 >> weighted(dropItemList2);
  row >> weighted(dropGradeList1) >> weighted(dropGradeList2);
  row >> bounds(goldRange) >> rewardValue3 >> bounds(stoneRange) >> rewardValue4 >> rewardValue5 >> rewardValue6;
  row >> energyCost >> showItem1 >> showItem2;
}

// "101;30/102;70" gives 101 the range 0 to 30 and 102 the range 30 to 100. After a range that ends
// at 2.5, the next starts at 2.
void DataStageReward::RewardDataParsing(const std::string& text, std::vector<sRewardData>& list) {
  int32_t total = 0;
  for (const auto& entry : cell::split(text, "/")) {
    const auto parts = cell::split(entry, ";");
    // A malformed entry is skipped and takes no room on the number line.
    if (parts.size() != 2) continue;
    sRewardData& reward = list.emplace_back();
    // Has to be set before `setAddMax`, which adds the weight to it.
    reward.rangeMin = static_cast<float>(total);
    reward.setValue(parts[0]);
    reward.setAddMax(parts[1]);
    total = wholePart(reward.rangeMax);
  }
}

void DataStageReward::DropMinMaxParsing(const std::string& text, int32_t& min, int32_t& max) {
  const auto parts = cell::split(text, ";");
  if (parts.size() != 2) return;
  min = cell::number<int32_t>(parts[0]);
  max = cell::number<int32_t>(parts[1]);
}

DataStageReward::Range DataStageReward::drawRange(std::span<const sRewardData> list) {
  // An empty list gives 0 to 0, and `valueOfDraw` then returns 0 for it.
  if (list.empty()) return {};
  return {wholePart(list.front().rangeMin), wholePart(list.back().rangeMax)};
}

uint32_t DataStageReward::valueOfDraw(std::span<const sRewardData> list, int32_t draw) {
  const auto point = static_cast<float>(draw);
  // Neighbours share a boundary and the earlier one wins it: with 0 to 30 and 30 to 100, a draw of
  // 30 gives the first value.
  for (const sRewardData& entry : list) {
    if (entry.rangeMin <= point && point <= entry.rangeMax) return entry.value;
  }
  return 0;
}

bool DataChapterReward::ParsingStream(csv::istringstream& row) {
  row >> id >> rewardIndex >> cell::numbered(rewardType) >> rewardParam1 >> rewardParam2;
  return true;
}
