// The stage layer's close-ups and its side scrolling.

#include <algorithm>
#include <cmath>

#include "battle/flow/game_mode.h"
#include "battle/screens/layers/game_layer.h"
#include "battle/screens/widgets/game_upper_number.h"
#include "engine/layout/layouts.h"
#include "engine/layout/timeline.h"
#include "player/game_db/data_default.h"

using namespace engine;

namespace {

/// A zoom is over when this little of it is left.
constexpr float kZoomRest = 0.01f;
// Limits the time that one slow frame can put into a zoom step.
constexpr float kLongestZoomStep = 0.99f;

/// How far the field scrolls in one second of the background's timeline.
constexpr float kScrollPerSecond = 191;
constexpr std::array kScrollingTiers{LayerTier::EffectBack, LayerTier::Game, LayerTier::Skill, LayerTier::EffectFront,
                                     LayerTier::OutLine};

// Takes off a share of what is left, so a zoom starts fast and ends slowly. With 0.2 left, speed 3
// and dt 0.1, the share is 0.06 and 0.14 remains. The callers stop below `kZoomRest`, because the
// value gets close to 0 without settling on it.
float decay(float progress, float speed, float dt) {
  return std::abs(progress) - std::min(dt, kLongestZoomStep) * progress * speed;
}

void shiftChildren(const Node* parent, float dx) {
  if (!parent) return;
  for (Node* child : parent->children()) child->setPositionX(child->position().x + dx);
}

}  // namespace

void GameLayer::ZoomInit() {
  const DataDefault& constants = gameConstants();
  zoom_.amount = zoom_.progress = constants.zoomScale;
  zoom_.holdTime = constants.zoomTime;
  zoom_.clock = 0;
  zoom_.hasFrozenBattle = false;
  showCloseUp(0);
}

void GameLayer::startZoom(Vec2 target) {
  zoom_.state = ZoomState::ZoomingIn;
  zoom_.target = target;
  // What the framing camera already adds is subtracted: with a skill zoom of 0.5 and the world
  // node at 1.125, the close-up adds 0.375.
  zoom_.amount = zoom_.progress = gameConstants().skillZoomScale - (worldNode_->scaleX() - 1);
}

void GameLayer::holdZoom(float seconds, bool freeze) {
  zoom_.state = ZoomState::Stopped;
  zoom_.holdTime = seconds;
  // A freeze that is under way must still be lifted at the end.
  zoom_.hasFrozenBattle |= freeze;
  if (freeze && gameMode()) gameMode()->OnZoomMatrixTime(0);
}

void GameLayer::stepZoom(float dt) {
  switch (zoom_.state) {
    case ZoomState::Normal: return;
    case ZoomState::ZoomingIn: return ZoomInUpdate(dt);
    case ZoomState::Holding: return ZoomDelayUpdate(dt);
    case ZoomState::ZoomingOut: return ZoomOutUpdate(dt);
    case ZoomState::Stopped: return ZoomStopUpdate(dt);
  }
}

void GameLayer::ZoomInUpdate(float dt) {
  zoom_.progress = decay(zoom_.progress, gameConstants().zoomSpeed, dt);
  showCloseUp(zoom_.amount - zoom_.progress);
  if (zoom_.progress < kZoomRest) zoom_.state = ZoomState::Holding;
}

void GameLayer::ZoomDelayUpdate(float dt) {
  zoom_.holdTime -= dt;
  if (zoom_.holdTime >= 0) return;
  zoom_.state = ZoomState::ZoomingOut;
  // From here `progress` is the added scale itself. Zooming in stopped with less than `kZoomRest`
  // to go, so starting that much below the full amount avoids a visible jump.
  zoom_.progress = zoom_.amount - kZoomRest;
}

void GameLayer::ZoomOutUpdate(float dt) {
  zoom_.progress = decay(zoom_.progress, gameConstants().zoomOutSpeed, dt);
  showCloseUp(zoom_.progress);
  if (zoom_.progress < kZoomRest) endZoom();
}

// The view is not touched while the time runs, which is what holds it. `endZoom` then drops any
// close-up at once, without zooming out.
void GameLayer::ZoomStopUpdate(float dt) {
  zoom_.holdTime -= dt;
  if (zoom_.holdTime < 0) endZoom();
}

void GameLayer::endZoom() {
  zoom_.state = ZoomState::Normal;
  // Must come before `ZoomInit`, which clears the flag; the battle would otherwise stay frozen.
  if (zoom_.hasFrozenBattle && gameMode()) gameMode()->OffZoomMatrixTime();
  ZoomInit();
}

void GameLayer::showCloseUp(float addedScale) {
  const float scale = 1 + addedScale;
  // Brings the target towards the middle as the scale grows. For a target x of 100, an added scale
  // of 0.5 and a field zoom of 1, the node goes to -75 at scale 1.5, so the target appears at 150
  // - 75 = 75.
  const Vec2 camera = zoom_.target * (-addedScale * scale);
  zoomNode_->setPosition(camera);
  zoomNode_->setScale(scale * fieldZoom_);
  if (Node* background = tier(LayerTier::Back)) {
    // The x is limited so that the background's sides stay outside the screen; y follows the
    // camera unchanged.
    background->setPosition({FramingCamera::keepCovered(camera.x, scale), camera.y});
    background->setScale(scale);
  }
}

Vec2 GameLayer::ZoomLayerNodeSpace(Vec2 point) const {
  return zoomNode_->toLocal(point);
}

Timeline* GameLayer::sceneryTimeline() {
  const Node* back = tier(LayerTier::Back);
  // The first background child is examined once and the answer kept, even if it is null. When that
  // child is destroyed, the weak pointer empties and the next call looks again.
  if (scenery_ || !back || back->children().empty()) return sceneryTimeline_;
  scenery_ = back->children().front();
  sceneryTimeline_.reset();
  // A layout's root is named after its file.
  if (scenery_->name().empty() || !Layouts::instance().exists(scenery_->name())) return nullptr;
  const Ref<Timeline> timeline = Layouts::instance().timeline(scenery_->name());
  timeline->play(true);
  // Paused, the timeline moves by `advance` alone, so the scenery stands still while the field
  // does.
  timeline->pause();
  scenery_->runAction(timeline);
  return sceneryTimeline_ = timeline;
}

void GameLayer::LayerMoveUpdate(float distance, float factor) {
  const float scroll = distance * factor;
  // The scenery runs forwards only, while the tiers below shift either way. A scroll of 95.5 at
  // field zoom 1 advances it by 95.5 / 191 = 0.5 seconds.
  if (Timeline* scenery = sceneryTimeline(); scenery && scroll > 0) {
    scenery->advance(scroll / kScrollPerSecond * fieldZoom_);
  }
  for (const LayerTier which : kScrollingTiers) shiftChildren(tier(which), -scroll);
  shiftChildren(GameUpperNumberU::of(this), -scroll);
}

void GameLayer::EffectBackLayerClear() {
  for (const LayerTier which : {LayerTier::Skill, LayerTier::EffectFront}) {
    if (!tier(which)) continue;
    // The nodes are moved away, not removed, so they stay children of their tier and pointers to
    // them remain valid.
    for (Node* child : tier(which)->children()) child->setPosition(GameMode::kParkingPlace);
  }
}
