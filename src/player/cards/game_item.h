#pragma once

#include <span>
#include <vector>

#include "data/records/affect.h"
#include "engine/scene/object.h"
#include "player/cards/item_base.h"
#include "registry/ability_type.h"

struct DataGrade;

/// The eighteen final stats of a card or a fighter.
using Abilities = ValueBlock<AbilityType, kAbilityStatCount>;

/// An extra stat of a card.
struct ExtraAffect {
  static constexpr AFFECT_TYPE kEmpty{-1};

  bool operator==(const ExtraAffect&) const = default;

  AFFECT_TYPE kind = kEmpty;
  float value = 0;  ///< For each grade of the card.
};

/// One card that the player owns: a character, a piece of equipment or something else.
///
/// ItemManager makes cards and GameInventory owns them. A plain pointer is good until the end of the frame in which
/// the card is removed; to keep a card for longer, hold an `engine::Weak<GameItem>` or its id.
class GameItem : public ItemBase, public engine::Object {
 public:
  /// A card's current HP is its HP times this.
  static constexpr float kFullHpFactor = 100;

  explicit GameItem(const DataItem& data) : ItemBase{data} {}

  /// Recomputes the stat records and the battle point; call it when grade, level, enchant level or extra stats have
  /// changed. Equipment also gets its abilities, while characters wait for `ItemAbilityUpdate`.
  void SetAbility();
  /// Recomputes `m_fBattlePoint`, worn equipment included.
  void updateItemBattlePoint();
  /// Recomputes `m_fAbility`, worn equipment included.
  void ItemAbilityUpdate();

  // The steps of that computation, for previews and for fighters. `table` picks the grade table.

  /// What an enchant level multiplies stats by.
  [[nodiscard]] static float reinforceFactor(int reinforce);
  /// Moves a grade row's stats towards those of the next grade, by an equal share for each level above 1.
  static void GetLevelAffect(DataAffect& affect, CardKind table, DataId dataId, int grade, int level);
  /// Grows a grade row's stats by the level, then enchants HP, attack and defence. Level 0 changes nothing.
  static void GetLevelReinforceAffectChar(DataAffect& affect, CardKind table, DataId dataId, int grade, int level,
                                          int reinforce);
  /// Grows a grade row's stats by the level, then enchants them all. Level 0 changes nothing.
  static void GetLevelReinforceAffectItem(DataAffect& affect, DataId dataId, int grade, int level, int reinforce);
  /// Adds each extra stat times the multiplier. The minimum attack stays at or below the maximum.
  static void ItemAddAffect(DataAffect& affect, std::span<const ExtraAffect> extras, float multiplier);
  /// The same for the candidates of an item row, each at its maximum.
  static void ItemAddAffect(DataAffect& affect, std::span<const sItemAddType> candidates, float multiplier);
  /// Adds the set bonuses that this equipment earns together.
  static void EquipSetItemAffect(DataAffect& affect, std::span<const CardId> worn);
  /// The final stats, none below 0. Characters start with an attack speed and a move speed.
  [[nodiscard]] static Abilities CalculateAffect(const DataAffect& affect, float hpFactor, CardKind kind);

  const DataGrade* m_pGradeData = nullptr;  ///< Set by `SetAbility`; all zeros when the table lacks the grade.
  DataAffect m_Affect;                      ///< The card's own stats.
  DataAffect m_AffectBP;                    ///< The stats that its battle point counts.
  bool m_bSelect = false;                   ///< Chosen in a deck or a list.
  bool m_bSaleSelect = false;
  bool m_bMaterialSelect = false;
  bool m_bNew = true;    ///< Not seen yet.
  bool m_bMark = false;  ///< For the card widgets.
  int m_nTier = 0;       ///< Characters: how many equipment slots are open.
  Abilities m_fAbility;
  float m_fBattlePoint = 0;
  std::vector<ExtraAffect> m_vAddAffect;

 private:
  friend class GameInventory;

  /// Weak handles read null from now on.
  void retire() { setRetired(true); }
};
