#pragma once

#include "engine/render/nine_slice.h"

namespace engine {

/// A picture stretched over a size of its own, which `setContentSize` changes and `loadPicture` does not.
class ImageView : public NineSlice {
 public:
  /// It starts at the picture's size.
  explicit ImageView(SpriteFramePtr frame = nullptr, SliceBorders borders = {})
      : NineSlice(std::move(frame), borders) {}

  /// Shows the frame of that name or else the picture file. A miss is reported, changes nothing and gives false.
  bool loadPicture(std::string_view picture);
  /// Takes the picture, borders, shader and visibility of another.
  void copyLook(const ImageView& other);
};

}  // namespace engine
