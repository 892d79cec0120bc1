/*
 * Draws a list of calls into a framebuffer with OpenGL ES, uploading the textures it needs and
 * compiling programs on first use. `render` drops what belongs to textures and shaders that are
 * gone, uploads and paints canvases, and then draws either the whole list or what lies above a
 * kept picture of its still bottom. `drawCalls` sets the state for each call and leaves the
 * triangles to `drawAllAtOnce` or `drawOneByOne`, both of which go through `drawInParts`. GL state
 * is shared by these steps, so uploads come before the target framebuffer is bound, and a drawing
 * puts back the sampler and blending it changed.
 */
#include "engine/render/gl/renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <utility>

#include "engine/core/diagnostics.h"
#include "engine/core/log.h"
#include "engine/render/alpha_grid.h"
#include "engine/render/gl/framebuffer.h"
#include "engine/render/shader.h"

namespace engine {
namespace {

// `programFor` compiles this source as one that merely multiplies by the tint. A change that uses
// the tint's alpha in another way would break additive surfaces.
constexpr const char* kPlainSource = "vec4 shade(vec4 tint, vec2 uv) { return picture(uv) * tint; }";

/// How many parts a frame's draws are handed over in, where the driver's threads fill what has been handed over while
/// this thread sets up the rest. Two give most of what four give on a quiet machine, and every part ends with the
/// threads waiting for the slowest of them, which a busy machine stretches.
constexpr uint32_t kHandOverParts = 2;
/// The fewest indices in a part: a frame of fewer triangles takes too little setting up for an overlap to pay.
constexpr uint32_t kLeastPart = 64 * 6;
/// The longest that a frame waits for the driver, in nanoseconds: three frames' time. What it waits for only makes the
/// driver's work fall where it is cheapest, so a frame that waits longer goes on, and draws as it would have.
constexpr GLuint64 kLongestWait = 50'000'000;

/// GL takes an offset into the bound buffer in the place of a pointer.
const void* bufferOffset(size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

void describeAttribute(Program::Attribute attribute, int count, GLenum type, bool normalized, size_t offset) {
  // The pointer call also records the buffer bound to `GL_ARRAY_BUFFER` at that moment, so the
  // vertex buffer has to be bound before.
  glEnableVertexAttribArray(attribute);
  glVertexAttribPointer(attribute, count, type, normalized, sizeof(FrameVertex), bufferOffset(offset));
}

void drawTriangles(uint32_t firstIndex, uint32_t indexCount) {
  // Splitting a call at a part's border can leave nothing on one side.
  if (indexCount == 0) return;
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                 bufferOffset(firstIndex * sizeof(uint32_t)));
}

bool isSoftwareDriver() {
  const std::string_view driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return driver.starts_with("llvmpipe") || driver.starts_with("softpipe");
}

// `SuitDriver` takes the shortcut on a software driver and leaves it on others. Asking for the
// driver's name needs a current context.
bool isTaken(Shortcut shortcut) {
  return shortcut == Shortcut::SuitDriver ? isSoftwareDriver() : shortcut == Shortcut::On;
}

/// Waits for the driver to reach the fence, for no longer than a frame can spare, and deletes it.
void waitFor(GLsync fence, std::string_view what) {
  // The flush bit sends the fence itself to the driver; without it the wait could run out on a
  // fence still sitting in the queue.
  const GLenum result = glClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, kLongestWait);
  glDeleteSync(fence);
  if (result == GL_TIMEOUT_EXPIRED) {
    log::warning("renderer: {} took longer than {} ms; the frame goes on", what, kLongestWait / 1'000'000);
  } else if (result == GL_WAIT_FAILED) {
    log::warning("renderer: the wait for {} failed (GL error {:#x}); the frame goes on", what, glGetError());
  }
}

/// The pixels of a framebuffer from its corner up to the far corner of the viewport, as they are read.
std::vector<uint8_t> readUpTo(unsigned framebuffer, const Viewport& viewport) {
  const int width = viewport.x + viewport.size.width;
  const int height = viewport.y + viewport.size.height;
  // The cast comes first, so the product is computed in `size_t` and not in `int`.
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

void applyBlend(Blend blend) {
  const auto factors = [](GLenum source, GLenum destination) {
    // Whatever the colours do, alpha is laid over what is there: source alpha plus the uncovered
    // rest of the destination's.
    glBlendFuncSeparate(source, destination, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  };
  switch (blend) {
    case Blend::Normal:
    // Both share one setting because the program writes alpha 0 for an additive surface, which
    // turns the destination's factor into 1. Normal and additive surfaces can therefore stand in
    // the same call.
    case Blend::Additive: return factors(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // With premultiplied colours, a transparent source adds nothing and keeps the destination
    // whole, so the picture's empty parts do not blacken the frame.
    case Blend::Multiply: return factors(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
    // Source plus destination times (1 - source): 0.5 on 0.5 gives 0.75, and the sum does not pass
    // 1.
    case Blend::Screen: return factors(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
    // The destination times (1 + source): black changes nothing, and white doubles.
    case Blend::Brighten: return factors(GL_DST_COLOR, GL_ONE);
  }
}

void applyStencil(const DrawList::Clip& clip) {
  const bool paints = clip.stencilUse == StencilUse::Test;
  // Clip shapes touch the stencil alone, so their colours are masked out.
  glColorMask(paints, paints, paints, paints);
  if (paints && clip.stencilDepth == 0) return glDisable(GL_STENCIL_TEST);

  const GLenum change = clip.stencilUse == StencilUse::Raise ? GL_INCR : GL_DECR;
  glEnable(GL_STENCIL_TEST);
  // A pixel passes where its count equals the call's depth. A shape raised at depth 0 turns 0 into
  // 1 beneath it, calls that test for depth 1 then draw just there, and lowering at depth 1 brings
  // the count back to 0. A nested shape raised at depth 1 counts only inside the outer one.
  glStencilFunc(GL_EQUAL, clip.stencilDepth, 0xff);
  glStencilOp(GL_KEEP, GL_KEEP, paints ? GL_KEEP : change);
}

void applyScissor(const Rect& bounds, float pixelScale, const Viewport& viewport, bool upsideDown) {
  const auto pixel = [pixelScale](float position) { return static_cast<int>(std::lround(position * pixelScale)); };
  // The edges are rounded, not the width, so rectangles that touch share a pixel border. At scale
  // 1, bounds from 0.6 to 2.4 cover pixel 1 alone, and a neighbour starting at 2.4 goes on at
  // pixel 2.
  const int left = pixel(bounds.x);
  const int bottom = pixel(bounds.y);
  const int top = pixel(bounds.maxY());
  // Scissor boxes count from the bottom row, so a drawing that is upside down measures from the
  // other end: in a viewport 100 high, bounds from 10 to 30 start at 70.
  glScissor(viewport.x + left, viewport.y + (upsideDown ? viewport.size.height - top : bottom),
            pixel(bounds.maxX()) - left, top - bottom);
}

bool usesStencil(const DrawList& list) {
  return std::ranges::any_of(list.calls(), [](const DrawList::Call& call) { return call.clip.stencilDepth > 0; });
}

void clearFor(const DrawList& list, Color color) {
  // Scissor and colour mask also limit `glClear`, and earlier calls may have left either set.
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearColor(color.r / 255.f, color.g / 255.f, color.b / 255.f, color.a / 255.f);
  glClear(GL_COLOR_BUFFER_BIT | (usesStencil(list) ? GL_STENCIL_BUFFER_BIT : 0));
}

/// Clears what lies around the viewport, as a frame's clear does, leaving the viewport as it is.
void clearAround(const Viewport& viewport, Color color) {
  constexpr int kFar = 1 << 14;  // Past the edge of any framebuffer.
  const int right = viewport.x + viewport.size.width;
  const int top = viewport.y + viewport.size.height;
  // Left and right take the full height, below and above just the viewport's width, so the margins
  // do not overlap. A viewport at x = 0 has a left margin of width 0, which the loop skips.
  const std::array<std::array<int, 4>, 4> margins{{
      {0, 0, viewport.x, kFar},
      {right, 0, kFar, kFar},
      {viewport.x, 0, viewport.size.width, viewport.y},
      {viewport.x, top, viewport.size.width, kFar},
  }};
  glEnable(GL_SCISSOR_TEST);
  glClearColor(color.r / 255.f, color.g / 255.f, color.b / 255.f, color.a / 255.f);
  for (const auto& [x, y, width, height] : margins) {
    if (width <= 0 || height <= 0) continue;
    glScissor(x, y, width, height);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  glDisable(GL_SCISSOR_TEST);
}

void store(const Image& image) {
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.size().width, image.size().height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               image.data());
}

void store(Texture& texture, Texture::File& file) {
  // A picture decoded ahead is moved out, which frees its memory after the upload; storing the
  // file again later reads it from its path.
  const auto image = file.decoded ? std::exchange(file.decoded, std::nullopt) : Image::loadPremultiplied(file.path);
  if (!image) {
    diagnostics::report(diagnostics::Kind::Picture, file.path, "cannot be decoded");
    // A single texel keeps the texture usable. As its revision is already noted, the file is not
    // tried again, nor reported, until the revision changes.
    return store(Image{{1, 1}, kTransparent});
  }
  store(*image);
  texture.setAlphaGrid(std::make_shared<AlphaGrid>(*image));
}

void store(const Texture::Mask& mask, PixelSize size) {
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size.width, size.height, 0, GL_RED, GL_UNSIGNED_BYTE, mask.coverage.data());
  // The mask is stored in red alone, and the other channels repeat it. Coverage 0.5 thus reads as
  // (0.5, 0.5, 0.5, 0.5), a premultiplied white that the tint can colour.
  for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
    glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
  }
}

void applyWrapping(bool repeating) {
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, repeating ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
}

Projection projectionOf(const FrameInputs& inputs, bool upsideDown) {
  const float direction = upsideDown ? -1 : 1;
  const Size pixels = inputs.viewport.size.toSize();
  // Maps the viewport's pixels to the range from -1 to 1. With 960 units at scale 2 in 1920
  // pixels, x = 960 gives 2, and the offset brings it to 1. Upside down, y = 0 goes to 1 and the
  // top to -1.
  return {.scale = {2 * inputs.pixelScale / pixels.width, direction * 2 * inputs.pixelScale / pixels.height},
          .offset = {-1, -direction},
          .center = inputs.frameSize.center(),
          .eyeDistance = inputs.eyeDistance};
}

}  // namespace

bool switchOff(RendererOptions& options, std::string_view name) {
  // Paired by position with `kShortcutNames`, so both lists must keep the same order and length.
  // An unknown name changes nothing and returns false.
  Shortcut* const shortcuts[] = {&options.stillBottom, &options.handOverInParts, &options.canvasWaits};
  for (size_t index = 0; index < std::size(kShortcutNames); ++index) {
    if (kShortcutNames[index] == name) {
      *shortcuts[index] = Shortcut::Off;
      return true;
    }
  }
  return false;
}

Renderer::Renderer(const RendererOptions& options)
    : samplesOneByOne_(options.sampling == Sampling::SuitDriver ? isSoftwareDriver()
                                                                : options.sampling == Sampling::OneByOne),
      waitsForCanvases_(isTaken(options.canvasWaits)),
      keepsStillBottoms_(isTaken(options.stillBottom)),
      handsOverInParts_(isTaken(options.handOverInParts)),
      checksShortcuts_(options.checksShortcuts),
      plainShader_(std::make_shared<Shader>("plain", kPlainSource)) {
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  // The vertex array remembers the index buffer and the attributes, so it has to be bound before
  // they are set; `drawCalls` then binds the array to get them back.
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  describeAttribute(Program::kPosition, 3, GL_FLOAT, false, offsetof(FrameVertex, position));
  // Normalized: a byte of 255 reaches the shader as 1.0.
  describeAttribute(Program::kColor, 4, GL_UNSIGNED_BYTE, true, offsetof(FrameVertex, color));
  describeAttribute(Program::kUv, 2, GL_FLOAT, false, offsetof(FrameVertex, uv));
  // Reads two neighbouring bytes, `textureSlot` and then `additive`, as plain numbers for
  // `a_flags`. The fields must stay next to each other in this order.
  describeAttribute(Program::kFlags, 2, GL_UNSIGNED_BYTE, false, offsetof(FrameVertex, textureSlot));
  glGenSamplers(static_cast<GLsizei>(nearestSamplers_.size()), nearestSamplers_.data());
  // The index is the wrapping: sampler 0 clamps, and sampler 1 repeats. A bound sampler overrides
  // the texture's own filter, so one texture can be drawn smoothly for one surface and with exact
  // pixels for another.
  for (const bool repeating : {false, true}) {
    const GLuint sampler = nearestSamplers_[repeating];
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
      glSamplerParameteri(sampler, filter, GL_NEAREST);
    }
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
      glSamplerParameteri(sampler, axis, repeating ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
  }
  // Rows are packed without padding. A mask 5 pixels wide has rows of 5 bytes, which GL would by
  // default read as 8.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glDisable(GL_DITHER);
}

// Needs the context to be current. The programs delete themselves when the members are destroyed
// after this body.
Renderer::~Renderer() {
  for (const auto& [texture, uploaded] : textures_) glDeleteTextures(1, &uploaded.name);
  glDeleteSamplers(static_cast<GLsizei>(nearestSamplers_.size()), nearestSamplers_.data());
  glDeleteBuffers(1, &indexBuffer_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

FrameInputs Renderer::inputsFor(const DrawList& list, const Viewport& viewport, Color clear) const {
  return {.viewport = viewport,
          .frameSize = list.frameSize(),
          .pixelScale = list.pixelScale(),
          .eyeDistance = list.eyeDistance(),
          .clear = clear,
          .samplesOneByOne = samplesOneByOne_};
}

void Renderer::render(const DrawList& list, unsigned framebuffer, const Viewport& viewport) {
  // Entries are keyed by address. Dropping the dead ones first keeps a new texture or shader at a
  // reused address from being taken for the old one.
  releaseOrphans();
  uploadTextures(list);
  const FrameInputs inputs = inputsFor(list, viewport, kBlack);
  // Bound after the uploads, since painting a canvas binds a framebuffer of its own.
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  // Reset here too, so that the parts of canvases painted during the uploads do not count.
  partsHandedOver_ = 0;
  if (keepsStillBottoms_) {
    copiedIndices_ = drawOverStillBottom(list, framebuffer, inputs);
  } else {
    clearFor(list, inputs.clear);
    drawCalls(list, {inputs});
  }
  if (checksShortcuts_) checkAgainstPlainDrawing(list, framebuffer, inputs);
}

void Renderer::checkAgainstPlainDrawing(const DrawList& list, unsigned framebuffer, const FrameInputs& inputs) {
  const Viewport& viewport = inputs.viewport;
  // Reaches from the framebuffer's corner to the viewport's far corner, so the same viewport
  // serves both drawings and their pixels can be compared one to one.
  const PixelSize size{viewport.x + viewport.size.width, viewport.y + viewport.size.height};
  if (!checkFrame_ || checkFrame_->size() != size) checkFrame_.emplace(size);
  glBindFramebuffer(GL_FRAMEBUFFER, checkFrame_->name());
  clearFor(list, inputs.clear);
  // The comparison is drawn without parts, and the count is put back afterwards, so the check does
  // not show in the frame's own figures.
  const bool handsOverInParts = std::exchange(handsOverInParts_, false);
  const uint32_t parts = partsHandedOver_;
  drawCalls(list, {inputs});
  handsOverInParts_ = handsOverInParts;
  partsHandedOver_ = parts;
  ++framesChecked_;
  if (readUpTo(framebuffer, viewport) != readUpTo(checkFrame_->name(), viewport)) ++framesUnlike_;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

// Returns how many indices were copied rather than drawn. A kept picture is copied and the rest
// drawn over it; a bottom found still but not yet kept is drawn into a picture and then again with
// the whole frame; with neither, the frame is drawn plainly. The last two return 0.
uint32_t Renderer::drawOverStillBottom(const DrawList& list, unsigned framebuffer, const FrameInputs& inputs) {
  const Viewport& viewport = inputs.viewport;
  uint32_t bottom = stillBottom_.keptFor(list, inputs);
  const bool isKept = bottom != 0;
  if (!isKept) {
    bottom = stillBottom_.stillFor(list, inputs);
    if (bottom == 0) stillBottom_.setAside(viewport);
  }
  stillBottom_.remember(list, inputs, isKept ? bottom : 0);
  if (bottom == 0) {
    clearFor(list, inputs.clear);
    drawCalls(list, {inputs});
    return 0;
  }
  if (!isKept) {
    // Drawn over the clear colour as the frame is, into a picture that the next frames copy. This frame is drawn whole
    // rather than copied, as a copy would wait for the driver's threads to fill the picture, while they fill it as this
    // thread sets up the frame's first part. The later parts wait for it instead, which has long been filled by then,
    // so that they fall to the picture's batch rather than to a third, which no later frame would take again while it
    // held their pictures.
    stillBottom_.keep(viewport, bottom);
    clearFor(list, inputs.clear);
    drawCalls(list, {.inputs = inputs, .atOnce = true}, 0, bottom);
    // Marks the end of the picture's commands. The flush starts the driver on them before the
    // frame is set up, and `drawCalls` takes over the fence and deletes it.
    GLsync filled = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    clearFor(list, inputs.clear);
    drawCalls(list, {inputs}, 0, UINT32_MAX, filled);
    return 0;
  }
  stillBottom_.copyInto(framebuffer, viewport);
  // The copy takes the place of the clear inside the viewport, so the margins and the stencil have
  // to be cleared separately.
  clearAround(viewport, inputs.clear);
  if (usesStencil(list)) glClear(GL_STENCIL_BUFFER_BIT);
  drawCalls(list, {inputs}, bottom);
  return bottom;
}

void Renderer::releaseOrphans() {
  // Erasing the entry also destroys its programs. Textures are held as bare names and have to be
  // deleted by hand.
  std::erase_if(shaders_, [](const auto& entry) { return entry.second.owner.expired(); });
  std::erase_if(textures_, [](const auto& entry) {
    const bool orphaned = entry.second.owner.expired();
    if (orphaned) glDeleteTextures(1, &entry.second.name);
    return orphaned;
  });
}

void Renderer::uploadTextures(const DrawList& list) {
  for (const auto& call : list.calls()) {
    for (uint32_t slot = 0; slot < call.textureCount; ++slot) upload(*call.textures[slot]);
  }
}

void Renderer::upload(Texture& texture) {
  const auto [entry, isNew] = textures_.try_emplace(&texture);
  UploadedTexture& uploaded = entry->second;
  const bool isStale = isNew || uploaded.revision != texture.revision();
  // A change of wrapping alone goes on to set the parameters, but returns before the pixels are
  // stored again.
  if (!isStale && uploaded.repeating == texture.isRepeating()) return;

  if (isNew) glGenTextures(1, &uploaded.name);
  uploaded = {texture.weak_from_this(), uploaded.name, texture.revision(), texture.isRepeating()};
  glBindTexture(GL_TEXTURE_2D, uploaded.name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  applyWrapping(uploaded.repeating);
  if (!isStale) return;

  auto& source = texture.source();
  if (auto* file = std::get_if<Texture::File>(&source)) {
    store(texture, *file);
  } else if (const auto* solid = std::get_if<Texture::Solid>(&source)) {
    // One premultiplied texel is enough: whatever the coordinates, sampling it gives the same
    // colour.
    Image pixel{{1, 1}, solid->color};
    pixel.premultiplyAlpha();
    store(pixel);
  } else if (const auto* mask = std::get_if<Texture::Mask>(&source)) {
    store(*mask, texture.pixelSize());
  } else {
    const auto& canvas = std::get<Texture::Canvas>(source);
    const GLenum format = canvas.format == PixelFormat::Rgba4444 ? GL_RGBA4 : GL_RGBA8;
    // Storage made this way cannot be resized, so it is made once, and later revisions are painted
    // into it. A canvas therefore keeps the size and format of its first upload.
    if (isNew) glTexStorage2D(GL_TEXTURE_2D, 1, format, texture.pixelSize().width, texture.pixelSize().height);
    paint(*canvas.drawing, uploaded.name, texture.pixelSize());
  }
}

void Renderer::paint(const DrawList& drawing, unsigned texture, PixelSize size) {
  // Canvases within this one are painted first, as they bind framebuffers and refill the shared
  // buffers.
  uploadTextures(drawing);
  const Framebuffer framebuffer{size, texture, usesStencil(drawing)};
  const FrameInputs inputs = inputsFor(drawing, {.size = size}, kTransparent);
  clearFor(drawing, inputs.clear);
  // Uploaded images begin with their top row, whereas GL draws from the bottom. Painting upside
  // down lets a canvas be sampled with the same coordinates as an image.
  drawCalls(drawing, {.inputs = inputs, .upsideDown = true});
  if (waitsForCanvases_) waitFor(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0), "a canvas to be painted");
}

// Draws the indices from `first` up to, but not including, `end`. A fence passed in belongs to
// this method from then on: it is waited for between two parts or deleted unused.
void Renderer::drawCalls(const DrawList& list, const Target& target, uint32_t first, uint32_t end,
                         void* laterPartsWaitFor) {
  const Viewport& viewport = target.inputs.viewport;
  glViewport(viewport.x, viewport.y, viewport.size.width, viewport.size.height);
  glEnable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  // The whole list is uploaded even for a part of it, as the calls' indices count from its start.
  // Fresh storage leaves the old data to draws that are still under way.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices().size_bytes()), list.vertices().data(),
               GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices().size_bytes()), list.indices().data(),
               GL_STREAM_DRAW);

  const Projection projection = projectionOf(target.inputs, target.upsideDown);
  const Program* inUse = nullptr;
  RunState runState;
  if (handsOverInParts_ && !target.atOnce) {
    const uint32_t last = std::min(end, static_cast<uint32_t>(list.indices().size()));
    const uint32_t drawn = last - std::min(first, last);
    // Rounded up to whole triangles, so that the last part takes what is left over rather than a part of its own.
    const uint32_t part = (drawn + kHandOverParts * 3 - 1) / (kHandOverParts * 3) * 3;
    // For 771 indices the part is 387, which leaves 384 for the second. For 762 it would be 381,
    // below the least part of 384, so the frame goes over undivided.
    runState.part = part >= kLeastPart ? part : 0;
    runState.nextPart = first + runState.part;
    if (runState.part != 0) runState.laterPartsWaitFor = std::exchange(laterPartsWaitFor, nullptr);
  }
  // Still set if the drawing is not split: with no later part, nothing waits for it.
  if (laterPartsWaitFor) glDeleteSync(static_cast<GLsync>(laterPartsWaitFor));
  for (const auto& call : list.calls()) {
    // Cuts the call to the range asked for: a call over 600 to 900 that starts from 700 draws 700
    // to 900.
    const uint32_t from = std::max(call.firstIndex, first);
    const uint32_t to = std::min(call.firstIndex + call.indexCount, end);
    if (from >= to) continue;
    Program& program = programFor(call.shader ? call.shader : plainShader_, samplesOneByOne_ ? 1 : call.textureCount);
    // The projection stays in the program, so it is set just when the program changes. Starting
    // from null sets it for the first call of a drawing, whose projection may differ from the last
    // one's.
    if (std::exchange(inUse, &program) != &program) program.use(projection);
    // Calls with the same shader share a program, so their values are set anew each time.
    if (call.shader) program.setUniforms(*call.shader, list.uniformValues(call));
    applyBlend(call.blend);
    applyStencil(call.clip);
    applyScissor(call.clip.bounds, target.inputs.pixelScale, viewport, target.upsideDown);
    if (samplesOneByOne_) {
      drawOneByOne(list, call, from, to, runState);
    } else {
      drawAllAtOnce(call, from, to, runState);
    }
  }
  if (runState.laterPartsWaitFor) glDeleteSync(static_cast<GLsync>(runState.laterPartsWaitFor));
  if (!target.atOnce) partsHandedOver_ += runState.partsHandedOver;
  // A sampler left on unit 0 would override the filter and wrapping of textures drawn later.
  if (runState.sampler != 0) glBindSampler(0, 0);
  if (!runState.blending) glEnable(GL_BLEND);
}

void Renderer::drawAllAtOnce(const DrawList::Call& call, uint32_t first, uint32_t end, RunState& state) const {
  // The slot is also the unit, to which the program has tied `e_textures[slot]`.
  for (uint32_t slot = 0; slot < call.textureCount; ++slot) bind(call.textures[slot], slot);
  drawInParts(first, end, state);
}

void Renderer::drawInParts(uint32_t first, uint32_t end, RunState& state) {
  // With parts of 1500, a call over 1400 to 1600 draws up to 1500, flushes, and draws the rest.
  // The next border is then 3000, and since the comparison is strict, a frame that ends there has
  // no flush after its last part.
  while (state.part != 0 && state.nextPart < end) {
    // A border that fell before this call is moved up to its start, so nothing is drawn ahead of
    // the flush.
    const uint32_t upTo = std::max(state.nextPart, first);
    drawTriangles(first, upTo - first);
    first = upTo;
    glFlush();
    ++state.partsHandedOver;
    // The exchange empties the state, so the fence is waited for once, after the first part has
    // been handed over, and not deleted again by `drawCalls`.
    if (auto* fence = static_cast<GLsync>(std::exchange(state.laterPartsWaitFor, nullptr))) {
      waitFor(fence, "the still bottom's picture to be filled");
    }
    state.nextPart = first + state.part;
  }
  drawTriangles(first, end - first);
}

// Cuts a call into runs of neighbouring triangles that share a texture and the look that matters,
// and draws them in order. The program has one sampler and ignores the vertex's slot, so the
// texture goes to unit 0.
void Renderer::drawOneByOne(const DrawList& list, const DrawList::Call& call, uint32_t from, uint32_t end,
                            RunState& state) const {
  const auto vertexAt = [&list](uint32_t index) -> const FrameVertex& {
    return list.vertices()[list.indices()[index]];
  };
  // What an opaque surface hides needs no blending, which saves reading the frame for each of its pixels. Where
  // blending stays on either way, opacity changes nothing and does not break a run.
  const bool mayLeaveOutBlending = call.blend == Blend::Normal && call.clip.stencilUse == StencilUse::Test;
  const uint8_t telling = mayLeaveOutBlending ? DrawList::kExactPixels | DrawList::kOpaque : DrawList::kExactPixels;
  const auto isLike = [telling](const FrameVertex& one, const FrameVertex& other) {
    // The exclusive or leaves the bits that differ, and the mask drops those that make no
    // difference here.
    return one.textureSlot == other.textureSlot && ((one.look ^ other.look) & telling) == 0;
  };
  for (uint32_t first = from, next = first; first < end; first = next) {
    // The first vertex speaks for its triangle, as the steps of 3 show, so a triangle's vertices
    // have to agree. A run holds at least this triangle, which is like itself, so the loop moves
    // on.
    const FrameVertex& surface = vertexAt(first);
    while (next < end && isLike(vertexAt(next), surface)) next += 3;
    const TexturePtr& texture = call.textures[surface.textureSlot];
    bind(texture, 0);
    const bool isExact = (surface.look & DrawList::kExactPixels) != 0;
    // Sampler 0 means none, which leaves the texture's own linear filter in force.
    const unsigned sampler = isExact ? nearestSamplers_[texture->isRepeating()] : 0;
    if (std::exchange(state.sampler, sampler) != sampler) glBindSampler(0, sampler);
    const bool blending = !mayLeaveOutBlending || (surface.look & DrawList::kOpaque) == 0;
    if (std::exchange(state.blending, blending) != blending) {
      if (blending) {
        glEnable(GL_BLEND);
      } else {
        glDisable(GL_BLEND);
      }
    }
    drawInParts(first, next, state);
  }
}

void Renderer::bind(const TexturePtr& texture, unsigned unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  // `at` throws for a texture without an entry, so `uploadTextures` has to have gone over the same
  // list before.
  glBindTexture(GL_TEXTURE_2D, textures_.at(texture.get()).name);
}

Program& Renderer::programFor(const std::shared_ptr<Shader>& shader, unsigned textureCount) {
  CompiledShader& compiled = shaders_[shader.get()];
  // A shader that failed once is not compiled again while its entry lasts; its calls are drawn
  // with the plain shader.
  if (compiled.failed) return programFor(plainShader_, textureCount);

  // Rounding up keeps the variants few.
  const unsigned samplerCount = std::bit_ceil(textureCount);
  const auto tinting = shader == plainShader_ ? Program::Tinting::Multiplies : Program::Tinting::Any;
  const auto [entry, isNew] = compiled.bySamplerCount.try_emplace(samplerCount, *shader, samplerCount, tinting);
  Program& program = entry->second;
  // Without an owner, the entry would count as orphaned, and the next frame would drop and
  // recompile it.
  if (isNew) compiled.owner = shader;
  if (program.isValid()) return program;

  const auto complaint = "does not compile: " + program.log();
  // The plain shader is what others fall back on, so its own failure has to end here rather than
  // call itself forever.
  if (shader == plainShader_) throw std::runtime_error("The plain shader " + complaint);
  diagnostics::report(diagnostics::Kind::Shader, shader->name(), complaint);
  compiled.failed = true;
  return programFor(plainShader_, textureCount);
}

}  // namespace engine
