#pragma once

#include <string>

#include "battle/flow/events/game_event.h"
#include "registry/ability_type.h"
#include "registry/play_state.h"

// The events that steer a battle, or their owner's part in it.

/// ["AiPause"]: accepted in scripts, but no fighter's AI pauses.
struct EventAiPause final : EventKind<EventAiPause> {
  void Run(GameMode* /*mode*/) override {}
};

/// ["UiNextWave"]
struct EventUiNextWave final : EventKind<EventUiNextWave> {
  void Run(GameMode* mode) override;
};

/// ["Berserker"]
struct EventBerserker final : EventKind<EventBerserker> {
  void Run(GameMode* mode) override;
};

/// ["Teleport", x, y, swap?]: the owner appears beside its first target, or changes places with it. Without targets it
/// moves by the offset.
struct EventTeleport final : EventKind<EventTeleport> {
  void SetData(EventArgs& args) override;
  void Run(GameMode* mode) override;
  [[nodiscard]] bool IsOnly() const override { return true; }

  engine::Vec2 offset;
  bool swap = false;
};

/// ["Dead"]
struct EventDead final : EventKind<EventDead> {
  void Run(GameMode* mode) override;
};

/// ["CharErase"]
struct EventCharErase final : EventKind<EventCharErase> {
  void Run(GameMode* mode) override;
};

/// ["GameScenario", name, always?]: a story scene. Unless `always` is set, a cleared stage skips it.
struct EventGameScenario final : EventKind<EventGameScenario> {
  void SetData(EventArgs& args) override;
  void Run(GameMode* mode) override;

  std::string scenario;
  bool always = false;
};

/// ["GameTuto", name]
struct EventGameTuto final : EventKind<EventGameTuto> {
  void SetData(EventArgs& args) override;
  void Run(GameMode* mode) override;

  std::string tutorial;
};

/// ["GameStateChange", "eGame_Play_..."]
struct EventGameStateChange final : EventKind<EventGameStateChange> {
  void SetData(EventArgs& args) override;
  void Run(GameMode* mode) override;

  eGame_Play_Type state{};  ///< -1 for an unknown name.
};

/// ["GlobalGhost", on]: nobody can be a target while it is on.
struct EventGlobalGhost final : EventKind<EventGlobalGhost> {
  void SetData(EventArgs& args) override;
  void Run(GameMode* mode) override;

  bool on = false;
};

/// ["BattleStart", row]: in a replay, that row of both sides starts to fight.
struct EventBattleStart final : EventKind<EventBattleStart> {
  void SetData(EventArgs& args) override;
  void Run(GameMode* mode) override;

  static constexpr int kSoldiers = -1;

  int row = 0;
};

/// ["BattleClear", player's team, won]: in a replay, that team cheers or flees.
struct EventBattleClear final : EventKind<EventBattleClear> {
  void SetData(EventArgs& args) override;
  void Run(GameMode* mode) override;

  bool playerTeam = false;
  bool won = false;
};

/// ["LimitTimer", its end wins, seconds]
struct EventLimitTimer final : EventKind<EventLimitTimer> {
  void SetData(EventArgs& args) override;
  void Run(GameMode* mode) override;

  bool endWins = false;
  float seconds = 0;
};

/// ["FindTarget", finder, count, with the owner?]: picks the owner's targets, for the events after it.
struct EventFindTarget final : EventKind<EventFindTarget> {
  void SetData(EventArgs& args) override;
  void Run(GameMode* mode) override;

  CHARACTER_FIND_TYPE finder{};
  int count = 0;  ///< 0 for all.
  bool withOwner = false;
};

/// ["Ability", "eABILITY_...", value]
struct EventChangeAbility final : EventKind<EventChangeAbility> {
  void SetData(EventArgs& args) override;
  void Run(GameMode* mode) override;

  AbilityType ability{};  ///< -1 for an unknown name.
  float value = 0;
};

/// ["SetAggro", taunt]: the owner goes for its first target. With `taunt`, all its targets go for the owner.
struct EventSetAggro final : EventKind<EventSetAggro> {
  void SetData(EventArgs& args) override;
  void Run(GameMode* mode) override;

  bool taunt = false;
};

/// ["ActionShake", duration, x, y, count]: shakes the field, for the players' attacks alone.
struct EventActionShake final : EventKind<EventActionShake> {
  void SetData(EventArgs& args) override;
  void Run(GameMode* mode) override;

  float duration = 0;
  engine::Vec2 strength;
  int count = 0;
};
