/*
 * Moves and scales a node so that the fighters stay in view. `gameUpdateZoom` picks a target zoom
 * and x at intervals, and the two steps after it bring the node closer on each update. The scale
 * is stepped before the position, since the position depends on the new scale.
 */
#include "battle/screens/layers/framing_camera.h"

#include <algorithm>

#include "battle/actors/manager/character_manager.h"
#include "common/game_share.h"
#include "engine/scene/node.h"
#include "player/game_db/data_default.h"

namespace {

constexpr float kLookInterval = 2;

float approach(float from, float to, float step) {
  return from > to ? std::max(from - step, to) : std::min(from + step, to);
}

}  // namespace

float FramingCamera::keepCovered(float x, float zoom) {
  // At zoom 1.1 the picture overhangs the screen by 5% of its width on either side, so x may move
  // that far. At zoom 1 or less there is no slack and x is 0.
  const float slack = std::max(zoom - 1, 0.0f) * kDesignSize.width / 2;
  return std::clamp(x, -slack, slack);
}

void FramingCamera::update(engine::Node& node, float dt) {
  gameUpdateZoom(dt);
  setGameZoomScale(node);
  setGameZoomMove(node);
}

void FramingCamera::gameUpdateZoom(float dt) {
  clock_ += dt;
  if (clock_ < kLookInterval) return;
  clock_ = 0;

  float left = 0;
  float right = 0;
  const bool isFight = CharacterManager::getInstancePtr()->GetCharposXMinMax(left, right);
  const std::optional<float> zoom = isFight ? rule_(right - left) : std::nullopt;
  targetZoom_ = zoom.value_or(1);
  targetX_ = keepCovered(-(left + right) / 2 / targetZoom_, targetZoom_);
}

void FramingCamera::setGameZoomScale(engine::Node& node) {
  // An exact comparison works because `approach` stops on the target itself: from 1 to 1.1 in
  // steps of 0.04 it gives 1.04, 1.08, 1.1.
  if (node.scaleX() == targetZoom_) {
    zoomAcceleration_ = 0;
    return;
  }
  zoomAcceleration_ += gameConstants().gameZoomSpeedAdd;
  node.setScale(approach(node.scaleX(), targetZoom_, gameConstants().gameZoomSpeed + zoomAcceleration_));
}

void FramingCamera::setGameZoomMove(engine::Node& node) {
  const float zoom = node.scaleX();
  float x = node.position().x;
  if (x == targetX_) {
    panAcceleration_ = 0;
  } else if (zoom != targetZoom_) {
    x = zoom * targetX_;
  } else {
    panAcceleration_ += gameConstants().gameMoveSpeedAdd;
    x = approach(x, targetX_, gameConstants().gameMoveSpeed + panAcceleration_);
  }
  // `targetX_` was limited for the target zoom; on the way there the current zoom may allow less.
  node.setPositionX(keepCovered(x, zoom));
}
