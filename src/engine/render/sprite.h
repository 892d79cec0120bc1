#pragma once

#include <string_view>

#include "engine/render/sprite_frame.h"
#include "engine/render/surface_node.h"

namespace engine {

/// Shows a picture, anchored at its middle. Giving it a picture sets its content size; a content size that is set
/// afterwards stretches the picture.
class Sprite : public SurfaceNode {
 public:
  explicit Sprite(SpriteFramePtr frame = nullptr);

  /// A sprite of the frame of that name or else of the picture file. A miss is reported and gives null.
  [[nodiscard]] static Ref<Sprite> create(std::string_view picture);

  /// Null shows nothing.
  void setFrame(SpriteFramePtr frame);
  [[nodiscard]] const SpriteFramePtr& frame() const { return frame_; }
  /// Shows the frame of that name or else the picture file. A miss is reported, changes nothing and gives false.
  bool setPicture(std::string_view picture);
  /// Shows the whole of a texture.
  void setTexture(TexturePtr texture);
  [[nodiscard]] TexturePtr texture() const;
  /// Shows another region of the same texture, in pixels from its top left corner.
  void setTextureRect(const Rect& rect);
  [[nodiscard]] Rect textureRect() const;

  /// Mirrors the picture but not the children.
  void setFlippedX(bool flipped) { flippedX_ = flipped; }
  void setFlippedY(bool flipped) { flippedY_ = flipped; }
  [[nodiscard]] bool isFlippedX() const { return flippedX_; }
  [[nodiscard]] bool isFlippedY() const { return flippedY_; }

  void draw(DrawList& list, const Transform& toWorld) override;

 protected:
  /// Stretches and mirrors a box of the given size over the content.
  [[nodiscard]] Transform pictureToWorld(const Transform& toWorld, Size pictureSize) const;

 private:
  /// The content box, with a negative width or height where the picture is mirrored.
  [[nodiscard]] Rect pictureBox() const;

  SpriteFramePtr frame_;
  bool flippedX_ = false;
  bool flippedY_ = false;
};

}  // namespace engine
