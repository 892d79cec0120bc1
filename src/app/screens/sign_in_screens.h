#pragma once

#include <cstdint>

#include "ui/framework/base/game_ui.h"

namespace engine {
class TextField;
}

/// "Touch to start": a touch anywhere starts the sign-in.
class GameTitleAccess : public CGameUI {
 public:
  bool init() override;
  void Start() override;
  void setVisible(bool visible) override;
  bool onTouchBegan(const engine::Touch& touch) override;

 private:
  engine::Node* layout_ = nullptr;
  /// Unix seconds; 0 for none.
  int64_t lastTouchTime_ = 0;
};

/// The choice between the platform's account and playing as a guest.
class GameFirstJoinPopup : public CGameUI {
 public:
  bool init() override;
  void Start() override;
  void setVisible(bool visible) override;
  /// Lets the buttons be pressed again.
  void clearPressed() { pressed_ = false; }
  [[nodiscard]] bool asksTheAnswer() const override { return true; }

 private:
  void onSignIn();
  void onGuest();

  bool pressed_ = false;
};

/// Asks a new player for a nickname, and joins with it.
class GameSetUserPopup : public CGameUI {
 public:
  bool init() override;

 private:
  void onComplete();

  engine::TextField* field_ = nullptr;
};
