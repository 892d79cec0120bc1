// The scene layer's tiers: adding to them, sorting and shaking them, and the background of a battle.

#include <algorithm>
#include <tuple>

#include "common/game_static.h"
#include "engine/layout/layouts.h"
#include "engine/layout/timeline.h"
#include "engine/render/sprite.h"
#include "fx/effect_mgr.h"
#include "fx/re_skeleton_animation.h"
#include "ui/framework/actions/motion_actions.h"
#include "ui/framework/base/game_ui.h"
#include "ui/framework/layer/base_layer.h"
#include "ui/framework/layer/layer_hooks.h"

using namespace engine;

namespace {

// The tiers that `ActionShake` leaves alone.
constexpr std::array kSteadyTiers{LayerTier::Ui, LayerTier::Popup, LayerTier::MsgPopup, LayerTier::UiEffect,
                                  LayerTier::Stage};

constexpr int kNearestZOrder = 1000;
constexpr int kAwakenedZOrder = kNearestZOrder + 1;
/// An enemy that flies off the field as it dies is given more than this, and keeps it.
constexpr int kFlyingOffZOrder = 10000;

constexpr Vec2 kBackgroundPosition{0, 30};
constexpr float kBackgroundPoseTime = 0.1f;

bool Node_Y_Sort(const Node* left, const Node* right) {
  // Compares y first, then the tag, then x, so nodes on the same line are grouped by kind before
  // they are ordered from left to right.
  const Vec2 a = left->position();
  const Vec2 b = right->position();
  return std::tuple{a.y, left->tag(), a.x} < std::tuple{b.y, right->tag(), b.x};
}

Node* tagged(Node* node, int tag) {
  // A null node passes through untouched.
  if (node) node->setTag(tag);
  return node;
}

}  // namespace

void BaseLayer::addTo(LayerTier which, Node* node) {
  // Without the tier the node is not added anywhere, and the caller is not told.
  if (Node* parent = tier(which)) parent->addChild(node);
}

void BaseLayer::AddBack(Node* node) {
  addTo(LayerTier::Back, node);
}

void BaseLayer::AddEffect(Node* node, bool front) {
  addTo(front ? LayerTier::EffectFront : LayerTier::EffectBack, node);
}

void BaseLayer::AddEffectGame(Node* node) {
  // The tag is more than a label: `LayerZOrder` sorts by it when two nodes have the same y.
  addTo(LayerTier::Game, tagged(node, kGameEffectTag));
}

void BaseLayer::AddHero(Node* node) {
  addTo(LayerTier::Game, tagged(node, kHeroTag));
}

void BaseLayer::AddNpc(Node* node) {
  // `LayerZOrder` also looks for this tag when it decides whether a dead fighter is flying off.
  addTo(LayerTier::Game, tagged(node, kNpcTag));
}

void BaseLayer::AddSkill(Node* node) {
  addTo(LayerTier::Skill, node);
}

void BaseLayer::AddDamage(Node* node) {
  addTo(LayerTier::Damage, node);
}

void BaseLayer::AddUI(Node* node) {
  addTo(LayerTier::Ui, node);
}

void BaseLayer::AddUIPopup(Node* node) {
  addTo(LayerTier::Popup, node);
}

void BaseLayer::AddUIMsgPopup(Node* node) {
  addTo(LayerTier::MsgPopup, node);
}

void BaseLayer::AddEffectUIFront(Node* node) {
  addTo(LayerTier::MsgPopup, node);
}

void BaseLayer::AddZoomLayer(Node* node, int zOrder) {
  if (node) node->setZOrder(zOrder);
  addTo(LayerTier::MsgPopup, node);
}

void BaseLayer::AddEffectUI(Node* node) {
  addTo(LayerTier::UiEffect, node);
}

void BaseLayer::AddStage(Node* node) {
  addTo(LayerTier::Stage, node);
}

void BaseLayer::LayerZOrder(LayerTier which) {
  const Node* parent = tier(which);
  if (!parent) return;
  // Sorts a copy, so the parent's own list of children is not rearranged while z-orders are being
  // set.
  std::vector<Node*> nodes{parent->children().begin(), parent->children().end()};
  std::ranges::stable_sort(nodes, Node_Y_Sort);

  // Counts down from the lowest y, so nodes further down lie in front: y values of 40, 10 and 25
  // get z-orders 998, 1000 and 999.
  int next = kNearestZOrder;
  for (Node* node : nodes) {
    const auto* fighter = dynamic_cast<const LayerFighter*>(node);
    if (fighter && fighter->isAwakened()) {
      // Awakened fighters all get 1001, in front of the countdown, and use up none of its numbers.
      node->setZOrder(kAwakenedZOrder);
      continue;
    }
    // All four conditions have to hold for the z-order to be kept. A living fighter that was
    // raised above the limit is sorted back in with the rest.
    const bool isFlyingOff =
        fighter && node->tag() == kNpcTag && node->zOrder() > kFlyingOffZOrder && fighter->isDead();
    if (!isFlyingOff) node->setZOrder(next--);
  }
}

void BaseLayer::ActionShake(float duration, float strengthX, float strengthY, int count) {
  for (size_t index = 0; index < kLayerTierCount; ++index) {
    Node* node = tiers_[index];
    if (!node || std::ranges::count(kSteadyTiers, static_cast<LayerTier>(index)) > 0) continue;
    // A shake cut short could leave the tier off its place, so the tier returns to the origin
    // before the next one starts. This also stops any other action that runs on the tier itself.
    node->stopAllActions();
    node->setPosition({});
    node->runAction(ShakeAction::create(duration, Vec2{strengthX, strengthY}, count));
  }
}

void BaseLayer::SetPlayBackGround(std::string_view name, BackgroundKind kind) {
  const bool isLayout = kind != BackgroundKind::EffectOrPicture;
  // Only effects and pictures are compared by name. A layout never stores its name in
  // `backgroundName_`, so asking for it again builds it anew.
  if (!isLayout && name == backgroundName_) return;

  if (background_) background_->removeFromParent();
  // The cache and the texture are released after the node that showed them has left the tier. The
  // name is cleared in the same step, so it stays empty if the new background cannot be made.
  if (const std::string old = std::exchange(backgroundName_, {}); !old.empty()) {
    NEffectMgr::getInstancePtr()->RemoveUiEffectCache(old);
    GameStatic::removeTextureName(old);
  }
  if (name.empty()) return;

  if (isLayout) {
    setLayoutBackground(name);
  } else {
    setEffectBackground(name);
  }
  FindSpriteChildShader(background_, ShaderIndex::Normal);
}

void BaseLayer::setEffectBackground(std::string_view name) {
  NEffectMgr& effects = *NEffectMgr::getInstancePtr();
  Ref<Node> node;
  // A name that the effect manager knows becomes an effect, created directly in the tier; any
  // other is taken as a picture, which has to be added by hand.
  if (effects.uiEffectInfo(name)) {
    node = effects.CreateUIEffect(name, tier(LayerTier::Back));
  } else {
    node = Sprite::create(name);
    AddBack(node);
  }
  // Leaves `backgroundName_` empty, so a later request for the same name is tried again instead of
  // being taken for a repeat.
  if (!node) return;
  node->setPosition(kBackgroundPosition);
  background_ = node;
  backgroundName_ = name;
  SetBandPicture(BandPicture{backgroundName_, kBackgroundPosition});
}

void BaseLayer::setLayoutBackground(std::string_view name) {
  const Ref<Node> node = CGameUI::getCSS(name, SCREEN_RANGE::InsetLeftMiddle);
  const Ref<Timeline> timeline = Layouts::instance().timeline(name);
  timeline->play(true);
  node->runAction(timeline);
  // Moves the timeline 0.1 in and then pauses it, so the layout stands still in that pose rather
  // than in its state before the animation.
  timeline->advance(kBackgroundPoseTime);
  timeline->pause();
  AddBack(node);
  background_ = node;
  // Worked out after `AddBack`, because the node's place in the world depends on its parent.
  SetBandPicture(BandPicture{std::string{name}, toLocal(node->toWorld({})), node.get()});
}

void BaseLayer::FindSpriteChildShader(Node* node, ShaderIndex shader) {
  if (!node) return;
  const auto apply = [shader](SurfaceNode& surface) {
    surface.setShader(NEffectMgr::getInstancePtr()->GetShaderState(shader));
  };
  // A skeleton takes the shader as a whole, and its children are not visited. A sprite takes it
  // and the walk goes on below it.
  if (auto* skeleton = dynamic_cast<SkeletonNode*>(node)) return apply(*skeleton);
  if (auto* picture = dynamic_cast<Sprite*>(node)) apply(*picture);
  for (Node* child : node->children()) {
    if (!child->children().empty() || dynamic_cast<Sprite*>(child)) FindSpriteChildShader(child, shader);
  }
}
