#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "battle/actors/fighter/fighter_types.h"
#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"

class EventArgs;
class GameMode;
class SkillEffects;

/// One scripted operation of a battle, such as a hit, a move or a spawn. Whoever runs it fills its fields first, and
/// may run it any number of times.
class GameEvent {
 public:
  virtual ~GameEvent() = default;

  [[nodiscard]] virtual std::unique_ptr<GameEvent> Clone() const = 0;
  /// The mode may be null.
  virtual void Run(GameMode* mode) = 0;
  /// Reads the arguments that follow the name.
  virtual void SetData(EventArgs& /*args*/) {}
  /// Loads ahead what it will need when it runs.
  virtual void Cache() {}
  /// Adds the effects that it may show when it runs, and what it sets off.
  virtual void listEffects(SkillEffects& /*effects*/) const {}

  /// Whether it is an `EventMovePos`.
  [[nodiscard]] virtual bool IsMovePos() const { return false; }
  /// Whether it takes the place of the hit of the attack that runs it.
  [[nodiscard]] virtual bool IsOnly() const { return false; }
  /// Whether it is a `LaunchEvent`.
  [[nodiscard]] virtual bool IsObject() const { return false; }

  void SetCharacter(Character* owner);
  /// The fighter that it acts on or from; null when there is none, or it is gone.
  [[nodiscard]] Character* owner() const;

  std::string name;  ///< As the script wrote it.
  bool critical = false;
  bool fromSource = true;  ///< The owner is the one who acts, and not the one acted on.
  int damage = 0;          ///< What the events that hurt or heal take their percentage of.
  sAtkProData attackData;

 private:
  engine::Weak<Character> owner_;
};

/// What each kind of event derives from, for its `Clone`.
template <class Kind, class Base = GameEvent>
struct EventKind : Base {
  [[nodiscard]] std::unique_ptr<GameEvent> Clone() const override {
    return std::make_unique<Kind>(static_cast<const Kind&>(*this));
  }
};

/// An event that refers to a place on the field.
class EventMovePos : public GameEvent {
 public:
  [[nodiscard]] bool IsMovePos() const final { return true; }

  engine::Vec2 point;
};

/// Whom a skill object hits. Any other value hits nobody.
enum class TargetSide { Players = 0, Enemies = 1 };

/// An event that sets off a skill object. The fighter whose attack runs it fills in all but the object's id.
class LaunchEvent : public GameEvent {
 public:
  [[nodiscard]] bool IsOnly() const final { return true; }
  [[nodiscard]] bool IsObject() const final { return true; }

  uint32_t objectId = 0;
  int power = 0;
  int heightOffset = 0;
  bool facingLeft = false;
  TargetSide targetSide{};
  engine::Vec2 startPoint;
  engine::Vec2 targetPoint;
  float arcScale = 0;
  int oneShotActionId = 0;  ///< Runs on the first target that it strikes.
};
