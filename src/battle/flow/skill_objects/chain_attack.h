#pragma once

#include <set>

#include "battle/flow/skill_objects/held_effect.h"
#include "battle/flow/skill_objects/skill_obj.h"

struct DataChainAttack;

/// A skill object that flies from fighter to fighter, always to the nearest that it may hit, and rests after each hit.
class ChainAttack final : public SkillObj {
 public:
  /// The row must be of this kind.
  ChainAttack(SkillObjManager& manager, uint32_t id, const DataSkillObj& row, const SkillLaunch& launch);

  void ChainStart();
  void update(float dt) override;

 private:
  void Clear() override { effect_.release(); }
  void CreateParticle();
  /// Rests, then goes for the next target.
  void RunTimer();
  void NextTarget();
  /// 0 when there is nobody left.
  [[nodiscard]] InstanceId FindTarget();
  void MoveUpdate(float dt);
  void hit(Character& target);

  const DataChainAttack& data_;
  float height_;  ///< Above the ground.
  int jumpsLeft_;
  bool moving_ = false;
  InstanceId target_ = 0;
  std::set<InstanceId> visited_;
  HeldEffect effect_;
};
