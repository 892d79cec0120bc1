#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/data_base.h"

/// What a skill object does; the names are those of the battle classes.
enum class SkillObjKind : int32_t {
  ThrowDirect = 0,
  ThrowPass = 1,
  ThrowBoomerang = 2,
  ThrowExprosion = 3,
  MineTimer = 4,
  MineEffect = 5,
  MoveMine = 6,
  ChainAttack = 7,
  ThrowPassExprosion = 8,
  TriggerMine = 9,
};

/// An object that a skill leaves on the field. The columns of its kind follow the common ones and go to `child`.
struct DataSkillObj : DataBase {
  static constexpr auto kTable = MapTable::SkillObject;
  bool ParsingStream(csv::istringstream& row);

  /// The columns of the kind; null when the row is of another kind.
  template <class Child>
  [[nodiscard]] const Child* childAs() const {
    return dynamic_cast<const Child*>(child.get());
  }

  std::string objName;
  SkillObjKind objKind{};
  int32_t objActionId = 0;          ///< Runs on each fighter that is hit; 0 for none.
  std::unique_ptr<DataBase> child;  ///< Null for an unknown kind.
};

/// The columns of the five thrown kinds.
struct DataSkillThrow : DataBase {
  bool ChiledParsingStream(csv::istringstream& row);

  std::string objEffect;  ///< The flying object: an effect, or else a picture.
  std::string fireEffect;
  std::string throwSound;
  int32_t damageRate = 0;  ///< Percent of the damage that the throw was started with.
  float speed = 0;
  float spinSpeed = 0;  ///< Hundreds of degrees a second.
  int32_t jumpHeight = 0;
  int32_t hitRange = 0;
  int32_t blastRange = 0;
  float rehitTime = 0;  ///< Seconds until a fighter can be hit again; 0 for never.
};

/// The columns that timed, effect-driven and moving mines share.
struct DataMine : DataBase {
  int32_t mineSubActionId = 0;
  int32_t mineEndActionId = 0;  ///< Of the last explosion; 0 uses `objActionId`.
  std::string mineEffect;
  std::string mineSound;
  bool fromCaster = false;  ///< Hits come from the caster's position.
  bool placeAhead = false;  ///< Acts `fireRange` ahead of the caster; a moving mine comes back instead.
  bool mineFlag2 = false;
  int32_t mineValue1 = 0;
  int32_t mineValue2 = 0;
  int32_t fireRange = 0;  ///< Horizontal reach.
  int32_t fireBand = 0;   ///< Vertical reach.

 protected:
  void readLeadingColumns(csv::istringstream& row);
  void readReach(csv::istringstream& row);
};

/// A mine that explodes on a timer.
struct DataSkillMine : DataMine {
  bool ChiledParsingStream(csv::istringstream& row);

  float armTime = 0;
  float fireInterval = 0;
  int32_t fireCount = 0;
  int32_t subHits = 0;         ///< Between two explosions.
  bool effectAtStart = false;  ///< The effect plays once, not at each explosion.
};

/// A mine that the events of its effect's animation drive.
struct DataSkillMineEffect : DataMine {
  bool ChiledParsingStream(csv::istringstream& row);
};

/// A mine that walks forward and explodes after each step.
struct DataSkillMoveMine : DataMine {
  bool ChiledParsingStream(csv::istringstream& row);

  bool followEffect = false;
  bool fireAtStart = false;
  bool hitOnce = false;
  int32_t moveSteps = 0;
  float moveDelay = 0;
  float stepTime = 0;
  float returnStepTime = 0;
  float stepLength = 0;
};

/// An attack that jumps from target to target.
struct DataChainAttack : DataBase {
  bool ChiledParsingStream(csv::istringstream& row);

  std::string chainEffect;  ///< A particle file, or else an effect.
  std::string chainFireEffect;
  std::string chainSound;
  float chainSpeed = 0;
  int32_t chainCount = 0;
  float launchTime = 0;  ///< Seconds of straight flight before the first search.
  float chainDelay = 0;
  int32_t chainRange = 0;
  bool chainRehit = false;  ///< A fighter may be hit more than once.
};

/// A trap that goes off once, when a fighter comes near.
struct DataTriggerMine : DataBase {
  bool ChiledParsingStream(csv::istringstream& row);

  int32_t triggerActionId = 0;
  bool triggerFlag = false;
  int32_t triggerCharId = 0;  ///< The only card that sets it off; 0 for any.
  std::string triggerEffect;
  int32_t triggerValue3 = 0;
  int32_t triggerValue4 = 0;
  int32_t triggerRange = 0;
  int32_t triggerBand = 0;
};
