#pragma once

#include <cstdint>

#include "battle/flow/events/game_event.h"
#include "engine/scene/node.h"

class SkillObjManager;
struct DataSkillObj;

/// How a skill object was set off. Each kind reads what it needs.
struct SkillLaunch {
  engine::Vec2 start;
  engine::Vec2 target;
  float heightOffset = 0;  ///< How far above the ground it flies.
  float arcScale = 1;
  bool facingLeft = false;
  TargetSide side{};
  int power = 0;
  bool critical = false;
  sAtkProData attackData;
  uint32_t extraActionId = 0;    ///< Runs on every fighter that is hit, after the row's action.
  uint32_t oneShotActionId = 0;  ///< Runs on the first fighter that a thrown object hits.
};

/// What a skill leaves on the field: a projectile, a mine, a trap or a chain. It moves by itself, hits the fighters of
/// one side, and asks its manager to remove it. The manager steps it; it never schedules its own `update`.
class SkillObj : public engine::Node {
 public:
  SkillObj(SkillObjManager& manager, uint32_t id, const DataSkillObj& row, const SkillLaunch& launch);

  [[nodiscard]] uint32_t id() const { return id_; }
  [[nodiscard]] const DataSkillObj& row() const { return row_; }

 protected:
  /// Takes away what it shows outside its own node. Runs when it is torn down.
  virtual void Clear() = 0;
  void teardown() final { Clear(); }

  /// Stops it, and has it removed.
  void finish();

  /// Who launched it; null once that fighter is gone.
  [[nodiscard]] Character* owner() const;
  /// 1 when it was launched to the right, else -1.
  [[nodiscard]] float direction() const { return launch_.facingLeft ? -1.f : 1.f; }

  /// The fighters of the side that it hits, and those of them in reach of a point.
  [[nodiscard]] const CharacterList& opponents() const;
  [[nodiscard]] CharacterList findAround(engine::Vec2 point, int range, int band) const;

  /// Queues a stored action on the fighter, as a hit of this object. Nothing for the action 0, here and below.
  void applyAction(Character& fighter, uint32_t actionId) const;
  /// The same on each of the fighters, as a hit that comes from the point.
  void applyAction(const CharacterList& fighters, uint32_t actionId, engine::Vec2 hitPoint) const;
  /// Runs a stored action where the object is.
  void ObjAction(uint32_t actionId);

  SkillLaunch launch_;

 private:
  /// Prepares the event of an object that this one sets off.
  void SkillAction(LaunchEvent& event) const;

  SkillObjManager& manager_;
  uint32_t id_;
  const DataSkillObj& row_;
};
