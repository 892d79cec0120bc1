#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/render/draw_list.h"
#include "engine/render/gl/framebuffer.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/renderer_options.h"
#include "engine/render/gl/still_bottom.h"

namespace engine {

/// Draws lists with OpenGL ES 3. It owns every GL object and must live and work under one current context.
class Renderer {
 public:
  explicit Renderer(const RendererOptions& options = {});
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  /// Clears a framebuffer, which needs a stencil, to black and draws the list into a part of it.
  void render(const DrawList& list, unsigned framebuffer, const Viewport& viewport);

  /// How many of the last frame's first indices were copied from the picture of a still bottom, not drawn.
  [[nodiscard]] uint32_t copiedIndices() const { return copiedIndices_; }
  /// How many parts the last frame's draws were handed over in: 1 where it went whole.
  [[nodiscard]] uint32_t partsHandedOver() const { return partsHandedOver_; }
  /// With `RendererOptions::checksShortcuts`, how many frames have been drawn and how many of them came out otherwise
  /// than drawn with no shortcut, in any pixel of the framebuffer up to the viewport's far corner.
  [[nodiscard]] uint64_t framesChecked() const { return framesChecked_; }
  [[nodiscard]] uint64_t framesUnlike() const { return framesUnlike_; }

 private:
  struct Target {
    FrameInputs inputs;
    bool upsideDown = false;  ///< Textures have their top row first.
    /// Handed over to the driver at once, not in parts, as a still bottom's picture is: the frame that follows it in
    /// two parts then needs no more than the two batches that every frame takes.
    bool atOnce = false;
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

  [[nodiscard]] FrameInputs inputsFor(const DrawList& list, const Viewport& viewport, Color clear) const;
  void releaseOrphans();
  void uploadTextures(const DrawList& list);
  void upload(Texture& texture);
  void paint(const DrawList& drawing, unsigned texture, PixelSize size);
  /// Draws the surfaces of the indices from `first` up to `end`. Where the frame is handed over in parts and a fence
  /// (a `GLsync`) is given, the parts after the first wait for it; the fence is deleted either way.
  void drawCalls(const DrawList& list, const Target& target, uint32_t first = 0, uint32_t end = UINT32_MAX,
                 void* laterPartsWaitFor = nullptr);
  /// Draws the list into the framebuffer that is bound, copying what it begins with from a still bottom where one
  /// is kept, and gives how many indices were copied.
  uint32_t drawOverStillBottom(const DrawList& list, unsigned framebuffer, const FrameInputs& inputs);
  /// Draws the frame again with no shortcut, into a framebuffer of its own, and compares the two.
  void checkAgainstPlainDrawing(const DrawList& list, unsigned framebuffer, const FrameInputs& inputs);
  /// What the runs of surfaces drawn one by one have set, so that a run sets only what differs, and where the next
  /// part of the frame is handed over.
  struct RunState {
    bool blending = true;
    unsigned sampler = 0;
    uint32_t part = 0;  ///< How many indices make a part; none where the frame is handed over whole.
    uint32_t nextPart = 0;
    uint32_t partsHandedOver = 1;
    void* laterPartsWaitFor = nullptr;
  };
  void drawAllAtOnce(const DrawList::Call& call, uint32_t first, uint32_t end, RunState& state) const;
  /// Draws the triangles of the indices from `first` up to `end`, flushing as each part of the frame is complete.
  static void drawInParts(uint32_t first, uint32_t end, RunState& state);
  void drawOneByOne(const DrawList& list, const DrawList::Call& call, uint32_t first, uint32_t end,
                    RunState& state) const;
  void bind(const TexturePtr& texture, unsigned unit) const;
  Program& programFor(const std::shared_ptr<Shader>& shader, unsigned textureCount);

  /// Draws a call's surfaces in runs that share a texture and a look, each as the look allows.
  bool samplesOneByOne_;
  /// Finishes painting a canvas before drawing anything else. A software driver gathers a target's work into a batch
  /// while its threads still draw the batch before, takes a new batch when none has been drawn, and lets a batch go of
  /// the textures that it drew only when it takes it again; a frame begun while a canvas was still being filled could
  /// leave its batch idle, holding the driver's copies of that frame's pictures long after they had gone. With each
  /// canvas painted to its end, every frame begins in the first batch, which the next frame takes again.
  bool waitsForCanvases_;
  /// Copies a frame's still bottom rather than draw it again, as a software driver copies a frame in a small part of
  /// the time that it takes to fill one.
  bool keepsStillBottoms_;
  /// Flushes a frame's draws in parts as they are made. A software driver's threads begin to fill a batch only once it
  /// is flushed, and this thread sets up every triangle and every change of texture, so drawn at once the frame's fill
  /// waited for all of its setup. The later parts fall to further batches while the first are filled, which the driver
  /// takes again only for another frame whose parts overlap: through frames too small to be handed over in parts, it
  /// holds the pictures that the last parts drew.
  bool handsOverInParts_;
  bool checksShortcuts_;
  StillBottom stillBottom_;
  uint32_t copiedIndices_ = 0;
  uint32_t partsHandedOver_ = 0;
  uint64_t framesChecked_ = 0;
  uint64_t framesUnlike_ = 0;
  std::optional<Framebuffer> checkFrame_;
  std::array<unsigned, 2> nearestSamplers_{};  ///< For clamped and for repeating textures.
  unsigned vertexArray_ = 0;
  unsigned vertexBuffer_ = 0;
  unsigned indexBuffer_ = 0;
  std::shared_ptr<Shader> plainShader_;
  std::unordered_map<const Texture*, UploadedTexture> textures_;
  std::unordered_map<const Shader*, CompiledShader> shaders_;
};

}  // namespace engine
