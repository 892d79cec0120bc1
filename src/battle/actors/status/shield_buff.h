#pragma once

#include "battle/actors/fighter/char_node.h"
#include "battle/actors/status/worn_effect.h"

struct DataShieldBuff;

enum class ShieldKind {
  None = -1,
  Absorbing = 0,
  Unshakable = 1,  ///< Absorbs without a flash, and keeps stuns and knock-downs away.
  LastStand = 2,   ///< Has no points: it only keeps its bearer at 1 HP or more.
  AbsorbingLongDistance = 3,
  AbsorbingChaos = 4,  ///< This and the one before absorb every kind of hit too.
};

/// One shield. Its actions run on the bearer, and its reactions on the fighters around.
class ShieldBuff : public CharNode {
 public:
  ShieldBuff(Character& owner, const DataShieldBuff& row);

  void ShildStart();
  void update(float dt) override;
  /// Gives what passes of a hit. The hit that uses up the points is still absorbed whole.
  float AddDamage(float damage);
  /// Ends it with its end action and reaction.
  void RemoveShield();
  /// Ends it with its end effect alone.
  void BrackEffect();

  [[nodiscard]] bool IsRemove() const { return ended_; }
  /// `None` once it has ended.
  [[nodiscard]] ShieldKind GetShieldType() const;
  [[nodiscard]] float points() const { return points_; }

 private:
  void updateTick(float dt);
  void updateTimeShield(float dt);
  void ShieldBreakCheck();
  float TypsDamage(float damage);
  void RunAction(int actionId);
  void RunReAction(int reactionId);

  void StartEffect();
  void ShotEffect();
  void EndEffect();

  const DataShieldBuff& row_;
  float startingPoints_;  ///< One that starts with none never breaks.
  float points_;
  float elapsed_ = 0;
  float sinceTick_ = 0;
  bool effectsOn_ = true;
  bool ended_ = false;
  WornEffect firstEffect_;
  WornEffect secondEffect_;
  WornEffect loopEffect_;
  WornEffect hitEffect_;
  WornEffect endEffect_;
};
