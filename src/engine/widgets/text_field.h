#pragma once

#include "engine/input/listeners.h"
#include "engine/text/label.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/widget.h"

namespace engine {

enum class TextFieldEvent {
  FocusGained,
  FocusLost,
  Changed,    ///< By typing.
  Submitted,  ///< Enter, in a field of one line.
};

/// A box to type in. A tap gives it the keyboard, until a touch lands beside it or it is hidden.
class TextField : public Widget {
 public:
  using Callback = std::function<void(TextField* sender, TextFieldEvent event)>;

  explicit TextField(Size size = {}, const TextStyle& style = {});

  /// Cut to the length limit. Does not call the callback.
  void setText(std::string_view text);
  [[nodiscard]] const std::string& text() const { return label_->text(); }
  /// What an empty field shows.
  void setHint(std::string_view hint, Color color = kGray);
  /// In characters, not bytes; 0 is no limit.
  void setMaxLength(size_t characters);
  [[nodiscard]] size_t maxLength() const { return maxLength_; }
  /// Whether the text wraps and Enter starts a new line.
  void setMultiline(bool multiline);
  /// A picture behind the text, and how far the text keeps from the field's edges.
  void setBackground(SpriteFramePtr picture, SliceBorders borders, SliceBorders margins);
  void setCallback(Callback callback) { callback_ = std::move(callback); }

  /// Takes the keyboard, or gives it up.
  void setFocused(bool focused);
  [[nodiscard]] bool isFocused() const;

  void setContentSize(Size size) override;
  void update(float dt) override;
  void draw(DrawList& list, const Transform& toWorld) override;
  [[nodiscard]] std::string displayedText() const override { return text(); }

 protected:
  void onTouch(TouchPhase phase, const Touch& touch) override;

 private:
  void insert(std::string_view typed);
  void erase(size_t from, size_t to);
  void press(Key key);
  void restyle();
  void moveCursor(size_t cursor);
  [[nodiscard]] Rect textBox() const;

  Ref<ImageView> background_;
  Ref<Label> label_;
  Ref<Label> hint_;
  Ref<Label> beforeCursor_;  ///< Never drawn: it measures where the cursor stands.
  Ref<TextListener> typing_;
  Callback callback_;
  SliceBorders margins_;
  size_t cursor_ = 0;  ///< In bytes.
  size_t maxLength_ = 0;
  double blinkStart_ = 0;
  bool multiline_ = false;
};

}  // namespace engine
