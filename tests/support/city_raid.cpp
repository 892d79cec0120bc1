// The fights of the city: a hunt, which brings home what a monster leaves, and attacks on a rival school, in which
// fighters get hurt.

#include "support/city_raid.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <vector>

#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "player/jobs/global_game_event_mgr.h"
#include "support/city_map.h"
#include "support/player.h"
#include "support/school_round.h"
#include "world/map/model/world_obj_mgr.h"
#include "world/map/model/world_records.h"
#include "world/map/objects/world_object.h"
#include "world/map/screen/game_world_tile_map.h"
#include "world/popups/commands/game_world_target_popup.h"
#include "world/popups/commands/game_world_target_popup_button.h"

namespace {

using namespace std::chrono_literals;

/// The part of the map around the school that the search reaches.
constexpr int kSearchColumns = 14;
constexpr int kSearchRows = 28;
constexpr engine::Vec2 kMiddle{640, 360};
/// The screen between the HUD's bars and buttons, at 1280x720.
constexpr engine::Rect kClear{160, 140, 880, 420};
constexpr auto kLongestMarch = 60min;

/// What a team sets out to fight, and the buttons of the screen on which it is sent.
struct Errand {
  WorldObjectType target;
  const char* bestTeam;
  const char* setOut;
  const char* shots;
};

constexpr Errand kHunt{WorldObjectType::Monster, "button_auto_setting", "button_attack", "first_week_hunt"};
constexpr Errand kRaid{WorldObjectType::School, "button_auto_select", "button_start", "first_week_raid"};

/// The target of that kind nearest to the middle of the screen, among those clear of the HUD; the player's own school
/// is left out. Gives where to touch it.
engine::Vec2 nearestInView(const GameWorldTileMap& map, const engine::Node& overlay, WorldObjectType kind) {
  const engine::Vec2 home = ownAvata().tile;
  std::optional<engine::Vec2> nearest;
  const auto distance = [](engine::Vec2 point) { return std::hypot(point.x - kMiddle.x, point.y - kMiddle.y); };
  for (int dx = -kSearchColumns; dx <= kSearchColumns; ++dx) {
    for (int dy = -kSearchRows; dy <= kSearchRows; ++dy) {
      const engine::Vec2 tile{home.x + static_cast<float>(dx), home.y + static_cast<float>(dy)};
      const WorldObject* object = NWorldObjMgr::getInstancePtr()->FindWorldObject(tile);
      if (!object || object->GetObjectType() != kind || tile == home) continue;
      const engine::Vec2 point = overlay.toWorld(map.GetTileToPosTransPos(tile));
      if (!kClear.contains(point)) continue;
      if (!nearest || distance(point) < distance(*nearest)) nearest = point;
    }
  }
  if (!nearest) throw std::runtime_error("nothing of that kind is in view of the city map");
  return *nearest;
}

/// The search's nearest monster, to which the map moves.
void findAMonster(Player& player) {
  tapWhenReady(player, "button_search");
  tapWhenReady(player, "button_monster");
  player.run(0.5s);
  player.screenshot("first_week_hunt_search");
  std::vector<engine::Node*> finds = player.findAll("button_move");
  std::erase_if(finds, [](const engine::Node* go) { return !go->isVisibleInTree(); });
  if (finds.empty()) throw std::runtime_error("the search found no monster");
  // The nearest is the list's first row, at the top.
  player.tap(*std::ranges::max_element(finds, {}, [](const engine::Node* go) { return go->toWorld({}).y; }));
  player.run(kViewChange);
  player.settle();
}

/// Sends the best team, waits until it is home, and goes back to the school.
void setOut(Player& player, const Errand& errand, bool look) {
  GameWorldTileMap& map = openCityMap(player);
  auto* ring = dynamic_cast<GameWorldTargetPopup*>(map.tileRingScreen());
  if (!ring) throw std::runtime_error("the city map has no ring");
  if (errand.target == WorldObjectType::Monster) findAMonster(player);
  player.tapAt(nearestInView(map, *ring->parent(), errand.target));
  player.settle();
  if (!ring->isVisible() || !ring->button(RingCommand::Attack)->isVisibleInTree()) {
    throw std::runtime_error("the ring offers no attack");
  }
  if (look) player.screenshot(fmt::format("{}_ring", errand.shots));
  player.tap(ring->button(RingCommand::Attack)->base());
  player.settle();
  tapWhenReady(player, errand.bestTeam);
  player.run(0.5s);
  if (look) player.screenshot(fmt::format("{}_ready", errand.shots));
  tapWhenReady(player, errand.setOut);
  player.run(1s);
  if (GlobalGameEventMgr::getInstancePtr()->marches.empty()) throw std::runtime_error("no team set out");
  if (look) player.screenshot(fmt::format("{}_marching", errand.shots));
  for (auto waited = 0min; !GlobalGameEventMgr::getInstancePtr()->marches.empty(); waited += 1min) {
    if (waited > kLongestMarch) throw std::runtime_error("the team did not come home");
    player.skip(1min);
  }
  player.run(1s);
  player.settle();
  home(player);
}

}  // namespace

std::vector<CardId> attackUntilSomebodyIsHurt(Player& player, int attacks) {
  std::vector<CardId> hurt;
  for (int attack = 0; attack < attacks && hurt.empty(); ++attack) {
    setOut(player, kRaid, attack == 0);
    for (const GameItem* card : ItemManager::getInstancePtr()->inventory().GetItemInjuryList()) {
      hurt.push_back(card->m_nSvIndex);
    }
  }
  return hurt;
}

void huntAMonster(Player& player) {
  setOut(player, kHunt, true);
}
