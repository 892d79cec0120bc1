// The screen base: badges and effects.

#include "engine/widgets/button.h"
#include "fx/effect_mgr.h"
#include "fx/re_skeleton_animation.h"
#include "fx/spine_cache.h"
#include "ui/framework/base/game_ui.h"

using namespace engine;

namespace {

constexpr float kBadgeInset = 10;

}  // namespace

ReSkeletonAnimation* CGameUI::AddAlarmSpine(Node* node, bool show) {
  if (!node) return nullptr;
  // The default spot is near the top left corner: a node 80 high gets its badge at (10, 70). The
  // height is read now, so the node must be sized first.
  return AddAlarmSpine(node, {kBadgeInset, node->contentSize().height - kBadgeInset}, show);
}

ReSkeletonAnimation* CGameUI::AddAlarmSpine(Node* node, Vec2 position, bool show) {
  // The old badge goes first, so repeated calls do not stack badges, and a call with `show` false
  // serves to take it away.
  RemoveAlarmSpine(node);
  if (!node || !show) return nullptr;
  return NEffectMgr::getInstancePtr()->RunEffect("ui_fx_newalarm_idle", node, position, false);
}

void CGameUI::RemoveChildSpine(Node* node) {
  if (!node) return;
  for (Node* child : node->children()) {
    // Only the first animation found is removed. Returning at once also avoids walking on through
    // a child list that has just changed.
    if (dynamic_cast<ReSkeletonAnimation*>(child)) return child->removeFromParent();
  }
}

ReSkeletonAnimation* CGameUI::onEffect(std::string_view effect, EffectHandle& handle, Vec2 position, Node* parent) {
  // Works as a switch: a call with a live handle removes the effect and returns null, and the next
  // call creates it again.
  if (handle) {
    RemoveEffect(handle);
  } else {
    handle = NEffectMgr::getInstancePtr()->CreateUIEffectAuto(effect, parent ? parent : this, position);
  }
  return handle;
}

void CGameUI::RemoveEffect(EffectHandle& handle) {
  if (handle) handle->removeFromParent();
  handle.reset();
}

ReSkeletonAnimation* CGameUI::addSpineAni(std::string_view holderName, std::string_view skeleton,
                                          std::string_view animation, bool loop, float scale, Node* parent) {
  Node* holder = get(holderName, parent);
  if (!holder) return nullptr;
  const SkeletonDataPtr data = NSpineCache::getInstancePtr()->getData(skeleton);
  // Checked before anything is added, so the holder stays unchanged when the skeleton has no data.
  if (!data) return nullptr;
  auto* node = holder->add<ReSkeletonAnimation>(data);
  node->setAnimation(0, animation, loop);
  node->setScale(scale);
  node->setKeep(loop);
  return node;
}

void CGameUI::onButtonShader(Button* button, ShaderIndex shader) {
  if (!button) return;
  // The shader goes on all three images, so the look holds when the button changes state.
  for (ImageView* image : {&button->normalImage(), &button->pressedImage(), &button->disabledImage()}) {
    image->setShader(NEffectMgr::getInstancePtr()->GetShaderState(shader));
  }
}
