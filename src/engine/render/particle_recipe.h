#pragma once

#include <memory>
#include <string_view>

#include "engine/render/sprite_frame.h"

namespace engine {

/// The contents of a particle file; docs/rendering.md gives their meaning.
struct ParticleRecipe {
  /// A value that differs from particle to particle, by up to `spread` either way.
  struct Varied {
    float mean = 0;
    float spread = 0;
  };

  /// Null when the file is missing, or damaged, which is reported to the diagnostics.
  [[nodiscard]] static std::shared_ptr<const ParticleRecipe> load(std::string_view file);

  SpriteFramePtr picture;
  float rate = 0;
  float burst = 0;
  size_t maxParticles = 0;
  float duration = 0;
  Varied life;
  Varied x;
  Varied y;
  Varied angle;
  Varied speed;
  Vec2 gravity;
  float startSize = 0;
  float endSize = 0;
  Varied sizeFactor;
  Varied spin;
  Color startColor;
  Color endColor;
  bool additive = false;
  bool trails = false;
};

}  // namespace engine
