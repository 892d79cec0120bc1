#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/render/alpha_grid.h"
#include "engine/render/frame_plane.h"
#include "engine/render/shader.h"

namespace engine {
namespace {

/// A quad whose picture can be cut without changing what it shows: a flat parallelogram of one colour, with its
/// picture upright, in the picture's own coordinates.
struct UprightQuad {
  Vec2 uvFrom;
  Vec2 uvTo;
  Vec3 across;
  Vec3 down;
};

std::optional<UprightQuad> uprightQuad(const DrawList::FrameVertex* quad) {
  const DrawList::FrameVertex& topLeft = quad[0];
  const DrawList::FrameVertex& bottomLeft = quad[1];
  const DrawList::FrameVertex& topRight = quad[2];
  const DrawList::FrameVertex& bottomRight = quad[3];
  const Vec2 uvFrom = topLeft.uv;
  const Vec2 uvTo{topRight.uv.x, bottomLeft.uv.y};
  const bool isUpright = bottomLeft.uv.x == uvFrom.x && topRight.uv.y == uvFrom.y && bottomRight.uv == uvTo;
  const Vec3 across = topRight.position - topLeft.position;
  const Vec3 down = bottomLeft.position - topLeft.position;
  const Vec3 skew = bottomRight.position - (topLeft.position + across + down);
  const bool isFlat = std::abs(skew.x) + std::abs(skew.y) + std::abs(skew.z) < 0.01f;
  const bool isOneColour =
      std::all_of(quad + 1, quad + 4, [&](const auto& corner) { return corner.color == topLeft.color; });
  if (!isUpright || !isFlat || !isOneColour) return std::nullopt;
  return UprightQuad{uvFrom, uvTo, across, down};
}

/// The picture of an upright quad in the picture's pixels, and the way back from them to corners of the quad.
struct PictureOnQuad {
  DrawList::FrameVertex topLeft;
  UprightQuad upright;
  Vec2 from;  ///< The picture's pixel at the top left corner.
  Vec2 to;    ///< And at the bottom right.

  [[nodiscard]] Rect region() const {
    return {std::min(from.x, to.x), std::min(from.y, to.y), std::abs(to.x - from.x), std::abs(to.y - from.y)};
  }

  /// Writes the corners of a part of the picture, found by its fractions of the way from the first corner.
  void place(DrawList::FrameVertex* corners, const Rect& pixels) const {
    const auto fractions = [](float low, float high, float start, float end) {
      const float first = (low - start) / (end - start);
      const float second = (high - start) / (end - start);
      return std::pair{std::min(first, second), std::max(first, second)};
    };
    const auto [left, right] = fractions(pixels.x, pixels.maxX(), from.x, to.x);
    const auto [top, bottom] = fractions(pixels.y, pixels.maxY(), from.y, to.y);
    const auto& [uvFrom, uvTo, across, down] = upright;
    const auto corner = [&](float x, float y) {
      return DrawList::FrameVertex{topLeft.position + across * x + down * y, topLeft.color,
                                   uvFrom + Vec2{(uvTo.x - uvFrom.x) * x, (uvTo.y - uvFrom.y) * y}};
    };
    corners[0] = corner(left, top);
    corners[1] = corner(left, bottom);
    corners[2] = corner(right, top);
    corners[3] = corner(right, bottom);
  }
};

/// Nothing unless the quad is upright and shows a part of its picture with some width and height.
std::optional<PictureOnQuad> pictureOnQuad(const DrawList::FrameVertex* quad, Size pictureSize) {
  const auto upright = uprightQuad(quad);
  if (!upright) return std::nullopt;
  const auto [uvFrom, uvTo, across, down] = *upright;
  const bool isInPicture = std::min({uvFrom.x, uvFrom.y, uvTo.x, uvTo.y}) >= 0 &&
                           std::max({uvFrom.x, uvFrom.y, uvTo.x, uvTo.y}) <= 1 && uvFrom.x != uvTo.x &&
                           uvFrom.y != uvTo.y;
  if (!isInPicture) return std::nullopt;
  return PictureOnQuad{quad[0],
                       *upright,
                       {uvFrom.x * pictureSize.width, uvFrom.y * pictureSize.height},
                       {uvTo.x * pictureSize.width, uvTo.y * pictureSize.height}};
}

/// Whether a quad is large enough on the frame to be worth a look at what it hides or what it may spare, which a frame
/// has few of. Its opposite corners tell its size when it is upright, and well enough otherwise.
bool isLarge(const DrawList::FrameVertex* quad, Size frame) {
  constexpr float kLeastShareOfFrame = 1.f / 16;
  const Vec3 from = quad[0].position;
  const Vec3 to = quad[3].position;
  return std::abs(to.x - from.x) * std::abs(to.y - from.y) >= kLeastShareOfFrame * frame.width * frame.height;
}

/// Where a quad lies when it is upright on the frame, sides along its axes.
std::optional<Rect> frameBounds(const DrawList::FrameVertex* quad) {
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

/// The part of its rectangle that a covered surface keeps: a cover that spans what a clip leaves of it one way cuts it
/// from one side.
Rect uncovered(const Rect& surface, const Rect& clip, const Rect& cover) {
  const Rect seen = surface.intersection(clip);
  // One axis of each, as the lowest and highest point.
  const auto cut = [](float seenLow, float seenHigh, float& low, float& high, float coverLow, float coverHigh) {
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
  if (cover.x <= seen.x && cover.maxX() >= seen.maxX()) {
    cut(seen.y, seen.maxY(), bottom, top, cover.y, cover.maxY());
  } else if (cover.y <= seen.y && cover.maxY() >= seen.maxY()) {
    cut(seen.x, seen.maxX(), left, right, cover.x, cover.maxX());
  }
  return {left, bottom, right - left, top - bottom};
}

}  // namespace

DrawList::Trim DrawList::trimClearParts(const Material& material) {
  Texture* texture = material.texture;
  const AlphaGrid* grid = texture ? texture->alphaGrid() : nullptr;
  // A shader may paint where the picture is clear, and a clip shape counts what it covers whatever its colour.
  if (!grid || !grid->hasClearCells() || texture->isRepeating() || clip_.stencilUse != StencilUse::Test) {
    return Trim::Whole;
  }
  if (material.shader && !material.shader->shader().isPlain()) return Trim::Whole;

  FrameVertex* quad = spareVertices(8);
  const auto picture = pictureOnQuad(quad, texture->size());
  if (!picture) return Trim::Whole;
  const Rect region = picture->region();
  const auto part = grid->visiblePart(region);
  if (!part) return Trim::Nothing;
  if (part->box == region && !part->hole) return Trim::Whole;

  if (part->box != region) picture->place(quad, part->box);
  if (!part->hole) return Trim::Box;
  picture->place(quad + 4, *part->hole);
  return Trim::Frame;
}

/// How much of what the clip leaves of a quad its opaque inside must fill for the quad to be drawn in parts.
constexpr float kLeastInsideShare = 0.8f;

std::optional<Rect> DrawList::opaqueInside(const Material& material) {
  const Texture* texture = material.texture;
  // What is opaque all over is drawn without blending as it is.
  if (!texture || !isLarge(&vertices_[vertexCount_], frameSize_) || texture->isOpaque()) return std::nullopt;
  const auto bounds = frameBounds(&vertices_[vertexCount_]);
  if (!bounds) return std::nullopt;
  const auto cover = opaqueBounds(material, vertexCount_, *bounds, false);
  if (!cover) return std::nullopt;

  // The clip's edges must lie on whole pixels as well, so that the parts share every edge however it is rounded.
  const auto isWhole = [this](float place) {
    const float pixels = place * pixelScale_;
    return std::abs(pixels - std::round(pixels)) < 1.f / 64;
  };
  const Rect& seen = clip_.bounds;
  if (!isWhole(seen.x) || !isWhole(seen.y) || !isWhole(seen.maxX()) || !isWhole(seen.maxY())) return std::nullopt;
  const auto inwards = [this](float low, float high) {
    return std::pair{std::ceil(low * pixelScale_) / pixelScale_, std::floor(high * pixelScale_) / pixelScale_};
  };
  const auto [left, right] = inwards(cover->x, cover->maxX());
  const auto [bottom, top] = inwards(cover->y, cover->maxY());
  if (right <= left || top <= bottom) return std::nullopt;
  // Each of the five parts draws the whole quad within its clip, which a software driver pays for in full: only a
  // thin ring around a large inside, as a picture's padding in its sheet, is worth it. What lies past the clip, as
  // where a picture runs off the frame, is drawn by none of them.
  const Rect inside{left, bottom, right - left, top - bottom};
  const Rect drawn = bounds->intersection(seen);
  if (inside.width * inside.height < kLeastInsideShare * drawn.width * drawn.height) return std::nullopt;
  return inside;
}

void DrawList::takeAroundOpaqueInside(const Material& material, const Rect& inside) {
  FrameVertex* quad = spareVertices(8);
  // A copy of the quad for the inside, whose look differs.
  std::copy_n(quad, 4, quad + 4);
  const size_t around = vertexCount_;
  const size_t within = vertexCount_ + 4;
  const Clip clip = clip_;
  const Rect& seen = clip.bounds;
  const Rect parts[] = {
      inside,
      {seen.x, seen.y, seen.width, inside.y - seen.y},
      {seen.x, inside.maxY(), seen.width, seen.maxY() - inside.maxY()},
      {seen.x, inside.y, inside.x - seen.x, inside.height},
      {inside.maxX(), inside.y, seen.maxX() - inside.maxX(), inside.height},
  };
  for (const Rect& part : parts) {
    if (part.empty()) continue;
    clip_.bounds = part;
    startCall(Blend::Normal, nullptr);
    Call& call = calls_.back();
    call.textures[0] = material.texture->shared_from_this();
    call.textureCount = 1;
    addIndices<4>(&part == parts ? within : around);
  }
  clip_ = clip;
  mark(material, {quad, 4}, 0, false);
  mark(material, {quad + 4, 4}, 0, true);
  vertexCount_ += 8;
  // Both copies are cut alike by what hides them.
  hideWhatIsBehind(material, around);
  if (!backdrops_.empty() && backdrops_.back().first == around) {
    Backdrop copy = backdrops_.back();
    copy.first = within;
    backdrops_.push_back(copy);
  }
  noteDrawn<8>(around);
}

void DrawList::hideWhatIsBehind(const Material& material, size_t first) {
  if (!isLarge(&vertices_[first], frameSize_)) return;
  const auto bounds = frameBounds(&vertices_[first]);
  if (!bounds) return;

  if (const auto cover = opaqueBounds(material, first, *bounds, true)) hideLayersBehind(*cover, first);
  if (const auto cover = opaqueBounds(material, first, *bounds, false)) {
    std::erase_if(backdrops_, [&](Backdrop& backdrop) {
      const Rect kept = uncovered(backdrop.bounds, backdrop.clip, *cover);
      if (kept == backdrop.bounds) return false;
      FrameVertex* quad = &vertices_[backdrop.first];
      const FrameVertex topLeft = quad[0];
      const Vec3 across = quad[2].position - topLeft.position;
      const Vec3 down = quad[1].position - topLeft.position;
      const Vec2 uvAcross = quad[2].uv - topLeft.uv;
      const Vec2 uvDown = quad[1].uv - topLeft.uv;
      for (size_t corner = 0; corner < 4; ++corner) {
        Vec3& position = quad[corner].position;
        position.x = std::clamp(position.x, kept.x, kept.maxX());
        position.y = std::clamp(position.y, kept.y, kept.maxY());
        const float x = across.x == 0 ? 0 : (position.x - topLeft.position.x) / across.x;
        const float y = down.y == 0 ? 0 : (position.y - topLeft.position.y) / down.y;
        quad[corner].uv = topLeft.uv + uvAcross * x + uvDown * y;
      }
      backdrop.bounds = kept;
      return kept.empty();
    });
  }

  // A clip shape draws into the stencil, and another shader may not follow its coordinates. A cut keeps the pixels as
  // they were only where the picture's corners add up exactly: elsewhere, as for most regions of a sheet, the
  // rasteriser would sample the kept part a rounding error away and change the last bit of some pixels. Such a quad is
  // still left out with its layer when it is hidden whole.
  const bool isPlain = !material.shader || material.shader->shader().isPlain();
  const FrameVertex* quad = &vertices_[first];
  const bool isAffine = quad[3].uv == quad[1].uv + quad[2].uv - quad[0].uv;
  if (clip_.stencilUse == StencilUse::Test && isPlain && isAffine && uprightQuad(quad)) {
    backdrops_.push_back({first, *bounds, clip_.bounds});
  }
}

void DrawList::hideLayersBehind(const Rect& cover, size_t first) {
  layers_.back().end = first;
  const Rect frame = Rect::of({}, frameSize_);
  std::erase_if(layers_, [&](Layer& layer) {
    if (!layer.isBounded) return false;
    const Rect bounds =
        Rect{layer.low.x, layer.low.y, layer.high.x - layer.low.x, layer.high.y - layer.low.y}.intersection(frame);
    const Rect kept = bounds.empty() ? Rect{} : uncovered(bounds, frame, cover);
    if (!kept.empty()) {
      layer.low = kept.origin();
      layer.high = {kept.maxX(), kept.maxY()};
      return false;
    }
    // Its triangles are left with no area, which the rasteriser passes over at once. Its calls stay, so that its
    // pictures are still drawn: one left out of them is not learnt, and where it showed again, its first frame drew
    // some pixels otherwise by the last bit.
    if (layer.first == layer.end) return true;
    const Vec3 point = vertices_[layer.first].position;
    for (size_t vertex = layer.first; vertex < layer.end; ++vertex) vertices_[vertex].position = point;
    return true;
  });
  layers_.push_back({.first = first, .end = first});
}

std::optional<Rect> DrawList::opaqueBounds(const Material& material, size_t first, const Rect& bounds,
                                           bool isWholeWhereOpaque) const {
  Texture* texture = material.texture;
  const bool drawsEverywhere = clip_.stencilUse == StencilUse::Test && clip_.stencilDepth == 0;
  if (material.blend != Blend::Normal || !drawsEverywhere) return std::nullopt;
  if (material.shader && !material.shader->shader().isPlain()) return std::nullopt;
  const FrameVertex* quad = &vertices_[first];
  const auto upright = uprightQuad(quad);
  if (!upright || quad[0].color.a != 255) return std::nullopt;
  if (isWholeWhereOpaque && (!texture || texture->isOpaque())) {
    const Rect cover = bounds.intersection(clip_.bounds);
    if (cover.empty()) return std::nullopt;
    return cover;
  }
  const AlphaGrid* grid = texture ? texture->alphaGrid() : nullptr;
  if (!grid || texture->isRepeating()) return std::nullopt;

  const Size size = texture->size();
  const Vec2 from{upright->uvFrom.x * size.width, upright->uvFrom.y * size.height};
  const Vec2 to{upright->uvTo.x * size.width, upright->uvTo.y * size.height};
  if (from.x == to.x || from.y == to.y) return std::nullopt;
  const Rect region{std::min(from.x, to.x), std::min(from.y, to.y), std::abs(to.x - from.x), std::abs(to.y - from.y)};
  const auto opaque = grid->opaquePart(region);
  if (!opaque) return std::nullopt;
  // From the picture's pixels to the frame, by their fractions of the way across and down.
  const auto place = [](float low, float high, float start, float end, float frameStart, float frameLength) {
    const float first = frameStart + (low - start) / (end - start) * frameLength;
    const float second = frameStart + (high - start) / (end - start) * frameLength;
    return std::pair{std::min(first, second), std::max(first, second)};
  };
  const Vec3 origin = quad[0].position;
  const auto [left, right] = place(opaque->x, opaque->maxX(), from.x, to.x, origin.x, upright->across.x);
  const auto [bottom, top] = place(opaque->y, opaque->maxY(), from.y, to.y, origin.y, upright->down.y);
  const Rect cover = Rect{left, bottom, right - left, top - bottom}.intersection(clip_.bounds);
  if (cover.empty() || !bounds.intersects(cover)) return std::nullopt;
  return cover;
}

}  // namespace engine
