/*
 * Swaps a view's picture while keeping its size, and copies the look of one view to another.
 */
#include "engine/widgets/image_view.h"

namespace engine {

bool ImageView::loadPicture(std::string_view picture) {
  const Size size = contentSize();
  if (!setPicture(picture)) return false;
  // A view without a size keeps the new picture's.
  if (!size.empty()) setContentSize(size);
  return true;
}

void ImageView::copyLook(const ImageView& other) {
  setFrame(other.frame());
  setBorders(other.borders());
  setContentSize(other.contentSize());
  setShader(other.shader());
  setVisible(other.isVisible());
}

}  // namespace engine
