/*
 * Puts an invisible copy of a target button on an overlay and relays the copy's touches to the
 * target's own callback. SetButton must come first, as it stores the target and resets the state
 * that the other methods read. onGuide relays touches until the release, which marks the overlay
 * done and informs the guide. In pass-through mode there is no darkness, and a touch ending on the
 * overlay resets an unfinished guide.
 */
#include "ui/framework/guide/game_black_button_ui.h"

#include "common/game_share.h"
#include "engine/actions/actions.h"
#include "engine/render/draw_node.h"
#include "events/layer_event_mgr.h"
#include "ui/framework/guide/following_view.h"
#include "ui/framework/layer/layer_hooks.h"
#include "ui/framework/lobby/lobby_layer.h"

using namespace engine;

namespace {

constexpr Color kDarkness = kBlack.withAlpha(128);
constexpr uint8_t kOpacity = 200;
constexpr float kSpotRadius = 80;
constexpr float kSpotStartScale = 10;
constexpr float kSpotSeconds = 0.5f;
constexpr int kSpotZOrder = 40;
constexpr Vec2 kMiddle{0.5f, 0.5f};

}  // namespace

void GameBlackButtonUI::SetButton(Widget* target, Vec2 position, bool passThrough) {
  if (!target) return;
  done_ = false;
  target_ = target;
  targetCallback_ = target->touchCallback();
  passThrough_ = passThrough;

  const Ref<Widget> copy = target->clone();
  copy->setOpacity(0);
  copy->setPosition(position);
  copy->setTouchCallback(std::bind_front(&GameBlackButtonUI::onGuide, this));
  // Cleared, so that the copy acts through onGuide alone.
  copy->setClickCallback(nullptr);
  addChild(copy);

  TouchInit(true, this, !passThrough);
  if (!passThrough) SetBlackLayer(position, target->anchor());
}

void GameBlackButtonUI::SetBlackLayer(Vec2 position, Vec2 targetAnchor) {
  const CGameShare& screen = *CGameShare::getInstancePtr();
  // Half the size, as the rectangle runs from -corner to corner around the origin.
  const Vec2 corner = (kDesignSize + Size{0, screen.m_fLetterBoxHeight}).center();
  auto* darkness = add<DrawNode>();
  darkness->drawSolidRect(-corner, corner, kDarkness);
  darkness->setOpacity(kOpacity);
  darkness_ = darkness;

  const float radius = kSpotRadius * screen.GetLayerUIScale();
  // A target anchored at its middle needs no shift; for others the spot moves up by its radius.
  const Vec2 lift{0, targetAnchor == kMiddle ? 0 : radius};
  const auto spot = make<DrawNode>();
  spot->drawDot({}, radius, kWhite);
  spot->setBlend(Blend::Brighten);
  spot->setOpacity(kOpacity);
  spot->setScale(kSpotStartScale);
  spot->runAction(act::together({act::scaleTo(kSpotSeconds, 1), act::moveBy(kSpotSeconds, position + lift)}));
  addChild(spot, kSpotZOrder);
}

void GameBlackButtonUI::setShaded(bool shaded) {
  // Once pressed, the overlay lifts itself: it does not come back.
  if (!shaded && done_) return;
  setVisible(!shaded);
  // Aside, it hears no touch: those belong to the popup over the target, and would call a watching guide off.
  TouchInit(!shaded, this, !passThrough_);
}

void GameBlackButtonUI::setPosition(Vec2 position) {
  CGameUI::setPosition(position);
  // Cancels the sideways move, so the darkness keeps covering the screen: at x = 30 it sits at
  // -30.
  if (darkness_) darkness_->setPositionX(-position.x);
}

void GameBlackButtonUI::onGuide(Widget* copy, TouchPhase phase) {
  if (done_) return;
  if (target_ && targetCallback_) {
    // Makes isTap accept the relayed release. It must be cleared straight after, or releases
    // elsewhere would skip their tap test too.
    c_bGuideTounch = true;
    targetCallback_(target_, phase);
    c_bGuideTounch = false;
  }

  if (phase == TouchPhase::Ended) {
    // Set before the calls below, so that a further touch phase is ignored.
    done_ = true;
    if (ownerLayer()) ownerLayer()->BlackLayerTimeAction();
    if (LayerGuide* guide = layerHooks().guide) guide->onAttachGuideButton(copy);
  }
  const LobbyLayer* lobby = phase == TouchPhase::Began ? LobbyLayer::of(*this) : nullptr;
  if (auto* view = lobby ? dynamic_cast<FollowingView*>(lobby->GetLobbyLayerUI()) : nullptr) view->stopFollowing();
}

void GameBlackButtonUI::onTouchEnded(const Touch& /*touch*/) {
  LayerGuide* guide = layerHooks().guide;
  if (!passThrough_ || !guide || guide->isGuideDone()) return;
  guide->initGuideProcess();
  LayerEventMgr::RunLayerEvent(EventId::RemoveBlackLayer);
}
