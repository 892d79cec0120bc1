/*
 * Computes the worth of soldiers and the size of the army that a deck can lead. Both use the
 * totals in `WorldAffectManager`, so they are as current as its last sum. `gradeSum` supplies the
 * grades that `soldierLimit` expects.
 */
#include "world/map/model/soldier_rules.h"

#include <array>

#include "data/records/school.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "registry/enums.h"
#include "world/map/model/world_affect_manager.h"

namespace {

constexpr int kSoldiersPerGrade = 100;

/// Percentages.
struct Bonuses {
  float attack = 0;
  float defence = 0;
  float hp = 0;
};

Bonuses bonusesOf(Attribute kind) {
  using enum WorldAffectType;
  constexpr std::array<std::array<WorldAffectType, 3>, 3> kByKind{{
      {SoldierRockAtkPerPlus, SoldierRockDefPerPlus, SoldierRockHpPerPlus},
      {SoldierScissorAtkPerPlus, SoldierScissorDefPerPlus, SoldierScissorHpPerPlus},
      {SoldierPaperAtkPerPlus, SoldierPaperDefPerPlus, SoldierPaperHpPerPlus},
  }};
  // A kind outside the three rows gets no bonus, and the table is not read past its end.
  if (toIndex(kind) >= kByKind.size()) return {};
  const auto [attack, defence, hp] = kByKind[toIndex(kind)];
  return {worldBonus(attack), worldBonus(defence), worldBonus(hp)};
}

}  // namespace

double soldierBattlePoint(const DataSolder& soldier, int count) {
  // Each term is rounded to single precision before the terms are added.
  const auto term = [count](float points, float percent) -> double {
    // The bonus is a percentage: 2 points for 100 soldiers at 50 % give 200 * 1.5 = 300.
    return (points * static_cast<float>(count)) * (1 + percent * 0.01f);
  };
  const Bonuses bonus = bonusesOf(soldier.soldierType);
  return term(soldier.atkPoint, bonus.attack) + term(soldier.defPoint, bonus.defence) + term(soldier.hpPoint, bonus.hp);
}

int gradeSum(std::span<const CardId> deck) {
  int sum = 0;
  for (const CardId id : deck) {
    if (const GameItem* card = ItemManager::getInstancePtr()->inventory().FindCharSvIndex(id)) sum += card->m_nGrade;
  }
  return sum;
}

int soldierLimit(int grades, WorldAffectType bonus) {
  const auto base = static_cast<float>(grades * kSoldiersPerGrade);
  // Here the bonus is a fraction: 12 grades give 1200, and 0.25 raises that to 1500. Any remainder
  // is cut off.
  return static_cast<int>(base + base * worldBonus(bonus));
}
