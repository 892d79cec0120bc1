#pragma once

#include "ui/framework/base/game_ui.h"

/// A lobby popup that fills the screen below the top bar: it has a backdrop, and stops touches there. A derived
/// popup's `init` calls this one's first, and then loads its own layout.
class BasePopup : public CGameUI {
 public:
  bool init() override;

 protected:
  /// The root of the backdrop.
  [[nodiscard]] engine::Node* background() const { return background_; }

 private:
  engine::Node* background_ = nullptr;
};
