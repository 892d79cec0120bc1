#include "support/popup_caller.h"

#include <map>

#include "data/normal_data_mgr.h"
#include "data/records/school.h"
#include "data/records/world.h"
#include "events/layer_event_mgr.h"
#include "net/requests/job_types.h"
#include "net/requests/school/network_npc.h"
#include "player/item_manager.h"
#include "player/items/item_consume_bag.h"
#include "player/jobs/global_game_event_mgr.h"
#include "player/school/lobby_npc_manager.h"
#include "registry/accel_situation.h"
#include "school/facilities/game_school_popup.h"
#include "school/facilities/level_table/game_npc_level_info_popup.h"
#include "server/account/bag.h"
#include "server/account/user.h"
#include "server/world/city.h"
#include "shop/consumables/game_item_info_popup.h"
#include "support/city_map.h"
#include "support/every_screen.h"
#include "support/player.h"
#include "ui/framework/lobby/lobby_layer.h"
#include "world/popups/commands/game_world_ready_fort_popup.h"

using namespace std::chrono_literals;

namespace {

constexpr DataId kFort = 101;
constexpr DataId kPiggyBank = 201;
constexpr DataId kEarlyBell = 302;
constexpr int kStudyGroup = 1001;  ///< The first research, of a minute.

engine::Vec2 pointOf(server::Tile tile) {
  return {static_cast<float>(tile.x), static_cast<float>(tile.y)};
}

}  // namespace

void PopupCaller::open(PopupId id) {
  const bool onMap = id >= PopupId::WorldClear && id <= PopupId::WorldSearchFilter;
  if (onMap && !tiles_) tiles_ = settleTheNeighbourhood();
  if (!onMap && tiles_) tour_.setHome(LobbyView::School);
  tour_.closeAll();
  if (onMap) return openOnTile(id);
  if (id == PopupId::Accel) return speedUpAResearch();
  // The lobby is another one after the sign-in that the city map's neighbours need.
  CGameUI* screen = tour_.lobby().GetPopupUI(id);
  asTheRingOpens(id, screen);
  asTheBagOpens(id, screen);
}

PopupCaller::Tiles PopupCaller::settleTheNeighbourhood() {
  Tiles tiles;
  tiles.rival = addNeighbour(player_, Account::afterTutorial().named("Bea"));
  player_.edit([&](server::User& user) {
    const server::Tile home{user.profile.x, user.profile.y};
    const auto place = [&](server::SiteKind kind, DataId id) {
      const server::Tile at = server::freeTileNear(user.game, home, 3);
      server::spawn(user.game, at, kind, id, 1);
      return pointOf(at);
    };
    tiles.home = pointOf(home);
    tiles.monster = place(server::SiteKind::Monster, 300001);
    tiles.boss = place(server::SiteKind::Boss, 200001);
    tiles.field = place(server::SiteKind::Field, 2);
    for (const DataId item : {kPiggyBank, kEarlyBell}) user.bag.add(server::Pocket::Consumable, item, 3);
  });
  player_.relogin();
  player_.settle();
  const DataOccupation& fort = *gameTables().probe<DataOccupation>(kFort);
  tiles.fort = {fort.areaCenter.x, fort.areaCenter.y};
  tour_.setHome(LobbyView::World);
  openCityMap(player_);
  return tiles;
}

void PopupCaller::openOnTile(PopupId id) {
  using enum PopupId;
  const std::map<PopupId, engine::Vec2 Tiles::*> on{
      {WorldRecon, &Tiles::rival},   {WorldBoss, &Tiles::boss},       {WorldMonster, &Tiles::monster},
      {WorldLocation, &Tiles::home}, {WorldReady, &Tiles::field},     {WorldFortReady, &Tiles::fort},
      {WorldFortInfo, &Tiles::fort}, {WorldGathering, &Tiles::rival}, {WorldFortDeckSupportReady, &Tiles::fort}};
  const auto found = on.find(id);
  if (found == on.end()) {
    tour_.lobby().GetPopupUI(id);
    return;
  }
  const engine::Vec2 tile = (*tiles_).*found->second;
  LayerEventMgr::RunLayerEvent(EventId::WorldGoToTile, tile);
  player_.run(1s);
  player_.settle();
  CGameUI* popup = tour_.lobby().GetWorldPopupUI(id, tile, false);
  if (auto* fort = dynamic_cast<GameWorldReadyFortPopup*>(popup)) fort->SetUI(false);
}

void PopupCaller::speedUpAResearch() {
  auto& research = GlobalGameEventMgr::getInstancePtr()->research;
  if (!research.first()) {
    NNetworkNpc::Npc_research_start_Send(kStudyGroup, JobStart::Timed);
    player_.settle();
  }
  tour_.lobby().ShowAccelPopup(AccelSituation::Research, research.first(), ConsumeType{});
}

void PopupCaller::asTheBagOpens(PopupId id, CGameUI* screen) {
  auto* popup = dynamic_cast<GameItemInfoPopup*>(screen);
  if (!popup || (id != PopupId::ItemUse && id != PopupId::ItemInfo)) return;
  // One that is used at once, and one that speeds up a job.
  const ItemConsumeBag& bag = ItemManager::getInstancePtr()->consumeBag();
  popup->SetConsumeItem(bag.GetHaveConsumeItem(id == PopupId::ItemUse ? kPiggyBank : kEarlyBell));
}

void PopupCaller::asTheRingOpens(PopupId id, CGameUI* screen) {
  // The ring, and the level table and level-up that it opens, serve any member of staff: here, the president.
  if (id != PopupId::SchoolNpcButton && id != PopupId::SchoolLevelInfo && id != PopupId::SchoolNpcInfo) return;
  constexpr SchoolNpc npc = SchoolNpc::President;
  if (auto* ring = dynamic_cast<LobbyNpcRing*>(screen)) ring->SetNpcType(npc);
  auto* facility = dynamic_cast<GameSchoolPopup*>(screen);
  if (!facility) return;
  if (auto* table = dynamic_cast<GameNpcLevelInfoPopup*>(facility)) {
    table->SetData(LobbyNpcManager::getInstancePtr()->npcLevel(npc) - 1,
                   gameTables().GetNormalData<NpcData>(toInt(npc)));
  }
  facility->SetNpcType(npc);
}
