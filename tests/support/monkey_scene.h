#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/scene/geometry.h"

namespace engine {
class Node;
class Widget;
}  // namespace engine
class BaseLayer;
class Player;
enum class LayerTier;

/// What the monkey reads of the running scene, to choose its next action and to judge what came of the last.
namespace monkey_scene {

/// The middle of a node, in the window's points.
[[nodiscard]] engine::Vec2 middleOf(const engine::Node& node);
/// Every widget below `node` that shows, takes touches and has its middle inside the window.
void collectTouchable(engine::Node& node, std::vector<engine::Widget*>& found);
/// The first layer of screens at or below `node`, depth first.
[[nodiscard]] BaseLayer* findLayer(engine::Node& node);
/// Where the player is: 0 the lobby, 1 the city map, 2 a battle, 3 elsewhere.
[[nodiscard]] size_t whereNow(Player& player);
/// Whether something shows in that tier of the running scene's layer.
[[nodiscard]] bool shows(LayerTier tier);
/// Whether no other message box shows in front of that one.
[[nodiscard]] bool isFrontBox(const BaseLayer& layer, const engine::Node& box);
/// The node's class name, readable.
[[nodiscard]] std::string kindOf(const engine::Node& node);
/// The popup or box in front, if one shows, and before all the store's sheet. The HUD's top strip, which stands among
/// the popups, is passed over.
[[nodiscard]] engine::Node* frontPopup();
/// Whether the touch lock shows.
[[nodiscard]] bool isLocked();
/// Whether the question whether to leave the game shows.
[[nodiscard]] bool isAsked();

}  // namespace monkey_scene
