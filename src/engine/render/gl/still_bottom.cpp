#include "engine/render/gl/still_bottom.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <utility>

namespace engine {
namespace {

/// Copying the kept picture costs a small part of filling half a frame, opaque or blended.
constexpr double kWorthKeeping = 0.5;

bool usesStencil(const DrawList::Clip& clip) {
  return clip.stencilDepth > 0 || clip.stencilUse != DrawList::StencilUse::Test;
}

/// Stands for any member in counting the members of an aggregate; never made.
struct AnyMember {
  template <class T>
  operator T() const;  // NOLINT(google-explicit-constructor)
};

/// Whether `T` is an aggregate that takes `count` initialisers, one for each of its first members.
template <class T, size_t... kMember>
constexpr bool takesMembers(std::index_sequence<kMember...>) {
  return requires {
    T{(void(kMember), AnyMember{})...};
  };
}

template <class T, size_t kCount>
constexpr bool hasMembers = takesMembers<T>(std::make_index_sequence<kCount>{}) &&
                            !takesMembers<T>(std::make_index_sequence<kCount + 1>{});

// What a call draws with is compared as a `CallState`; a member that a call gains must be taken into it in `of`. The
// members are counted rather than the bytes, as a small one would fit where the call is padded.
static_assert(hasMembers<DrawList::Call, 9>, "a call's new member must be compared by the still bottom");

/// Whether the framebuffer that is bound holds 8 bits a channel, as the kept picture does, so that the copy gives
/// what drawing there would.
bool holdsWhatIsKept() {
  GLint bits[4] = {};
  GLint samples = 0;
  const GLenum channels[] = {GL_RED_BITS, GL_GREEN_BITS, GL_BLUE_BITS, GL_ALPHA_BITS};
  for (size_t channel = 0; channel < 4; ++channel) glGetIntegerv(channels[channel], &bits[channel]);
  glGetIntegerv(GL_SAMPLES, &samples);
  return samples == 0 && bits[0] == 8 && bits[1] == 8 && bits[2] == 8 && (bits[3] == 8 || bits[3] == 0);
}

/// The picture that a frame's bottom is kept in reaches from the framebuffer's corner to the far corner of the frame,
/// so that every surface lands on the same pixels as it would there.
PixelSize pictureSizeFor(const Viewport& viewport) {
  return {viewport.x + viewport.size.width, viewport.y + viewport.size.height};
}

}  // namespace

StillBottom::~StillBottom() {
  letGo();
}

StillBottom::CallState StillBottom::CallState::of(const DrawList& list, const DrawList::Call& call) {
  const auto uniforms = list.uniformValues(call);
  CallState state{.settings = {.clip = call.clip,
                               .blend = call.blend,
                               .shader = {call.shader},
                               .uniforms = {uniforms.begin(), uniforms.end()}}};
  for (uint32_t slot = 0; slot < call.textureCount; ++slot) {
    const Texture& texture = *call.textures[slot];
    state.pictures[slot] = {{call.textures[slot]}, texture.revision(), texture.isRepeating()};
  }
  return state;
}

uint32_t StillBottom::keptFor(const DrawList& list, const FrameInputs& inputs) const {
  if (!picture_) return 0;
  return sameAs(list, inputs, kept_, keptIndices_) == keptIndices_ ? keptIndices_ : 0;
}

uint32_t StillBottom::stillFor(const DrawList& list, const FrameInputs& inputs) const {
  const uint32_t still = sameAs(list, inputs, last_, lastStill_);
  if (still == 0 || list.coverage(still) < kWorthKeeping || !holdsWhatIsKept()) return 0;
  return still;
}

uint32_t StillBottom::sameAs(const DrawList& list, const FrameInputs& inputs, const Drawn& drawn, size_t limit) {
  if (drawn.inputs != inputs) return 0;
  const auto vertices = list.vertices();
  const auto indices = list.indices();
  limit = std::min(limit, drawn.corners.size());
  uint32_t same = 0;
  for (const auto& call : list.calls()) {
    if (usesStencil(call.clip)) return same;
    if (call.indexCount == 0) continue;
    if (call.firstIndex + 3 > limit) return same;
    // A call may stand where two did, or two where one did, so each triangle is held to the call that drew it.
    const CallState state = CallState::of(list, call);
    const CallState* kept = nullptr;
    for (uint32_t index = call.firstIndex; index < call.firstIndex + call.indexCount; index += 3) {
      if (index + 3 > limit) return same;
      const CallState& keptState = drawn.calls[drawn.callOfTriangle[index / 3]];
      if (std::exchange(kept, &keptState) != &keptState && keptState.settings != state.settings) return same;
      for (uint32_t corner = index; corner < index + 3; ++corner) {
        const FrameVertex& vertex = vertices[indices[corner]];
        if (vertex != drawn.corners[corner]) return same;
        if (keptState.pictures[vertex.textureSlot] != state.pictures[vertex.textureSlot]) return same;
      }
      same = index + 3;
    }
  }
  return same;
}

void StillBottom::remember(const DrawList& list, const FrameInputs& inputs, uint32_t copied) {
  // A frame that copied drew what the kept picture holds, as the last frame did. The next frame is measured against
  // it only when it does not begin with that, and then shares fewer indices with it, so no more need be counted.
  lastStill_ = copied != 0 ? copied : sameAs(list, inputs, last_, last_.corners.size());
  last_.inputs = inputs;
  last_.corners.clear();
  last_.callOfTriangle.clear();
  last_.calls.clear();
  const auto vertices = list.vertices();
  const auto indices = list.indices();
  for (const auto& call : list.calls()) {
    if (usesStencil(call.clip)) break;
    last_.calls.push_back(CallState::of(list, call));
    const auto callIndex = static_cast<uint32_t>(last_.calls.size() - 1);
    for (uint32_t index = call.firstIndex; index < call.firstIndex + call.indexCount; ++index) {
      last_.corners.push_back(vertices[indices[index]]);
      if (index % 3 == 0) last_.callOfTriangle.push_back(callIndex);
    }
  }
}

void StillBottom::keep(const Viewport& viewport, uint32_t indexCount) {
  // A picture of another size goes first, as letting it go forgets what is kept.
  const PixelSize size = pictureSizeFor(viewport);
  if (picture_ && picture_->size() != size) letGo();
  kept_ = last_;
  kept_.corners.resize(indexCount);
  kept_.callOfTriangle.resize(indexCount / 3);
  kept_.calls.resize(kept_.callOfTriangle.empty() ? 0 : kept_.callOfTriangle.back() + 1);
  keptIndices_ = indexCount;
  framesSetAside_ = 0;
  if (picture_) {
    glBindFramebuffer(GL_FRAMEBUFFER, picture_->name());
    return;
  }
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.width, size.height);
  picture_.emplace(size, texture_, false);
}

void StillBottom::setAside(const Viewport& viewport) {
  if (!picture_) return;
  kept_ = {};
  keptIndices_ = 0;
  if (++framesSetAside_ > kFramesHeld || picture_->size() != pictureSizeFor(viewport)) letGo();
}

void StillBottom::letGo() {
  if (!picture_) return;
  picture_.reset();
  glDeleteTextures(1, &texture_);
  texture_ = 0;
  keptIndices_ = 0;
  framesSetAside_ = 0;
  kept_ = {};
}

void StillBottom::copyInto(unsigned framebuffer, const Viewport& viewport) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, picture_->name());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  const int right = viewport.x + viewport.size.width;
  const int top = viewport.y + viewport.size.height;
  glBlitFramebuffer(viewport.x, viewport.y, right, top, viewport.x, viewport.y, right, top, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

}  // namespace engine
