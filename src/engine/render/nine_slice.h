#pragma once

#include <optional>

#include "engine/render/sprite.h"

namespace engine {

/// The widths of a picture's borders, in pixels.
struct SliceBorders {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

/// A sprite that fills its content size by stretching the middle of its picture, while the corners keep their size.
/// In a box that is too small for them, the borders shrink. With borders of 0 it is a plain sprite.
class NineSlice : public Sprite {
 public:
  /// Without borders given, each is a third of the picture.
  explicit NineSlice(SpriteFramePtr frame = nullptr, std::optional<SliceBorders> borders = std::nullopt)
      : Sprite(std::move(frame)), borders_(borders) {}

  void setBorders(std::optional<SliceBorders> borders) { borders_ = borders; }
  /// The borders in force.
  [[nodiscard]] SliceBorders borders() const;

  void draw(DrawList& list, const Transform& toWorld) override;

 private:
  std::optional<SliceBorders> borders_;
};

}  // namespace engine
