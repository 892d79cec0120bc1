#pragma once

#include <span>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace engine {

class TextLayout;

/// The white quads of a laid-out text, or of its outline, with glyphs that are sharp at one scale.
class TextMesh {
 public:
  /// Neighbouring quads from the same atlas page.
  struct Run {
    TexturePtr page;
    std::vector<Quad> quads;
  };

  TextMesh() = default;
  /// `scale` is the number of pixels to one unit of the layout.
  TextMesh(const TextLayout& layout, float scale, float outlineWidth);

  [[nodiscard]] std::span<const Run> runs() const { return runs_; }

 private:
  std::vector<Run> runs_;
};

}  // namespace engine
