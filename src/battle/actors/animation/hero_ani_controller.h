#pragma once

#include <string_view>

#include "battle/actors/animation/ani_controller.h"

/// The body of a hero, on either side: its gauge, its skill's cut-in, and the touch that picks it.
class HeroAniController : public AniController {
 public:
  /// Raised where the skeleton's event of that name lets the fighter fall.
  static constexpr std::string_view kDustEffect = "dust_dead";

  using AniController::AniController;

  void Start() override;
  void IngameTouchInit() override;
  void EventSpineAnimation(const engine::TrackEntry& entry, const engine::SkeletonEvent& event) override;
  void SetStateAttack(int slot, int skillId) override;
  void AttachHpBar() override;
  void TouchSelected() override;
  void RemoveSelected() override;

 private:
  void CompleteSpineAnimation() override;
  void OnSkillAddAction(int slot, int skillId);
  void onTouchMove();

  engine::Weak<engine::Sprite> marker_;
};
