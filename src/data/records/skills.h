#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/data_base.h"
#include "registry/affect_type.h"

/// A skill or a normal attack. Action ids name stored game actions; 0 runs nothing.
struct DataSkill : DataBase {
  static constexpr auto kTable = MapTable::Skill;
  bool ParsingStream(csv::istringstream& row);

  /// What multiplies the damage of a skill attack: the first level value, or 1 without one.
  [[nodiscard]] float damageFactor() const { return levelValues.empty() ? 1.0F : levelValues.front(); }

  std::string skillName;
  std::string skillIcon;     ///< Without extension.
  std::string skillEffect1;  ///< Runs at the animation's "skill_effect01" event.
  std::string skillEffect2;  ///< Runs at "skill_effect02".
  std::string aniName;
  std::string skillSound1;  ///< Both sounds play at "skill_awakening".
  std::string skillSound2;
  int32_t actionId = 0;        ///< Runs at "action".
  int32_t subActionId = 0;     ///< Runs at "subaction".
  int32_t targetActionId = 0;  ///< Runs on each target that is hit.
  bool skillFlag12 = false;
  int32_t nextSkillId = 0;  ///< The follow-up skill; 0 for none. See `TableSet::skillChain`.
  bool superArmor = false;
  float coolTime = 0;  ///< Seconds.
  std::vector<float> levelValues;
  int32_t areaShape = 0;  ///< The aim area begins at `areaOffset` with shape 1, and is centred on it with 0 and 2.
  float areaOffset = 0;
  float areaWidth = 0;
  float areaHeight = 0;
  bool aimOnEnemy = false;
  std::string descTemplate;
};

enum class BuffKind : int32_t {
  Burn = 0,
  Freeze = 1,
  Stun = 2,
  SureStun = 3,  ///< A stun that cannot be resisted.
  Poison = 4,
  StatChange = 5,
  PeriodicAction = 6,
  Charm = 7,
};

/// A timed effect on a fighter.
struct DataSkillBuff : DataBase {
  static constexpr auto kTable = MapTable::SkillBuff;
  bool ParsingStream(csv::istringstream& row);

  /// Whether it is a burn, a freeze, a stun or a poison: the kinds whose ticks hurt.
  [[nodiscard]] bool isAilment() const { return buffKind >= BuffKind::Burn && buffKind <= BuffKind::Poison; }

  std::string buffName;
  BuffKind buffKind{};
  std::string buffIcon;  ///< A sprite frame.
  std::string buffEffect1;
  std::string buffEffect2;
  std::string wakeEffect;
  float duration = 0;
  float tickTime = 0;  ///< 0 for no ticks.
  AFFECT_TYPE affectType{};
  bool startTick = false;  ///< The first tick comes at once.
  float affectValue = 0;
  float damageRate = 0;  ///< Of a tick, in percent of the value that the buff was applied with.
  bool replaceSame = false;
  bool actOnSelf = false;
  bool areaOnEnemy = false;
  int32_t areaRange = 0;
  int32_t tickActionId = 0;
  int32_t endActionId = 0;
};

/// A shield. Its actions run on the bearer and its reactions on the fighters around.
struct DataShieldBuff : DataBase {
  static constexpr auto kTable = MapTable::ShieldBuff;
  bool ParsingStream(csv::istringstream& row);

  /// The hit points that the shield starts with on a fighter with that maximum.
  [[nodiscard]] float hitPoints(float fighterMaxHp) const;

  std::string shieldName;
  int32_t shieldKind = 0;  ///< 0, 3 and 4 absorb hits, 1 does so silently, 2 keeps the bearer alive.
  std::string shieldText1;
  std::string startEffect1;
  std::string startEffect2;
  std::string boneEffect;
  std::string hitEffect;
  std::string endEffect;
  float duration = 0;  ///< 0 for no limit.
  float tickTime = 0;
  float effectTime = 0;  ///< When `endEffect` plays.
  int32_t startActionId = 0;
  int32_t startReactionId = 0;
  int32_t endActionId = 0;
  int32_t endReactionId = 0;
  int32_t tickActionId = 0;
  int32_t tickReactionId = 0;
  int32_t hpMode = 0;  ///< 0: `shieldHp` is hit points; 1: it is a factor of the bearer's maximum.
  float shieldHp = 0;
  float shieldValue2 = 0;
  bool reactOnAlly = false;
  float reactRange = 0;
};

enum class PassiveTarget : int16_t { Self = 0, OwnSide = 1, OpposingSide = 2 };

/// One of the two passive skills of a card.
struct DataPassive : DataBase {
  static constexpr auto kTable = MultiTable::Passive;
  bool ParsingStream(csv::istringstream& row);

  /// Reads the columns that card and player passives share.
  bool ChiledParsingStream(csv::istringstream& row);

  /// The value at a skill level, counted from 0; 0 beyond the list.
  [[nodiscard]] float valueAt(int level) const { return entryOrZero(values, level); }

  bool firstPassive = false;
  std::string name;
  std::string description;
  std::string icon;  ///< Without extension.
  PassiveTarget target{};
  std::string affectName;
  AFFECT_TYPE affectKind{};  ///< The value of `affectName`.
  std::vector<float> values;
};

/// A passive of the player, found by `passiveNo` and not by its id.
struct DataPlayerPassive : DataPassive {
  static constexpr auto kTable = MultiTable::PlayerPassive;
  bool ParsingStream(csv::istringstream& row);

  uint32_t passiveNo = 0;
};
