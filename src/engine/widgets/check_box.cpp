/*
 * Draws a box with an optional mark and toggles the mark when a touch ends.
 */
#include "engine/widgets/check_box.h"

#include "engine/render/draw_list.h"

namespace engine {

CheckBox::CheckBox(SpriteFramePtr box, SpriteFramePtr mark)
    : Widget(box ? box->size : Size{}), box_(std::move(box)), mark_(std::move(mark)) {
  setZoomScale(kDefaultZoom);
  setTouchEnabled(true);
}

void CheckBox::onTouch(TouchPhase phase, const Touch& touch) {
  Widget::onTouch(phase, touch);
  // Asked after the base call, as callbacks run there may tear the box down.
  if (phase != TouchPhase::Ended || isTornDown()) return;
  selected_ = !selected_;
  notify(changeCallback_, this, selected_);
}

void CheckBox::draw(DrawList& list, const Transform& toWorld) {
  if (!box_) return;
  const Color tint = displayedColor() * (isEnabled() ? kWhite : kGray);
  list.addPicture(*box_, Rect::of({}, contentSize()), toWorld, tint);
  if (!selected_ || !mark_) return;
  // One factor for both sides keeps the mark's shape: a box 40 wide shown at 60 scales a mark of
  // 20 to 30.
  const Size markSize = mark_->size * (contentSize().width / box_->size.width);
  list.addPicture(*mark_, Rect::of(contentSize().center() - markSize.center(), markSize), toWorld, tint);
}

Ref<Widget> CheckBox::clone() const {
  const auto copy = make<CheckBox>(box_, mark_);
  copySettingsTo(*copy);
  copy->changeCallback_ = changeCallback_;
  copy->selected_ = selected_;
  return copy;
}

}  // namespace engine
