#pragma once

#include <optional>

#include "ui/framework/base/game_ui.h"

/// A popup over a darkened screen. A derived popup's `init` calls this one's first, and then loads its own layout.
///
/// The darkness stops no touches: a modal popup says `TouchInit(visible)` in its `setVisible`.
class GamePopup : public CGameUI {
 public:
  bool init() override;

  /// The box on the screen of what the node and its shown children take; a list counts as its own box.
  [[nodiscard]] static engine::Rect shownBox(const engine::Node& node);

 protected:
  /// The root of the darkness; null when `init` was passed over.
  [[nodiscard]] engine::Node* background() const { return background_; }
  /// Keeps `window`, the part of the popup that shows over the darkness, in the room that its layer gives popups, such
  /// as that between the lobby's top bar and the foot of the screen: it moves down, and shrinks too where the room is
  /// shorter than it. Each call starts from where its layout put it; where the layer gives no room it stays there.
  void keepBelowTopBar(engine::Node& window);

 private:
  /// Where a window stood and how large, before it was kept below the top bar.
  struct Placed {
    engine::Weak<engine::Node> window;
    engine::Vec2 position;
    engine::Vec2 scale;
  };

  engine::Node* background_ = nullptr;
  std::optional<Placed> placed_;
};

/// The popups of a battle.
class InGamePopup : public GamePopup {};

/// A popup over a darkened screen that keeps touches from what lies behind it, but not from the top bar.
class InsideBgPopup : public GamePopup {
 public:
  bool init() override;
};
