#pragma once

#include "battle/actors/fighter/fighter_types.h"
#include "battle/screens/widgets/fighter_button.h"

class StageTouchControl;
namespace engine {
class ProgressSprite;
}

/// Follows a fighter's HP and cool-down until it dies. In a stage, the portrait picks the fighter and the skill's
/// button picks the skill.
class GameInGameStageBtn : public FighterButton {
 public:
  void SetButton(engine::Node& slot) override;
  void SetPlayer(Character& fighter) override;
  void update(float dt) override;

 private:
  void onPortraitTouch(engine::Widget* sender, engine::TouchPhase phase) override;
  void onSkillTouch(engine::Widget* sender, engine::TouchPhase phase) override;
  /// What both buttons do once the touch has begun.
  void followTouch(const engine::Widget& button, engine::TouchPhase phase);
  void onCharMove();
  void onSkill_A(engine::Vec2 point);

  void SetSkill();
  void HpUpdate(Character& fighter);
  void SkillUpdate(const Character& fighter);
  void SetDead(Character& fighter);
  void showHp(float percent);
  void setLowHp(Character& fighter, bool low);

  [[nodiscard]] Character* fighter() const;
  /// Null outside a stage.
  [[nodiscard]] StageTouchControl* touchControl() const;

  InstanceId fighterId_ = 0;
  engine::LoadingBar* hpBar_ = nullptr;
  engine::LoadingBar* warningBar_ = nullptr;
  engine::ProgressSprite* coolCover_ = nullptr;
  float shownHp_ = 0;
  int shownCoolSeconds_ = 0;
};
