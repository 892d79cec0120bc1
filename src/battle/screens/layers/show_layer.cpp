/*
 * Sets up the node tree and camera of a watched battle. CreateLayer puts a camera node under the
 * layer and gathers the field's tiers into the game node, so it has to run before LayerGameStart,
 * which uses that node unchecked. Only a framing camera is updated each frame; a fixed one leaves
 * the camera node alone.
 */
#include "battle/screens/layers/show_layer.h"

#include "battle/screens/layers/field_parts.h"
#include "battle/screens/widgets/game_upper_number.h"
#include "common/game_static.h"

namespace {

FramingCamera::ZoomRule showZoom(float nearSpan, float farSpan) {
  return [=](float span) -> std::optional<float> {
    constexpr float kNearZoom = 1.12f;
    constexpr float kZoomRange = 0.1f;
    if (span > farSpan) return std::nullopt;
    if (span < nearSpan) return kNearZoom;
    return 1 + (1 - (span - farSpan) / (farSpan - nearSpan)) * kZoomRange;
  };
}

}  // namespace

void ShowLayer::CreateLayer() {
  GameStatic::m_Move_Max_H = highestY_;
  FieldLayer::CreateLayer();
  zoomNode_ = addCameraNode(*this);
  gameNode_ = gatherFieldTiers(*this, *zoomNode_);
  if (camera_ == Camera::Framing) {
    // Dividing by the layer's own scale converts both spans to its units: at a scale of 2 they
    // halve.
    framing_.emplace(showZoom(FramingCamera::kNearSpan / scaleX(), FramingCamera::kFarSpan / scaleX()));
  }
}

void ShowLayer::addScreens(CGameUI* hud) {
  if (hud) hud->Start();
  AddUI(hud);
  GameUpperNumberU::addTo(*this);
  CreateToolTip();
}

void ShowLayer::update(float dt) {
  FieldLayer::update(dt);
  if (framing_) framing_->update(*zoomNode_, dt);
}

void ShowLayer::LayerGameStart() {
  gameNode_->setPosition({});
  gameNode_->setScale(fieldZoom_);
}
