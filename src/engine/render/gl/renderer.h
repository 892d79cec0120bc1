#pragma once

#include <array>
#include <map>
#include <memory>
#include <unordered_map>

#include "engine/render/draw_list.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/sampling.h"

namespace engine {

/// The place of a frame in a framebuffer, in pixels from the lower left corner.
struct Viewport {
  int x = 0;
  int y = 0;
  PixelSize size;
};

/// Draws lists with OpenGL ES 3. It owns every GL object and must live and work under one current context.
class Renderer {
 public:
  explicit Renderer(Sampling sampling = Sampling::SuitDriver);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  /// Clears a framebuffer, which needs a stencil, to black and draws the list into a part of it.
  void render(const DrawList& list, unsigned framebuffer, const Viewport& viewport);

 private:
  struct Target {
    Viewport viewport;
    bool upsideDown = false;  ///< Textures have their top row first.
  };

  struct UploadedTexture {
    std::weak_ptr<Texture> owner;
    unsigned name = 0;
    uint64_t revision = 0;
    bool repeating = false;
  };

  struct CompiledShader {
    std::weak_ptr<Shader> owner;
    bool failed = false;
    std::map<unsigned, Program> bySamplerCount;
  };

  void releaseOrphans();
  void uploadTextures(const DrawList& list);
  void upload(Texture& texture);
  void paint(const DrawList& drawing, unsigned texture, PixelSize size);
  void drawCalls(const DrawList& list, const Target& target);
  void drawAllAtOnce(const DrawList::Call& call) const;
  /// What the runs of surfaces drawn one by one have set, so that a run sets only what differs.
  struct RunState {
    bool blending = true;
    unsigned sampler = 0;
  };
  void drawOneByOne(const DrawList& list, const DrawList::Call& call, RunState& state) const;
  void bind(const TexturePtr& texture, unsigned unit) const;
  Program& programFor(const std::shared_ptr<Shader>& shader, unsigned textureCount);

  /// Draws a call's surfaces in runs that share a texture and a look, each as the look allows.
  bool samplesOneByOne_;
  /// Finishes painting a canvas before drawing anything else. A software driver gathers a target's work into a batch
  /// while its threads still draw the batch before, takes a new batch when none has been drawn, and lets a batch go of
  /// the textures that it drew only when it takes it again; a frame begun while a canvas was still being filled could
  /// leave its batch idle, holding the driver's copies of that frame's pictures long after they had gone. With each
  /// canvas painted to its end, every frame falls to the first batch, which the next frame takes again.
  bool waitsForCanvases_;
  std::array<unsigned, 2> nearestSamplers_{};  ///< For clamped and for repeating textures.
  unsigned vertexArray_ = 0;
  unsigned vertexBuffer_ = 0;
  unsigned indexBuffer_ = 0;
  std::shared_ptr<Shader> plainShader_;
  std::unordered_map<const Texture*, UploadedTexture> textures_;
  std::unordered_map<const Shader*, CompiledShader> shaders_;
};

}  // namespace engine
