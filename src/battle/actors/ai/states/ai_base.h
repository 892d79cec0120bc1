#pragma once

#include <span>
#include <string>
#include <string_view>

#include "battle/actors/fighter/char_node.h"
#include "battle/actors/fighter/fighter_types.h"
#include "engine/scene/geometry.h"

class AiController;
class AniController;

/// One state of a character's AI, reused for every run: an order calls `Init` and hands over its arguments, `Start`
/// begins the run, and the state ends it by giving the next order.
class AiBase : public CharNode {
 public:
  using CharNode::CharNode;

  bool Init() override;
  /// The step under the AI's control, and under the player's.
  void update(float /*dt*/) override {}
  virtual void manualUpdate(float /*dt*/) {}
  /// The same two for the end of an animation, or of one pass of a loop.
  virtual void NextAi();
  virtual void NextManual();

  /// A state that walks takes the point as its destination, and gives it back as it has adjusted it.
  virtual engine::Vec2 SetPosion(engine::Vec2 point) { return point; }
  virtual void AttackIndex(int /*slot*/, int /*attackId*/) {}
  [[nodiscard]] virtual int GetAttackIndex() const { return kNoAttackSlot; }
  virtual void AniEvent(std::span<const std::string> /*names*/, std::span<const std::string> /*values*/) {}

  // Searches among those who can be targeted. A ghost finds nobody.

  /// Its aggro target, whatever has become of it; otherwise the nearest opponent in sight.
  [[nodiscard]] static Character* Find(const Character& seeker);
  /// The nearest opponent in sight. In computed battles it prefers one whom no ally is after, and claims it.
  static Character* AggroFind(const Character& seeker);
  /// The opponents within reach in front of it, and on either side.
  [[nodiscard]] static CharacterList FindTarget(const Character& seeker);
  [[nodiscard]] static CharacterList FindDisTarget(const Character& seeker);
  /// Nearest first.
  static void SortCharDis(const Character& from, CharacterList& characters);

 protected:
  [[nodiscard]] AiController& ai() const;
  [[nodiscard]] AniController& ani() const;
  [[nodiscard]] static const CharacterList& opponentsOf(const Character& character);
  [[nodiscard]] const CharacterList& allies() const;
  /// Null when it has none, or that one is gone.
  [[nodiscard]] Character* aggroTarget() const;
  /// The nearest other ally that is nearer than the range.
  [[nodiscard]] Character* DisFindTeam(float range) const;
  /// The same, but null when that is the VIP, who is never made way for.
  [[nodiscard]] Character* crowdingMate(float range) const;
  /// Heroes press on after an attack or a hit, on whichever side they fight.
  [[nodiscard]] bool fightsLikeHero() const;
  [[nodiscard]] bool isBoss() const;
  [[nodiscard]] float moveSpeed() const;

  /// Attacks whoever is in front of it, or else heads for the target. True when it attacks.
  bool BaseAttack(const Character& target);
  /// Attacks the target if that is within reach.
  bool BaseTargetAttack(const Character& target);
  /// It and an ally that crowds it step apart.
  void BaseAttackMove();
  /// Turns to the controller's attack target.
  void SetScaleUpdate();
  /// Where to walk to get at the target: once it is near enough, it mostly lines up with it.
  [[nodiscard]] engine::Vec2 approachPoint(const Character& target) const;
  void standIdle(float seconds);
  /// Counts the time in the state, and starts the basic combo anew once that is over the limit.
  void letComboLapse(float dt, float limit);
  /// Counts the time since the last search for a target. True when the next one is due.
  bool isTimeToThink(float dt);

  /// Runs a stored action on itself, with a damage roll.
  void runOwnAction(int actionId);
  /// Hits with the stored action or, for 0, with plain damage.
  void strike(Character& target, int hitActionId);
  void dealDamage(Character& target, float damage, bool critical);

  static constexpr float kComboLapse = 0.3F;
  static constexpr float kCrowdRange = 110;
  /// The part of the way that a fighter closes at a time.
  static constexpr float kCreepShare = 0.1F;

 private:
  void attackAt(const Character& target);
  void alert(Character& target);

  float elapsed_ = 0;
  float thinkTimer_ = 0;
};
