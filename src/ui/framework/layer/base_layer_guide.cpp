// The scene layer's side of the guide: the finger, and the overlay that lets one button through.

#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/widgets/button.h"
#include "events/layer_event_mgr.h"
#include "fx/effect_mgr.h"
#include "fx/re_skeleton_animation.h"
#include "ui/framework/guide/game_black_button_ui.h"
#include "ui/framework/layer/base_layer.h"
#include "ui/framework/layer/layer_hooks.h"

using namespace engine;

namespace {

// `GuideErrorReRun` has to collect more than this before it tries again; exactly this much is not
// enough.
constexpr float kRetryInterval = 0.5f;
constexpr float kBlackLayerLingers = 0.35f;
constexpr int kBlackLayerZOrder = 10;
constexpr int kFingerBesideButtonZOrder = 10;

/// The middle of a node, in the space of another.
Vec2 middleIn(const Node& space, const Node& node) {
  // Goes by way of world coordinates, because the two nodes need not have a parent in common.
  return space.toLocal(node.toWorld(node.contentSize().center()));
}

/// What takes the touches on a target: itself, or else a child.
Widget* widgetOf(Node& target) {
  // Looks no deeper than the direct children and takes the first widget among them. On null,
  // `AttachGuideEffect` shows the finger without an overlay.
  if (auto* widget = dynamic_cast<Widget*>(&target)) return widget;
  for (Node* child : target.children()) {
    if (auto* widget = dynamic_cast<Widget*>(child)) return widget;
  }
  return nullptr;
}

}  // namespace

ReSkeletonAnimation* BaseLayer::guideEffect() const {
  return finger_;
}

// More than a question: once the target is visible in the tree, the old finger is removed, and the
// overlay too if the guide's steps are used up. A target that is not visible returns before that
// and leaves both alone.
bool BaseLayer::IsGuideNextCheck(Node* target, bool ignoreHud) {
  if (!target || !target->isVisibleInTree()) return false;
  RemoveGuideInit();
  // While a popup is open, a target inside the lobby HUD is turned down, unless the caller asks to
  // ignore the HUD.
  if (!ignoreHud && hasOpenPopup() && target->isWithin(GetLobbyHudUI())) return false;
  const LayerGuide* guide = layerHooks().guide;
  return guide && guide->isGuideRunning();
}

// Unless forced, a failed check marks the guide's step as failed, and `GuideErrorReRun` then keeps
// asking for the step again. A forced call skips the check and leaves that mark as it was.
ReSkeletonAnimation* BaseLayer::AttachGuideEffect(Node* target, bool ignoreHud, bool forced) {
  LayerGuide* guide = layerHooks().guide;
  if (forced) {
    RemoveGuideInit();
  } else if (IsGuideNextCheck(target, ignoreHud)) {
    // The guide cannot be null here: `IsGuideNextCheck` returns true only when there is one.
    guide->clearErrorProcess();
  } else {
    if (guide) guide->setErrorProcess();
    return nullptr;
  }
  if (!target || !tier(LayerTier::Guide)) return nullptr;

  placeFinger(*target, ignoreHud);
  if (!finger_) return nullptr;
  // The new finger starts out visible, so the shaded state has to be reset with it. Were it still
  // on, `setGuideShaded` would see no change the next time a popup covers the target, and would
  // leave the finger showing.
  setGuideShaded(false);
  guideTarget_ = target;
  guideIgnoresHud_ = ignoreHud;
  if (!guideBlackLayer_ && guide && !guide->isGuideDone()) guide->setGuideClickEvent(target);
  if (Widget* button = widgetOf(*target)) {
    // The overlay is added to the guide tier, so the button's anchor point is converted to that
    // tier's space.
    const Vec2 place = tier(LayerTier::Guide)->toLocal(button->toWorld(button->anchorInPoints()));
    OnBlackLayerUI(button, place, !guideBlackLayer_);
  }
  return finger_;
}

std::optional<std::pair<const Node*, size_t>> BaseLayer::screenOf(const Node& node) const {
  // Climbs until the parent is one of the tiers, and returns the tier's direct child with the
  // tier's index. A button deep inside a popup thus gives the whole popup. A node that hangs below
  // no tier gives nothing.
  for (const Node* screen = &node; screen->parent(); screen = screen->parent()) {
    const auto tier = std::ranges::find(tiers_, screen->parent(), &Weak<Node>::get);
    if (tier != tiers_.end()) return std::pair{screen, static_cast<size_t>(tier - tiers_.begin())};
  }
  return std::nullopt;
}

void BaseLayer::shadeCoveredGuide() {
  const Node* target = guideTarget_;
  setGuideShaded(target && (finger_ || blackLayer_) && isCoveredByPopup(*target, guideIgnoresHud_));
}

void BaseLayer::setGuideShaded(bool shaded) {
  if (shaded == guideShaded_) return;
  guideShaded_ = shaded;
  if (finger_) finger_->setVisible(!shaded);
  if (shaded) {
    // An overlay that has been lifted stays lifted.
    auto* overlay = dynamic_cast<GameBlackButtonUI*>(blackLayer_.get());
    // Kept apart from `blackLayer_`, so that lifting the shade reaches the very overlay that was
    // shaded, even if another has taken its place since.
    shadedOverlay_ = overlay && overlay->isVisible() ? overlay : nullptr;
    if (shadedOverlay_) shadedOverlay_->setShaded(true);
  } else if (shadedOverlay_) {
    shadedOverlay_->setShaded(false);
    shadedOverlay_.reset();
  }
}

void BaseLayer::placeFinger(Node& target, bool ignoreHud) {
  const Vec2 middle = target.contentSize().center();
  if (const auto* fighter = dynamic_cast<const LayerFighter*>(&target)) {
    const Node* body = fighter->touchWidget();
    // Half the height of the touch widget above the fighter's origin: a height of 120 gives {0,
    // 60}. A fighter without such a widget gets the middle of its own content.
    return CreateGuideEffect(&target, body ? Vec2{0, body->contentSize().height / 2} : middle);
  }
  if (dynamic_cast<const LayerCard*>(&target)) return CreateGuideEffect(&target, middle);
  // The finger becomes a sibling of the button, moving with their common parent, and needs the
  // higher z-order to lie over it.
  if (Node* parent = target.parent(); parent && ignoreHud && dynamic_cast<const Button*>(&target)) {
    return CreateGuideEffect(parent, middleIn(*parent, target), kFingerBesideButtonZOrder);
  }
  Node* effects = tier(LayerTier::UiEffect);
  CreateGuideEffect(effects, middleIn(*effects, target));
}

void BaseLayer::CreateGuideEffect(Node* parent, Vec2 point, int zOrder) {
  // The old finger goes first, because `finger_` can refer to only one and the other would stay on
  // screen.
  RemoveGuideEffect();
  finger_ = NEffectMgr::getInstancePtr()->CreateUIEffect("ui_icon_tutofinger", parent, point);
  if (finger_ && zOrder != 0) finger_->setZOrder(zOrder);
}

void BaseLayer::RemoveGuideEffect() {
  if (finger_) finger_->removeFromParent();
}

void BaseLayer::RemoveGuideInit() {
  RemoveGuideEffect();
  const LayerGuide* guide = layerHooks().guide;
  // While the guide still has steps left, the overlay stays up and only the finger goes.
  if (!guide || guide->areStepsUsedUp()) OffBlackLayerUI();
}

void BaseLayer::OnBlackLayerUI(Widget* button, Vec2 point, bool hook) {
  OffBlackLayerUI();
  const auto overlay = CGameUI::CreateUI<GameBlackButtonUI>(this);
  overlay->Start();
  overlay->SetButton(button, point, hook);
  overlay->setZOrder(kBlackLayerZOrder);
  addTo(LayerTier::Guide, overlay);
  blackLayer_ = overlay;
}

void BaseLayer::OffBlackLayerUI() {
  if (blackLayer_) blackLayer_->removeFromParent();
}

void BaseLayer::offBlackLayer(std::optional<bool> forgetFailedStep) {
  OffBlackLayerUI();
  LayerGuide* guide = layerHooks().guide;
  // An event without the argument counts as true, so the failed step is forgotten unless the
  // sender passes false.
  if (guide && forgetFailedStep.value_or(true)) guide->clearErrorProcess();
}

// Hides the overlay after the delay but does not remove it: `blackLayer_` still refers to it until
// `OffBlackLayerUI`. That is why `setGuideShaded` asks whether the overlay is visible.
void BaseLayer::BlackLayerTimeAction() {
  CGameUI* overlay = blackLayer_;
  if (!overlay) return;
  const auto lift = [overlay] {
    overlay->TouchInit(false);
    overlay->setVisible(false);
  };
  overlay->runAction(act::sequence({act::delay(kBlackLayerLingers), act::call(lift)}));
}

// Time is counted only while a step is marked as failed. With a `dt` of 0.25 the sum is 0.25, then
// 0.5, which does not yet exceed the interval, then 0.75, which runs the step and starts again
// from 0.
void BaseLayer::GuideErrorReRun(float dt) {
  const LayerGuide* guide = layerHooks().guide;
  if (!guide || !guide->hasErrorProcess()) return;
  guideRetryTime_ += dt;
  if (guideRetryTime_ <= kRetryInterval) return;
  guideRetryTime_ = 0;
  LayerEventMgr::RunLayerEvent(EventId::GuideRunNextStep);
}
