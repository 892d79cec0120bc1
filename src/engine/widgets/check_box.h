#pragma once

#include "engine/render/sprite_frame.h"
#include "engine/widgets/widget.h"

namespace engine {

/// A box that a tap ticks and clears. Its touch callback hears the tap first, then it toggles, then it reports the
/// change.
class CheckBox : public Widget {
 public:
  using ChangeCallback = std::function<void(CheckBox* sender, bool selected)>;
  static constexpr float kDefaultZoom = 0.1f;

  /// It starts at the size of the box picture; the mark keeps its proportion to that.
  CheckBox(SpriteFramePtr box, SpriteFramePtr mark);

  /// Does not call the change callback.
  void setSelected(bool selected) { selected_ = selected; }
  [[nodiscard]] bool isSelected() const { return selected_; }
  void setChangeCallback(ChangeCallback callback) { changeCallback_ = std::move(callback); }

  void draw(DrawList& list, const Transform& toWorld) override;
  [[nodiscard]] Ref<Widget> clone() const override;

 protected:
  void onTouch(TouchPhase phase, const Touch& touch) override;

 private:
  SpriteFramePtr box_;
  SpriteFramePtr mark_;
  ChangeCallback changeCallback_;
  bool selected_ = false;
};

}  // namespace engine
