#pragma once

#include "battle/actors/ai/states/ai_base.h"

/// The flinch after a hit.
class AiDamage : public AiBase {
 public:
  using AiBase::AiBase;

  /// How long it stands afterwards.
  void setWait(float seconds) { wait_ = seconds; }
  void Start() override;
  void NextAi() override;

 private:
  void HeroNextAi();

  float wait_ = 0;
};

/// Lying after a knock-down, at first as a ghost.
class AiDown : public AiBase {
 public:
  using AiBase::AiBase;

  void SetEndTime(float seconds) { endTime_ = seconds; }
  void setGhostTime(float seconds) { ghostTime_ = seconds; }

  bool Init() override;
  void Start() override;
  void update(float dt) override;
  void manualUpdate(float dt) override { update(dt); }
  void NextAi() override;
  void NextManual() override {}

 private:
  float ghostTime_ = 0;
  float endTime_ = 0;
  bool firstCycle_ = false;
};

/// Going down for good.
class AiDead : public AiBase {
 public:
  using AiBase::AiBase;

  void Start() override;
  void NextAi() override;
  void NextManual() override {}

 private:
  bool dying_ = false;
};
