#pragma once

#include "battle/flow/events/game_event.h"

// The events that launch skill objects, and those that move their owner; see `AniController` for the moves.

/// ["throw_obj", object, from x, from y, to x, to y, target side, power, height]
struct EventThrow final : EventKind<EventThrow> {
  void SetData(EventArgs& args) override;
  void Run(GameMode* mode) override;
  void listEffects(SkillEffects& effects) const override;

  uint32_t objectId = 0;
  engine::Vec2 from;
  engine::Vec2 to;
  TargetSide targetSide{};
  int power = 0;
  int heightOffset = 0;
};

/// ["skill_object", object, x, y, power, extra hit action?, power?]
struct EventSkillObject final : EventKind<EventSkillObject, LaunchEvent> {
  void SetData(EventArgs& args) override;
  void Run(GameMode* mode) override;
  void listEffects(SkillEffects& effects) const override;

  uint32_t extraActionId = 0;  ///< Runs on every fighter that the object hits.
};

/// ["nuck_back", distance]
struct EventNuckBack final : EventKind<EventNuckBack, EventMovePos> {
  void SetData(EventArgs& args) override;
  void Run(GameMode* mode) override;

  int distance = 0;
};

/// ["move", x, y, duration?]
struct EventMove final : EventKind<EventMove> {
  void SetData(EventArgs& args) override;
  void Run(GameMode* mode) override;

  engine::Vec2 offset;
  float duration = 0;
};

/// ["moveJump", distance, duration, height]
struct EventJump final : EventKind<EventJump> {
  void SetData(EventArgs& args) override;
  void Run(GameMode* mode) override;

  float distance = 0;
  float duration = 0;
  float height = 0;
};

/// ["moveTarget", duration, distance]
struct EventMoveTarget final : EventKind<EventMoveTarget> {
  void SetData(EventArgs& args) override;
  void Run(GameMode* mode) override;

  float duration = 0;
  float distance = 0;
};

/// ["movePosAttacker", duration, amount, manner?]
struct EventMoveAttacker final : EventKind<EventMoveAttacker, EventMovePos> {
  void SetData(EventArgs& args) override;
  void Run(GameMode* mode) override;

  float duration = 0;
  float amount = 0;
  int manner = 0;
};

/// ["movePosTurn", duration, distance factor, height factor?]
struct EventMoveTurn final : EventKind<EventMoveTurn, EventMovePos> {
  void SetData(EventArgs& args) override;
  void Run(GameMode* mode) override;

  float duration = 0;
  float distanceFactor = 0;
  float heightFactor = -0.3f;
};

/// ["moveIn", duration]
struct EventMoveIn final : EventKind<EventMoveIn> {
  void SetData(EventArgs& args) override;
  void Run(GameMode* mode) override;

  float duration = 0;
};

/// ["moveOut", duration]
struct EventMoveOut final : EventKind<EventMoveOut> {
  void SetData(EventArgs& args) override;
  void Run(GameMode* mode) override;

  float duration = 0;
};

/// ["moveAll", spread, x, y]: moves every player, and needs no owner.
struct EventMoveAllPlayer final : EventKind<EventMoveAllPlayer> {
  void SetData(EventArgs& args) override;
  void Run(GameMode* mode) override;

  bool spread = false;
  engine::Vec2 destination;
};

/// ["gethering"]: the owner walks to somewhere near the point.
struct EventGethering final : EventKind<EventGethering, EventMovePos> {
  void Run(GameMode* mode) override;
};

/// ["knock_down", down time, flight time?, distance?, height?]
struct EventKnockDown final : EventKind<EventKnockDown, EventMovePos> {
  void SetData(EventArgs& args) override;
  void Run(GameMode* mode) override;

  float downTime = 0;
  float flightTime = 0;
  float distance = 0;
  float height = 0;
};
