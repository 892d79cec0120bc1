// The screen base: its life, layouts, nodes and touches.

#include "ui/framework/base/game_ui.h"

#include <algorithm>

#include "common/node_search.h"
#include "engine/actions/actions.h"
#include "engine/core/diagnostics.h"
#include "engine/core/log.h"
#include "engine/input/listeners.h"
#include "engine/layout/layouts.h"
#include "engine/layout/timeline.h"
#include "engine/widgets/widget.h"
#include "events/layer_event_mgr.h"
#include "ui/framework/base/button_bindings.h"
#include "ui/framework/layer/base_layer.h"
#include "ui/framework/popups/game_input_num_popup.h"

using namespace engine;

namespace {

/// Wide enough for any screen, and short of the lobby's top bar.
constexpr Size kTouchLockSize{2300, 606};
constexpr Vec2 kTouchLockPosition{0, -55};
// Widens a blocker but leaves its height: a node of 400 x 300 gets one of 500 x 300.
constexpr Size kBlockerMargin{100, 0};
constexpr Vec2 kBlockerPosition{0, -50};
/// Above whatever the screen adds later.
constexpr int kNumberPadZOrder = 1000;

// The parent's reference keeps the blocker alive after the local one ends, so the returned pointer
// lasts only as long as the blocker stays in the tree.
Widget* addBlocker(Node& parent, Size size, Vec2 position, int zOrder) {
  const auto blocker = make<Widget>(size);
  blocker->setPosition(position);
  blocker->setTouchEnabled(true);
  parent.addChild(blocker, zOrder);
  return blocker;
}

/// A layout's root is named after its file. Without `lastFrame` the timeline plays to its end. Null, and the node is
/// left as it is, when there is no such layout to play.
Timeline* playTimeline(Node& root, int firstFrame, std::optional<int> lastFrame, bool loop) {
  Layouts& layouts = Layouts::instance();
  const Ref<Timeline> timeline = layouts.timeline(root.name());  // This reports a layout that cannot be loaded.
  if (!layouts.loads(root.name())) return nullptr;
  // The range starts at 0 even when firstFrame does not, and seek moves only the first pass.
  // Looping frames 10 to 40 plays 10 to 40 once, then 0 to 40 each time.
  timeline->play(0, lastFrame.value_or(timeline->lastFrame()), loop);
  timeline->seek(firstFrame);
  // This also ends a timeline started earlier on the root, so that two never drive the same nodes.
  // It comes after the check above, since a layout that fails must keep its running actions.
  root.stopAllActions();
  root.runAction(timeline);
  return timeline;
}

// Holds the screen weakly, because the timeline runs on a node that may still be playing when the
// screen is gone.
std::function<void()> timelineEndOf(Weak<CGameUI> screen) {
  return [screen] {
    if (screen) screen->TimelineAniEnd();
  };
}

}  // namespace

CGameUI::CGameUI() {
  scheduleUpdate();
}

// Event handlers are registered under the screen's own pointer, so they have to go with it even if
// clear() was never called.
CGameUI::~CGameUI() {
  LayerEventMgr::RemoveLayerEvent(this);
}

// The owner comes first so that init can already build parts with addUI, which hands the layer on.
// UiEvent runs only after a successful init; Start is left to the caller.
bool CGameUI::setUp(BaseLayer* owner) {
  setOwnerLayer(owner);
  if (!init()) return false;
  UiEvent();
  return true;
}

void CGameUI::clear() {
  LayerEventMgr::RemoveLayerEvent(this);
  if (bindings_) bindings_->clear();
}

BaseLayer* CGameUI::ownerLayer() const {
  return ownerLayer_;
}

void CGameUI::setOwnerLayer(BaseLayer* layer) {
  ownerLayer_ = layer;
}

void CGameUI::addEventHandler(EventId id, EventHandler handler) {
  LayerEventMgr::AddLayerEventFun(this, id, std::move(handler));
}

// Made on first use, so a screen that binds no button carries no table. That is why clear() checks
// for null.
ButtonBindings& CGameUI::bindings() {
  if (!bindings_) bindings_ = std::make_unique<ButtonBindings>();
  return *bindings_;
}

void CGameUI::HideScaleEnd() {
  setVisible(false);
  setScale(1);
}

// Layouts and nodes

Ref<Node> CGameUI::getCSS(std::string_view file, SCREEN_RANGE anchor) {
  Ref<Node> root = Layouts::instance().load(file);
  if (!Layouts::instance().loads(file)) log::error("the layout {} cannot be loaded, and its screen stays empty", file);
  // playTimeline looks the timeline up by this name, so a root that is renamed later can no longer
  // be animated.
  root->setName(file);
  root->setPosition(getPositionTarvo(anchor));
  return root;
}

Node* CGameUI::addCSS(std::string_view file, SCREEN_RANGE anchor, int zOrder) {
  const Ref<Node> root = getCSS(file, anchor);
  addChild(root, zOrder);
  return root;
}

Node* CGameUI::search(std::string_view name, Node* parent) {
  return getChildByName_Tarvo(name, parent ? parent : this);
}

void CGameUI::reportMissing(std::string_view name, const Node* parent) const {
  const Node* searched = parent;
  // A screen has no name as a rule, but its layout has.
  if (!searched) searched = children().empty() ? this : children().back().get();
  diagnostics::report(diagnostics::Kind::Node, name, "missing or of another kind in " + searched->path());
}

Node* CGameUI::setNodeVisible(std::string_view name, bool visible, Node* parent) {
  Node* node = get(name, parent);
  if (node) node->setVisible(visible);
  return node;
}

void CGameUI::setNodeAction(std::string_view name, Action* action, Node* parent) {
  if (Node* node = get(name, parent)) node->runAction(action);
}

// Goes through world coordinates into the space of the Back tier. Without an owner layer or that
// tier the result stays in world coordinates, and a null node gives an empty vector.
Vec2 CGameUI::LayerPos(const Node* node) const {
  if (!node) return {};
  const Vec2 world = node->toWorld({});
  const Node* space = ownerLayer() ? ownerLayer()->tier(LayerTier::Back) : nullptr;
  return space ? space->toLocal(world) : world;
}

void CGameUI::removeNode(std::string_view name) {
  if (Node* node = search(name, this)) removeChild(node);
}

void CGameUI::ChildShow(Node* node, bool visible) {
  if (!node) return;
  // Walks a copy of the list: a child's setVisible can be overridden and may add or remove
  // children, which would break a loop over the live list.
  for (const Ref<Node>& child : std::vector(node->children())) child->setVisible(visible);
}

void CGameUI::setTimelineAni(Node* root, bool loop) {
  Timeline* timeline = root ? playTimeline(*root, 0, std::nullopt, loop) : nullptr;
  if (timeline) timeline->setLastFrameCallback(timelineEndOf(this));
}

void CGameUI::setTimelineAni(Node* root, int firstFrame, int lastFrame, bool loop) {
  Timeline* timeline = root ? playTimeline(*root, firstFrame, lastFrame, loop) : nullptr;
  if (timeline) timeline->setLastFrameCallback(timelineEndOf(this));
}

// Starts one frame early and plays up to the wanted one, where the timeline stops: 30 seeks to 29
// and ends on 30, and 0 stays at 0. No end callback is set, so TimelineAniEnd is not called.
void CGameUI::setTimelinePause(Node* root, int frame) {
  if (root) playTimeline(*root, std::max(frame - 1, 0), frame, false);
}

void CGameUI::setBlinkAction(Node* node, bool visibleFirst) {
  using namespace act;
  if (!node) return;
  node->setVisible(true);
  if (visibleFirst) {
    // Both cycles last 8 seconds and interlock. This one fades out during second 2 to 3 and back
    // in during 7 to 8; the other fades in during 3 to 4 and out during 6 to 7. Changing one delay
    // alone makes two paired nodes drift apart.
    node->runAction(forever(sequence({delay(2), fadeOut(1), delay(4), fadeIn(1)})));
  } else {
    node->setOpacity(0);
    node->runAction(forever(sequence({delay(3), fadeIn(1), delay(2), fadeOut(1), delay(1)})));
  }
}

// Touches

void CGameUI::TouchInit(bool on, Node* node, bool swallow) {
  // The old listener is taken off whichever node holds it, which need not be this screen. Removing
  // it first means that repeated calls replace the listener instead of stacking them.
  if (touchListener_ && touchListener_->owner()) touchListener_->owner()->removeListener(touchListener_);
  touchListener_.reset();
  if (!on) return;

  // The listener may sit on a node that outlives the screen.
  const Weak<CGameUI> screen = this;
  // Wraps a member in a callback that does nothing once the screen is gone. The call through the
  // member pointer still reaches a subclass's override.
  const auto forwardTo = [screen](void (CGameUI::*method)(const Touch&)) {
    return [screen, method](const Touch& touch) {
      if (screen) (screen.get()->*method)(touch);
    };
  };
  auto* listener = (node ? node : this)->listen<TouchListener>();
  listener->swallow = swallow;
  // With the screen gone this answers false, so the listener does not claim the touch.
  listener->onBegan = [screen](const Touch& touch) { return screen && screen->onTouchBegan(touch); };
  listener->onMoved = forwardTo(&CGameUI::onTouchMoved);
  listener->onEnded = forwardTo(&CGameUI::onTouchEnded);
  listener->onCancelled = forwardTo(&CGameUI::onTouchCancelled);
  touchListener_ = listener;
}

void CGameUI::MultTouchInit(bool on) {
  if (multiTouchListener_) removeListener(multiTouchListener_);
  multiTouchListener_.reset();
  if (!on) return;

  auto* listener = listen<MultiTouchListener>();
  // The bare pointer is enough here because this listener always sits on the screen itself. On any
  // other node it would need the weak handle that TouchInit uses.
  listener->onBegan = std::bind_front(&CGameUI::onMultTouchBegan, this);
  listener->onMoved = std::bind_front(&CGameUI::onMultTouchMoved, this);
  listener->onEnded = std::bind_front(&CGameUI::onMultTouchEnded, this);
  listener->onCancelled = std::bind_front(&CGameUI::onMultTouchCancelled, this);
  multiTouchListener_ = listener;
}

// Each call adds another blocker and the screen keeps no handle to it, so a caller who wants to
// hide or remove it must hold on to the result.
Widget* CGameUI::TouchLock() {
  Widget* lock = addBlocker(*this, kTouchLockSize, kTouchLockPosition, 0);
  lock->setTouchCallback(std::bind_front(&CGameUI::onTouchPopup, this));
  return lock;
}

void CGameUI::DontTouch(Node* node, bool onNode) {
  // The position counts from the parent's origin, so without onNode the blocker takes the node's
  // size but not its place. The order of -1 puts it behind the parent's other children.
  if (node) addBlocker(onNode ? *node : *this, node->contentSize() + kBlockerMargin, kBlockerPosition, -1);
}

// The number pad

GameInputNumPopup* CGameUI::ShowNumberPad(Node* target, NumberCallback callback, bool moneyFormat, int minimum,
                                          int maximum) {
  // One pad serves every field of the screen. The handle is weak, so a pad that has been destroyed
  // is made anew at the next call.
  if (!numberPad_) numberPad_ = addUI<GameInputNumPopup>(this, kNumberPadZOrder);
  numberPad_->ShowNumberPad(target, std::move(callback), moneyFormat, minimum, maximum);
  numberPad_->setVisible(true);
  return numberPad_;
}

// Only hides the pad, which the next ShowNumberPad sets up again for its own target and limits.
void CGameUI::CloseNumberPad() {
  if (numberPad_) numberPad_->setVisible(false);
}
