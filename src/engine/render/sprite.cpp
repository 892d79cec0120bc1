/*
 * Draws one sprite frame stretched over the node's content box. Each way of giving it a picture
 * ends in setFrame, which overwrites the content size. Mirroring lives only in pictureBox, which
 * both draw and pictureToWorld build on.
 */
#include "engine/render/sprite.h"

#include "engine/render/draw_list.h"
#include "engine/render/sprite_frame_cache.h"

namespace engine {

Sprite::Sprite(SpriteFramePtr frame) {
  setAnchor({0.5f, 0.5f});
  setFrame(std::move(frame));
}

Ref<Sprite> Sprite::create(std::string_view picture) {
  auto frame = SpriteFrameCache::instance().picture(picture);
  return frame ? make<Sprite>(std::move(frame)) : nullptr;
}

void Sprite::setFrame(SpriteFramePtr frame) {
  frame_ = std::move(frame);
  // Without a frame the old content size stays.
  if (frame_) setContentSize(frame_->size);
}

bool Sprite::setPicture(std::string_view picture) {
  auto frame = SpriteFrameCache::instance().picture(picture);
  if (!frame) return false;
  setFrame(std::move(frame));
  return true;
}

void Sprite::setTexture(TexturePtr texture) {
  setFrame(SpriteFrame::of(std::move(texture)));
}

TexturePtr Sprite::texture() const {
  return frame_ ? frame_->texture : nullptr;
}

void Sprite::setTextureRect(const Rect& rect) {
  setFrame(SpriteFrame::of(texture(), rect));
}

Rect Sprite::textureRect() const {
  return frame_ ? frame_->rect : Rect{};
}

Rect Sprite::pictureBox() const {
  const auto [width, height] = contentSize();
  // A sprite 40 wide and flipped in x gives x 40 and width -40, so its picture runs from the right
  // edge to the left.
  return {flippedX_ ? width : 0, flippedY_ ? height : 0, flippedX_ ? -width : width, flippedY_ ? -height : height};
}

Transform Sprite::pictureToWorld(const Transform& toWorld, Size pictureSize) const {
  const Rect box = pictureBox();
  // A picture 20 wide on content 40 wide doubles the x axis, or scales it by -2 when flipped.
  // Neither side of pictureSize may be 0, as both are divisors.
  return {toWorld.xAxis * (box.width / pictureSize.width), toWorld.yAxis * (box.height / pictureSize.height),
          toWorld.zAxis, toWorld.apply(box.origin())};
}

void Sprite::draw(DrawList& list, const Transform& toWorld) {
  if (frame_) list.addPicture(*frame_, pictureBox(), toWorld, displayedColor(), shader().get(), blend());
}

}  // namespace engine
