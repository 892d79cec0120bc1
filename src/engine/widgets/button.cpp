/*
 * Draws a button from three stacked pictures and a title, and keeps its state as the visibility of
 * those pictures. A press saves the current look and shows the pressed one; the release puts the
 * saved look back. Resizing passes the size on to the pictures and then places the title anew.
 */
#include "engine/widgets/button.h"

namespace engine {
namespace {

/// Dims the title of a disabled button, and greys one that has no picture for that state.
constexpr Color kDisabledTitleTint{208, 211, 220};
constexpr Color kDisabledPictureTint{150, 150, 150};

Ref<ImageView> makePicture(SpriteFramePtr frame, SliceBorders borders) {
  auto picture = make<ImageView>(std::move(frame), borders);
  picture->setAnchor({});
  return picture;
}

}  // namespace

Button::Button(SpriteFramePtr normal, SpriteFramePtr pressed, SpriteFramePtr disabled, SliceBorders borders)
    : normal_(makePicture(normal, borders)),
      pressed_(makePicture(pressed ? std::move(pressed) : std::move(normal), borders)),
      disabled_(makePicture(std::move(disabled), borders)),
      title_(make<Text>()) {
  show({});
  // Needs the pictures and the title to exist, since it resizes the former and places the latter.
  Button::setContentSize(normal_->contentSize());
  setZoomScale(kDefaultZoom);
  setTouchEnabled(true);
}

void Button::setChosen(bool chosen) {
  // The plain look would hide the disabled picture, so the choice is left to onEnabledChanged.
  if (!isEnabled() && !chosen) return onEnabledChanged();
  const Look wanted = chosen ? kPressedLook : Look{};
  // During a press the saved look changes too, so that the release does not bring the old choice
  // back.
  if (lookBeforePress_) lookBeforePress_ = wanted;
  show(wanted);
}

void Button::setTitle(std::string_view title) {
  title_->setText(title);
  if (contentSize().empty()) setContentSize(title_->textSize());
  placeTitle();
}

void Button::setTitleMargins(SliceBorders margins) {
  titleMargins_ = margins;
  placeTitle();
}

void Button::setContentSize(Size size) {
  Widget::setContentSize(size);
  for (ImageView* picture : {normal_.get(), pressed_.get(), disabled_.get()}) picture->setContentSize(size);
  placeTitle();
}

void Button::placeTitle() {
  if (title().empty()) return;
  const auto [left, top, right, bottom] = titleMargins_;
  // At width 200 with margins 10 left and 30 right, the room is 160 wide and its centre lies at
  // 90.
  const Rect room{left, bottom, contentSize().width - left - right, contentSize().height - top - bottom};
  TextStyle style = title_->style();
  style.area = {room.width, 0};
  style.align = TextAlign::Center;
  style.wraps = false;
  style.overflow = TextOverflow::Shrink;
  title_->setStyle(std::move(style));
  title_->setPosition(room.center());
}

void Button::show(Look look) {
  normal_->setVisible(look.normal);
  pressed_->setVisible(look.pressed);
  disabled_->setVisible(look.disabled);
}

// The release restores the saved look just when the pressed one still shows, so a look set during
// the press stands.
void Button::onPressedChanged() {
  if (isPressed()) {
    lookBeforePress_ = look();
    show(kPressedLook);
  } else if (const auto before = std::exchange(lookBeforePress_, std::nullopt); before && look() == kPressedLook) {
    show(*before);
  }
}

void Button::onEnabledChanged() {
  const bool showsDisabled = !isEnabled() && disabled_->frame();
  show({.normal = !showsDisabled, .disabled = showsDisabled});
}

void Button::draw(DrawList& list, const Transform& toWorld) {
  drawPart(*disabled_, list, toWorld);
  drawPart(*pressed_, list, toWorld);
  drawPart(*normal_, list, toWorld, isEnabled() ? kWhite : kDisabledPictureTint);
  if (!title().empty()) drawPart(*title_, list, toWorld, isEnabled() ? kWhite : kDisabledTitleTint);
}

Ref<Widget> Button::clone() const {
  const auto copy = make<Button>();
  copySettingsTo(*copy);
  copy->normal_->copyLook(*normal_);
  copy->pressed_->copyLook(*pressed_);
  copy->disabled_->copyLook(*disabled_);
  // Comes after copyLook, which also copies visibility; otherwise the clone of a held button would
  // stay pressed.
  copy->show(restingLook());
  copy->title_ = title_->clone();
  copy->titleMargins_ = titleMargins_;
  return copy;
}

}  // namespace engine
