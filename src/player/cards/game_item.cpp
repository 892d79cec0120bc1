/*
 * Turns a card's grade row, level, enchant level and extra stats into stat records, a battle point
 * and final abilities. `SetAbility` applies the steps in a fixed order and stores two records,
 * which `updateItemBattlePoint` and `ItemAbilityUpdate` read, so it has to run before them. What a
 * character wears is never stored in its own records; it is added anew at each of those
 * computations. The static steps do the same arithmetic on values that the caller supplies.
 */
#include "player/cards/game_item.h"

#include <algorithm>

#include "battle/flow/model/lua_mgr.h"
#include "data/normal_data_mgr.h"
#include "data/records/card_bonuses.h"
#include "data/records/grades.h"
#include "player/cards/set_item_binder.h"
#include "player/item_manager.h"

namespace {

constexpr float kGainPerReinforce = 0.04F;
constexpr float kPercent = 0.01F;
/// Chances are rolled in thousandths.
constexpr float kPermillePerPercent = 10;
constexpr float kCharacterAttackSpeed = 1;
constexpr float kCharacterMoveSpeed = 0.5F;

void scaleAll(DataAffect& affect, float factor) {
  for (float& value : affect.values) value *= factor;
}

/// Scales the stats that enchanting a character raises.
void scaleMainStats(DataAffect& affect, float factor) {
  using enum AFFECT_TYPE;
  for (const AFFECT_TYPE stat : {HpPlus, AtkMinPlus, AtkMaxPlus, DefPlus}) affect.set(stat, affect.get(stat) * factor);
}

void addExtra(DataAffect& affect, AFFECT_TYPE kind, float amount) {
  using enum AFFECT_TYPE;
  affect.add(kind, amount);
  // With a minimum of 10 and a maximum of 12, an extra 5 on the minimum gives 15, which is cut
  // back to 12. A later gain in the maximum does not bring the lost 3 back, so the order of the
  // extras matters.
  if (kind == AtkMinPlus || kind == AtkMaxPlus) {
    affect.set(AtkMinPlus, std::min(affect.get(AtkMinPlus), affect.get(AtkMaxPlus)));
  }
}

// Sums into a fresh record, so that repeated calls never pile equipment onto the card's own stats.
DataAffect withEquipment(const ItemBase& card, const DataAffect& own) {
  DataAffect total;
  card.GetEquipAffect(total);
  total += own;
  return total;
}

}  // namespace

void GameItem::SetAbility() {
  m_pGradeData = &gameTables().gradeRow(kind(), dataId(), m_nGrade);
  m_Affect = m_pGradeData->affect;
  // Other cards keep the plain grade row and get neither abilities nor a battle point.
  if (!isCharacter() && !isEquipment()) return;

  GetLevelAffect(m_Affect, kind(), dataId(), m_nGrade, m_nLevel);
  // Extras count once per grade: a value of 2 on a piece of grade 3 adds 6. They go in before the
  // enchant factor, which therefore raises them too, and after the level growth, which needs the
  // bare grade row.
  if (isEquipment()) ItemAddAffect(m_Affect, m_vAddAffect, static_cast<float>(m_nGrade));

  const float factor = reinforceFactor(m_nReinforce);
  m_AffectBP = m_Affect;
  scaleAll(m_AffectBP, factor);
  if (isCharacter()) {
    // A character's own stats get the factor on HP, attack and defence only, while the record for
    // the battle point has it on every stat. For equipment the two records are the same.
    scaleMainStats(m_Affect, factor);
  } else {
    m_Affect = m_AffectBP;
    ItemAbilityUpdate();
  }
  updateItemBattlePoint();
}

void GameItem::updateItemBattlePoint() {
  // A changed piece does not notify its wearer, whose battle point follows only when this runs for
  // the wearer too.
  m_fBattlePoint = NLuaMgr::getInstancePtr()->GetAffectPoint(withEquipment(*this, m_AffectBP));
}

void GameItem::ItemAbilityUpdate() {
  m_fAbility = CalculateAffect(withEquipment(*this, m_Affect), kFullHpFactor, kind());
}

float GameItem::reinforceFactor(int reinforce) {
  // Enchant level 5 gives 1.2.
  return 1 + kGainPerReinforce * static_cast<float>(reinforce);
}

void GameItem::GetLevelAffect(DataAffect& affect, CardKind table, DataId dataId, int grade, int level) {
  const int maxLevel = gameTables().gradeLevels(grade).maxLevel;
  // Also keeps the division below from meeting a maximum level of 0.
  if (level == 0 || maxLevel == 0) return;
  const DataGrade* next = gameTables().probeGradeRow(table, dataId, grade + 1);
  // Without a row for the next grade there is nothing to grow towards, and the stats stay as they
  // are.
  if (!next) return;

  // The difference is right only while `affect` still holds the bare row of this grade; extras or
  // enchanting added earlier would shrink the growth.
  DataAffect growth = next->affect;
  growth -= affect;
  // With a maximum level of 10, HP 100 now and 200 at the next grade, level 4 adds three tenths
  // and gives 130. Level 10 gives 190, so the last step comes with the grade itself.
  scaleAll(growth, 1 / static_cast<float>(maxLevel) * (static_cast<float>(level) - 1));
  affect += growth;
}

void GameItem::GetLevelReinforceAffectChar(DataAffect& affect, CardKind table, DataId dataId, int grade, int level,
                                           int reinforce) {
  // Here level 0 skips enchanting too, whereas `SetAbility` still applies the factor.
  if (level == 0) return;
  GetLevelAffect(affect, table, dataId, grade, level);
  scaleMainStats(affect, reinforceFactor(reinforce));
}

void GameItem::GetLevelReinforceAffectItem(DataAffect& affect, DataId dataId, int grade, int level, int reinforce) {
  if (level == 0) return;
  GetLevelAffect(affect, CardKind::Equipment, dataId, grade, level);
  scaleAll(affect, reinforceFactor(reinforce));
}

void GameItem::ItemAddAffect(DataAffect& affect, std::span<const ExtraAffect> extras, float multiplier) {
  for (const ExtraAffect& extra : extras) addExtra(affect, extra.kind, extra.value * multiplier);
}

void GameItem::ItemAddAffect(DataAffect& affect, std::span<const sItemAddType> candidates, float multiplier) {
  for (const sItemAddType& candidate : candidates) addExtra(affect, candidate.type, candidate.max * multiplier);
}

void GameItem::EquipSetItemAffect(DataAffect& affect, std::span<const CardId> worn) {
  for (const auto& [set, group] : ItemManager::getInstancePtr()->setItemBinder().FindSetItem(worn)) {
    // The first piece earns nothing and each further one unlocks the next bonus, so three pieces
    // earn two, if the set has that many. A group starts with one piece, so the subtraction cannot
    // wrap.
    const std::size_t earned = std::min(group.pieces.size() - 1, set->bonuses.size());
    for (const auto& bonus : std::span{set->bonuses}.first(earned)) {
      affect.add(bonus.affectKind, bonus.valueAt(group.grade));
    }
  }
}

Abilities GameItem::CalculateAffect(const DataAffect& affect, float hpFactor, CardKind kind) {
  using enum AFFECT_TYPE;
  const bool character = kind == CardKind::Character;
  const auto raised = [&](AFFECT_TYPE base, AFFECT_TYPE rate) {
    // A base of 200 with a rate of 15 gives 230.
    return affect.get(base) + affect.get(base) * affect.get(rate) * kPercent;
  };
  const auto fraction = [&](AFFECT_TYPE stat) { return affect.get(stat) * kPercent; };
  const auto permille = [&](AFFECT_TYPE stat) { return affect.get(stat) * kPermillePerPercent; };

  Abilities abilities;
  // The floor matters for the cooldown, for instance: a reduction of 120 percent would give -0.2
  // and ends as 0.
  const auto set = [&](AbilityType ability, float value) { abilities.set(ability, std::max(value, 0.0F)); };
  set(AbilityType::Hp, raised(HpPlus, HpRate));
  set(AbilityType::AtkMin, std::min(raised(AtkMinPlus, AtkRate), raised(AtkMaxPlus, AtkRate)));
  set(AbilityType::AtkMax, raised(AtkMaxPlus, AtkRate));
  set(AbilityType::Def, raised(DefPlus, DefRate));
  set(AbilityType::Cri, affect.get(CriPlus));
  set(AbilityType::CriDmg, affect.get(CriDmgPlus));
  set(AbilityType::CriReduce, fraction(CriReducePlus));
  set(AbilityType::AtkSpeed, fraction(AtkSpeedPlus) + (character ? kCharacterAttackSpeed : 0));
  set(AbilityType::MoveSpeed, fraction(MoveSpeedPlus) + (character ? kCharacterMoveSpeed : 0));
  set(AbilityType::CoolTime, 1 - fraction(CoolTimePerPlus));
  set(AbilityType::MaxHpStealPer, fraction(HpStealPerPlus));
  set(AbilityType::HealPer, fraction(HealPerPlus));
  set(AbilityType::UniquePer, permille(UniquePerPlus));
  set(AbilityType::BurnRegPer, permille(BurnRegPerPlus));
  set(AbilityType::PoisonRegPer, permille(PoisonRegPerPlus));
  set(AbilityType::StunRegPer, permille(StunRegPerPlus));
  set(AbilityType::KnockdownRegPer, permille(KnockdownRegPerPlus));
  set(AbilityType::ThisHp, raised(HpPlus, HpRate) * hpFactor);
  return abilities;
}
