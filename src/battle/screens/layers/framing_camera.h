#pragma once

#include <functional>
#include <optional>

namespace engine {
class Node;
}

/// Keeps the fight in the middle of the screen, and closer the tighter it is. It looks at the fighters every two
/// seconds, and in between glides towards what it saw.
class FramingCamera {
 public:
  /// The zoom for fighters that are spread this wide; nothing for the plain view.
  using ZoomRule = std::function<std::optional<float>(float span)>;

  /// The spans below and above which a camera stops following.
  static constexpr float kNearSpan = 768;
  static constexpr float kFarSpan = 1152;

  /// The nearest x at which a screen-wide picture, drawn at that zoom, still covers the screen.
  [[nodiscard]] static float keepCovered(float x, float zoom);

  explicit FramingCamera(ZoomRule rule) : rule_{std::move(rule)} {}

  /// Scales and moves the node by one frame's step.
  void update(engine::Node& node, float dt);

 private:
  void gameUpdateZoom(float dt);
  void setGameZoomScale(engine::Node& node);
  void setGameZoomMove(engine::Node& node);

  ZoomRule rule_;
  float clock_ = 0;
  float targetZoom_ = 1;
  float targetX_ = 0;
  float zoomAcceleration_ = 0;
  float panAcceleration_ = 0;
};
