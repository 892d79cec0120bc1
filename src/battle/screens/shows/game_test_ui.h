#pragma once

#include <vector>

#include "battle/screens/shows/show_hud.h"
#include "battle/screens/widgets/fighter_button.h"

/// The previewed hero's button. The portrait plays the basic attacks in turn, and the skill's button the skill.
class GameTestStageBtn : public FighterButton {
 private:
  void onPortraitTouch(engine::Widget* sender, engine::TouchPhase phase) override;
  void onSkillTouch(engine::Widget* sender, engine::TouchPhase phase) override;

  static inline int nextAttack_ = 0;
};

/// The HUD of the skill preview.
class GameTestUI : public BossHud {
 public:
  bool init() override;
  void Start() override;
  /// Gives the hero to the first button.
  void SetPlayer();

 private:
  std::vector<GameTestStageBtn*> buttons_;
};
