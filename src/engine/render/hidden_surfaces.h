#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/render/frame_vertex.h"
#include "engine/render/material.h"

namespace engine {

/// What a frame's surfaces need not draw, worked out as the draw list takes them in: the clear parts of their pictures,
/// what the opaque pictures drawn after them hide, and the opaque insides of large pictures, which the list draws
/// without blending. It knows the list's vertices by their place, as the list may move them.
class HiddenSurfaces {
 public:
  /// How much of a quad is to be drawn. A `Frame` has eight corners: the box's, and those of a clear hole in it.
  enum class Trim : uint8_t { Whole, Box, Frame, Nothing };

  /// For a frame of the given size, each unit of which covers `pixelScale` pixels.
  void begin(Size frameSize, float pixelScale);

  /// Shrinks the quad at `quad`, which has room for eight corners, to the part of its picture that is not clear, once
  /// the texture's pixels are known.
  [[nodiscard]] static Trim trimClearParts(const Material& material, const ClipState& clip, FrameVertex* quad);
  /// Where the quad at `quad`, if it is large and upright on the frame, is opaque inside but not all over: a part of
  /// the frame in whole pixels.
  [[nodiscard]] std::optional<Rect> opaqueInside(const Material& material, const ClipState& clip,
                                                 const FrameVertex* quad) const;
  /// Cuts from the large surfaces before it what the quad that starts at `first` hides, and remembers it if it may be
  /// hidden itself.
  void hideBehind(const Material& material, const ClipState& clip, FrameVertex* vertices, size_t first);
  /// Has the quad at `copy` cut as the one at `original`, which was hidden behind just now, by what comes later.
  void cutAlike(size_t original, size_t copy);
  /// Notes where the surface of `count` vertices from `first` shows, in the layer of what has been drawn since the
  /// last cover.
  void noteDrawn(const ClipState& clip, const FrameVertex* vertices, size_t first, size_t count);

 private:
  /// Leaves out the layers that a cover, whose quad starts at `first`, hides whole, and starts a layer with it.
  void hideLayersBehind(FrameVertex* vertices, const Rect& cover, size_t first);
  /// The part of the frame where the quad at `quad` is opaque all over, if it is worth a look: its whole cells of
  /// opaque pixels, a pixel in from their edge, or with `isWholeWhereOpaque` all of a quad of plain colour or of a
  /// picture opaque all over, where filtering finds nothing clear to mix in. Cutting large surfaces by those as well
  /// changed the last bit of some of their pixels, as the rasteriser samples a cut quad a rounding error away, so only
  /// what they hide whole is left out by them.
  [[nodiscard]] static std::optional<Rect> opaqueBounds(const Material& material, const ClipState& clip,
                                                        const FrameVertex* quad, const Rect& bounds,
                                                        bool isWholeWhereOpaque);

  Size frameSize_;
  float pixelScale_ = 1;
  /// Large upright quads that a later picture may hide: their first vertex, where they lie, and their clip.
  struct Backdrop {
    size_t first;
    Rect bounds;
    Rect clip;
  };
  std::vector<Backdrop> backdrops_;
  /// What was drawn between two covers: its vertices, and the corners of the box where they may still show, unless
  /// they lie off the frame or draw into the stencil, which no cover can be known to hide.
  struct Layer {
    size_t first = 0;
    size_t end = 0;
    Vec2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 high{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    bool isBounded = true;
  };
  /// The last is the one being drawn.
  std::vector<Layer> layers_;
};

}  // namespace engine
