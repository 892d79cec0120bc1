#pragma once

#include <vector>

#include "battle/flow/skill_objects/held_effect.h"
#include "battle/flow/skill_objects/skill_obj.h"

// The skill objects that stay on the ground. None does damage of its own: their hits are stored actions. Each needs a
// row of its own kind.

struct DataMine;
struct DataSkillMine;
struct DataSkillMoveMine;
struct DataTriggerMine;

/// What the three kinds that blast an area share.
class Mine : public SkillObj {
 public:
  Mine(SkillObjManager& manager, uint32_t id, const DataSkillObj& row, const SkillLaunch& launch);

 protected:
  /// Where its hits seem to come from.
  [[nodiscard]] virtual engine::Vec2 hitPoint() const;
  /// How far ahead of the launcher its row has it act.
  [[nodiscard]] engine::Vec2 lead() const;
  /// The launcher, when the effect is to play on it.
  [[nodiscard]] Character* effectWearer() const;

  [[nodiscard]] CharacterList FindExprosion() const;
  void MineFire(const CharacterList& fighters, uint32_t actionId) const;
  /// The action, and then the extra one, on everyone in reach.
  void blast(uint32_t actionId) const;

  const DataMine& mine_;
};

/// Blasts on a clock, with small ticks in between.
class MineTimer final : public Mine {
 public:
  MineTimer(SkillObjManager& manager, uint32_t id, const DataSkillObj& row, const SkillLaunch& launch);

  void MineStart();
  void update(float dt) override;

 private:
  void Clear() override { effect_.release(); }
  [[nodiscard]] engine::Vec2 hitPoint() const override;
  void Collision();
  void SubCollision() const;
  void FireEffect();

  const DataSkillMine& data_;
  float age_ = 0;
  float sinceBlast_;
  float sinceTick_ = 0;
  int blasts_ = 0;
  int ticksLeft_ = 0;  ///< Until the next blast. Rounding must not fit one more in.
  HeldEffect effect_;
};

/// Plays an effect, and hits at its animation's events: "action" or "attack", and "subaction".
class MineEffect : public Mine {
 public:
  using Mine::Mine;

  void MineStart() { CreateEffect(); }
  void update(float dt) override;

 protected:
  void Clear() override;
  /// Starts one more effect where it stands. Without such an effect it ends, and gives null.
  ReSkeletonAnimation* CreateEffect();
  /// One of its effects is over.
  virtual void MineEffectComplete();

  /// Those that have not completed yet, oldest first.
  std::vector<HeldEffect> effects_;

 private:
  void MineEffectEvent(std::string_view event) const;
  void endOldestEffect();
};

/// Walks in steps, and leaves such an effect after each; or else takes one along.
class MoveMine final : public MineEffect {
 public:
  MoveMine(SkillObjManager& manager, uint32_t id, const DataSkillObj& row, const SkillLaunch& launch);

  void MineStart();
  void update(float dt) override;

 private:
  [[nodiscard]] engine::Vec2 hitPoint() const override { return position(); }
  void MineEffectComplete() override;
  void MoveMineFire();

  const DataSkillMoveMine& data_;
  int effectsLeft_ = 0;  ///< It ends when that many have completed.
};

/// A trap: waits until a fighter, or the one that its row names, steps into it.
class TriggerMine final : public SkillObj {
 public:
  TriggerMine(SkillObjManager& manager, uint32_t id, const DataSkillObj& row, const SkillLaunch& launch);

  void MineStart();
  void update(float dt) override;

 private:
  void Clear() override { effect_.release(); }
  /// Hits those who set it off. False while nobody does.
  [[nodiscard]] bool TriggerUpdate() const;

  const DataTriggerMine& data_;
  HeldEffect effect_;
};
