#include "support/popup_caller.h"

#include <map>

#include "data/normal_data_mgr.h"
#include "data/records/school.h"
#include "data/records/world.h"
#include "events/layer_event_mgr.h"
#include "net/requests/job_types.h"
#include "net/requests/school/network_npc.h"
#include "net/requests/world/network_world.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "player/items/item_consume_bag.h"
#include "player/jobs/global_game_event_mgr.h"
#include "player/school/lobby_npc_manager.h"
#include "registry/accel_situation.h"
#include "registry/command_id.h"
#include "registry/world_move.h"
#include "school/facilities/game_school_popup.h"
#include "school/facilities/level_table/game_npc_level_info_popup.h"
#include "server/account/bag.h"
#include "server/account/cards.h"
#include "server/account/user.h"
#include "server/world/city.h"
#include "shop/consumables/game_item_info_popup.h"
#include "support/city_map.h"
#include "support/every_screen.h"
#include "support/other_player.h"
#include "support/player.h"
#include "ui/framework/lobby/lobby_layer.h"
#include "world/map/model/arrow_data.h"
#include "world/map/model/world_obj_mgr.h"
#include "world/popups/commands/game_world_ready_fort_popup.h"

using namespace std::chrono_literals;

namespace {

constexpr DataId kFort = 101;
constexpr DataId kPiggyBank = 201;
constexpr DataId kEarlyBell = 302;
constexpr int kStudyGroup = 1001;  ///< The first research, of a minute.
constexpr GuildId kPlayersGuild = 2;
constexpr int kRallyWait = 4;  ///< The longest wait before a rally leaves, an hour.

engine::Vec2 pointOf(server::Tile tile) {
  return {static_cast<float>(tile.x), static_cast<float>(tile.y)};
}

server::Tile tileOf(engine::Vec2 point) {
  return {static_cast<int>(point.x), static_cast<int>(point.y)};
}

std::vector<CardId> strongest(server::User& user, int count) {
  std::vector<CardId> deck;
  for (const server::Card* card : user.cards.strongest(count)) deck.push_back(card->id);
  return deck;
}

}  // namespace

void PopupCaller::open(PopupId id) {
  const bool onMap = id >= PopupId::WorldClear && id <= PopupId::WorldSearchFilter;
  if (onMap && !tiles_) tiles_ = settleTheNeighbourhood();
  if (!onMap && tiles_) tour_.setHome(LobbyView::School);
  tour_.closeAll();
  if (onMap) return openOnTile(id);
  if (id == PopupId::Accel) return speedUpAResearch();
  if (id == PopupId::JoinGather) return openAMatesRally();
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
  if (id == WorldMove || id == WorldMoveMine) return touchAMarch(id);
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

void PopupCaller::touchAMarch(PopupId id) {
  const engine::Vec2 monster = tiles_->monster;
  MarchId march = 0;
  if (id == PopupId::WorldMoveMine) {
    const GameItem& hunter = **ItemManager::getInstancePtr()->inventory().characters().begin();
    NNetworkWorld::getInstancePtr()->World_monster_Attack_Move_Send(monster, {hunter.m_nSvIndex});
    player_.settle();
    for (const WorldMoveEvent* job : GlobalGameEventMgr::getInstancePtr()->marches) march = job->arrow->id;
  } else {
    const OtherPlayer cal = player_.addPlayer(Account::afterTutorial().named("Cal"));
    std::vector<CardId> deck;
    cal.edit([&](server::User& user) {
      server::placeSchool(user, server::freeTileNear(user.game, tileOf(tiles_->home), 4));
      deck = strongest(user, 1);
    });
    const Answer sent =
        cal.send(CommandId::WorldMonsterAttackMove,
                 {{"destx", static_cast<int>(monster.x)}, {"desty", static_cast<int>(monster.y)}, {"deck", deck}});
    if (sent.code() != ResultCode::Ok) throw DriverError("the neighbour's hunt was refused");
    march = sent[2][0].as<MarchId>();
  }
  // The view asks the server again for what walks in it.
  LayerEventMgr::RunLayerEvent(EventId::WorldGoToTile, monster);
  player_.run(1s);
  player_.settle();
  auto& world = *NWorldObjMgr::getInstancePtr();
  if (!world.FindArrow(march)) throw DriverError("the march is not on the map");
  world.RunSelectArrow(march);
  player_.run(0.5s);
}

void PopupCaller::openAMatesRally() {
  // Opened bare, it shows no muster.
  tour_.lobby().GetPopupUI(PopupId::JoinGather);
  player_.settle();
  player_.run(0.6s);
  tour_.shoot("4009_bare");
  tour_.closeAll();
  const OtherPlayer target = player_.addPlayer(Account::afterTutorial().named("Dee").atLevel(10));
  const OtherPlayer mate = player_.addPlayer(Account::afterTutorial().named("Vex").atLevel(10));
  server::Tile home;
  player_.edit([&](server::User& user) { home = {user.profile.x, user.profile.y}; });
  server::Tile aim;
  target.edit([&](server::User& user) {
    aim = server::freeTileNear(user.game, home, 6);
    server::placeSchool(user, aim);
  });
  std::vector<CardId> deck;
  mate.edit([&](server::User& user) {
    server::placeSchool(user, server::freeTileNear(user.game, home, 2));
    deck = strongest(user, 3);
  });
  if (mate.send(CommandId::GuildJoin, {{"guild_uid", kPlayersGuild}}).code() != ResultCode::Ok) {
    throw DriverError("the mate could not join the guild");
  }
  const Answer rally = mate.send(CommandId::WorldMusterAttack, {{"destx", aim.x},
                                                                {"desty", aim.y},
                                                                {"deck", deck},
                                                                {"chrs", deck},
                                                                {"mustertime", kRallyWait},
                                                                {"military", Json::Value{Json::arrayValue}}});
  if (rally.code() != ResultCode::Ok) throw DriverError("the mate's rally was refused");
  auto& musters = GlobalGameEventMgr::getInstancePtr()->attackMusters;
  player_.waitUntil([&] { return !musters.empty(); });
  // A second mate joins, for the list of members to show someone.
  const OtherPlayer second = player_.addPlayer(Account::afterTutorial().named("Wren").atLevel(10));
  second.edit([&](server::User& user) {
    server::placeSchool(user, server::freeTileNear(user.game, home, 3));
    deck = strongest(user, 2);
  });
  if (second.send(CommandId::GuildJoin, {{"guild_uid", kPlayersGuild}}).code() != ResultCode::Ok ||
      second.send(CommandId::WorldMusterAttackSupport, {{"muster_uid", (*musters.begin())->musterId},
                                                        {"deck", deck},
                                                        {"chrs", deck},
                                                        {"military", Json::Value{Json::arrayValue}}})
              .code() != ResultCode::Ok) {
    throw DriverError("the second mate could not join the rally");
  }
  player_.waitUntil([&] { return !musters.empty() && (*musters.begin())->members.size() > 1; });
  tour_.lobby().GetPopupUI(PopupId::SchoolStation);
  player_.settle();
  player_.run(0.5s);
  player_.tap("bg_gethering");
  player_.run(1s);
  player_.settle();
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
