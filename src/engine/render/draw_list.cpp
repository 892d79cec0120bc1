/*
 * Gathers a frame's surfaces into one vertex array, one index array and a run of calls that share
 * a clip, a blend and a shader. Each surface is written into spare room past `vertexCount_`, then
 * `commit` drops, trims or splits it, and `take` makes it part of the list by raising the counts.
 * Clips nest: each push saves the present clip, which the matching `popClip` restores. `begin`
 * must come before anything is added, and a list is good until the next `begin`.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

#include "engine/render/frame_plane.h"
#include "engine/render/shader.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/surface_look.h"

namespace engine {
namespace {

constexpr std::array<uint32_t, 3> kTriangleCorners{0, 1, 2};

/// Half the frame's height over the eye's distance: the tangent of half the field of view.
constexpr float kTanHalfFieldOfView = 0.57735027f;

// Surfaces that merely touch the bounds do not overlap them. Bounds of no width could still lie
// strictly inside a surface, hence the test for empty ones.
bool overlap(const Rect& bounds, Vec2 low, Vec2 high) {
  return high.x > bounds.x && low.x < bounds.maxX() && high.y > bounds.y && low.y < bounds.maxY() && !bounds.empty();
}

/// The lowest and the highest corner of the box around a surface, as the frame's plane sees it.
template <size_t kCount>
std::pair<Vec2, Vec2> extent(const DrawList::FrameVertex* vertices) {
  Vec2 low = vertices[0].position.xy();
  Vec2 high = low;
  for (size_t index = 1; index < kCount; ++index) {
    const Vec3& point = vertices[index].position;
    low = {std::min(low.x, point.x), std::min(low.y, point.y)};
    high = {std::max(high.x, point.x), std::max(high.y, point.y)};
  }
  return {low, high};
}

template <size_t kCount>
bool isOutside(const DrawList::FrameVertex* vertices, const Rect& bounds) {
  const auto [low, high] = extent<kCount>(vertices);
  if (overlap(bounds, low, high)) return false;
  // For a corner off the frame's plane, x and y alone do not tell where it is seen, so such a
  // surface is kept.
  return std::all_of(vertices, vertices + kCount, [](const auto& vertex) { return liesInFrame(vertex.position); });
}

/// A box around a hole: the box's corners as in a quad, then the hole's, and a trapezoid on each side.
constexpr std::array<uint32_t, 24> kFrameCorners{0, 2, 4, 2, 6, 4, 1, 5, 3, 3, 5, 7,
                                                 0, 4, 1, 1, 4, 5, 2, 3, 6, 3, 7, 6};

template <size_t kCount>
constexpr const auto& cornersOf() {
  // The table's length also sets how many indices are added: 3 for a triangle, 24 for a box with a
  // hole.
  if constexpr (kCount == 8) {
    return kFrameCorners;
  } else if constexpr (kCount == 4) {
    return kQuadCorners;
  } else {
    return kTriangleCorners;
  }
}

/// Writes where a vertex lies and what it shows, member by member, as the rest is written when it is taken in. A whole
/// vertex would be put together aside and copied, which costs more than all the rest of a sprite's corner.
void place(DrawList::FrameVertex& vertex, Vec3 position, Color color, Vec2 uv) {
  vertex.position = position;
  vertex.color = color;
  vertex.uv = uv;
}

/// Makes room without touching what is there, since every element is about to be written.
template <class T>
T* spareRoom(std::vector<T>& storage, size_t used, size_t count) {
  // With 100 elements used of 100, asking for 4 grows the storage to 208. Growing may move it, so
  // pointers taken earlier must not be used afterwards.
  if (used + count > storage.size()) storage.resize(2 * (used + count));
  return storage.data() + used;
}

}  // namespace

void DrawList::begin(Size frameSize, float pixelScale) {
  frameSize_ = frameSize;
  pixelScale_ = pixelScale;
  clip_ = {.bounds = Rect::of({}, frameSize)};
  savedClips_.clear();
  hidden_.begin(frameSize, pixelScale);
  calls_.clear();
  uniformValues_.clear();
  // Only the counts go back to zero; the vertex and index storage keeps its size for the next
  // frame.
  vertexCount_ = 0;
  indexCount_ = 0;
}

void DrawList::addPicture(const SpriteFrame& frame, const Rect& box, const Transform& toWorld, Color tint,
                          const ShaderState* shader, Blend blend) {
  // An empty size would also make the stretch below divide by zero.
  if (isHidden(tint) || frame.size.empty()) return;
  // The box stands for the frame's whole size, of which `rect` may cover only a part. For a size
  // of 100 by 50, an offset of (10, 5) and a rect of 80 by 40, a box of 200 by 100 at the origin
  // puts the corner at (20, 10) and makes the picture 160 by 80.
  const Vec2 stretch{box.width / frame.size.width, box.height / frame.size.height};
  const Vec3 corner = toWorld.apply(Vec2{box.x + frame.offset.x * stretch.x, box.y + frame.offset.y * stretch.y});
  const Vec3 across = toWorld.xAxis * (frame.rect.width * stretch.x);
  const Vec3 up = toWorld.yAxis * (frame.rect.height * stretch.y);
  const Size whole = frame.texture->size();
  const float left = frame.rect.x / whole.width;
  const float right = frame.rect.maxX() / whole.width;
  const float top = frame.rect.y / whole.height;
  const float bottom = frame.rect.maxY() / whole.height;

  FrameVertex* vertices = spareVertices(4);
  // Upper left, lower left, upper right, lower right: the order that the index tables count on.
  // The upper corners take `top`, because the texture's rows count downwards while the frame's y
  // goes up.
  place(vertices[0], corner + up, tint, {left, top});
  place(vertices[1], corner, tint, {left, bottom});
  place(vertices[2], corner + across + up, tint, {right, top});
  place(vertices[3], corner + across, tint, {right, bottom});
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
  // One or two vertices left over after the last full triangle are ignored, so 7 vertices make 2
  // triangles.
  for (size_t first = 0; first + 3 <= vertices.size(); first += 3) {
    addSurface<3>(material, &vertices[first], toWorld, tint);
  }
}

template <size_t kCount>
void DrawList::addSurface(const Material& material, const Vertex* corners, const Transform& toWorld, Color tint) {
  FrameVertex* vertices = spareVertices(kCount);
  // A white tint would change nothing, so the multiplication is spared.
  const bool isTinted = tint != kWhite;
  for (size_t index = 0; index < kCount; ++index) {
    const Vertex& corner = corners[index];
    place(vertices[index], toWorld.apply(corner.position), isTinted ? corner.color * tint : corner.color, corner.uv);
  }
  commit<kCount>(material);
}

template <size_t kCount>
void DrawList::commit(const Material& material) {
  FrameVertex* vertices = vertices_.data() + vertexCount_;
  // Returning without raising `vertexCount_` is all that it takes to drop a surface: the next one
  // overwrites it.
  if (isOutside<kCount>(vertices, clip_.bounds)) return;
  if constexpr (kCount == 4) {
    using Trim = HiddenSurfaces::Trim;
    // Making room for eight may move the storage, so `vertices` is not used from here on.
    const Trim trim = HiddenSurfaces::trimClearParts(material, clip_, spareVertices(8));
    if (trim == Trim::Nothing) return;
    // The quad now has eight corners. The second pass skips this quad-only branch, so it goes no
    // deeper.
    if (trim == Trim::Frame) return commit<8>(material);
    if (const auto inside = hidden_.opaqueInside(material, clip_, &vertices_[vertexCount_])) {
      return takeAroundOpaqueInside(material, *inside);
    }
  }
  take<kCount>(material);
}

template <size_t kCount>
void DrawList::take(const Material& material) {
  // Comes first, because `addIndices` adds to the last call and the vertices need the texture's
  // slot in it.
  const uint8_t slot = prepareCall(material);
  mark(material, {&vertices_[vertexCount_], kCount}, slot, false);
  addIndices<kCount>(vertexCount_);
  vertexCount_ += kCount;
  if constexpr (kCount == 4) hidden_.hideBehind(material, clip_, vertices_.data(), vertexCount_ - kCount);
  hidden_.noteDrawn(clip_, vertices_.data(), vertexCount_ - kCount, kCount);
}

void DrawList::takeAroundOpaqueInside(const Material& material, const Rect& inside) {
  FrameVertex* quad = spareVertices(8);
  // A copy of the quad for the inside, whose look differs.
  std::copy_n(quad, 4, quad + 4);
  const size_t around = vertexCount_;
  const size_t within = vertexCount_ + 4;
  const Clip clip = clip_;
  const Rect& seen = clip.bounds;
  // The inside and four strips: below and above over the full width, then left and right at the
  // inside's height. For bounds of 100 by 100 and an inside of 50 by 40 at (20, 30), the strips
  // are 100 by 30 twice, 20 by 40 and 30 by 40, which with the inside cover the bounds once.
  const Rect parts[] = {
      inside,
      {seen.x, seen.y, seen.width, inside.y - seen.y},
      {seen.x, inside.maxY(), seen.width, seen.maxY() - inside.maxY()},
      {seen.x, inside.y, inside.x - seen.x, inside.height},
      {inside.maxX(), inside.y, seen.maxX() - inside.maxX(), inside.height},
  };
  for (const Rect& part : parts) {
    if (part.empty()) continue;
    // The quad itself is not cut: each part draws all of it under a clip narrowed to that part.
    clip_.bounds = part;
    startCall(Blend::Normal, nullptr);
    Call& call = calls_.back();
    // Slot 0, as `mark` is told below.
    call.textures[0] = material.texture->shared_from_this();
    call.textureCount = 1;
    // The loop goes by reference, so the address tells the inside, the first part, from the
    // strips.
    addIndices<4>(&part == parts ? within : around);
  }
  // Restored before the calls below, which are to see the whole clip and not the last strip.
  clip_ = clip;
  mark(material, {quad, 4}, 0, false);
  mark(material, {quad + 4, 4}, 0, true);
  vertexCount_ += 8;
  // Both copies are cut alike by what hides them.
  hidden_.hideBehind(material, clip_, vertices_.data(), around);
  hidden_.cutAlike(around, within);
  hidden_.noteDrawn(clip_, vertices_.data(), around, 8);
}

void DrawList::mark(const Material& material, std::span<FrameVertex> vertices, uint8_t slot,
                    bool samplesOpaquePixels) const {
  // `prepareCall` leaves a plain shader out of the call, so its tint would be lost if it did not
  // go into the vertex colours.
  const Color tint = material.shader ? material.shader->shader().plainTint().value_or(kWhite) : kWhite;
  for (FrameVertex& vertex : vertices) {
    if (tint != kWhite) vertex.color = vertex.color * tint;
    vertex.textureSlot = slot;
    // Kept on the vertex because the call's blend says Normal for additive surfaces too.
    vertex.additive = material.blend == Blend::Additive;
  }
  // Comes last, so that the vertices handed over already have their final colours and flags.
  const uint8_t look = lookOf(material, vertices, pixelScale_, samplesOpaquePixels);
  for (FrameVertex& vertex : vertices) vertex.look = look;
}

template <size_t kCount>
void DrawList::addIndices(size_t first) {
  constexpr auto& corners = cornersOf<kCount>();
  uint32_t* indices = spareRoom(indices_, indexCount_, corners.size());
  // The tables count from the surface's first vertex: a triangle that starts at vertex 8 gets 8, 9
  // and 10.
  for (const uint32_t corner : corners) *indices++ = static_cast<uint32_t>(first) + corner;
  indexCount_ += corners.size();
  calls_.back().indexCount += corners.size();
}

uint8_t DrawList::prepareCall(const Material& material) {
  // Lets additive and normal surfaces share a call, in the order in which they were added.
  const Blend blend = material.blend == Blend::Additive ? Blend::Normal : material.blend;
  const ShaderState* shader = material.shader && !material.shader->shader().isPlain() ? material.shader : nullptr;
  // Untextured surfaces use the white texture, so they need no call of another kind.
  Texture& texture = material.texture ? *material.texture : Texture::white();
  if (!continuesLastCall(blend, shader)) startCall(blend, shader);

  for (uint32_t slot = 0; slot < calls_.back().textureCount; ++slot) {
    if (calls_.back().textures[slot].get() == &texture) return static_cast<uint8_t>(slot);
  }
  // When the slots are full, a call with the same state follows and the texture takes its slot 0.
  if (calls_.back().textureCount == kTexturesPerCall) startCall(blend, shader);
  Call& call = calls_.back();
  // The call shares ownership, so the texture lives at least until the list is begun again.
  call.textures[call.textureCount] = texture.shared_from_this();
  return static_cast<uint8_t>(call.textureCount++);
}

bool DrawList::continuesLastCall(Blend blend, const ShaderState* shader) const {
  if (calls_.empty()) return false;
  const Call& call = calls_.back();
  if (call.blend != blend || call.clip != clip_) return false;
  if (!shader) return !call.shader;
  // Compares the values and not the state objects, so two states with the same shader and equal
  // values still share a call.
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
  // Only then does the box stay a rectangle along the frame's axes, which narrower bounds can
  // express. A quarter turn fails this test too and goes through the stencil.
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
  // The flag tells `popClip` that there is a shape to take out of the stencil again.
  savedClips_.push_back({clip_, true});
  clip_.stencilUse = StencilUse::Raise;
}

void DrawList::endClipShape() {
  clip_.stencilUse = StencilUse::Test;
  // Counts the shapes nested so far: content within a second shape inside a first is tested at
  // depth 2.
  ++clip_.stencilDepth;
}

void DrawList::popClip() {
  assert(!savedClips_.empty());
  // A copy, since the element is gone after the next line.
  const SavedClip saved = savedClips_.back();
  savedClips_.pop_back();
  if (saved.hasShape) {
    clip_.stencilUse = StencilUse::Lower;
    // Added while `clip_` still has the inner depth, over the whole bounds, so that the shape's
    // mark is lowered wherever it was raised.
    addRect(clip_.bounds, {}, kWhite);
  }
  clip_ = saved.clip;
}

bool DrawList::isVisible(const Rect& box, const Transform& toWorld) const {
  const Rect bounds = toWorld.bounds(box);
  // A box off the frame's plane counts as visible, since its flat bounds do not settle where it is
  // seen.
  return overlap(clip_.bounds, bounds.origin(), {bounds.maxX(), bounds.maxY()}) || !liesInFrame(toWorld);
}

float DrawList::eyeDistance() const {
  // For a frame 720 high this is 360 / 0.577, about 623.5.
  return frameSize_.height / 2 / kTanHalfFieldOfView;
}

DrawList::FrameVertex* DrawList::spareVertices(size_t count) {
  // Reserves nothing: until `vertexCount_` is raised, another call answers the same place.
  return spareRoom(vertices_, vertexCount_, count);
}

std::span<const float> DrawList::uniformValues(const Call& call) const {
  // A view into the shared storage, valid until more values are added or the list is begun again.
  return std::span{uniformValues_}.subspan(call.firstUniform, call.uniformCount);
}

}  // namespace engine
