/*
 * Turns pushes about musters, collecting, transports and forts into changes of the client's own
 * state. The last function enters the rows of one table with the dispatcher, which later calls the
 * handler of a push's type with the payload, [type, values...]. Handlers patch the job list and
 * the world map through their singletons, or ask the server for fresh lists. Where layer events
 * are raised directly here, that happens after the data has changed.
 */
#include "events/layer_event_mgr.h"
#include "net/connection/pushes/push_handlers.h"
#include "net/connection/pushes/resources.h"
#include "net/connection/sock_msg_passing.h"
#include "net/requests/world/network_world.h"
#include "player/jobs/global_game_event_mgr.h"
#include "world/map/model/arrive_list_mgr.h"
#include "world/map/model/world_obj_mgr.h"

namespace {

NWorldObjMgr& world() {
  return *NWorldObjMgr::getInstancePtr();
}

GlobalGameEventMgr& jobs() {
  return *GlobalGameEventMgr::getInstancePtr();
}

void announceMusters() {
  LayerEventMgr::RunLayerEvent(EventId::MustersChanged);
  LayerEventMgr::RunLayerEventUnit(EventId::CheckBadges);
}

void soundTheCall(Reply /*payload*/) {
  LayerEventMgr::RunSoundEvent("100007_work_1");
}

// The list is a template argument, so one body serves attack and defence, and each instance still
// fits the table's plain function pointers.
template <JobKind list>
void musterCalled(Reply payload) {
  soundTheCall(payload);
  jobs().UpdateWorldMusterEvent(list, payload[2], false);
  announceMusters();
}

// Raises the muster event alone, without the badge check that announceMusters adds.
template <JobKind list>
void supporterJoined(Reply payload) {
  jobs().AddMusterSupportPlayer(list, payload[1]);
  LayerEventMgr::RunLayerEvent(EventId::MustersChanged);
}

/// The march's new way stands at that place, followed by the muster's id.
template <int place>
void musterLeft(Reply payload) {
  // With place 3, used for the school attack results, element 2 is the post that the socket
  // manager files afterwards.
  const Reply way = payload[place];
  // The call takes in the march and returns the index, within the same array, at which the
  // muster's id stands.
  jobs().RemoveWorldMusterEvent(way[world().WorldArrowAttackReturn(way)].as<MusterId>());
}

void MSG_RESULT_GUILD_GATHERING_CANCEL_Func(Reply payload) {
  jobs().RemoveWorldMusterEvent(payload[1][2].as<MusterId>());
  announceMusters();
}

void MSG_RESULT_BACKSTREET_GUILD_GATHERING_ATTACK_CALL_Func(Reply payload) {
  jobs().CreateMusterBackStreet(payload[1], payload[2]);
  announceMusters();
}

void MSG_RESULT_BACKSTREET_GUILD_GATHERING_ATTACK_Func(Reply payload) {
  // Without a march nothing happens: map, job list and layers stay as they are.
  if (payload[3].empty()) return;
  world().WorldArrowAttackReturn(payload[3]);
  jobs().AddPlayerMusterBackStreet(payload[1][0].as<uint32_t>(), payload[1], payload[2]);
  announceMusters();
}

void MSG_RESULT_COLLECT_START_Func(Reply payload) {
  world().LoadWorldRss(payload[1]);
  world().WorldArrowCollect(payload[2]);
}

void MSG_RESULT_COLLECT_COMPLETE_Func(Reply payload) {
  // The march is taken in before the field is looked up, so the early return for an unknown field
  // does not lose it.
  world().WorldArrowAttackReturn(payload[2]);
  const Reply place = payload[1];
  const engine::Vec2 tile{place[2].as<float>(), place[3].as<float>()};
  CRssData* field = world().FindRssData(tile);
  if (!field) return;
  field->reserve = place[4].as<int>();
  // The push carries what is left, not what was taken. An amount of 120 is just stored, while 0
  // also hands the tile to PendingWorldObject.
  if (field->reserve == 0) world().PendingWorldObject(tile);
}

void MSG_RESULT_TRANSPORT_START_Func(Reply /*payload*/) {
  NNetworkWorld::World_My_Object_List_Send();
}

void MSG_RESULT_TRANSPORT_START_RECEIVE_COMPLETE_Func(Reply payload) {
  // payload[2] is also the post that is filed after this handler; the arrival's id is the first
  // value of its fourth element.
  NArriveListMgr::getInstancePtr()->RemoveArriveData(payload[2][3][0].as<int>());
  world().WorldArrowAttackReturn(payload[3]);
  changeResources(payload[4], +1);
}

// The notice is only a signal: its payload is ignored and the state is requested anew, so a
// repeated notice costs requests but applies no change twice.
void reloadForts(Reply /*payload*/) {
  NNetworkWorld::World_School_Occupy_Info_Send();
  NNetworkWorld::World_School_Occupy_List_Send();
  NNetworkWorld::World_My_Object_List_Send();
}

// Each type may stand here once, because add replaces the handler and a later row would win.
constexpr std::pair<PushType, void (*)(Reply)> kHandlers[] = {
    {PushType::GuildGatheringAttackCall, musterCalled<JobKind::AttackMuster>},
    {PushType::GuildGatheringMemberDefenceCall, musterCalled<JobKind::DefenceMuster>},
    {PushType::GuildGatheringAttackSupporterAlarm, supporterJoined<JobKind::AttackMuster>},
    {PushType::GuildGatheringDefenceSupporterAlarm, supporterJoined<JobKind::DefenceMuster>},
    {PushType::GuildGatheringCancel, MSG_RESULT_GUILD_GATHERING_CANCEL_Func},
    {PushType::BackstreetGuildGatheringAttackCall, MSG_RESULT_BACKSTREET_GUILD_GATHERING_ATTACK_CALL_Func},
    {PushType::SchoolGuildGatheringAttackCall, soundTheCall},

    {PushType::GuildGatheringAttackMoveStart, musterLeft<2>},
    {PushType::GuildGatheringAttackSupporterMoveStart, musterLeft<2>},
    {PushType::BackstreetGuildGatheringAttackMoveStart, musterLeft<2>},
    {PushType::BackstreetGuildGatheringAttackSupporterMoveStart, musterLeft<2>},
    {PushType::SchoolGuildGatheringAttackMoveStart, musterLeft<2>},
    {PushType::SchoolGuildGatheringAttackSupporterMoveStart, musterLeft<2>},
    {PushType::SchoolGuildGatheringAttack, musterLeft<3>},
    {PushType::SchoolGuildGatheringAttackSupporter, musterLeft<3>},
    {PushType::BackstreetGuildGatheringAttack, MSG_RESULT_BACKSTREET_GUILD_GATHERING_ATTACK_Func},
    {PushType::BackstreetGuildGatheringAttackSupporter, MSG_RESULT_BACKSTREET_GUILD_GATHERING_ATTACK_Func},

    {PushType::CollectStart, MSG_RESULT_COLLECT_START_Func},
    {PushType::CollectComplete, MSG_RESULT_COLLECT_COMPLETE_Func},
    {PushType::TransportStart, MSG_RESULT_TRANSPORT_START_Func},
    {PushType::TransportStartReceiveComplete, MSG_RESULT_TRANSPORT_START_RECEIVE_COMPLETE_Func},

    {PushType::SchoolOccupyReturn, reloadForts},
    {PushType::SchoolOccupyGiveUp, reloadForts},
    {PushType::SchoolOccupySupportComplete, reloadForts},
};

}  // namespace

void addMusterPushes(SockMsgPassing& dispatcher) {
  for (const auto& [type, handler] : kHandlers) dispatcher.add(type, handler);
}
