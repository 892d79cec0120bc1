#pragma once

#include <set>

#include "battle/actors/ai/states/ai_move.h"

/// A rush that nothing interrupts, and that hits everyone in its way once.
class AiCharge : public AiMove {
 public:
  struct Plan {
    float distance = 0;
    float speed = 0;
    bool homing = false;  ///< At the nearest opponent in sight, and not straight ahead.
    int startActionId = 0;
    int hitActionId = 0;
  };

  using AiMove::AiMove;

  void setPlan(const Plan& plan) { plan_ = plan; }
  bool Init() override;
  void Start() override;
  void update(float dt) override;
  void manualUpdate(float dt) override { update(dt); }
  void NextAi() override;

 private:
  [[nodiscard]] engine::Vec2 direction() const;
  void Collision();
  void finish();

  Plan plan_;
  std::set<InstanceId> struck_;
};
