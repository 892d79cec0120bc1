/*
 * Answers the monkey's questions about the running scene: where the game is, what can be tapped,
 * which popup is in front and whether a lock or the exit question stands. Nothing is kept between
 * calls. Most functions start from the director's running scene, find its layer with `findLayer`
 * and look at the children of one tier, and a missing scene or layer counts as nothing shown.
 */
#include "support/monkey_scene.h"

#include <cxxabi.h>
#include <algorithm>
#include <cstdlib>
#include <typeinfo>

#include "engine/scene/director.h"
#include "engine/widgets/widget.h"
#include "host/store_sheet.h"
#include "support/player.h"
#include "ui/framework/layer/base_layer.h"
#include "ui/framework/lobby/lobby_layer.h"
#include "ui/framework/messages/game_msg_popup.h"
#include "world/map/screen/game_world_map.h"

using namespace engine;

namespace monkey_scene {

Vec2 middleOf(const Node& node) {
  return node.toWorld(node.contentSize().center());
}

// A hidden node ends its branch, while a disabled widget's children are still searched. Widgets
// covered by others are collected too, so a tap may land on what lies over them.
void collectTouchable(Node& node, std::vector<Widget*>& found) {
  if (!node.isVisible()) return;
  if (auto* widget = dynamic_cast<Widget*>(&node); widget && widget->isTouchEnabled() && widget->isEnabled()) {
    // A widget whose middle is off the screen, as in a scrolled list, cannot be tapped there.
    if (Rect::of({}, Director::instance().frameSize()).contains(middleOf(node))) found.push_back(widget);
  }
  for (Node* child : node.children()) collectTouchable(*child, found);
}

BaseLayer* findLayer(Node& node) {
  if (auto* layer = dynamic_cast<BaseLayer*>(&node)) return layer;
  for (Node* child : node.children()) {
    if (BaseLayer* layer = findLayer(*child)) return layer;
  }
  return nullptr;
}

// The result indexes the monkey's `visits_` and place names: 0 lobby, 1 city map, 2 battle, 3
// elsewhere.
size_t whereNow(Player& player) {
  const SceneType scene = player.sceneType();
  // Relies on the battle scenes standing together in `SceneType`.
  if (scene >= SceneType::NormalPlay && scene <= SceneType::ArenaPlay) return 2;
  if (scene != SceneType::Lobby) return 3;
  Scene* root = Director::instance().runningScene();
  auto* lobby = dynamic_cast<LobbyLayer*>(root ? findLayer(*root) : nullptr);
  return lobby && dynamic_cast<GameWorldMap*>(lobby->GetLobbyLayerUI()) ? 1 : 0;
}

bool shows(LayerTier tier) {
  Scene* scene = Director::instance().runningScene();
  BaseLayer* layer = scene ? findLayer(*scene) : nullptr;
  if (!layer || !layer->tier(tier)) return false;
  return std::ranges::any_of(layer->tier(tier)->children(), [](const Ref<Node>& node) { return node->isVisible(); });
}

bool isFrontBox(const BaseLayer& layer, const Node& box) {
  // The tier must exist; the caller has already got a box from this layer.
  Node& boxes = *layer.tier(LayerTier::MsgPopup);
  // Sorted first, so that the last visible child is the one drawn in front.
  boxes.sortChildren();
  const auto& all = boxes.children();
  const auto front = std::find_if(all.rbegin(), all.rend(), [](const Ref<Node>& node) {
    return node->isVisible() && dynamic_cast<const GameMsgPopup*>(node.get());
  });
  return front != all.rend() && front->get() == &box;
}

std::string kindOf(const Node& node) {
  int status = 0;
  char* name = abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status);
  std::string kind = status == 0 && name ? name : typeid(node).name();
  // The demangled name is allocated with `malloc` and belongs to the caller; freeing null does
  // nothing.
  std::free(name);
  return kind;
}

Node* frontPopup() {
  Scene* scene = Director::instance().runningScene();
  // The store's sheet stands over the game until it is answered.
  if (Node* sheet = scene ? scene->findByName(StoreSheet::kName) : nullptr) return sheet;
  BaseLayer* layer = scene ? findLayer(*scene) : nullptr;
  if (!layer) return nullptr;
  // Message boxes are asked first, as they stand over popups.
  for (const LayerTier tier : {LayerTier::MsgPopup, LayerTier::Popup}) {
    Node* nodes = layer->tier(tier);
    if (!nodes) continue;
    nodes->sortChildren();
    const auto& all = nodes->children();
    const auto front = std::find_if(all.rbegin(), all.rend(), [](const Ref<Node>& node) {
      // HUD parts are passed over, so that the HUD alone does not count as a popup.
      return node->isVisible() && !node->name().starts_with("ui/Public/HUD/");
    });
    if (front != all.rend()) return front->get();
  }
  return nullptr;
}

bool isLocked() {
  return shows(LayerTier::Lock);
}

// Looks the box up again instead of taking a pointer, which the tap may have left dangling.
bool isAsked() {
  Scene* scene = Director::instance().runningScene();
  const BaseLayer* layer = scene ? findLayer(*scene) : nullptr;
  const GameMsgPopup* box = layer ? layer->IsOpenMsgPopup(MessageId::AskExit) : nullptr;
  return box && box->isVisible();
}

}  // namespace monkey_scene
