/*
 * Drives the city map as a player would: it places sites around a school on the server, opens the
 * map, taps a tile and gives commands on the ring that appears. `openMap` must come first, because
 * the ring, the taps and `emptyTileNear` work on the `map_` it stores. Taps on tiles and commands
 * end with `settle`, so that a request they start does not hold back the next tap. A missing map
 * or ring ends in a `DriverError`.
 */
#include "support/world_commander.h"

#include <utility>

#include "data/normal_data_mgr.h"
#include "data/records/messages.h"
#include "engine/widgets/text.h"
#include "net/requests/guild/network_community.h"
#include "player/item_manager.h"
#include "player/jobs/global_game_event_mgr.h"
#include "player/jobs/world_jobs.h"
#include "server/account/user.h"
#include "server/school/troop.h"
#include "server/world/city.h"
#include "support/city_map.h"
#include "world/map/model/world_obj_mgr.h"
#include "world/map/screen/game_world_map.h"
#include "world/map/screen/game_world_tile_map.h"
#include "world/popups/commands/game_world_monster_popup.h"
#include "world/popups/commands/game_world_target_popup_button.h"
#include "world/popups/commands/march_numbers.h"

using namespace engine;

namespace {

constexpr GuildId kOpenGuild = 2;
constexpr DataId kBoxer = 1001;

}  // namespace

// `settleIn` is static, so it can be handed to the base class before the commander itself exists.
Commander::Commander(const Account& account, engine::Size frameSize)
    : Player{account.atLevel(20).withCash(eCashType::WorldEnergy, 200).with(settleIn), frameSize} {}

void Commander::settleIn(server::User& user) {
  placeSchool(user, kHome);
  spawn(user.game, kMonster, server::SiteKind::Monster, 300001, 1);
  spawn(user.game, kBoss, server::SiteKind::Boss, 200001, 1);
  spawn(user.game, kField, server::SiteKind::Field, 2, 1);
  spawn(user.game, kBackStreet, server::SiteKind::BackStreet, 400001, 1);
  user.store.get<server::Troop>(user.id, kBoxer).held = 500;
}

// The join has to be settled before the new login starts.
void Commander::joinGuild() {
  NNetworkCommunity::getInstancePtr()->Guild_Join_Send(kOpenGuild);
  settle();
  relogin();
}

// Only this method sets `map_`. When the lobby already stands in the world view, the map is read
// from that view; otherwise it is opened from the lobby.
GameWorldTileMap& Commander::openMap() {
  if (BaseLayer::m_LayerState == LobbyView::World) {
    settle();
    auto* view = dynamic_cast<GameWorldMap*>(dynamic_cast<LobbyLayer&>(layer()).GetLobbyLayerUI());
    if (!view || !view->tileMap()) throw DriverError("the world map is not shown");
    map_ = view->tileMap();
  } else {
    map_ = &openCityMap(*this);
  }
  return *map_;
}

GameWorldTargetPopup& Commander::ring() const {
  auto* ring = map_ ? dynamic_cast<GameWorldTargetPopup*>(map_->tileRingScreen()) : nullptr;
  if (!ring) throw DriverError("the map has no ring");
  return *ring;
}

GameWorldTargetPopup& Commander::tapTile(Vec2 at) {
  if (ring().isVisible()) {
    // A request still under way holds taps back, as it would a player's: the closing tap would be lost, and the
    // tile's own tap would close the ring instead of opening it.
    settle();
    // The point lies 260 to the left of the ring's centre, beside the ring but still on the map,
    // so this tap closes it.
    tapAt(ring().parent()->toWorld(ring().position()) - Vec2{260, 0});
    settle();
  }
  tapAt(pointOf(at));
  settle();
  return ring();
}

GameWorldMonsterPopup& Commander::attackTheMonster() {
  tapTile(tile(kMonster));
  return commandPopup<GameWorldMonsterPopup>(RingCommand::Attack, PopupId::WorldMonster);
}

void Commander::command(RingCommand command) {
  tap(ring().button(command)->base());
  settle();
}

GameWorldTargetPopup& Commander::tapRing(Vec2 at, RingType type) {
  GameWorldTargetPopup& shown = tapTile(at);
  if (shown.ringType() != type) throw DriverError("the tile shows another ring");
  return shown;
}

// An empty result can mean a missing parent, a missing text or a text that is empty.
std::string Commander::textIn(std::string_view name, std::string_view parent) const {
  Node* holder = find(parent);
  auto* text = holder ? holder->find<Text>(name) : nullptr;
  return text ? text->text() : std::string{};
}

// Widens the search from reach 1 to 4, with four straight neighbours and one diagonal at each
// reach. From home (220, 500) the first candidates are (220, 501), (220, 499), (221, 500), (219,
// 500) and (221, 501); the third and fourth hold the monster and the boss and are passed over.
server::Tile Commander::emptyTileNear(server::Tile from, bool blocked) const {
  for (int reach = 1; reach <= 4; ++reach) {
    for (const auto& [dx, dy] : {std::pair{0, reach}, {0, -reach}, {reach, 0}, {-reach, 0}, {reach, reach}}) {
      const server::Tile candidate{from.x + dx, from.y + dy};
      const Vec2 at = tile(candidate);
      // Tile type 1 is accepted only with `blocked`, the other types only without it. With no map
      // open every candidate fails and the search ends in the throw.
      if (!NWorldObjMgr::getInstancePtr()->FindWorldObject(at) && map_ && (map_->LayerTileType(at) == 1) == blocked) {
        return candidate;
      }
    }
  }
  throw DriverError("no such tile near the school");
}

OtherPlayer Commander::addRival() {
  return addPlayer(
      Account::afterTutorial().named("Bea").atLevel(20).with([](server::User& user) { placeSchool(user, kRival); }));
}

// Counts from `kHome`, even when the school has since moved.
std::string Commander::expectedTime(server::Tile target) {
  return travelTimeText(server::travelSeconds(kHome, target));
}

int Commander::marches() {
  return static_cast<int>(GlobalGameEventMgr::getInstancePtr()->marches.size());
}

// The ring's parent serves as the map's coordinate space, so the ring must exist, though it may be
// hidden.
Vec2 Commander::pointOf(Vec2 at) const {
  Node* overlay = ring().parent();
  return overlay->toWorld(map_->GetTileToPosTransPos(at));
}

int64_t worldEnergy() {
  return ItemManager::getInstancePtr()->GetCash(eCashType::WorldEnergy);
}

// A code without a row in the message table also gives false.
bool seesError(const Player& player, ResultCode code) {
  const auto* row = gameTables().GetNormalData<DataErrorMsg>(code);
  return row && player.seesText(row->errorText);
}

// Characters other than digits are skipped, not treated as separators: "3/10" gives 310, and a
// text without digits gives 0.
int64_t amountIn(std::string_view shown) {
  int64_t amount = 0;
  for (const char digit : shown) {
    if (digit >= '0' && digit <= '9') amount = amount * 10 + (digit - '0');
  }
  return amount;
}

const CArrowData& onlyMarch() {
  const auto& marches = GlobalGameEventMgr::getInstancePtr()->marches;
  if (marches.size() != 1) throw DriverError("there is not one march");
  return *marches[0]->arrow;
}
