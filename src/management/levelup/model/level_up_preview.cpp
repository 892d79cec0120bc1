/*
 * Turns character experience into the numbers and texts of the level-up screen and picks food
 * automatically. growthOf finds a grade's table row, preview works on a running total counted from
 * level 1, and autoPick adds food to such a total until it is full. Nothing is stored between
 * calls.
 */
#include "management/levelup/model/level_up_preview.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/normal_data_mgr.h"
#include "data/records/grades.h"
#include "data/table_set.h"

namespace level_up {

const DataCommonGrade* growthOf(int grade) {
  for (const DataCommonGrade& row : gameTables().GetMultData<DataCommonGrade>(DataCommonGrade::kLevelUpId)) {
    // A row without positive experience per level gives null, since preview divides by that
    // number.
    if (row.grade == grade) return row.expPerLevel > 0 ? &row : nullptr;
  }
  return nullptr;
}

Preview preview(const Growth& growth, int cardExp, int level, int gained) {
  const int span = growth.expPerLevel;
  Preview shown;
  // With 100 per level, level 3 and 20 on the card, base is 220; gaining 250 makes 470, shown as
  // "70/100" at level 5.
  shown.base = cardExp + (level - 1) * span;
  shown.maximum = (growth.maxLevel - 1) * span;
  shown.current = shown.base + gained;
  shown.gaugePercent = static_cast<float>(shown.current % span) / static_cast<float>(span) * 100.0F;
  const int levels = shown.current / span;
  if (shown.current < shown.maximum) {
    shown.expState = fmt::format("{}/{}", shown.current % span, span);
    shown.reachedLevel = levels + 1;
  } else {
    shown.expState = fmt::format("{}/{}", span, span);
    shown.reachedLevel = growth.maxLevel;
  }
  shown.nextLevel = levels + 2 < growth.maxLevel ? fmt::format("Lv{}", levels + 2) : std::string{"MAX"};
  shown.increase = shown.current == shown.base
                       ? std::string{"0"}
                       : fmt::format("+{}", std::min(shown.current, shown.maximum) - shown.base);
  return shown;
}

std::string levelText(int level, int grade) {
  return level == grade * 5 ? std::string{"Max"} : fmt::format("Lv{}", level);
}

std::vector<size_t> autoPick(std::span<const Offer> offers, int current, int maximum, int alreadyChosen) {
  std::vector<size_t> picked;
  int reached = current;
  // Tested before each unit, so the last one may overshoot: from 850 towards 900, units of 30 stop
  // at 910.
  const auto full = [&] { return reached >= maximum || alreadyChosen + static_cast<int>(picked.size()) >= kMaxUnits; };
  for (size_t offer = 0; offer < offers.size() && !full(); ++offer) {
    for (int unit = 0; unit < offers[offer].available && !full(); ++unit) {
      picked.push_back(offer);
      reached += offers[offer].value;
    }
  }
  return picked;
}

}  // namespace level_up
