#pragma once

#include <deque>
#include <memory>

#include "battle/actors/ai/script/game_ai.h"
#include "engine/scene/geometry.h"

struct GameFireAi;

/// One character's record of one rule or skill: when it is due, and what its button shows.
struct GamePlayAi : std::enable_shared_from_this<GamePlayAi> {
  explicit GamePlayAi(std::shared_ptr<const GameAi> itsRule = {}) : rule{std::move(itsRule)} {}

  [[nodiscard]] bool isDue() const { return rule && elapsed >= rule->time; }
  /// Queues the rule's events, due or not.
  void fire(GameFireAi& queue);
  /// The same if it is due.
  bool AutoFire(GameFireAi& queue);
  /// The same, after a walk to the point and a turn.
  bool AddMoveFire(GameFireAi& queue, engine::Vec2 point, bool faceLeft);
  /// Brings `coolPercent` and `coolSeconds` up to date.
  void refreshCoolDown();

  std::shared_ptr<const GameAi> rule;  ///< Null for a skill that the character lacks.
  float hpThreshold = 0;               ///< An HP rule fires only at or below it.
  float elapsed = 0;                   ///< Seconds since it last fired.
  int firedCount = 0;
  bool fired = false;       ///< Its attack has not begun yet.
  bool manualFire = false;  ///< The player has aimed it.
  bool waiting = false;     ///< The player holds it back.
  float coolPercent = 0;
  int coolSeconds = 0;
};

using GamePlayAiPtr = std::shared_ptr<GamePlayAi>;

/// The events that wait for their turn, and the record that fired last.
struct GameFireAi {
  GamePlayAiPtr record;
  std::deque<AiEventPtr> events;
};
