#pragma once

#include "engine/text/label.h"

namespace engine {

/// The text of a layout: a label that can serve as the pattern for more.
class Text : public Label {
 public:
  using Label::Label;

  /// Breaks lines at this width and lets the height follow the text.
  void setWrapWidth(float width);
  /// A text with the same words, look and placement, but no children.
  [[nodiscard]] Ref<Text> clone() const;
};

}  // namespace engine
