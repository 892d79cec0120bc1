#pragma once

#include "battle/actors/ai/states/ai_base.h"

/// Walks to a point, and goes for any target that it sees on the way. The other walking states build on it.
class AiMove : public AiBase {
 public:
  using AiBase::AiBase;

  /// A destination nearer than this has been reached: the walk ends without a step.
  static constexpr float kArrivalRange = 20;

  bool Init() override;
  void Start() override;
  void update(float dt) override;
  void manualUpdate(float dt) override;
  void NextAi() override {}
  engine::Vec2 SetPosion(engine::Vec2 point) override;

  [[nodiscard]] engine::Vec2 GetEndPos() const { return destination_; }
  void shiftEndPos(engine::Vec2 delta) { destination_ += delta; }
  /// The point, moved aside from where its allies stand or are going.
  [[nodiscard]] engine::Vec2 RePosionAreaCheck(engine::Vec2 point) const;

 protected:
  /// One step. False, without a step, once it has arrived. A `free` step may leave the movement box.
  bool Move(float dt, float speed, bool free);
  /// One step, and idle on arrival.
  void walk(float dt, float speed);
  /// Attacks the target or, when that is gone, gives up. False when it has to get nearer first.
  bool TargetAttack(InstanceId id);
  engine::Vec2 setDestination(engine::Vec2 point);
  /// Notes where it sets off, and turns to its attack target unless it has a destination.
  void setOff();

  engine::Vec2 startPosition_;

 private:
  void AiThink(float dt);
  /// Looks for a target. True when it is to keep walking.
  bool MoveUpdate();
  void MoveAreaCheck(engine::Vec2& next, float dt);
  void replan(float dt, float distance);

  engine::Vec2 destination_;
  bool hasDestination_ = false;
  float replanTimer_ = 0;
};

/// Walks to a point and minds nobody.
class AiMovePos : public AiMove {
 public:
  using AiMove::AiMove;

  void setGoal(engine::Vec2 point, float speed, bool free, float wait);
  engine::Vec2 SetPosion(engine::Vec2 point) override;
  void update(float dt) override;
  void manualUpdate(float dt) override { update(dt); }
  void NextManual() override {}

 private:
  float speed_ = 1;
  bool free_ = false;
  float wait_ = 0;
};

/// Runs after one character.
class AiMoveTarget : public AiMove {
 public:
  using AiMove::AiMove;

  void SetTarget(InstanceId target) { target_ = target; }
  void update(float dt) override;

 private:
  InstanceId target_ = 0;
};

/// Follows the player's stick.
class AiMoveManual : public AiMove {
 public:
  using AiMove::AiMove;

  void Start() override;
  void update(float dt) override;
  void manualUpdate(float dt) override;
};
