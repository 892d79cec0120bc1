/*
 * Sends the commands that load the map, move the school, follow arrivals, keep bookmarks, search
 * and scout, and stores what comes back. Objects go to the world manager of the player's own
 * server or of another one, through one shared loader. Bookmarks and search results go to the game
 * database, and arrivals to their own list manager. The scouting results build on one another,
 * from a plain payment up to the scouting of a player. Handlers store their data first and raise
 * layer events after it.
 */
#include <array>
#include <utility>

#include "events/layer_event_mgr.h"
#include "net/requests/world/network_world.h"
#include "net/requests/world/world_request.h"
#include "player/game_db_mgr.h"
#include "player/item_manager.h"
#include "player/items/item_consume_bag.h"
#include "player/jobs/global_game_event_mgr.h"
#include "world/map/model/arrive_list_mgr.h"
#include "world/map/model/world_obj_mgr.h"
#include "world/map/model/world_records.h"

namespace {

NWorldObjMgr& world() {
  return *NWorldObjMgr::getInstancePtr();
}

NGameDbMgr& gameDb() {
  return *NGameDbMgr::getInstancePtr();
}

/// One list of rows for each kind of thing, from place 2 on.
void loadView(NWorldObjMgr& map, Reply reply) {
  // The order is the layout of the reply: avatars are at [2], bosses at [3], and so on up to the
  // arrows at [8]. Moving an entry would hand rows to the wrong loader.
  constexpr std::array kLoaders{&NWorldObjMgr::LoadWorldAvata,      &NWorldObjMgr::LoadWorldBoss,
                                &NWorldObjMgr::LoadWorldRss,        &NWorldObjMgr::LoadWorldMonster,
                                &NWorldObjMgr::LoadWorldBackStreet, &NWorldObjMgr::LoadWorldFort,
                                &NWorldObjMgr::LoadWorldArrow};
  int place = 2;
  for (const auto load : kLoaders) {
    for (const Reply row : reply[place++]) (map.*load)(row);
  }
  // Raised once after the lists, so listeners see the whole view and not a part of it.
  LayerEventMgr::RunLayerEvent(EventId::WorldObjectsChanged);
}

void World_Load_Object_Result(ResultCode code, Reply reply) {
  // Each reply that gets here ends the pending view load, as cancelled or as loaded. That is why
  // the sender listens for the code as well as for the reply.
  if (code != ResultCode::Ok) return world().cancelViewLoad();
  loadView(world(), reply);
  world().markViewLoaded();
}

void World_My_Object_List_Result(Reply reply) {
  auto& jobs = *GlobalGameEventMgr::getInstancePtr();
  // Cleared before the marches are loaded, so one that is missing from the reply leaves no old job
  // behind.
  jobs.EventTypeClear(JobKind::March);
  for (const Reply march : reply[2]) world().LoadMyArrow(march);
  jobs.CreateConsumeBuffEvent(reply[3]);
  LayerEventMgr::RunLayerEvent(EventId::WorldObjectsChanged);
}

// Shared by both kinds of move, which differ in the ticket that they use up. The ticket is taken
// off when the reply is handled, not when the command is sent, so a command that is not queued
// costs nothing here.
void moveSchool(Reply place, ConsumeType ticket) {
  world().MyAvataRePosition(place);
  gameDb().ResetSearchTime();
  ItemManager::getInstancePtr()->consumeBag().UseConsumeItemType(ticket);
  raiseEvents({EventId::WorldObjectsChanged, EventId::ConsumablesChanged});
}

void World_Avata_RePosition_Result(Reply reply) {
  moveSchool(reply[2], ConsumeType::AvataReposition);
  LayerEventMgr::RunPopupMsg(MessageId::SchoolMoved);
}

void World_Avata_RePosition_Random_Result(Reply reply) {
  moveSchool(reply[2], ConsumeType::AvataRepositionRandom);
  // The server picked the tile, so the map is taken there: places 0 and 1 of the row are its x and
  // y.
  LayerEventMgr::RunLayerEvent(EventId::WorldGoToTile, reply[2][0].as<float>(), reply[2][1].as<float>());
  LayerEventMgr::RunPopupMsg(MessageId::SchoolMovedAtRandom);
}

// Stores the gold that is left. This is the whole result for a back street, and the first step of
// the other two scouting results.
void World_Recon_BackStreet_Result(Reply reply) {
  storeCash(reply[2], {eCashType::Gold});
  LayerEventMgr::RunLayerEventUnit(EventId::CurrenciesChanged);
}

/// Scouting other players is a hostile act.
void World_School_Recon_Result(Reply reply) {
  World_Recon_BackStreet_Result(reply);
  GlobalGameEventMgr::getInstancePtr()->CreateFeverEvent();
  // Set before `CreateMyAvata`, so that the new state is in place when it runs.
  ownAvata().state = AvataState::Idle;
  world().CreateMyAvata();
}

// Scouting a player does what scouting a fort does, and then starts the cool-down. A change to
// either function above therefore shows here too.
void World_Recon_Result(Reply reply) {
  World_School_Recon_Result(reply);
  LayerEventMgr::RunLayerEvent(Delivery::Force, EventId::ReconCoolDownStarted);
}

}  // namespace

bool NNetworkWorld::World_Load_Object_Send(Tile first, Tile last) {
  // `asked` is copied at sending. If it was 4 then and the world counts 5 when the reply comes,
  // the reply is dropped, and the view load is neither cancelled nor marked as loaded.
  return withBox(Request{CommandId::WorldLoadObject, SessionKeys::UidOnly}, first, last)
      .send([asked = world().clearings()](ResultCode code, Reply reply) {
        // The map screen that asked has gone, and with it the view: what the reply lists would stand on no map and
        // hold its pictures until the next map screen empties the world.
        if (asked == world().clearings()) World_Load_Object_Result(code, reply);
      });
}

// The reply has the same layout as for the player's own world, so `loadView` serves both. It fills
// the other world's manager and leaves the view-load marks of the own world alone.
bool NNetworkWorld::Other_World_Load_Object_Send(ServerId server, Tile first, Tile last) {
  return withBox(Request{CommandId::ServerWorldLoadObject, SessionKeys::None}, first, last)
      .set("server_uid", server)
      .send([](Reply reply) { loadView(*NOtherWorldObjMgr::getInstancePtr(), reply); });
}

bool NNetworkWorld::World_My_Object_List_Send() {
  return Request{CommandId::WorldObjectList, SessionKeys::UidOnly}.send(World_My_Object_List_Result);
}

bool NNetworkWorld::World_Avata_RePosition_Send(Tile target) {
  // The casts drop any fraction of the tile's position: 12.9 goes out as 12.
  return Request{CommandId::WorldAvatarReposition}
      .set("x", static_cast<int>(target.x))
      .set("y", static_cast<int>(target.y))
      .send(World_Avata_RePosition_Result);
}

bool NNetworkWorld::World_Avata_RePosition_Random_Send() {
  return Request{CommandId::WorldAvatarRandomReposition}.send(World_Avata_RePosition_Random_Result);
}

bool NNetworkWorld::World_Access_Notice_Send(eWorld_Move kind, int arrival) {
  // Asked as a march is announced, whatever the player is tapping meanwhile.
  return Request{CommandId::WorldAccessNotice}.set("type", kind).set("index", arrival).unasked().send([=](Reply reply) {
    // `kind` and `arrival` are copied at sending, so the details are filed under the arrival that
    // was asked about. The data is updated before the list is told to refresh.
    NArriveListMgr::getInstancePtr()->UpdaterriveData(kind, arrival, reply);
    NArriveListMgr::getInstancePtr()->ArriveUpdate();
  });
}

bool NNetworkWorld::World_Access_Notice_List_Send() {
  // Asked at start-up and on coming back to the game, not by a tap.
  return Request{CommandId::WorldAccessNoticeList}.unasked().send(
      [](Reply reply) { NArriveListMgr::getInstancePtr()->UpdaterriveDataList(reply[2]); });
}

bool NNetworkWorld::World_Bookmark_Info_Send() {
  return Request{CommandId::WorldBookmarkInfo}.send([](Reply reply) {
    // The list is emptied first, since the reply's rows would otherwise be added to the bookmarks
    // that are already there. They start at place 4.
    gameDb().ClearBookMark();
    for (const Reply bookmark : reply[4]) gameDb().LoadBookMark(bookmark);
  });
}

bool NNetworkWorld::World_Bookmark_Register_Send(int kind, int x, int y, const std::string& memo) {
  const bool queued = Request{CommandId::WorldBookmarkRegister}
                          .set("type", kind)
                          .set("memo", memo)
                          .set("pos_x", x)
                          .set("pos_y", y)
                          .send([](Reply reply) {
                            // The reply is read for the bookmark's number alone. Its kind,
                            // position and memo were put aside at sending and are saved now under
                            // that number.
                            gameDb().TempSaveBookMark(reply[2].as<int>());
                            LayerEventMgr::RunLayerEvent(EventId::BookmarksChanged);
                          });
  // Put aside only when the command was queued, because otherwise no reply would come to save it.
  if (queued) gameDb().InputTempBookMark(kind, x, y, memo);
  return queued;
}

bool NNetworkWorld::World_Bookmark_Delete_Send(int bookmark) {
  return Request{CommandId::WorldBookmarkDelete}.set("index", bookmark).send([](Reply reply) {
    // Removes the bookmark that the reply names, so the local list changes only once the server
    // has answered.
    gameDb().RemoveBookMark(reply[2].as<int>());
    LayerEventMgr::RunLayerEvent(EventId::BookmarksChanged);
  });
}

bool NNetworkWorld::World_Search_Send(WorldSearchKind kind, int category, Tile first, Tile last, DoneCallback done) {
  return withBox(Request{CommandId::WorldSearch}, first, last)
      .set("type", kind)
      .set("category", category)
      .whenDone(std::move(done))
      .send([=](Reply reply) {
        // `kind` and `category` are copied at sending, so the results are stored under the search
        // that asked for them, whatever the search screen shows by then.
        gameDb().LoadSearchData(kind, category, reply[2]);
        LayerEventMgr::RunLayerEvent(EventId::SearchResultsChanged);
      });
}

// The three scouting commands are built alike. What sets them apart is the command and the result
// function, which decides on fever and cool-down.
bool NNetworkWorld::World_Recon_Send(Tile school) {
  return requestTo(CommandId::WorldReconUser, school).send(World_Recon_Result);
}

bool NNetworkWorld::World_School_Recon_Send(Tile fort) {
  return requestTo(CommandId::WorldReconSchool, fort).send(World_School_Recon_Result);
}

bool NNetworkWorld::World_Recon_BackStreet_Send(Tile backStreet) {
  return requestTo(CommandId::WorldReconBackstreet, backStreet).send(World_Recon_BackStreet_Result);
}
