#pragma once

#include "battle/actors/ai/states/ai_base.h"

/// A leap, which may end in a blow to all around.
class AiJump : public AiBase {
 public:
  struct Plan {
    engine::Vec2 point{};   ///< (0, 0) for none: then it leaps at a target, or straight ahead.
    bool absolute = false;  ///< Otherwise the point is an offset.
    float range = 0;        ///< How far it looks for a target, and leaps without one.
    float duration = 0;
    float height = 0;
    bool towardTarget = false;
    bool attack = false;
    int selfActionId = 0;
    int hitActionId = 0;
  };

  using AiBase::AiBase;

  void setPlan(const Plan& plan) { plan_ = plan; }
  bool Init() override;
  void Start() override;
  void update(float dt) override;
  void NextAi() override;

 protected:
  void onLand();

  Plan plan_;

 private:
  [[nodiscard]] engine::Vec2 landingPoint() const;
  [[nodiscard]] engine::Vec2 leapOffset() const;
  void LandAttack();

  bool landed_ = false;
  bool diving_ = false;
  float timeToDive_ = 0;
};

/// A drop from above, by the plan's height.
class AiFall : public AiJump {
 public:
  using AiJump::AiJump;

  void Start() override;
};
