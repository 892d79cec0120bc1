/*
 * Gives a label a wrap width, and copies it with its style and placement.
 */
#include "engine/widgets/text.h"

#include "engine/widgets/widget.h"

namespace engine {

void Text::setWrapWidth(float width) {
  TextStyle wrapped = style();
  // The height of 0 sets no limit.
  wrapped.area = {width, 0};
  wrapped.wraps = true;
  wrapped.overflow = TextOverflow::Show;
  setStyle(std::move(wrapped));
}

Ref<Text> Text::clone() const {
  auto copy = make<Text>(text(), style());
  copyPlacement(*this, *copy);
  return copy;
}

}  // namespace engine
