/*
 * Opens the city map, places a neighbour on it and measures what shows there. Plates and covers
 * both come out as boxes in the coordinates of the screen, so a test can compare them directly.
 * Each is gathered by a walk of the node tree: one through the map for the plates, one through the
 * lobby for the buttons over it.
 */
#include "support/city_map.h"

#include "engine/render/surface_node.h"
#include "engine/tilemap/tile_map.h"
#include "engine/widgets/button.h"
#include "world/map/objects/world_object.h"
#include "world/map/screen/game_world_tile_map.h"

#include "server/account/user.h"
#include "server/world/city.h"
#include "support/player.h"
#include "ui/framework/lobby/lobby_layer.h"
#include "world/map/model/world_records.h"
#include "world/map/screen/game_world_map.h"

GameWorldTileMap& openCityMap(Player& player) {
  player.tap("button_world");
  player.run(kViewChange);
  player.settle();
  auto* lobby = dynamic_cast<LobbyLayer*>(&player.layer());
  auto* view = lobby ? dynamic_cast<GameWorldMap*>(lobby->GetLobbyLayerUI()) : nullptr;
  // Covers three cases: the layer is no lobby, the lobby shows another view, or the view has no
  // tile map yet.
  if (!view || !view->tileMap()) throw DriverError("the world map is not shown");
  return *view->tileMap();
}

engine::Vec2 addNeighbour(Player& player, const Account& account) {
  const engine::Vec2 home = ownAvata().tile;
  engine::Vec2 tile;
  // The server picks the tile in its whole numbers, and the callback hands it out as the floats
  // that the map works with.
  player.addPlayer(account).edit([&](server::User& user) {
    const server::Tile near = server::freeTileNear(user.game, {static_cast<int>(home.x), static_cast<int>(home.y)}, 2);
    server::placeSchool(user, near);
    tile = {static_cast<float>(near.x), static_cast<float>(near.y)};
  });
  return tile;
}

namespace {

void collectPlates(const engine::Node& node, engine::Size frame, std::vector<CityPlate>& plates) {
  for (const auto& child : node.children()) {
    const auto* object = dynamic_cast<const WorldObject*>(child.get());
    const engine::Node* label = object ? object->label() : nullptr;
    // Any other node is only searched through. The walk ends at a world object, whose own children
    // are not looked at.
    if (!object) {
      collectPlates(*child, frame, plates);
      continue;
    }
    if (!label || !label->isVisibleInTree() || !object->IsScreen()) continue;
    // What its words and panel cover, without the empty room of their boxes.
    const engine::Rect content = object->labelContent();
    if (content.empty()) continue;
    // The content is measured in the label's own space, so the label's transform brings it to the
    // screen.
    const engine::Rect box = label->worldTransform().bounds(content);
    const engine::Rect screen =
        engine::Rect::of({}, {static_cast<float>(frame.width), static_cast<float>(frame.height)});
    // A plate that is partly off the frame stays, with its box uncut.
    if (box.intersection(screen).empty()) continue;
    const engine::Node* layer = label->parent();
    // The label's home is given in the space of its parent, which therefore does the conversion.
    plates.push_back({box, object->toWorld({}), layer ? layer->toWorld(object->labelHome()) : engine::Vec2{}});
  }
}

void collectButtons(const engine::Node& node, const engine::Node* skipped, std::vector<engine::Rect>& boxes) {
  for (const auto& child : node.children()) {
    // Drops the whole branch, so buttons inside the skipped node do not count either.
    if (!child->isVisible() || child.get() == skipped) continue;
    if (dynamic_cast<const engine::Button*>(child.get())) {
      boxes.push_back(child->worldBounds());
    } else {
      collectButtons(*child, skipped, boxes);
    }
  }
}

}  // namespace

std::vector<CityPlate> cityPlates(const GameWorldTileMap& map, engine::Size frame) {
  std::vector<CityPlate> plates;
  if (map.map()) collectPlates(*map.map(), frame, plates);
  return plates;
}

std::vector<engine::Rect> cityMapCovers(const Player& player) {
  std::vector<engine::Rect> boxes;
  auto* lobby = dynamic_cast<LobbyLayer*>(&player.layer());
  auto* view = lobby ? dynamic_cast<GameWorldMap*>(lobby->GetLobbyLayerUI()) : nullptr;
  // The map's view is skipped, since its own buttons lie on the map and not over it. Without such
  // a view the pointer is null, which matches no child, and every visible branch is searched.
  collectButtons(player.layer(), view, boxes);
  if (const engine::Node* bar = lobby ? lobby->topBar() : nullptr; bar && bar->isVisibleInTree()) {
    // The bar is added by what it draws, as the walk collects only buttons.
    boxes.push_back(bar->worldTransform().bounds(engine::drawnBox(*bar)));
  }
  return boxes;
}
