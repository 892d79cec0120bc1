/*
 * Plays a strip of stacked frames, with one timer that steps the frame and an update that counts
 * down the lifetime.
 */
#include "world/map/quads/ani_sprite_fast.h"

#include <algorithm>
#include <cmath>

void AniSpriteFast::CreateAniSprite(engine::Vec2 position, float frameSeconds, int frameCount) {
  const engine::Size picture = pictureSize();
  // A picture 64 wide and 512 high gives 8 frames.
  if (frameCount == 0 && !picture.empty()) frameCount = static_cast<int>(picture.height / picture.width);
  // At least 1, since the frame count is a divisor here and in `FrameUpdate`.
  frameCount_ = std::max(1, frameCount);
  setContentSize({picture.width, picture.height / static_cast<float>(frameCount_)});
  setPosition(position);
  schedule("frame", frameSeconds, [this](float) { FrameUpdate(); });
  scheduleUpdate();
}

void AniSpriteFast::SetRotateY(float degrees) {
  facing_ = std::cos(engine::toRadians(degrees));
}

engine::Quad AniSpriteFast::quad() const {
  // A negative width swaps left and right, which mirrors the picture.
  const engine::Size size{contentSize().width * facing_, contentSize().height};
  const float share = 1 / static_cast<float>(frameCount_);
  return engine::makeQuad(engine::Rect::of(-size.center(), size), {0, share * static_cast<float>(frame_), 1, share});
}

void AniSpriteFast::update(float dt) {
  lifetime -= dt;
  if (lifetime < 0) removeFromParent();
}
