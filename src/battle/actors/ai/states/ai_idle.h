#pragma once

#include "battle/actors/ai/states/ai_base.h"

/// The resting state: it looks for a target, keeps up with the scrolling and does not stand in a heap.
class AiIdle : public AiBase {
 public:
  using AiBase::AiBase;

  bool Init() override;
  void Start() override;
  void update(float dt) override;

 private:
  void goFor(const Character& target);
  void IdleModeTypeScroll();
  void IdleMove(float dt);

  float idleMoveTimer_ = 0;
};

/// What the escorted character does in place of resting, attacking and flinching.
class AiVipIdle : public AiBase {
 public:
  using AiBase::AiBase;

  void Start() override;
  void NextAi() override {}
};
