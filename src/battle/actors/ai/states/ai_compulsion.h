/*
 * Holds the settings of one forced animation and counts its time the same way under manual
 * control, since manualUpdate forwards to update.
 */
#pragma once

#include "battle/actors/ai/states/ai_base.h"

/// Holds the character in an animation: a pause, a pose, a stun.
class AiCompulsion : public AiBase {
 public:
  using AiBase::AiBase;

  /// See `ManualController::CmdCompulsion`.
  void SetCompulsion(std::string_view animation, float time, bool loop, bool ghost, bool stand);
  [[nodiscard]] const std::string& animation() const { return animation_; }
  // Keeps its negative start value in an endless compulsion, because nothing is subtracted there.
  [[nodiscard]] float timeLeft() const { return timeLeft_; }

  void Start() override;
  void update(float dt) override;
  void manualUpdate(float dt) override { update(dt); }
  void NextAi() override;
  void NextManual() override {}

 private:
  void finish();

  std::string animation_;
  float timeLeft_ = 0;
  bool loop_ = true;
  bool ghost_ = false;
  bool endless_ = false;
  bool standAfter_ = false;
};
