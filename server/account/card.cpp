/*
 * Works out from a stored card what rankings and replies need, without changing it. Strength
 * starts from the table row of the card's grade, moves toward the next grade's row with the level,
 * and is then raised by reinforcement.
 */
#include "server/account/card.h"

#include <array>
#include <cmath>

#include "data/records/grades.h"
#include "data/table_set.h"
#include "server/frame/wire.h"

namespace server {
namespace {

constexpr double kHitPointWeight = 0.1;
constexpr double kGainPerReinforce = 0.04;

double weigh(const DataAffect& stats) {
  const double attack = (stats.get(AFFECT_TYPE::AtkMinPlus) + stats.get(AFFECT_TYPE::AtkMaxPlus)) / 2;
  return stats.get(AFFECT_TYPE::HpPlus) * kHitPointWeight + attack + stats.get(AFFECT_TYPE::DefPlus);
}

}  // namespace

int Card::tier() const {
  constexpr std::array kSlotsByGrade{1, 1, 2, 2, 3, 4};
  // Grade 5 reads index 4, so 3 slots; grades outside 1 to 6 count as the nearest of these.
  return kSlotsByGrade[std::clamp<int>(grade, 1, kSlotsByGrade.size()) - 1];
}

int64_t Card::power(const TableSet& tables) const {
  double power = weigh(tables.gradeRow(kind, dataId, grade).affect);
  const int maxLevel = tables.gradeLevels(grade).maxLevel;
  if (const DataGrade* next = tables.probeGradeRow(kind, dataId, grade + 1); next && maxLevel > 0) {
    // Level 11 of 20 adds 10/20 of the gap: from 100 toward 200 gives 150, and reinforce 5 then
    // makes it 180.
    power += (weigh(next->affect) - power) * (level - 1) / maxLevel;
  }
  return std::llround(power * (1 + kGainPerReinforce * reinforce));
}

Json::Value Card::inventoryRow() const {
  if (kind == CardKind::Character) {
    return row(id, dataId, grade, level, exp, tier(), skillLevels, state, locked, reinforce, reinforceExp);
  }
  return row(id, dataId, grade, level, exp, wearer, slot, locked, reinforce, reinforceExp, affectRows());
}

Json::Value Card::affectRows() const {
  return rows(affects, [this](const auto& affect) { return row(affect.first, affect.second * grade); });
}

}  // namespace server
