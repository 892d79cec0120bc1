#pragma once

#include "world/map/quads/fast_texture.h"

/// Loops the frames of a picture, which are stacked from its top, centred on the node's position.
class AniSpriteFast : public CFastTexture {
 public:
  /// Call it after `CreateTexture`. Without a count, the frames are taken to be square.
  void CreateAniSprite(engine::Vec2 position, float frameSeconds, int frameCount = 0);
  /// Turns the picture, but not the children, about the upright axis: 180 degrees mirror it.
  void SetRotateY(float degrees);
  void FrameUpdate() { frame_ = (frame_ + 1) % frameCount_; }

  /// What it shows now, in its own space.
  [[nodiscard]] engine::Quad quad() const;

  void update(float dt) override;
  void draw(engine::DrawList& list, const engine::Transform& toWorld) override {
    const engine::Quad shown = quad();
    updateRander(list, {&shown, 1}, toWorld);
  }

  float lifetime = 10000;  ///< Seconds until it removes itself.

 private:
  int frameCount_ = 1;
  int frame_ = 0;
  float facing_ = 1;  ///< What the turn leaves of its width; negative when it is mirrored.
};
