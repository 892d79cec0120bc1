#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/surface_node.h"
#include "engine/text/text_style.h"

namespace engine {

/// The size that a text takes in a style, wrapped to the style's area.
[[nodiscard]] Size measureText(std::string_view text, const TextStyle& style);

/// Shows UTF-8 text, anchored at its middle. "\n" and "\r\n" break lines. Its content size is the style's area, or the
/// text's size where the area leaves it free, and is right as soon as a setter returns. Letters are rasterised at
/// the size at which they appear on the screen.
class Label : public SurfaceNode {
 public:
  explicit Label(std::string_view text = {}, TextStyle style = {});
  ~Label() override;

  void setText(std::string_view text);
  [[nodiscard]] const std::string& text() const { return text_; }

  void setStyle(TextStyle style);
  [[nodiscard]] const TextStyle& style() const { return style_; }
  void setFont(std::string_view font);
  void setFontSize(float size);
  /// The node's own colour tints the outline too; this does not.
  void setTextColor(Color color);
  void setOutline(Color color, float width);
  void setAlignment(TextAlign align, TextVerticalAlign verticalAlign = TextVerticalAlign::Top);
  void setArea(Size area);
  void setOverflow(TextOverflow overflow);

  /// The size of the lines themselves, after wrapping and shrinking.
  [[nodiscard]] Size textSize() const;
  [[nodiscard]] int lineCount() const;
  /// The font size after shrinking.
  [[nodiscard]] float shownFontSize() const;
  /// Whether the text is larger than its area.
  [[nodiscard]] bool overflows() const;
  /// Where the next letter would go, in the node's space: a box without width, as high as a line.
  [[nodiscard]] Rect caret() const;

  void draw(DrawList& list, const Transform& toWorld) override;
  [[nodiscard]] std::string displayedText() const override { return text_; }

 private:
  void layOut();
  template <typename T>
  void restyle(T TextStyle::*field, T value);

  struct Typeset;

  std::string text_;
  TextStyle style_;
  std::unique_ptr<Typeset> typeset_;
};

}  // namespace engine
