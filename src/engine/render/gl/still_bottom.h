#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gl/framebuffer.h"

namespace engine {

class Shader;

/// The place of a frame in a framebuffer, in pixels from the lower left corner.
struct Viewport {
  int x = 0;
  int y = 0;
  PixelSize size;

  bool operator==(const Viewport&) const = default;
};

/// All that a frame is drawn with besides its calls and their vertices: what the renderer sets once for the whole
/// frame. Whatever else the renderer comes to set for a frame belongs here, as a kept bottom is copied only into a
/// frame of the same inputs.
struct FrameInputs {
  Viewport viewport;
  Size frameSize;
  float pixelScale = 1;
  float eyeDistance = 0;
  Color clear = kBlack;
  /// Whether calls are drawn in runs of one texture, sampled from the nearest pixel where a surface allows.
  bool samplesOneByOne = false;

  bool operator==(const FrameInputs&) const = default;
};

/// The first surfaces of a frame, where they are drawn just as in the two frames before and fill much of the frame, as
/// a backdrop or the city map's ground does while it does not move. They are kept as drawn, in a picture of the frame's
/// size, which the next frames copy pixel for pixel instead of drawing them again, for as long as they begin with the
/// same.
class StillBottom {
 public:
  StillBottom() = default;
  ~StillBottom();
  StillBottom(const StillBottom&) = delete;
  StillBottom& operator=(const StillBottom&) = delete;

  /// How many of the list's first indices the kept picture holds, or 0 when the list does not begin with them.
  [[nodiscard]] uint32_t keptFor(const DrawList& list, const FrameInputs& inputs) const;
  /// How many of the list's first indices draw what those of the last two frames drew, when they are worth keeping,
  /// or 0. What stays for one frame and changes in the next, as a camera that pans every other frame or a figure
  /// between the steps of its walk, would be drawn into the picture for nothing.
  [[nodiscard]] uint32_t stillFor(const DrawList& list, const FrameInputs& inputs) const;
  /// Makes the picture that is to hold the first `indexCount` indices of the last frame remembered, and binds it.
  void keep(const Viewport& viewport, uint32_t indexCount);
  /// Forgets what the picture holds, for a frame whose bottom does not stay. The picture itself is held for the next
  /// bottom that rests, as a backdrop that moves often rests again a few frames later and a new picture takes longer
  /// to set up than a frame takes to draw, until no bottom has rested for `kFramesHeld` frames. A picture that no
  /// longer fits the frame in `viewport` goes at once, as no bottom of that frame could be kept in it.
  void setAside(const Viewport& viewport);
  /// Gives the kept picture back.
  void letGo();
  /// Whether a picture is held, kept or set aside.
  [[nodiscard]] bool holdsPicture() const { return picture_.has_value(); }
  /// Notes what the list draws, for the next frame to be measured against. `copied` is how many of its first indices
  /// were copied from the kept picture.
  void remember(const DrawList& list, const FrameInputs& inputs, uint32_t copied = 0);
  /// Copies the kept picture onto the viewport of the framebuffer that is bound.
  void copyInto(unsigned framebuffer, const Viewport& viewport) const;

 private:
  /// Who a picture or a shader is, without keeping it alive: one made later in the same place is another.
  template <class T>
  struct Held {
    std::weak_ptr<T> owner;

    bool operator==(const Held& other) const {
      return !owner.owner_before(other.owner) && !other.owner.owner_before(owner);
    }
  };

  struct Picture {
    Held<Texture> texture;
    uint64_t revision = 0;
    bool repeating = false;

    bool operator==(const Picture&) const = default;
  };

  /// All that a call draws its surfaces with. A triangle is held to what its call sets and to the picture in its own
  /// slot: a call of the bottom may go on to other surfaces, whose pictures change from frame to frame.
  struct CallState {
    struct Settings {
      DrawList::Clip clip;
      Blend blend = Blend::Normal;
      Held<Shader> shader;
      std::vector<float> uniforms;

      bool operator==(const Settings&) const = default;
    };

    Settings settings;
    std::array<Picture, DrawList::kTexturesPerCall> pictures;

    [[nodiscard]] static CallState of(const DrawList& list, const DrawList::Call& call);
  };

  /// A frame's surfaces up to the first that draws into the stencil or tests it, corner by corner.
  struct Drawn {
    FrameInputs inputs;
    std::vector<DrawList::FrameVertex> corners;
    std::vector<uint32_t> callOfTriangle;
    std::vector<CallState> calls;
  };

  /// How many of the list's first indices draw what `drawn` holds, at most `limit`.
  [[nodiscard]] static uint32_t sameAs(const DrawList& list, const FrameInputs& inputs, const Drawn& drawn,
                                       size_t limit);

  static constexpr int kFramesHeld = 120;

  Drawn last_;
  /// How many of the first indices of the last frame drew what those of the frame before it drew, or, where it copied
  /// the kept picture, how many it copied.
  uint32_t lastStill_ = 0;
  Drawn kept_;
  uint32_t keptIndices_ = 0;
  int framesSetAside_ = 0;
  unsigned texture_ = 0;
  std::optional<Framebuffer> picture_;
};

}  // namespace engine
