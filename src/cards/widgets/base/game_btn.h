#pragma once

#include "ui/framework/base/game_ui.h"
#include "ui/framework/layer/layer_hooks.h"

/// The root of the card widgets: characters, equipment, deck cells and squares. See docs/cards.md.
///
/// Make one with `addUI<T>(holder)`. Its origin is its centre, and it has no content size unless `SetListView` gives it
/// one; each class states what it covers as `kSize`.
class GameBtn : public CGameUI, public LayerCard {
 public:
  /// Turns the widget's touch on or off.
  virtual void ButtonEnable(bool /*enabled*/) {}
  /// Shows or hides the chosen look.
  virtual void SetChoice(bool /*chosen*/) {}
};
