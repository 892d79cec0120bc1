#pragma once

#include <optional>

#include "engine/render/frame_vertex.h"

namespace engine {

// The arithmetic of the quads that the draw list cuts, in one place. A quad's corners come top left, bottom left, top
// right, bottom right.

/// A quad whose picture can be cut without changing what it shows: a flat parallelogram of one colour, with its
/// picture upright, in the picture's own coordinates.
struct UprightQuad {
  Vec2 uvFrom;
  Vec2 uvTo;
  Vec3 across;
  Vec3 down;

  [[nodiscard]] static std::optional<UprightQuad> of(const FrameVertex* quad);
};

/// The picture of an upright quad in the picture's pixels, and the way back from them to corners of the quad.
struct PictureOnQuad {
  FrameVertex topLeft;
  UprightQuad upright;
  Vec2 from;  ///< The picture's pixel at the top left corner.
  Vec2 to;    ///< And at the bottom right.

  /// Nothing unless the quad is upright and shows its picture with some width and height.
  [[nodiscard]] static std::optional<PictureOnQuad> of(const FrameVertex* quad, Size pictureSize);

  /// Whether all that it shows lies within the picture.
  [[nodiscard]] bool isInPicture() const;
  [[nodiscard]] Rect region() const;
  /// Writes the corners of a part of the picture, found by its fractions of the way from the first corner.
  void place(FrameVertex* corners, const Rect& pixels) const;
  /// Where a part of the picture lies on the frame, for a quad upright on the frame.
  [[nodiscard]] Rect onFrame(const Rect& pixels) const;
};

/// Whether a quad is large enough on the frame to be worth a look at what it hides or what it may spare, which a frame
/// has few of. Its opposite corners tell its size when it is upright, and well enough otherwise.
[[nodiscard]] bool isLarge(const FrameVertex* quad, Size frame);

/// Where a quad lies when it is upright on the frame, sides along its axes.
[[nodiscard]] std::optional<Rect> frameBounds(const FrameVertex* quad);

/// The part of its rectangle that a covered surface keeps: a cover that spans what a clip leaves of it one way cuts it
/// from one side.
[[nodiscard]] Rect uncovered(const Rect& surface, const Rect& clip, const Rect& cover);

/// Moves the corners of a quad upright on the frame into `kept`, each corner's texture coordinates following it.
void cutTo(FrameVertex* quad, const Rect& kept);

}  // namespace engine
