#include "engine/render/draw_list.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/render/alpha_grid.h"
#include "engine/render/shader.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/surface_look.h"

namespace engine {
namespace {

constexpr std::array<uint32_t, 3> kTriangleCorners{0, 1, 2};

/// Half the frame's height over the eye's distance: the tangent of half the field of view.
constexpr float kTanHalfFieldOfView = 0.57735027f;

/// Whether perspective leaves a point where it is, give or take the rounding errors of a turn.
bool liesInFrame(Vec3 point) {
  return std::abs(point.z) < 0.01f;
}

bool liesInFrame(const Transform& toWorld) {
  return liesInFrame(toWorld.origin) && liesInFrame(toWorld.xAxis) && liesInFrame(toWorld.yAxis);
}

bool overlap(const Rect& bounds, Vec2 low, Vec2 high) {
  return high.x > bounds.x && low.x < bounds.maxX() && high.y > bounds.y && low.y < bounds.maxY() && !bounds.empty();
}

template <size_t kCount>
bool isOutside(const DrawList::FrameVertex* vertices, const Rect& bounds) {
  Vec2 low = vertices[0].position.xy();
  Vec2 high = low;
  for (size_t index = 1; index < kCount; ++index) {
    const Vec3& point = vertices[index].position;
    low = {std::min(low.x, point.x), std::min(low.y, point.y)};
    high = {std::max(high.x, point.x), std::max(high.y, point.y)};
  }
  if (overlap(bounds, low, high)) return false;
  return std::all_of(vertices, vertices + kCount, [](const auto& vertex) { return liesInFrame(vertex.position); });
}

/// A box around a hole: the box's corners as in a quad, then the hole's, and a trapezoid on each side.
constexpr std::array<uint32_t, 24> kFrameCorners{0, 2, 4, 2, 6, 4, 1, 5, 3, 3, 5, 7,
                                                 0, 4, 1, 1, 4, 5, 2, 3, 6, 3, 7, 6};

template <size_t kCount>
constexpr const auto& cornersOf() {
  if constexpr (kCount == 8) {
    return kFrameCorners;
  } else if constexpr (kCount == 4) {
    return kQuadCorners;
  } else {
    return kTriangleCorners;
  }
}

/// Makes room without touching what is there, since every element is about to be written.
template <class T>
T* spareRoom(std::vector<T>& storage, size_t used, size_t count) {
  if (used + count > storage.size()) storage.resize(2 * (used + count));
  return storage.data() + used;
}

/// Where the renderer puts a point on the frame: perspective draws it towards the centre the further back it lies.
Vec2 projected(Vec3 point, Vec2 center, float eyeDistance) {
  const float depth = 1 - point.z / eyeDistance;
  return center + (point.xy() - center) / depth;
}

/// Cuts a convex polygon to one side of a line, where `inside` is at least 0. The polygon grows by at most a corner.
template <class Inside>
size_t cutPolygon(std::span<const Vec2> polygon, Vec2* out, Inside inside) {
  size_t count = 0;
  for (size_t index = 0; index < polygon.size(); ++index) {
    const Vec2 from = polygon[index];
    const Vec2 to = polygon[(index + 1) % polygon.size()];
    const float fromSide = inside(from);
    const float toSide = inside(to);
    if (fromSide >= 0) out[count++] = from;
    if ((fromSide < 0) != (toSide < 0)) out[count++] = from + (to - from) * (fromSide / (fromSide - toSide));
  }
  return count;
}

/// The area of the part of a triangle that lies in a rectangle.
double areaInside(const std::array<Vec2, 3>& triangle, const Rect& bounds) {
  // A triangle cut by four sides has at most seven corners.
  std::array<Vec2, 8> first{triangle[0], triangle[1], triangle[2]};
  std::array<Vec2, 8> second{};
  size_t count = 3;
  count = cutPolygon({first.data(), count}, second.data(), [&](Vec2 point) { return point.x - bounds.x; });
  count = cutPolygon({second.data(), count}, first.data(), [&](Vec2 point) { return bounds.maxX() - point.x; });
  count = cutPolygon({first.data(), count}, second.data(), [&](Vec2 point) { return point.y - bounds.y; });
  count = cutPolygon({second.data(), count}, first.data(), [&](Vec2 point) { return bounds.maxY() - point.y; });
  double twiceArea = 0;
  for (size_t index = 0; index < count; ++index) twiceArea += first[index].cross(first[(index + 1) % count]);
  return std::abs(twiceArea) / 2;
}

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

void DrawList::begin(Size frameSize, float pixelScale) {
  frameSize_ = frameSize;
  pixelScale_ = pixelScale;
  clip_ = {.bounds = Rect::of({}, frameSize)};
  savedClips_.clear();
  backdrops_.clear();
  calls_.clear();
  uniformValues_.clear();
  vertexCount_ = 0;
  indexCount_ = 0;
}

void DrawList::addPicture(const SpriteFrame& frame, const Rect& box, const Transform& toWorld, Color tint,
                          const ShaderState* shader, Blend blend) {
  if (isHidden(tint) || frame.size.empty()) return;
  const Vec2 stretch{box.width / frame.size.width, box.height / frame.size.height};
  const Vec3 corner = toWorld.apply(Vec2{box.x + frame.offset.x * stretch.x, box.y + frame.offset.y * stretch.y});
  const Vec3 across = toWorld.xAxis * (frame.rect.width * stretch.x);
  const Vec3 up = toWorld.yAxis * (frame.rect.height * stretch.y);
  const Size whole = frame.texture->size();
  const float left = frame.rect.x / whole.width;
  const float right = frame.rect.maxX() / whole.width;
  const float top = frame.rect.y / whole.height;
  const float bottom = frame.rect.maxY() / whole.height;

  FrameVertex* vertices = spareRoom(vertices_, vertexCount_, 4);
  vertices[0] = {corner + up, tint, {left, top}};
  vertices[1] = {corner, tint, {left, bottom}};
  vertices[2] = {corner + across + up, tint, {right, top}};
  vertices[3] = {corner + across, tint, {right, bottom}};
  commit<4>({frame.texture.get(), shader, blend});
}

void DrawList::addRect(const Rect& box, const Transform& toWorld, Color color, Blend blend) {
  const Quad quad = makeQuad(box, {});
  addQuads({.blend = blend}, {&quad, 1}, toWorld, color);
}

void DrawList::addQuads(const Material& material, std::span<const Quad> quads, const Transform& toWorld, Color tint) {
  if (isHidden(tint)) return;
  for (const Quad& quad : quads) addSurface<4>(material, quad.data(), toWorld, tint);
}

void DrawList::addTriangles(const Material& material, std::span<const Vertex> vertices, const Transform& toWorld,
                            Color tint) {
  if (isHidden(tint)) return;
  for (size_t first = 0; first + 3 <= vertices.size(); first += 3) {
    addSurface<3>(material, &vertices[first], toWorld, tint);
  }
}

template <size_t kCount>
void DrawList::addSurface(const Material& material, const Vertex* corners, const Transform& toWorld, Color tint) {
  FrameVertex* vertices = spareRoom(vertices_, vertexCount_, kCount);
  const bool isTinted = tint != kWhite;
  for (size_t index = 0; index < kCount; ++index) {
    const Vertex& corner = corners[index];
    vertices[index] = {toWorld.apply(corner.position), isTinted ? corner.color * tint : corner.color, corner.uv};
  }
  commit<kCount>(material);
}

template <size_t kCount>
void DrawList::commit(const Material& material) {
  FrameVertex* vertices = vertices_.data() + vertexCount_;
  if (isOutside<kCount>(vertices, clip_.bounds)) return;
  if constexpr (kCount == 4) {
    const Trim trim = trimClearParts(material);
    if (trim == Trim::Nothing) return;
    if (trim == Trim::Frame) return commit<8>(material);
    vertices = vertices_.data() + vertexCount_;
  }

  const uint8_t slot = prepareCall(material);
  const Color tint = material.shader ? material.shader->shader().plainTint().value_or(kWhite) : kWhite;
  for (size_t index = 0; index < kCount; ++index) {
    if (tint != kWhite) vertices[index].color = vertices[index].color * tint;
    vertices[index].textureSlot = slot;
    vertices[index].additive = material.blend == Blend::Additive;
  }
  const uint8_t look = lookOf(material, {vertices, kCount}, pixelScale_);
  for (size_t index = 0; index < kCount; ++index) vertices[index].look = look;
  constexpr auto& corners = cornersOf<kCount>();
  uint32_t* indices = spareRoom(indices_, indexCount_, corners.size());
  for (const uint32_t corner : corners) *indices++ = static_cast<uint32_t>(vertexCount_) + corner;
  vertexCount_ += kCount;
  indexCount_ += corners.size();
  calls_.back().indexCount += corners.size();
  if constexpr (kCount == 4) hideWhatIsBehind(material, vertexCount_ - kCount);
}

DrawList::Trim DrawList::trimClearParts(const Material& material) {
  Texture* texture = material.texture;
  const AlphaGrid* grid = texture ? texture->alphaGrid() : nullptr;
  // A shader may paint where the picture is clear, and a clip shape counts what it covers whatever its colour.
  if (!grid || texture->isRepeating() || clip_.stencilUse != StencilUse::Test) return Trim::Whole;
  if (material.shader && !material.shader->shader().isPlain()) return Trim::Whole;

  FrameVertex* quad = spareRoom(vertices_, vertexCount_, 8);
  const FrameVertex topLeft = quad[0];
  const auto upright = uprightQuad(quad);
  if (!upright) return Trim::Whole;
  const auto [uvFrom, uvTo, across, down] = *upright;
  const bool isInPicture = std::min({uvFrom.x, uvFrom.y, uvTo.x, uvTo.y}) >= 0 &&
                           std::max({uvFrom.x, uvFrom.y, uvTo.x, uvTo.y}) <= 1 && uvFrom.x != uvTo.x &&
                           uvFrom.y != uvTo.y;
  if (!isInPicture) return Trim::Whole;

  const Size size = texture->size();
  const Vec2 from{uvFrom.x * size.width, uvFrom.y * size.height};
  const Vec2 to{uvTo.x * size.width, uvTo.y * size.height};
  const Rect region{std::min(from.x, to.x), std::min(from.y, to.y), std::abs(to.x - from.x), std::abs(to.y - from.y)};
  const auto part = grid->visiblePart(region);
  if (!part) return Trim::Nothing;
  if (part->box == region && !part->hole) return Trim::Whole;

  // Writes the corners of a part of the picture, found by its fractions of the way from the first corner.
  const auto place = [&](FrameVertex* corners, const Rect& pixels) {
    const auto fractions = [](float low, float high, float start, float end) {
      const float first = (low - start) / (end - start);
      const float second = (high - start) / (end - start);
      return std::pair{std::min(first, second), std::max(first, second)};
    };
    const auto [left, right] = fractions(pixels.x, pixels.maxX(), from.x, to.x);
    const auto [top, bottom] = fractions(pixels.y, pixels.maxY(), from.y, to.y);
    const auto corner = [&](float x, float y) {
      return FrameVertex{topLeft.position + across * x + down * y, topLeft.color,
                         uvFrom + Vec2{(uvTo.x - uvFrom.x) * x, (uvTo.y - uvFrom.y) * y}};
    };
    corners[0] = corner(left, top);
    corners[1] = corner(left, bottom);
    corners[2] = corner(right, top);
    corners[3] = corner(right, bottom);
  };
  if (part->box != region) place(quad, part->box);
  if (!part->hole) return Trim::Box;
  place(quad + 4, *part->hole);
  return Trim::Frame;
}

void DrawList::hideWhatIsBehind(const Material& material, size_t first) {
  // Looking is only worth it for surfaces of some size, of which a frame has few.
  constexpr float kLeastShareOfFrame = 1.f / 16;
  const auto bounds = frameBounds(&vertices_[first]);
  if (!bounds || bounds->width * bounds->height < kLeastShareOfFrame * frameSize_.width * frameSize_.height) return;

  if (const auto cover = opaqueBounds(material, first, *bounds)) {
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

  // A clip shape draws into the stencil, and another shader may not follow its coordinates.
  const bool isPlain = !material.shader || material.shader->shader().isPlain();
  const FrameVertex* quad = &vertices_[first];
  const bool isAffine = quad[3].uv == quad[1].uv + quad[2].uv - quad[0].uv;
  if (clip_.stencilUse == StencilUse::Test && isPlain && isAffine && uprightQuad(quad)) {
    backdrops_.push_back({first, *bounds, clip_.bounds});
  }
}

std::optional<Rect> DrawList::opaqueBounds(const Material& material, size_t first, const Rect& bounds) const {
  Texture* texture = material.texture;
  const AlphaGrid* grid = texture ? texture->alphaGrid() : nullptr;
  const bool drawsEverywhere = clip_.stencilUse == StencilUse::Test && clip_.stencilDepth == 0;
  if (!grid || texture->isRepeating() || material.blend != Blend::Normal || !drawsEverywhere) return std::nullopt;
  if (material.shader && !material.shader->shader().isPlain()) return std::nullopt;
  const FrameVertex* quad = &vertices_[first];
  const auto upright = uprightQuad(quad);
  if (!upright || quad[0].color.a != 255) return std::nullopt;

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

uint8_t DrawList::prepareCall(const Material& material) {
  const Blend blend = material.blend == Blend::Additive ? Blend::Normal : material.blend;
  const ShaderState* shader = material.shader && !material.shader->shader().isPlain() ? material.shader : nullptr;
  Texture& texture = material.texture ? *material.texture : Texture::white();
  if (!continuesLastCall(blend, shader)) startCall(blend, shader);

  for (uint32_t slot = 0; slot < calls_.back().textureCount; ++slot) {
    if (calls_.back().textures[slot].get() == &texture) return static_cast<uint8_t>(slot);
  }
  if (calls_.back().textureCount == kTexturesPerCall) startCall(blend, shader);
  Call& call = calls_.back();
  call.textures[call.textureCount] = texture.shared_from_this();
  return static_cast<uint8_t>(call.textureCount++);
}

bool DrawList::continuesLastCall(Blend blend, const ShaderState* shader) const {
  if (calls_.empty()) return false;
  const Call& call = calls_.back();
  if (call.blend != blend || call.clip != clip_) return false;
  if (!shader) return !call.shader;
  return call.shader.get() == &shader->shader() && std::ranges::equal(uniformValues(call), shader->values());
}

void DrawList::startCall(Blend blend, const ShaderState* shader) {
  Call& call = calls_.emplace_back();
  call.clip = clip_;
  call.blend = blend;
  call.firstIndex = static_cast<uint32_t>(indexCount_);
  if (!shader) return;

  // A shared state may have other values by the time that the list is drawn.
  const auto values = shader->values();
  call.shader = shader->shader().shared_from_this();
  call.firstUniform = static_cast<uint32_t>(uniformValues_.size());
  call.uniformCount = static_cast<uint32_t>(values.size());
  uniformValues_.insert(uniformValues_.end(), values.begin(), values.end());
}

void DrawList::pushClip(const Rect& box, const Transform& toWorld) {
  const bool isUpright = toWorld.xAxis.y == 0 && toWorld.yAxis.x == 0 && liesInFrame(toWorld);
  if (isUpright) {
    savedClips_.push_back({clip_});
    clip_.bounds = clip_.bounds.intersection(toWorld.bounds(box));
  } else {
    beginClipShape();
    addRect(box, toWorld, kWhite);
    endClipShape();
  }
}

void DrawList::beginClipShape() {
  savedClips_.push_back({clip_, true});
  clip_.stencilUse = StencilUse::Raise;
}

void DrawList::endClipShape() {
  clip_.stencilUse = StencilUse::Test;
  ++clip_.stencilDepth;
}

void DrawList::popClip() {
  assert(!savedClips_.empty());
  const SavedClip saved = savedClips_.back();
  savedClips_.pop_back();
  if (saved.hasShape) {
    clip_.stencilUse = StencilUse::Lower;
    addRect(clip_.bounds, {}, kWhite);
  }
  clip_ = saved.clip;
}

bool DrawList::isVisible(const Rect& box, const Transform& toWorld) const {
  const Rect bounds = toWorld.bounds(box);
  return overlap(clip_.bounds, bounds.origin(), {bounds.maxX(), bounds.maxY()}) || !liesInFrame(toWorld);
}

float DrawList::eyeDistance() const {
  return frameSize_.height / 2 / kTanHalfFieldOfView;
}

double DrawList::coverage() const {
  const Rect frame = Rect::of({}, frameSize_);
  if (frame.empty()) return 0;
  const Vec2 center = frameSize_.center();
  double area = 0;
  for (const Call& call : calls_) {
    const Rect bounds = call.clip.bounds.intersection(frame);
    for (uint32_t index = call.firstIndex; index + 3 <= call.firstIndex + call.indexCount; index += 3) {
      std::array<Vec2, 3> triangle;
      for (size_t corner = 0; corner < 3; ++corner) {
        triangle[corner] = projected(vertices_[indices_[index + corner]].position, center, eyeDistance());
      }
      area += areaInside(triangle, bounds);
    }
  }
  return area / (static_cast<double>(frame.width) * frame.height);
}

std::span<const float> DrawList::uniformValues(const Call& call) const {
  return std::span{uniformValues_}.subspan(call.firstUniform, call.uniformCount);
}

}  // namespace engine
