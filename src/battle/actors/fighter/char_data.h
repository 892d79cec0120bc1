#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "battle/actors/fighter/fighter_types.h"
#include "data/records/affect.h"
#include "data/records/character.h"
#include "engine/scene/ref.h"
#include "registry/ability_type.h"
#include "registry/ids.h"

class GameItem;
struct DataCharGrade;
struct DataItem;
struct DataSetItem;

/// The numbers of one fighter: what it was made from, the stat modifiers of every source, the abilities that follow
/// from their total, and the rolls. Whoever changes a source calls `UpdateDataAffect` afterwards.
class CharData {
 public:
  /// Something that equipment may do before an attack.
  struct ItemAction {
    float chance = 0;     ///< Percent.
    int actionId = 0;     ///< Runs on the wearer.
    int hitActionId = 0;  ///< Runs on the first target struck, when there is no `actionId`.
  };

  /// The sources of stat modifiers that others fill.
  struct Affects {
    DataAffect base;  ///< The card's or the grade row's.
    DataAffect equipment;
    DataAffect set;
    DataAffect buff;
    DataAffect ownPassive;
    DataAffect passive;  ///< The sum of the passives that act on the fighter's side.
    DataAffect playerPassive;
  };

  explicit CharData(const DataCharacter& row);
  ~CharData();

  // What it was made from

  [[nodiscard]] InstanceId instanceId() const { return attackData.attackerId; }
  [[nodiscard]] const DataCharacter& row() const { return *row_; }
  [[nodiscard]] uint32_t characterId() const { return row_->id; }
  /// Null without a card. The fighter keeps its card readable even after the player has parted with it.
  [[nodiscard]] GameItem* card() const;
  [[nodiscard]] CardId cardId() const;
  /// Either is null when its table has no such row.
  [[nodiscard]] const DataItem* itemRow() const { return itemRow_; }
  [[nodiscard]] const DataCharGrade* gradeRow() const { return gradeRow_; }
  [[nodiscard]] int grade() const { return grade_; }
  /// The card's level, if there is a card.
  [[nodiscard]] int level() const;
  /// The item row's; 0 without one.
  [[nodiscard]] int itemBossGrade() const;
  /// The skill id in a slot of the grade row; 0 for an empty slot or no such slot.
  [[nodiscard]] int attackId(int slot) const;
  /// The card's level in the skill of slot 3 or 4; otherwise 1.
  [[nodiscard]] int GetSkillLevel(int slot) const;
  [[nodiscard]] std::span<const ItemAction> itemActions() const { return itemActions_; }

  /// Takes the numbers from the card or, when that is null, from the grade row, and fills the HP.
  void SetGameItem(int grade, GameItem* card);
  /// Reads the card again after it has changed.
  void SetGameItem();
  /// Takes the numbers of another level and enchant step, and fills the HP. A card is changed to match.
  void ReSetBase(int level, int grade, int step);

  // Sides

  /// The side that it belongs to, and the one that it fights for now: a charm swaps the latter.
  [[nodiscard]] FighterSide GetRealType() const;
  [[nodiscard]] FighterSide GetType() const;
  [[nodiscard]] bool isPlayerSide() const { return GetType() == FighterSide::Player; }

  // Abilities

  /// 0 for what is not one of the eighteen. `computed` applies the stage's damage scale to the defence.
  [[nodiscard]] float GetAbility(AbilityType ability, bool computed = false) const;
  /// Holds until the next recalculation. The two attack values push each other to stay in order.
  void SetAbility(AbilityType ability, float value);
  [[nodiscard]] float hp() const { return abilities_.get(AbilityType::ThisHp); }
  [[nodiscard]] float maxHp() const { return abilities_.get(AbilityType::MaxHp); }
  [[nodiscard]] float GetDef() const;

  /// The sum of all sources.
  [[nodiscard]] const DataAffect& totalAffect() const { return total_; }
  [[nodiscard]] float GetAffectData(AFFECT_TYPE kind) const { return total_.get(kind); }
  /// Recalculates the total and the abilities. The fighter keeps its share of HP, unless `fullHp` is set.
  void UpdateDataAffect(bool fullHp);
  /// Reads the player's world bonuses for this scene; every recalculation does so.
  void WorldAffectDataAffect();

  // Rolls

  /// One hit of the attack in that slot.
  [[nodiscard]] float GetDemage(bool& critical, int slot) const;
  /// A hit that is never critical and has no skill's factor.
  [[nodiscard]] float GetNormalDemage() const;
  /// Rolls one of the abilities that count in per mille.
  [[nodiscard]] bool BuffImmune(AbilityType resistance) const;
  /// Heals by its share of the damage that it has dealt.
  void HpSteal(float damage);

  // Geometry

  [[nodiscard]] float GetBody() const { return row_->bodyWidth; }
  [[nodiscard]] float GetBodyDis() const { return row_->bodyWidth / 2; }
  [[nodiscard]] float GetHeight() const { return row_->height; }
  [[nodiscard]] float GetGaugeHeight() const { return row_->gaugeHeight; }
  [[nodiscard]] float GetAttackLength() const;
  [[nodiscard]] float GetAttackYDis() const { return static_cast<float>(row_->attackYDistance); }

  // Card mode stores these; nothing spends them.
  void SetStaminaMax(float value) { staminaMax = value; }
  void SetStamina(float value) { stamina = value; }

  Affects affects;
  sAtkProData attackData;          ///< Stamped on its hits.
  bool forcedEnemy = false;        ///< It belongs to the enemy whatever its row says.
  bool charmed = false;            ///< Set by the character manager, which also moves it between the lists.
  bool counted = true;             ///< Its HP counts in its side's total.
  bool lowHpWarned = false;        ///< For the battle HUD.
  float idleSearchInterval = 0;    ///< Seconds between an idle fighter's searches for a target.
  float attackLengthOverride = 0;  ///< Replaces the row's, unless it is 0.
  float skillCoolShare = 0;        ///< Shown by the HP gauge.
  float staminaMax = 0;
  float stamina = 0;

 private:
  void readCard(GameItem& card);
  void SetItemAction(const GameItem& card);
  void EquipSetItemAffect(std::span<const CardId> worn);
  void CulSetItemAffect(size_t steps, int level, const DataSetItem& set);
  void SetZodiacAffect(DataAffect& affect) const;
  [[nodiscard]] float rollAttack() const;

  const DataCharacter* row_;
  const DataItem* itemRow_ = nullptr;
  const DataCharGrade* gradeRow_ = nullptr;
  engine::Ref<GameItem> card_;
  int grade_ = 0;
  int level_ = 1;
  DataAffect world_;
  DataAffect total_;
  ValueBlock<AbilityType, kAbilityStatCount> abilities_;
  std::vector<ItemAction> itemActions_;
};
