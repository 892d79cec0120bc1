#pragma once

#include "ui/framework/base/game_ui.h"

/// A popup over a darkened screen. A derived popup's `init` calls this one's first, and then loads its own layout.
///
/// The darkness stops no touches: a modal popup says `TouchInit(visible)` in its `setVisible`.
class GamePopup : public CGameUI {
 public:
  bool init() override;

 protected:
  /// The root of the darkness; null when `init` was passed over.
  [[nodiscard]] engine::Node* background() const { return background_; }

 private:
  engine::Node* background_ = nullptr;
};

/// The popups of a battle.
class InGamePopup : public GamePopup {};

/// A popup over a darkened screen that keeps touches from what lies behind it, but not from the top bar.
class InsideBgPopup : public GamePopup {
 public:
  bool init() override;
};
