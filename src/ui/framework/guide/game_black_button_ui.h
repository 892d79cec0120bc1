#pragma once

#include "engine/widgets/widget.h"
#include "ui/framework/base/game_ui.h"

/// The guide's overlay. It lays an unseen copy over one widget, forwards the copy's touches to that widget, and tells
/// the guide when it was pressed. It serves one press.
class GameBlackButtonUI : public CGameUI {
 public:
  /// `position` is the target's middle in the overlay's space. The overlay darkens and blocks everything else, unless
  /// it is to `passThrough`: then a touch elsewhere calls the guide off.
  void SetButton(engine::Widget* target, engine::Vec2 position, bool passThrough);
  /// Darkens the screen and closes a bright spot in on the position.
  void SetBlackLayer(engine::Vec2 position, engine::Vec2 targetAnchor);

  /// Hides the overlay while a popup covers its target, and shows it again. Hidden, it hears no touch: a darkening
  /// overlay blocks nothing, and one that lets touches through does not call the guide off for a touch on the popup.
  /// One already pressed stays hidden.
  void setShaded(bool shaded);

  /// The darkness stays in place when the overlay moves sideways.
  void setPosition(engine::Vec2 position) override;
  void onTouchEnded(const engine::Touch& touch) override;
  void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }

 private:
  void onGuide(engine::Widget* copy, engine::TouchPhase phase);

  engine::Weak<engine::Widget> target_;
  engine::Widget::TouchCallback targetCallback_;
  engine::Node* darkness_ = nullptr;
  bool passThrough_ = false;
  bool done_ = false;
};
