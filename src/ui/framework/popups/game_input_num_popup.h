#pragma once

#include "ui/framework/base/game_ui.h"

/// The pad on which the player types a count. Screens open it with `CGameUI::ShowNumberPad`.
class GameInputNumPopup : public CGameUI {
 public:
  bool init() override;
  /// The pad's buttons stay bound for as long as it lives.
  void clear() override {}

  /// Says what the next number is for. Where the limits cross, the minimum wins.
  void ShowNumberPad(engine::Node* target, NumberCallback callback, bool moneyFormat, int minimum, int maximum);
  /// Writes a number into the target's "num_input", or else into its first child that is a text.
  void SetParentNumber(int value);

 private:
  void onNumberButton(int digit);
  void onDeleteButton();
  void onCompliteButton();
  void showDigits(std::string digits);

  std::string digits_;
  engine::Weak<engine::Node> target_;
  NumberCallback callback_;
  int minimum_ = 0;
  int maximum_ = 0;
  bool moneyFormat_ = false;
};
