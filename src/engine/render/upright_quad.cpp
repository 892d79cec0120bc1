/*
 * Cuts textured quads to part of their picture or of their frame rectangle, keeping positions and
 * texture coordinates in step. One path measures a quad as edge vectors and texture corners,
 * scales these to picture pixels, and turns a pixel rectangle back into four corners or a frame
 * rectangle. The other works in frame coordinates: it takes a quad's bounds, finds what a cover
 * leaves of a rectangle, and clamps corners to what is kept. No state is held between calls.
 */
#include "engine/render/upright_quad.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/frame_plane.h"

namespace engine {
namespace {

/// How far along from `start` to `end` two points lie, the nearer first.
std::pair<float, float> fractions(float low, float high, float start, float end) {
  // A mirrored picture starts above its end: from 100 to 0, pixels 20 and 60 lie at 0.8 and 0.4,
  // hence the sorting below. Equal ends would divide by zero, so `PictureOnQuad::of` turns such
  // quads away.
  const float first = (low - start) / (end - start);
  const float second = (high - start) / (end - start);
  return {std::min(first, second), std::max(first, second)};
}

}  // namespace

std::optional<UprightQuad> UprightQuad::of(const FrameVertex* quad) {
  const FrameVertex& topLeft = quad[0];
  const FrameVertex& bottomLeft = quad[1];
  const FrameVertex& topRight = quad[2];
  const FrameVertex& bottomRight = quad[3];
  const Vec2 uvFrom = topLeft.uv;
  const Vec2 uvTo{topRight.uv.x, bottomLeft.uv.y};
  const bool isUpright = bottomLeft.uv.x == uvFrom.x && topRight.uv.y == uvFrom.y && bottomRight.uv == uvTo;
  const Vec3 across = topRight.position - topLeft.position;
  const Vec3 down = bottomLeft.position - topLeft.position;
  // Three corners fix a parallelogram, and this is how far the fourth strays from it. `place`
  // rebuilds corners from the other three alone, so a bent quad would change its shape.
  const Vec3 skew = bottomRight.position - (topLeft.position + across + down);
  const bool isFlat = std::abs(skew.x) + std::abs(skew.y) + std::abs(skew.z) < 0.01f;
  const bool isOneColour =
      std::all_of(quad + 1, quad + 4, [&](const auto& corner) { return corner.color == topLeft.color; });
  if (!isUpright || !isFlat || !isOneColour) return std::nullopt;
  return UprightQuad{uvFrom, uvTo, across, down};
}

std::optional<PictureOnQuad> PictureOnQuad::of(const FrameVertex* quad, Size pictureSize) {
  const auto upright = UprightQuad::of(quad);
  if (!upright) return std::nullopt;
  const Vec2 from{upright->uvFrom.x * pictureSize.width, upright->uvFrom.y * pictureSize.height};
  const Vec2 to{upright->uvTo.x * pictureSize.width, upright->uvTo.y * pictureSize.height};
  if (from.x == to.x || from.y == to.y) return std::nullopt;
  return PictureOnQuad{quad[0], *upright, from, to};
}

bool PictureOnQuad::isInPicture() const {
  const auto [uvFrom, uvTo, across, down] = upright;
  // A flipped picture has `uvTo` below `uvFrom`, so both ends are held against both limits.
  return std::min({uvFrom.x, uvFrom.y, uvTo.x, uvTo.y}) >= 0 && std::max({uvFrom.x, uvFrom.y, uvTo.x, uvTo.y}) <= 1;
}

Rect PictureOnQuad::region() const {
  return {std::min(from.x, to.x), std::min(from.y, to.y), std::abs(to.x - from.x), std::abs(to.y - from.y)};
}

void PictureOnQuad::place(FrameVertex* corners, const Rect& pixels) const {
  // With the picture running from 0 to 100 across, pixels 25 to 75 give the fractions 0.25 and
  // 0.75, so an edge 200 long gets its new corners at 50 and 150. Pixels outside `region` give
  // fractions outside 0 to 1 and corners beyond the quad.
  const auto [left, right] = fractions(pixels.x, pixels.maxX(), from.x, to.x);
  const auto [top, bottom] = fractions(pixels.y, pixels.maxY(), from.y, to.y);
  const auto& [uvFrom, uvTo, across, down] = upright;
  const auto corner = [&](float x, float y) {
    return FrameVertex{topLeft.position + across * x + down * y, topLeft.color,
                       uvFrom + Vec2{(uvTo.x - uvFrom.x) * x, (uvTo.y - uvFrom.y) * y}};
  };
  corners[0] = corner(left, top);
  corners[1] = corner(left, bottom);
  corners[2] = corner(right, top);
  corners[3] = corner(right, bottom);
}

Rect PictureOnQuad::onFrame(const Rect& pixels) const {
  const Vec3 origin = topLeft.position;
  const auto along = [](float low, float high, float start, float end, float frameStart, float frameLength) {
    const auto [first, second] = fractions(low, high, start, end);
    const float one = frameStart + first * frameLength;
    const float other = frameStart + second * frameLength;
    return std::pair{std::min(one, other), std::max(one, other)};
  };
  const auto [left, right] = along(pixels.x, pixels.maxX(), from.x, to.x, origin.x, upright.across.x);
  // Pixel rows and frame heights usually run opposite ways. With the origin at 300, a down edge of
  // -100 and 50 rows, rows 10 to 20 map to 280 and 260, so the bottom is 260.
  const auto [bottom, top] = along(pixels.y, pixels.maxY(), from.y, to.y, origin.y, upright.down.y);
  return {left, bottom, right - left, top - bottom};
}

bool isLarge(const FrameVertex* quad, Size frame) {
  // On a frame of 1280 by 720 the least area is 57600, which 240 by 240 just reaches.
  constexpr float kLeastShareOfFrame = 1.f / 16;
  const Vec3 from = quad[0].position;
  const Vec3 to = quad[3].position;
  return std::abs(to.x - from.x) * std::abs(to.y - from.y) >= kLeastShareOfFrame * frame.width * frame.height;
}

std::optional<Rect> frameBounds(const FrameVertex* quad) {
  const Vec3 across = quad[2].position - quad[0].position;
  const Vec3 down = quad[1].position - quad[0].position;
  const bool isUpright = std::abs(across.y) < 0.01f && std::abs(down.x) < 0.01f;
  if (!isUpright || !std::all_of(quad, quad + 4, [](const auto& corner) { return liesInFrame(corner.position); })) {
    return std::nullopt;
  }
  const Vec3 low = quad[0].position;
  const Vec3 high = quad[3].position;
  return Rect{std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x), std::abs(high.y - low.y)};
}

Rect uncovered(const Rect& surface, const Rect& clip, const Rect& cover) {
  const Rect seen = surface.intersection(clip);
  // One axis of each, as the lowest and highest point.
  const auto cut = [](float seenLow, float seenHigh, float& low, float& high, float coverLow, float coverHigh) {
    // If 0 to 100 is seen, a cover from -10 to 30 raises the low end to 30. A cover strictly
    // inside cuts nothing, since two remaining pieces do not fit one rectangle. The limits in both
    // branches keep the low end from passing the high one.
    if (coverLow <= seenLow && coverHigh > seenLow) {
      low = std::min(coverHigh, high);
    } else if (coverHigh >= seenHigh && coverLow < seenHigh) {
      high = std::max(coverLow, low);
    }
  };
  float left = surface.x;
  float right = surface.maxX();
  float bottom = surface.y;
  float top = surface.maxY();
  // Only the seen part must be spanned, so the result may keep covered strips that the clip hides
  // anyway.
  if (cover.x <= seen.x && cover.maxX() >= seen.maxX()) {
    cut(seen.y, seen.maxY(), bottom, top, cover.y, cover.maxY());
  } else if (cover.y <= seen.y && cover.maxY() >= seen.maxY()) {
    cut(seen.x, seen.maxX(), left, right, cover.x, cover.maxX());
  }
  return {left, bottom, right - left, top - bottom};
}

void cutTo(FrameVertex* quad, const Rect& kept) {
  // A copy, because the loop overwrites the first corner while later corners still measure from
  // it.
  const FrameVertex topLeft = quad[0];
  const Vec3 across = quad[2].position - topLeft.position;
  const Vec3 down = quad[1].position - topLeft.position;
  const Vec2 uvAcross = quad[2].uv - topLeft.uv;
  const Vec2 uvDown = quad[1].uv - topLeft.uv;
  for (size_t corner = 0; corner < 4; ++corner) {
    Vec3& position = quad[corner].position;
    position.x = std::clamp(position.x, kept.x, kept.maxX());
    position.y = std::clamp(position.y, kept.y, kept.maxY());
    // A side without length would divide by zero; its corners keep the first corner's texture
    // coordinate along that side.
    const float x = across.x == 0 ? 0 : (position.x - topLeft.position.x) / across.x;
    const float y = down.y == 0 ? 0 : (position.y - topLeft.position.y) / down.y;
    quad[corner].uv = topLeft.uv + uvAcross * x + uvDown * y;
  }
}

}  // namespace engine
