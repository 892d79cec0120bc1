#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/frame_vertex.h"
#include "engine/render/hidden_surfaces.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/geometry.h"

namespace engine {

class Shader;
struct SpriteFrame;

/// What one frame draws, in order, already merged into draw calls. Filling it needs no graphics context.
///
/// Neighbouring surfaces share a draw call unless their shader, uniform values, blend mode or clip differ, or they
/// need more than `kTexturesPerCall` textures between them. Surfaces that lie outside the clip are dropped, and so are
/// the clear margins of pictures that have been drawn before, and the parts of large upright surfaces that a large
/// upright picture drawn later covers with opaque pixels. Whatever was drawn between two covers, however small, is
/// left out when the covers drawn after it hide it whole. A list keeps its memory from frame to frame, and keeps alive
/// what it draws with.
class DrawList {
 public:
  static constexpr size_t kTexturesPerCall = 8;

  using FrameVertex = engine::FrameVertex;

  /// What a renderer may spare in filling a surface, the same for all its corners.
  enum Look : uint8_t {
    kExactPixels =
        1,        ///< Each of the picture's pixels lies on one of the frame's, so the nearest is what filtering gives.
    kOpaque = 2,  ///< Opaque all over, so it needs no blending.
  };

  using StencilUse = engine::StencilUse;
  using Clip = ClipState;

  struct Call {
    Clip clip;
    Blend blend = Blend::Normal;
    std::shared_ptr<Shader> shader;
    uint32_t firstUniform = 0;
    uint32_t uniformCount = 0;
    std::array<TexturePtr, kTexturesPerCall> textures;
    uint32_t textureCount = 0;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
  };

  /// Empties the list for a frame of the given size, each unit of which will cover `pixelScale` pixels.
  void begin(Size frameSize, float pixelScale = 1);

  /// Adds a picture stretched over `box`. A box with a negative width or height mirrors it.
  void addPicture(const SpriteFrame& frame, const Rect& box, const Transform& toWorld, Color tint,
                  const ShaderState* shader = nullptr, Blend blend = Blend::Normal);
  /// Adds a rectangle of plain colour.
  void addRect(const Rect& box, const Transform& toWorld, Color color, Blend blend = Blend::Normal);
  /// Adds quads, whose colours are multiplied by `tint`.
  void addQuads(const Material& material, std::span<const Quad> quads, const Transform& toWorld, Color tint = kWhite);
  /// Adds one triangle for every three vertices.
  void addTriangles(const Material& material, std::span<const Vertex> vertices, const Transform& toWorld,
                    Color tint = kWhite);

  /// Limits what follows to a rectangle, until `popClip`. Clips nest.
  void pushClip(const Rect& box, const Transform& toWorld);
  /// Limits what follows to a shape, until `popClip`: the shape is all that is added between these two calls.
  void beginClipShape();
  void endClipShape();
  void popClip();

  /// The part of the frame that the clips leave open.
  [[nodiscard]] const Rect& visibleBounds() const { return clip_.bounds; }
  /// False when no part of the box can show, so that a node may skip its work.
  [[nodiscard]] bool isVisible(const Rect& box, const Transform& toWorld) const;

  [[nodiscard]] Size frameSize() const { return frameSize_; }
  [[nodiscard]] float pixelScale() const { return pixelScale_; }
  /// How far in front of the frame's centre the eye is. What has z = 0 is not changed by perspective.
  [[nodiscard]] float eyeDistance() const;

  [[nodiscard]] size_t drawCallCount() const { return calls_.size(); }
  [[nodiscard]] size_t triangleCount() const { return indexCount_ / 3; }
  /// How many times over the calls fill the frame: the area of their triangles inside their clips, as the renderer
  /// projects them, over the area of the frame. A layer that the covers drawn after it hide whole counts nothing;
  /// what covers only part of what lies beneath is not considered, and the rest counts in full.
  [[nodiscard]] double coverage() const;
  /// The same for the surfaces of the first `indexEnd` indices.
  [[nodiscard]] double coverage(size_t indexEnd) const;
  [[nodiscard]] std::span<const Call> calls() const { return calls_; }
  [[nodiscard]] std::span<const FrameVertex> vertices() const { return {vertices_.data(), vertexCount_}; }
  [[nodiscard]] std::span<const uint32_t> indices() const { return {indices_.data(), indexCount_}; }
  [[nodiscard]] std::span<const float> uniformValues(const Call& call) const;

 private:
  struct SavedClip {
    Clip clip;
    bool hasShape = false;
  };

  /// Room for `count` vertices after the last one in the list, to be written.
  FrameVertex* spareVertices(size_t count);
  /// Makes the last call fit the material, starting a new one if need be, and gives the slot of its texture.
  uint8_t prepareCall(const Material& material);
  [[nodiscard]] bool continuesLastCall(Blend blend, const ShaderState* shader) const;
  void startCall(Blend blend, const ShaderState* shader);
  /// Adds a triangle or a quad.
  template <size_t kCount>
  void addSurface(const Material& material, const Vertex* corners, const Transform& toWorld, Color tint);
  /// Takes the vertices that were written after the last one into the list, unless they are out of sight, leaving out
  /// what need not be drawn as `hidden_` finds it.
  template <size_t kCount>
  void commit(const Material& material);
  /// Takes the vertices that were written after the last one into the list as they are.
  template <size_t kCount>
  void take(const Material& material);
  /// Gives vertices their texture's slot and their look, and the tint of a plain shader.
  void mark(const Material& material, std::span<FrameVertex> vertices, uint8_t slot, bool samplesOpaquePixels) const;
  /// Draws the surface of `kCount` corners from `first` in the last call.
  template <size_t kCount>
  void addIndices(size_t first);
  /// Takes the quad at the end of the list in calls of their own: the inside, which the renderer may draw without
  /// blending, and the four sides around it. Each call draws the whole quad within its part of the clip, so that every
  /// pixel is filled once and as it would be in one call.
  void takeAroundOpaqueInside(const Material& material, const Rect& inside);
  /// The shape of a clip counts whatever its colour.
  [[nodiscard]] bool isHidden(Color tint) const { return tint.a == 0 && clip_.stencilUse == StencilUse::Test; }

  Size frameSize_;
  float pixelScale_ = 1;
  Clip clip_;
  std::vector<SavedClip> savedClips_;
  HiddenSurfaces hidden_;
  std::vector<Call> calls_;
  std::vector<float> uniformValues_;
  std::vector<FrameVertex> vertices_;
  std::vector<uint32_t> indices_;
  size_t vertexCount_ = 0;
  size_t indexCount_ = 0;
};

}  // namespace engine
