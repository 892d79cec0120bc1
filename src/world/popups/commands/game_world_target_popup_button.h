#pragma once

#include <functional>

#include "ui/framework/base/game_ui.h"

/// One button of the tile's ring: a picture and a title. A tap runs its command, and then closes the ring.
class GameWorldTargetPopupButton : public CGameUI {
 public:
  bool init() override;

  void setCommand(std::function<void()> command, std::function<void(bool)> hide);
  /// What the guide points at.
  [[nodiscard]] engine::Node* base() const { return base_; }

 private:
  void onClick();

  std::function<void()> command_;
  std::function<void(bool)> hide_;
  engine::Node* base_ = nullptr;
};
