#include "engine/render/hidden_surfaces.h"

#include <algorithm>
#include <cmath>

#include "engine/render/alpha_grid.h"
#include "engine/render/frame_plane.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/render/upright_quad.h"

namespace engine {
namespace {

/// How much of what the clip leaves of a quad its opaque inside must fill for the quad to be drawn in parts.
constexpr float kLeastInsideShare = 0.8f;

bool isPlain(const Material& material) {
  return !material.shader || material.shader->shader().isPlain();
}

}  // namespace

void HiddenSurfaces::begin(Size frameSize, float pixelScale) {
  frameSize_ = frameSize;
  pixelScale_ = pixelScale;
  backdrops_.clear();
  layers_.assign(1, {});
}

HiddenSurfaces::Trim HiddenSurfaces::trimClearParts(const Material& material, const ClipState& clip,
                                                    FrameVertex* quad) {
  Texture* texture = material.texture;
  const AlphaGrid* grid = texture ? texture->alphaGrid() : nullptr;
  // A shader may paint where the picture is clear, and a clip shape counts what it covers whatever its colour.
  if (!grid || !grid->hasClearCells() || texture->isRepeating() || clip.stencilUse != StencilUse::Test) {
    return Trim::Whole;
  }
  if (!isPlain(material)) return Trim::Whole;

  const auto picture = PictureOnQuad::of(quad, texture->size());
  if (!picture || !picture->isInPicture()) return Trim::Whole;
  const Rect region = picture->region();
  const auto part = grid->visiblePart(region);
  if (!part) return Trim::Nothing;
  if (part->box == region && !part->hole) return Trim::Whole;

  if (part->box != region) picture->place(quad, part->box);
  if (!part->hole) return Trim::Box;
  picture->place(quad + 4, *part->hole);
  return Trim::Frame;
}

std::optional<Rect> HiddenSurfaces::opaqueInside(const Material& material, const ClipState& clip,
                                                 const FrameVertex* quad) const {
  const Texture* texture = material.texture;
  // What is opaque all over is drawn without blending as it is.
  if (!texture || !isLarge(quad, frameSize_) || texture->isOpaque()) return std::nullopt;
  const auto bounds = frameBounds(quad);
  if (!bounds) return std::nullopt;
  const auto cover = opaqueBounds(material, clip, quad, *bounds, false);
  if (!cover) return std::nullopt;

  // The clip's edges must lie on whole pixels as well, so that the parts share every edge however it is rounded.
  const auto isWhole = [this](float place) {
    const float pixels = place * pixelScale_;
    return std::abs(pixels - std::round(pixels)) < 1.f / 64;
  };
  const Rect& seen = clip.bounds;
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

void HiddenSurfaces::hideBehind(const Material& material, const ClipState& clip, FrameVertex* vertices, size_t first) {
  const FrameVertex* quad = &vertices[first];
  if (!isLarge(quad, frameSize_)) return;
  const auto bounds = frameBounds(quad);
  if (!bounds) return;

  if (const auto cover = opaqueBounds(material, clip, quad, *bounds, true)) hideLayersBehind(vertices, *cover, first);
  if (const auto cover = opaqueBounds(material, clip, quad, *bounds, false)) {
    std::erase_if(backdrops_, [&](Backdrop& backdrop) {
      const Rect kept = uncovered(backdrop.bounds, backdrop.clip, *cover);
      if (kept == backdrop.bounds) return false;
      cutTo(&vertices[backdrop.first], kept);
      backdrop.bounds = kept;
      return kept.empty();
    });
  }

  // A clip shape draws into the stencil, and another shader may not follow its coordinates. A cut keeps the pixels as
  // they were only where the picture's corners add up exactly: elsewhere, as for most regions of a sheet, the
  // rasteriser would sample the kept part a rounding error away and change the last bit of some pixels. Such a quad is
  // still left out with its layer when it is hidden whole.
  const bool isAffine = quad[3].uv == quad[1].uv + quad[2].uv - quad[0].uv;
  if (clip.stencilUse == StencilUse::Test && isPlain(material) && isAffine && UprightQuad::of(quad)) {
    backdrops_.push_back({first, *bounds, clip.bounds});
  }
}

void HiddenSurfaces::cutAlike(size_t original, size_t copy) {
  if (backdrops_.empty() || backdrops_.back().first != original) return;
  Backdrop twin = backdrops_.back();
  twin.first = copy;
  backdrops_.push_back(twin);
}

void HiddenSurfaces::noteDrawn(const ClipState& clip, const FrameVertex* vertices, size_t first, size_t count) {
  Layer& layer = layers_.back();
  layer.end = first + count;
  if (!layer.isBounded) return;
  const FrameVertex* surface = &vertices[first];
  if (clip.stencilUse != StencilUse::Test ||
      !std::all_of(surface, surface + count, [](const auto& vertex) { return liesInFrame(vertex.position); })) {
    layer.isBounded = false;
    return;
  }
  // What a clip leaves of it counts only as the frame cuts it, which spares the walk of every surface some work.
  for (size_t index = 0; index < count; ++index) {
    const Vec3& point = surface[index].position;
    layer.low = {std::min(layer.low.x, point.x), std::min(layer.low.y, point.y)};
    layer.high = {std::max(layer.high.x, point.x), std::max(layer.high.y, point.y)};
  }
}

void HiddenSurfaces::hideLayersBehind(FrameVertex* vertices, const Rect& cover, size_t first) {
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
    const Vec3 point = vertices[layer.first].position;
    for (size_t vertex = layer.first; vertex < layer.end; ++vertex) vertices[vertex].position = point;
    return true;
  });
  layers_.push_back({.first = first, .end = first});
}

std::optional<Rect> HiddenSurfaces::opaqueBounds(const Material& material, const ClipState& clip,
                                                 const FrameVertex* quad, const Rect& bounds, bool isWholeWhereOpaque) {
  Texture* texture = material.texture;
  const bool drawsEverywhere = clip.stencilUse == StencilUse::Test && clip.stencilDepth == 0;
  if (material.blend != Blend::Normal || !drawsEverywhere || !isPlain(material)) return std::nullopt;
  const auto upright = UprightQuad::of(quad);
  if (!upright || quad[0].color.a != 255) return std::nullopt;
  if (isWholeWhereOpaque && (!texture || texture->isOpaque())) {
    const Rect cover = bounds.intersection(clip.bounds);
    if (cover.empty()) return std::nullopt;
    return cover;
  }
  const AlphaGrid* grid = texture ? texture->alphaGrid() : nullptr;
  if (!grid || texture->isRepeating()) return std::nullopt;

  const auto picture = PictureOnQuad::of(quad, texture->size());
  if (!picture) return std::nullopt;
  const auto opaque = grid->opaquePart(picture->region());
  if (!opaque) return std::nullopt;
  const Rect cover = picture->onFrame(*opaque).intersection(clip.bounds);
  if (cover.empty() || !bounds.intersects(cover)) return std::nullopt;
  return cover;
}

}  // namespace engine
