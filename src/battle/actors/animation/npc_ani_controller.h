#pragma once

#include <array>

#include "battle/actors/animation/ani_controller.h"

/// The body of an enemy or a member of staff: it talks, arrives as a ghost, and as a boss takes the stage with it.
class NpcAniController : public AniController {
 public:
  using AniController::AniController;

  void Start() override;
  void update(float dt) override;
  void IngameTouchInit() override;
  void ReCreateSpine(std::string_view path) override;
  void SetStateAttack(int slot, int skillId) override;
  void AttachHpBar() override;
  void MoveArrow(float dx) override;
  [[nodiscard]] bool IsGhost() const override;
  void DeadGoOutWithJump(engine::Vec2 hitPoint, DamageType blow) override;
  void SetBossGrade(int grade) override { bossGrade_ = grade; }
  [[nodiscard]] int GetBossGrade() const override { return bossGrade_; }

  // For those whose item row makes them a boss: the aura at the feet, and burning eyes.
  void NpcBossEffect();
  void NpcEyeParticle();

 private:
  void CompleteSpineAnimation() override;
  void onTouchAggro();
  void updateEyePos();
  void updateBossEffectPos();
  void placeAtBone(engine::Node* node, std::string_view bone);
  /// Null once the effect's node has gone on to serve someone else.
  [[nodiscard]] engine::Node* bossEffect() const;
  void endStage();

  engine::Weak<engine::Node> bossEffect_;
  std::array<engine::Weak<engine::Node>, 2> eyes_;
  int bossGrade_ = 0;
};
