#pragma once

#include "cards/widgets/full/game_card_btn.h"

namespace engine {
class ProgressSprite;
}
class Character;

/// A fighter's card in the battle bar, 144x208 before the bar scales it. By the game's control state, a tap fires the
/// fighter's skill or hands the player its control.
class GameInGameCardBtnUI : public GameCardBtn {
 public:
  GameInGameCardBtnUI();
  ~GameInGameCardBtnUI() override;

  /// Null hides the widget.
  void SetChar(Character* fighter);
  [[nodiscard]] Character* fighter() const;

  /// Adds a dark overlay at 100 percent and a hidden ready effect, both for the bar to drive.
  void SetCoolTimer();
  /// Null before `SetCoolTimer`.
  [[nodiscard]] engine::ProgressSprite* coolTimer() const { return coolTimer_; }
  [[nodiscard]] ReSkeletonAnimation* readyEffect() const;

 protected:
  void onButtonEnd(engine::Widget* button) override;

 private:
  engine::Weak<Character> fighter_;
  engine::ProgressSprite* coolTimer_ = nullptr;
  EffectHandle readyEffect_;
};
