#pragma once

#include "ui/framework/base/game_ui.h"

/// The HUD of a battle that the player watches. It brings the pause popup.
class ShowHud : public CGameUI {
 public:
  void Start() override;

  void Pause();
  void Resume();
  /// Opens or closes the pause popup.
  void AppBack();

 protected:
  /// The button pauses as soon as it is touched.
  void addPauseButton(std::string_view name);

 private:
  engine::Weak<CGameUI> pausePopup_;
};

/// A HUD in two parts, hidden until play begins: the boss's name at the top, and fighter buttons at the bottom.
class BossHud : public ShowHud {
 public:
  /// Nothing when there is no enemy.
  void SetBossMonster();
  void BossGrade(int grade);
  void BossName(std::string_view name);

 protected:
  void load(std::string_view topLayout, std::string_view bottomLayout);

  engine::Node* top_ = nullptr;

 private:
  engine::Node* bottom_ = nullptr;
};
