/*
 * Edits UTF-8 text while its listener has the input's text focus. Typed text arrives in insert and
 * keys in press; an edit changes label_, then moves the cursor, then notifies the callback.
 * cursor_ counts bytes and must stand at the start of a character or at the end of the text.
 * beforeCursor_ is not drawn: it holds the text before the cursor, and its caret tells draw where
 * the cursor stands.
 */
#include "engine/widgets/text_field.h"

#include <algorithm>
#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/scene/director.h"

namespace engine {
namespace {

constexpr float kCursorWidth = 2;
constexpr double kBlinkPeriod = 1;

// In UTF-8 the later bytes of a character have the form 10xxxxxx: of the pair C3 A9, C3 alone
// starts one.
bool startsCharacter(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

size_t nextCharacter(std::string_view text, size_t at) {
  if (at < text.size()) ++at;
  while (at < text.size() && !startsCharacter(text[at])) ++at;
  return at;
}

size_t previousCharacter(std::string_view text, size_t at) {
  if (at > 0) --at;
  while (at > 0 && !startsCharacter(text[at])) --at;
  return at;
}

// Counts in characters but cuts in bytes: the first two characters of "aéb" are three bytes.
std::string_view firstCharacters(std::string_view text, size_t count) {
  size_t end = 0;
  for (; count > 0 && end < text.size(); --count) end = nextCharacter(text, end);
  return text.substr(0, end);
}

Input& input() {
  return Director::instance().input();
}

}  // namespace

TextField::TextField(Size size, const TextStyle& style)
    : Widget(size),
      background_(make<ImageView>()),
      label_(make<Label>("", style)),
      hint_(make<Label>("", style)),
      beforeCursor_(make<Label>("", style)),
      typing_(listen<TextListener>()) {
  background_->setAnchor({});
  label_->setAnchor({0, 1});
  hint_->setAnchor({0, 1});
  setTouchEnabled(true);

  typing_->onText = [this](std::string_view typed) { insert(typed); };
  typing_->onKey = [this](Key key) { press(key); };
  typing_->onFocusLost = [this] {
    unscheduleUpdate();
    if (!isTornDown()) notify(callback_, this, TextFieldEvent::FocusLost);
  };
  // A touch outside the field takes the focus away; false leaves that touch to others.
  listen<TouchListener>()->onBegan = [this](const Touch& touch) {
    if (!hitTest(touch.location)) setFocused(false);
    return false;
  };
}

void TextField::setText(std::string_view text) {
  // A limit of 0 means none. The string is built before the label changes, so the argument may be
  // the field's own text, as in setMaxLength.
  label_->setText(std::string(maxLength_ ? firstCharacters(text, maxLength_) : text));
  moveCursor(this->text().size());
}

void TextField::setHint(std::string_view hint, Color color) {
  hint_->setText(hint);
  hint_->setTextColor(color);
}

void TextField::setMaxLength(size_t characters) {
  maxLength_ = characters;
  setText(text());
}

void TextField::setMultiline(bool multiline) {
  multiline_ = multiline;
  restyle();
}

void TextField::setBackground(SpriteFramePtr picture, SliceBorders borders, SliceBorders margins) {
  background_->setFrame(std::move(picture));
  background_->setBorders(borders);
  margins_ = margins;
  restyle();
}

void TextField::setContentSize(Size size) {
  Widget::setContentSize(size);
  restyle();
}

void TextField::restyle() {
  const Size area{multiline_ ? textBox().width : 0, 0};
  // All three must break lines alike, or the cursor would stand apart from the shown text.
  for (Label* label : {label_.get(), hint_.get(), beforeCursor_.get()}) label->setArea(area);
}

Rect TextField::textBox() const {
  const auto [left, top, right, bottom] = margins_;
  return {left, bottom, contentSize().width - left - right, contentSize().height - top - bottom};
}

bool TextField::isFocused() const {
  return input().textFocus() == typing_;
}

void TextField::setFocused(bool focused) {
  if (focused == isFocused()) return;
  input().focusText(focused ? typing_.get() : nullptr);
  if (!focused) return;
  moveCursor(text().size());
  scheduleUpdate();
  notify(callback_, this, TextFieldEvent::FocusGained);
}

// Scheduled while the field has the focus, so that a field that gets hidden or disabled gives it
// up.
void TextField::update(float /*dt*/) {
  if (!isVisibleInTree() || !isEnabled()) setFocused(false);
}

void TextField::onTouch(TouchPhase phase, const Touch& touch) {
  if (phase == TouchPhase::Ended) setFocused(true);
  Widget::onTouch(phase, touch);
}

void TextField::insert(std::string_view typed) {
  std::string added(typed);
  // Unsigned, since bytes from 0x80 up may be negative as char and would be dropped as control
  // characters.
  std::erase_if(added, [this](unsigned char byte) { return byte < ' ' && !(multiline_ && byte == '\n'); });
  if (maxLength_) {
    const auto length = static_cast<size_t>(std::ranges::count_if(text(), startsCharacter));
    // With a limit of 10 and 8 characters there, 2 of 5 typed ones stay. The min keeps the
    // unsigned difference from wrapping.
    added.resize(firstCharacters(added, maxLength_ - std::min(length, maxLength_)).size());
  }
  if (added.empty()) return;
  label_->setText(std::string(text()).insert(cursor_, added));
  moveCursor(cursor_ + added.size());
  notify(callback_, this, TextFieldEvent::Changed);
}

void TextField::erase(size_t from, size_t to) {
  // Backspace at the start and Delete at the end come here with an empty range and report nothing.
  if (from == to) return;
  label_->setText(std::string(text()).erase(from, to - from));
  moveCursor(from);
  notify(callback_, this, TextFieldEvent::Changed);
}

void TextField::press(Key key) {
  switch (key) {
    case Key::Backspace: return erase(previousCharacter(text(), cursor_), cursor_);
    case Key::Delete: return erase(cursor_, nextCharacter(text(), cursor_));
    case Key::Left: return moveCursor(previousCharacter(text(), cursor_));
    case Key::Right: return moveCursor(nextCharacter(text(), cursor_));
    case Key::Home: return moveCursor(0);
    case Key::End: return moveCursor(text().size());
    case Key::Enter:
      if (multiline_) return insert("\n");
      // The focus goes first, so that a callback that sets it anew keeps it.
      setFocused(false);
      return notify(callback_, this, TextFieldEvent::Submitted);
    default: return;
  }
}

void TextField::moveCursor(size_t cursor) {
  cursor_ = cursor;
  beforeCursor_->setText(std::string_view(text()).substr(0, cursor));
  // Restarts the blink, so that the cursor shows for the first half second after a move.
  blinkStart_ = Director::instance().runningTime();
}

void TextField::draw(DrawList& list, const Transform& toWorld) {
  background_->setContentSize(contentSize());
  drawPart(*background_, list, toWorld, isEnabled() ? kWhite : kGray);

  // The text hangs from its top left corner, and slides as far as it takes to keep the cursor in the box.
  const Rect box = textBox();
  Rect cursor = beforeCursor_->caret();
  cursor.y -= beforeCursor_->contentSize().height;
  cursor.width = kCursorWidth;
  Vec2 corner{box.x, multiline_ ? box.maxY() : box.center().y + cursor.height / 2};
  if (isFocused()) {
    // In a box 100 wide, a cursor that ends at 132 slides the text 32 to the left.
    corner.x -= std::max(0.0f, cursor.maxX() - box.width);
    if (multiline_) corner.y += std::max(0.0f, -cursor.y - box.height);
  }

  // A single line is clipped at the sides of the box but over the full height of the field, so the
  // upper and lower margins do not cut it.
  list.pushClip(multiline_ ? box : Rect{box.x, 0, box.width, contentSize().height}, toWorld);
  Label& shown = text().empty() ? *hint_ : *label_;
  shown.setPosition(corner);
  drawPart(shown, list, toWorld);
  const double blink = std::fmod(Director::instance().runningTime() - blinkStart_, kBlinkPeriod);
  if (isFocused() && blink < kBlinkPeriod / 2) {
    list.addRect(Rect::of(corner + cursor.origin(), cursor.size()), toWorld, label_->style().color * displayedColor());
  }
  list.popClip();
}

}  // namespace engine
