/*
 * Turns a character row, plus a card or a grade row, into the abilities that a fighter battles
 * with. SetGameItem and ReSetBase refill the modifiers that come from those; UpdateDataAffect then
 * adds up every source, with the bonuses for scene, chemistry and loop, and derives the abilities
 * from the total. The rolls and getters read the derived abilities, so a changed source counts
 * only after the next recalculation. That also overwrites what SetAbility stored, except that the
 * share of HP can be carried over.
 */
#include "battle/actors/fighter/char_data.h"

#include <algorithm>

#include "arena/model/arena_manager.h"
#include "battle/actors/manager/character_manager.h"
#include "battle/actors/manager/chemistry_mgr.h"
#include "common/scene_control.h"
#include "data/normal_data_mgr.h"
#include "data/records/card_bonuses.h"
#include "data/records/grades.h"
#include "data/records/skills.h"
#include "engine/core/random.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/cards/set_item_binder.h"
#include "player/item_manager.h"
#include "world/map/model/world_affect_manager.h"

using engine::Random;

namespace {

constexpr float kPercent = 0.01F;
constexpr float kPerMille = 1000;
constexpr float kPercentPerMille = 0.1F;
constexpr float kZodiacBonusPercent = 10;
constexpr float kLongDistanceStealShare = 0.5F;

/// The steps of a fighter without a card are larger than a card's enchant levels.
constexpr float kGainPerStep = 0.1F;
constexpr AFFECT_TYPE kStatsRaisedBySteps[] = {AFFECT_TYPE::HpPlus, AFFECT_TYPE::AtkMinPlus, AFFECT_TYPE::AtkMaxPlus,
                                               AFFECT_TYPE::DefPlus};

/// A world bonus of the player's that counts in one scene, for the fighters of both sides.
struct WorldBonus {
  SceneType scene;
  WorldAffectType source;
  AFFECT_TYPE stat;
};

constexpr WorldBonus kWorldBonuses[] = {
    {SceneType::NormalPlay, WorldAffectType::StageDamagePerPlus, AFFECT_TYPE::AtkRate},
    {SceneType::NormalPlay, WorldAffectType::StageDefencePerPlus, AFFECT_TYPE::DefRate},
    {SceneType::NormalPlay, WorldAffectType::StageHpPerPlus, AFFECT_TYPE::HpRate},
    {SceneType::ArenaPlay, WorldAffectType::PvpDamagePerPlus, AFFECT_TYPE::AtkRate},
    {SceneType::ArenaPlay, WorldAffectType::PvpDefencePerPlus, AFFECT_TYPE::DefRate},
    {SceneType::ArenaPlay, WorldAffectType::PvpHpPerPlus, AFFECT_TYPE::HpRate},
};

bool isSkillSlot(int slot) {
  return slot == kFirstSkillSlot || slot == kSecondSkillSlot;
}

float stageDamageScale() {
  return CharacterManager::getInstancePtr()->stageDamageScale;
}

}  // namespace

CharData::CharData(const DataCharacter& row) : row_{&row} {}

CharData::~CharData() = default;

// What it was made from

GameItem* CharData::card() const {
  return card_;
}

CardId CharData::cardId() const {
  return card_ ? card_->m_nSvIndex : 0;
}

int CharData::level() const {
  return card_ ? card_->GetLevel() : level_;
}

int CharData::itemBossGrade() const {
  return itemRow_ ? itemRow_->bossGrade() : 0;
}

int CharData::attackId(int slot) const {
  return gradeRow_ && slot >= 0 && slot < kAttackSlotCount ? gradeRow_->skillIds[slot] : 0;
}

int CharData::GetSkillLevel(int slot) const {
  return card_ && isSkillSlot(slot) ? card_->GetSkillLevel(slot - kFirstSkillSlot) : 1;
}

void CharData::SetGameItem(int grade, GameItem* card) {
  grade_ = grade;
  // Set bonuses are added up by CulSetItemAffect, so they start from zero here; otherwise each
  // further reading of the same card would count them again.
  affects.set = {};
  if (card) {
    readCard(*card);
  } else {
    const auto* gradeRow = gameTables().probe<DataCharGrade>(gradeRowId(characterId(), grade));
    if (!gradeRow) return;
    card_.reset();
    gradeRow_ = gradeRow;
    itemRow_ = gameTables().probe<DataItem>(characterId());
    affects.base = gradeRow->affect;
  }
  if (itemRow_) attackData.setAttribute(itemRow_->attribute);
  if (gradeRow_) attackData.setClass(gradeRow_->charClass);
  CharacterManager::getInstancePtr()->SpineCache(characterId(), grade);
  UpdateDataAffect(true);
}

void CharData::SetGameItem() {
  if (!card_) return;
  // Both calls come before the reading, because readCard copies m_Affect as it stands and later
  // changes to the card do not reach the fighter by themselves.
  card_->SetAbility();
  card_->ItemAbilityUpdate();
  SetGameItem(card_->m_nGrade, card_);
}

void CharData::ReSetBase(int level, int grade, int step) {
  grade_ = grade;
  level_ = level;
  if (card_) {
    card_->m_nLevel = level;
    card_->m_nReinforce = step;
    SetGameItem(grade, card_);
  } else if (gradeRow_) {
    // Starts again from the grade row, so that repeated calls do not pile level and step gains on
    // top of each other.
    affects.base = gradeRow_->affect;
    GameItem::GetLevelAffect(affects.base, CardKind::Character, static_cast<DataId>(characterId()), grade, level);
    for (const auto stat : kStatsRaisedBySteps) {
      // Step 5 gives a factor of 1 + 0.1 * 5 = 1.5, and step 0 leaves the value as it is.
      affects.base.set(stat, affects.base.get(stat) * (1 + kGainPerStep * static_cast<float>(step)));
    }
    UpdateDataAffect(true);
  }
}

void CharData::readCard(GameItem& card) {
  card_ = &card;
  itemRow_ = card.m_pData;
  // The cast gives null when the card's grade data is not a character's; attackId then answers 0
  // for every slot.
  gradeRow_ = dynamic_cast<const DataCharGrade*>(card.m_pGradeData);
  level_ = card.GetLevel();
  affects.base = card.m_Affect;
  affects.equipment = {};
  card.GetEquipAffect(affects.equipment);
  // SetItemAction empties the list of actions and the set bonuses may append to it, so it has to
  // run first.
  SetItemAction(card);
  EquipSetItemAffect(card.m_vEquip);
}

void CharData::SetItemAction(const GameItem& card) {
  itemActions_.clear();
  for (const CardId id : card.m_vEquip) {
    const GameItem* piece = ItemManager::getInstancePtr()->inventory().FindItemSvIndex(id);
    if (!piece) continue;
    const DataItem& item = *piece->m_pData;
    if (item.itemActionId == 0 && item.itemHitActionId == 0) continue;
    itemActions_.push_back({piece->m_pGradeData->actionRate, item.itemActionId, item.itemHitActionId});
  }
}

void CharData::EquipSetItemAffect(std::span<const CardId> worn) {
  for (const auto& [set, group] : ItemManager::getInstancePtr()->setItemBinder().FindSetItem(worn)) {
    // One piece earns nothing and each further piece unlocks one bonus: three pieces give the
    // first two. The size is unsigned, so a group must hold at least one piece.
    CulSetItemAffect(group.pieces.size() - 1, group.grade, *set);
  }
}

void CharData::CulSetItemAffect(size_t steps, int level, const DataSetItem& set) {
  for (const auto& bonus : std::span{set.bonuses}.first(std::min(steps, set.bonuses.size()))) {
    if (bonus.isAction) {
      itemActions_.push_back({bonus.valueAt(level), bonus.actionValue1, bonus.actionValue2});
    } else {
      affects.set.add(bonus.affectKind, bonus.valueAt(level));
    }
  }
}

// Sides

FighterSide CharData::GetRealType() const {
  return !forcedEnemy && row_->side == DataCharacter::Side::Hero ? FighterSide::Player : FighterSide::Enemy;
}

// isPlayerSide follows this side, so a charmed hero counts as an enemy for the loop bonus at the
// next recalculation.
FighterSide CharData::GetType() const {
  return charmed ? opposite(GetRealType()) : GetRealType();
}

// Abilities

float CharData::GetAbility(AbilityType ability, bool computed) const {
  return computed && ability == AbilityType::Def ? GetDef() : abilities_.get(ability);
}

void CharData::SetAbility(AbilityType ability, float value) {
  using enum AbilityType;
  abilities_.set(ability, value);
  // An AtkMin of 120 set over an AtkMax of 100 moves AtkMax to 121. Equal values are left alone.
  if (ability == AtkMin && value > abilities_.get(AtkMax)) abilities_.set(AtkMax, value + 1);
  if (ability == AtkMax && value < abilities_.get(AtkMin)) abilities_.set(AtkMin, value - 1);
}

float CharData::GetDef() const {
  // The scale is applied on reading and not stored, so a change of it counts at once, without a
  // recalculation.
  return abilities_.get(AbilityType::Def) * stageDamageScale();
}

void CharData::UpdateDataAffect(bool fullHp) {
  // Taken before the abilities are replaced below: 300 of 400 HP gives 0.75. A maximum of 0 counts
  // as full, which avoids a division by zero.
  const float hpShare = fullHp || maxHp() == 0 ? 1 : hp() / maxHp();
  WorldAffectDataAffect();

  total_ = {};
  for (const DataAffect* source : {&affects.base, &affects.equipment, &affects.set, &affects.buff, &affects.ownPassive,
                                   &affects.passive, &affects.playerPassive, &world_}) {
    total_ += *source;
  }
  if (SceneControl::m_CurrSceneType == SceneType::ArenaPlay) {
    DataAffect zodiac;
    SetZodiacAffect(zodiac);
    total_ += zodiac;
  }
  DataAffect chemistry;
  NChemistryMgr::getInstancePtr()->GetChemiData(characterId(), chemistry);
  total_ += chemistry;
  if (!isPlayerSide()) {
    const auto& loop = CharacterManager::getInstancePtr()->loopBonus;
    total_.add(AFFECT_TYPE::HpRate, loop.hp);
    total_.add(AFFECT_TYPE::AtkRate, loop.attack);
  }
  abilities_ = GameItem::CalculateAffect(total_, hpShare, CardKind::Character);
}

void CharData::WorldAffectDataAffect() {
  // Cleared first, so that bonuses read in an earlier scene do not linger.
  world_ = {};
  for (const WorldBonus& bonus : kWorldBonuses) {
    if (bonus.scene == SceneControl::m_CurrSceneType) world_.add(bonus.stat, worldBonus(bonus.source));
  }
}

void CharData::SetZodiacAffect(DataAffect& affect) const {
  affect = {};
  if (!ArenaManager::getInstancePtr()->isZodiac(row_->zodiacId)) return;
  for (const auto stat : {AFFECT_TYPE::HpRate, AFFECT_TYPE::AtkRate, AFFECT_TYPE::DefRate}) {
    affect.set(stat, kZodiacBonusPercent);
  }
}

// Rolls

float CharData::GetDemage(bool& critical, int slot) const {
  // The two constants make 100, so the ability counts in percent: a unit roll of 0.2 becomes 20,
  // which is critical with a Cri of 25 but not with 15.
  critical = GetAbility(AbilityType::Cri) >= Random::instance().unit() * kPerMille * kPercentPerMille;

  const auto* skill = card_ && isSkillSlot(slot) ? gameTables().probe<DataSkill>(attackId(slot)) : nullptr;
  const float factor = skill ? skill->damageFactor() : 1;
  // A critical hit does not roll between the attack values but takes the upper one: an AtkMax of
  // 200 with a CriDmg of 150 gives 300.
  const float attack =
      critical ? GetAbility(AbilityType::AtkMax) * GetAbility(AbilityType::CriDmg) * kPercent : rollAttack();
  return factor * attack * stageDamageScale();
}

float CharData::GetNormalDemage() const {
  return rollAttack() * stageDamageScale();
}

float CharData::rollAttack() const {
  return Random::instance().real(GetAbility(AbilityType::AtkMin), GetAbility(AbilityType::AtkMax));
}

bool CharData::BuffImmune(AbilityType resistance) const {
  // A resistance of 250 withstands about a quarter of the rolls, and 1000 or more withstands all
  // of them.
  return GetAbility(resistance) >= Random::instance().real(0, kPerMille);
}

void CharData::HpSteal(float damage) {
  float gain = GetAbility(AbilityType::MaxHpStealPer) * damage;
  if (row_->isLongDistance()) gain *= kLongDistanceStealShare;
  // Capped at the maximum: 950 of 1000 HP with a gain of 80 ends at 1000, not 1030.
  SetAbility(AbilityType::ThisHp, std::min(hp() + gain, maxHp()));
}

float CharData::GetAttackLength() const {
  return attackLengthOverride != 0 ? attackLengthOverride : static_cast<float>(row_->attackLength);
}
