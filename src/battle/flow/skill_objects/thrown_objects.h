#pragma once

#include <set>

#include "battle/flow/skill_objects/held_effect.h"
#include "battle/flow/skill_objects/skill_obj.h"

struct DataSkillThrow;

/// A skill object that flies to its target point on an arc. It hits each fighter once, or once in each re-hit interval.
class ThrownObj : public SkillObj {
 public:
  /// The row must be of a thrown kind, with a speed above 0.
  ThrownObj(SkillObjManager& manager, uint32_t id, const DataSkillObj& row, const SkillLaunch& launch);

  void ThrowStart();
  void update(float dt) override;

 protected:
  /// Hits whom it has reached. False when that is the end of it.
  virtual bool Collision() = 0;
  /// It has arrived.
  virtual void ThrowMoveEnd();
  void Clear() override { effect_.release(); }

  void spin(float dt);
  /// Plays the end effect, and ends.
  void FireEffect();

  [[nodiscard]] CharacterList FindTarget() const;
  /// The nearest of those; null when there is none.
  [[nodiscard]] Character* nearestTarget() const;

  /// Damage and the actions; and the actions alone. Both steal life.
  void TargetAttack(const CharacterList& fighters) { attack(fighters, true); }
  void TargetActionAttack(const CharacterList& fighters) { attack(fighters, false); }
  /// The first half of a hit: no actions and no stolen life. False for a fighter that has been hit already.
  bool strike(Character& fighter, bool hurts);
  void playHitSound() const;
  /// Lets it hit everyone again.
  void BlowDataReset() { struck_.clear(); }

  const DataSkillThrow& data_;
  float flightTime_ = 0;

 private:
  void CreateObject();
  [[nodiscard]] engine::Node* CreateShadow();
  [[nodiscard]] engine::Node* look() const;
  [[nodiscard]] engine::Vec2 groundPoint() const { return position() - engine::Vec2{0, launch_.heightOffset}; }
  [[nodiscard]] float damage() const;
  void attack(const CharacterList& fighters, bool hurts);

  // The look is one of these two, or neither.
  HeldEffect effect_;
  engine::Weak<engine::Node> picture_;
  float spinAngle_ = 0;
  /// How far above the ground it ends its flight. It looks for fighters that far below itself.
  float searchOffset_ = 0;
  std::set<InstanceId> struck_;
};

/// Hits the nearest fighter in reach, and is gone.
class ThrowDirect final : public ThrownObj {
 public:
  using ThrownObj::ThrownObj;

 private:
  bool Collision() override;
};

/// Passes through everyone on its way.
class ThrowPass : public ThrownObj {
 public:
  using ThrownObj::ThrownObj;

 protected:
  bool Collision() override;
};

/// Passes through everyone, and again on its way back to the thrower.
class ThrowBoomerang final : public ThrowPass {
 public:
  using ThrowPass::ThrowPass;

  void update(float dt) override;

 private:
  void ThrowMoveEnd() override;
  /// False once it has been caught, or its time is up.
  bool flyHome(float dt);

  bool outbound_ = true;
  float returnTime_ = 0;
};

/// Comes down on its target point, and bursts there or on the first fighter that it meets.
class ThrowExprosion final : public ThrownObj {
 public:
  using ThrownObj::ThrownObj;

 private:
  bool Collision() override;
  void ThrowMoveEnd() override;
  [[nodiscard]] CharacterList FindExprosion() const;
};

/// Strikes the nearest fighter in reach. When it meets nobody, it runs its actions where it lands.
class ThrowPassExprosion final : public ThrownObj {
 public:
  using ThrownObj::ThrownObj;

 private:
  bool Collision() override;
  void ThrowMoveEnd() override;
};
