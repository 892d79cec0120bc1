/*
 * Sends the player's marches, musters and fort commands, and applies their replies to the map and
 * to the running jobs. A command that takes cards or soldiers goes through `sendMarch`, which
 * counts the army as away and takes that back on failure; the others use a plain request. Result
 * functions load the march into the world first, then announce it, and then update energy, fever
 * or the guide as the kind of march needs. Musters have a job besides their march, and
 * `openMuster` ties the two together.
 */
#include "events/layer_event_mgr.h"
#include "lobby/model/guide_manager.h"
#include "net/connection/network_mgr.h"
#include "net/requests/world/network_world.h"
#include "net/requests/world/world_request.h"
#include "player/game_db_mgr.h"
#include "player/jobs/global_game_event_mgr.h"
#include "world/map/model/arrow_data.h"
#include "world/map/model/world_obj_mgr.h"

using enum eCashType;

namespace {

NWorldObjMgr& world() {
  return *NWorldObjMgr::getInstancePtr();
}

GlobalGameEventMgr& jobs() {
  return *GlobalGameEventMgr::getInstancePtr();
}

// The name of the card list is passed in because commands differ: `World_Start_Move_Send` uses
// "chrs" and the other callers "deck". Soldiers go out as pairs, so the two vectors of `army` must
// match place by place.
Request withArmy(Request request, const char* cardsKey, const sWorldMoveSoldier& army) {
  return request.set(cardsKey, army.vecCard).setPairs("military", army.vecSoldierId, army.vecSoldierCount);
}

void announceDeparture() {
  LayerEventMgr::RunLayerEvent(EventId::WorldObjectsChanged);
  LayerEventMgr::RunSoundEvent("Button_world_battle");
}

/// Reads [world energy, seconds to its next point] from place `first` on.
void storeWorldEnergy(Reply reply, int first) {
  // `first` differs by reply. A raid has its energy at 2 and the seconds at 3, with the march at
  // 4; a monster attack has the march at 2, the energy at 4 and the seconds at 5.
  storeCash(reply, {WorldEnergy}, first);
  jobs().CreateWorldEnegyAddEvent(reply[first + 1]);
  LayerEventMgr::RunLayerEventUnit(EventId::CurrenciesChanged);
}

void World_Start_Move_Result(Reply reply) {
  // One command serves several kinds of move, so the kind is read back from the march row. An
  // attack alone brings the guide, the fever and the analytics.
  if (reply[2][1].as<eWorld_Move>() == eWorld_Move::Attack) {
    guideManager().runGuide(GuideType::WorldAttack);
    jobs().CreateFeverEvent();
    NGameDbMgr::analytics_Attack(userInfo().userId);
  }
  world().LoadMyStartArrow(reply[2]);
  announceDeparture();
}

// The march is at place 4 here, behind the energy, and not at place 2 as in the other attacks.
void World_raid_Attack_Move_Result(Reply reply) {
  world().LoadMyStartArrow(reply[4]);
  announceDeparture();
  storeWorldEnergy(reply, 2);
  guideManager().runGuide(GuideType::WorldRaid);
}

void World_monster_Attack_Move_Result(Reply reply) {
  world().LoadMyStartArrow(reply[2]);
  announceDeparture();
  storeWorldEnergy(reply, 4);
  guideManager().runGuide(GuideType::WorldMonsterAttack);
}

void World_Collect_Start_Move_Result(Reply reply) {
  world().LoadMyStartArrow(reply[2]);
  announceDeparture();
  guideManager().runGuide(GuideType::WorldResources);
}

// The reply holds the march anew, and it is loaded in the same way as one that sets out. No
// departure is announced, so there is no sound.
void World_Collect_Cancel_Result(Reply reply) {
  world().LoadMyStartArrow(reply[2]);
  LayerEventMgr::RunLayerEvent(EventId::WorldObjectsChanged);
}

void World_Start_Resources_Transport_Result(Reply reply) {
  // Gold and the three stones are read from place 0 of the row at [3], in the order given here.
  storeCash(reply[3], {Gold, RedStone, BlueStone, YellowStone});
  world().LoadMyStartArrow(reply[4]);
  announceDeparture();
  LayerEventMgr::RunLayerEventUnit(EventId::CurrenciesChanged);
  LayerEventMgr::RunLayerEvent(EventId::SetTransportTarget, 0);
  LayerEventMgr::RunLayerEvent(EventId::TransportStarted, 0);
  LayerEventMgr::RunPopupMsg(MessageId::TransportStarted);
  guideManager().runGuide(GuideType::WorldTransport);
}

// What the muster is against decides three things in `openMuster`: `Player` passes false to the
// muster update, and `BackStreet` leaves out both the leader's soldiers and the fever. `Fort`
// passes true and keeps both.
enum class MusterTarget { Player, BackStreet, Fort };

/// Reads the leader's march at [2] and the muster at [3].
void openMuster(Reply reply, MusterTarget target) {
  const Reply marchRow = reply[2];
  const CArrowData* march = world().LoadMyMusterArrow(marchRow);
  WorldMusterEvent& muster =
      jobs().UpdateWorldMusterEvent(JobKind::AttackMuster, reply[3], target != MusterTarget::Player);
  // Null when no march was loaded, and then there is no arrow to name. The target's name comes
  // from the muster, so the arrows can be named only after the muster has been read. Both the
  // arrow on the map and the one held by the march's job are given it.
  if (march) {
    if (CArrowData* arrow = world().FindArrowData(march->id)) arrow->targetName = muster.target.name;
    if (WorldMoveEvent* job = jobs().findMarch(march->id)) job->arrow->targetName = muster.target.name;
  }
  // The first member is taken as the leader. The leader's cards and soldiers are in the march row,
  // at places 9 and 10, and not in the muster row.
  if (!muster.members.empty()) {
    MusterPlayerEvent& leader = **muster.members.begin();
    leader.SetMuseterChar(marchRow[9]);
    // A muster against a back street is sent with cards alone, so no soldiers are read for it.
    if (target != MusterTarget::BackStreet) leader.SetMuseterSoldier(marchRow[10]);
  }
  announceDeparture();
  LayerEventMgr::RunLayerEvent(EventId::MustersChanged);
  if (target != MusterTarget::BackStreet) jobs().CreateFeverEvent();
}

void World_Muster_Attack_Result(Reply reply) {
  openMuster(reply, MusterTarget::Player);
  NGameDbMgr::analytics_Attack_Guild(userInfo().guildId, userInfo().userId);
}

void World_BackStreet_Muster_Result(Reply reply) {
  openMuster(reply, MusterTarget::BackStreet);
  guideManager().runGuide(GuideType::WorldBackstreetAttack);
}

// Also the result of `World_School_Occupy_Support_Send`, so that reply is read in the same layout,
// with a march at [2] and a muster at [3].
void World_School_Muster_Result(Reply reply) {
  openMuster(reply, MusterTarget::Fort);
}

// Serves support for an attack and for a defence alike. In both cases the march is loaded as
// `MusterSupport`.
void World_Muster_Support_Result(Reply reply) {
  world().LoadMusterArrow(reply[2], eWorld_Move::MusterSupport);
  announceDeparture();
  jobs().CreateFeverEvent();
}

void announceMusterList() {
  LayerEventMgr::RunLayerEvent(EventId::MustersChanged);
  LayerEventMgr::RunLayerEventUnit(EventId::CheckBadges);
}

}  // namespace

// Marches

bool NNetworkWorld::World_Start_Move_Send(eWorld_Move kind, Tile target, const sWorldMoveSoldier& army) {
  // The command is named once and used twice, in the request and in `sendMarch`, which files the
  // pending army under its number. The two must agree, and each march below keeps to this form.
  constexpr auto kCommand = CommandId::WorldStartMove;
  return sendMarch(kCommand, withArmy(requestTo(kCommand, target).set("type", kind), "chrs", army), army,
                   World_Start_Move_Result);
}

bool NNetworkWorld::World_raid_Attack_Move_Send(int attackCount, Tile target, const Cards& cards) {
  constexpr auto kCommand = CommandId::WorldRaidAttackMove;
  // `{cards}` fills the first field of the army and leaves the soldiers empty. The cards are
  // marked as away, while the soldier counts do not change. This needs the card list to stay the
  // first field of `sWorldMoveSoldier`.
  return sendMarch(kCommand, requestTo(kCommand, target).set("attackcount", attackCount).set("deck", cards), {cards},
                   World_raid_Attack_Move_Result);
}

bool NNetworkWorld::World_monster_Attack_Move_Send(Tile target, const Cards& cards) {
  constexpr auto kCommand = CommandId::WorldMonsterAttackMove;
  return sendMarch(kCommand, requestTo(kCommand, target).set("deck", cards), {cards}, World_monster_Attack_Move_Result);
}

bool NNetworkWorld::World_Collect_Start_Move_Send(Tile target, const sWorldMoveSoldier& army) {
  constexpr auto kCommand = CommandId::WorldCollectStartMove;
  return sendMarch(kCommand, withArmy(requestTo(kCommand, target), "deck", army), army,
                   World_Collect_Start_Move_Result);
}

bool NNetworkWorld::World_Collect_Cancel_Send(MarchId march) {
  // Not sent through `sendMarch`, because the march is already under way and no new army is to be
  // booked.
  return Request{CommandId::WorldCollectCancel}.set("index", march).send(World_Collect_Cancel_Result);
}

bool NNetworkWorld::World_Start_Resources_Transport_Send(UserId receiver, const std::array<uint32_t, 4>& amounts) {
  // A transport takes neither cards nor soldiers, so there is nothing to book and nothing to take
  // back. The currencies change when the reply brings the new totals.
  return Request{CommandId::WorldStartResourcesTransport}
      .set("destuid", receiver)
      .set("resources", amounts)
      .send(World_Start_Resources_Transport_Result);
}

bool NNetworkWorld::World_Move_Emoticon_Send(MarchId march, int emoticon) {
  return Request{CommandId::WorldMoveEmoticon}.set("index", march).set("emoticon", emoticon).send([](Reply reply) {
    world().SetWorldArrowEmoticon(reply[2]);
  });
}

// Musters

bool NNetworkWorld::World_Muster_Attack_Send(Tile target, const sWorldMoveSoldier& army, int wait) {
  // `wait` goes out unchanged in "mustertime", for each kind of muster. The caller must already
  // have it in the unit that the target calls for.
  constexpr auto kCommand = CommandId::WorldMusterAttack;
  return sendMarch(kCommand, withArmy(requestTo(kCommand, target).set("mustertime", wait), "deck", army), army,
                   World_Muster_Attack_Result);
}

bool NNetworkWorld::World_BackStreet_Muster_Send(Tile target, const Cards& cards, int wait) {
  constexpr auto kCommand = CommandId::WorldBackstreetMusterRequest;
  return sendMarch(kCommand, requestTo(kCommand, target).set("deck", cards).set("mustertime", wait), {cards},
                   World_BackStreet_Muster_Result);
}

bool NNetworkWorld::World_School_Muster_Send(Tile target, const sWorldMoveSoldier& army, int wait) {
  constexpr auto kCommand = CommandId::WorldSchoolMusterRequest;
  return sendMarch(kCommand, withArmy(requestTo(kCommand, target).set("mustertime", wait), "deck", army), army,
                   World_School_Muster_Result);
}

bool NNetworkWorld::World_Muster_Attack_Support_Send(MusterId muster, const sWorldMoveSoldier& army) {
  constexpr auto kCommand = CommandId::WorldMusterAttackSupport;
  // The muster is named by its number and no tile is sent, so this starts from a plain `Request`
  // and not from `requestTo`.
  return sendMarch(kCommand, withArmy(Request{kCommand}.set("muster_uid", muster), "deck", army), army,
                   World_Muster_Support_Result);
}

bool NNetworkWorld::World_Muster_Defense_Support_Send(MusterId muster, const sWorldMoveSoldier& army) {
  constexpr auto kCommand = CommandId::WorldMusterDefenseSupport;
  return sendMarch(kCommand, withArmy(Request{kCommand}.set("muster_uid", muster), "deck", army), army,
                   World_Muster_Support_Result);
}

bool NNetworkWorld::World_Muster_Attack_List_Send() {
  return Request{CommandId::WorldMusterAttackList}.send([](Reply reply) {
    // The lists are stored before `announceMusterList`, so the screens and the badges work from
    // the new ones.
    jobs().CreateWorldMusterAtkEvent(reply[2]);
    announceMusterList();
  });
}

bool NNetworkWorld::World_Muster_Defense_List_Send() {
  return Request{CommandId::WorldMusterDefenseList}.send([](Reply reply) {
    jobs().CreateWorldMusterDefEvent(reply[2]);
    announceMusterList();
  });
}

bool NNetworkWorld::World_Muster_Support_Refuse_Send(int type, MusterId muster, UserId supporter) {
  // Sent without a handler, so nothing is changed here when the reply comes. The muster lists keep
  // the supporter until something else updates them.
  return Request{CommandId::WorldMusterSupportRefuse}
      .set("type", type)
      .set("muster_uid", muster)
      .set("refuse_uid", supporter)
      .send();
}

bool NNetworkWorld::World_Muster_Cancel_Send(MusterId muster) {
  return Request{CommandId::WorldMusterCancel}.set("muster_uid", muster).send([](Reply reply) {
    // The muster to remove is taken from the reply, not from the argument. Until the reply comes,
    // the muster stays in the list.
    jobs().RemoveWorldMusterEvent(reply[2][0].as<MusterId>());
    LayerEventMgr::RunLayerEvent(EventId::MustersChanged);
  });
}

// Forts

bool NNetworkWorld::World_School_Occupy_Support_Send(Tile fort, const sWorldMoveSoldier& army) {
  constexpr auto kCommand = CommandId::WorldSchoolOccupySupport;
  // Goes through the fort muster's result, so support for a fort also updates a muster job and
  // starts the fever.
  return sendMarch(kCommand, withArmy(requestTo(kCommand, fort), "deck", army), army, World_School_Muster_Result);
}

bool NNetworkWorld::World_School_Occupy_List_Send() {
  return Request{CommandId::WorldSchoolOccupyList}.send([](Reply reply) {
    jobs().CreateWorldOccupyDefEvent(reply[2]);
    LayerEventMgr::RunLayerEvent(EventId::OccupationChanged);
    LayerEventMgr::RunLayerEventUnit(EventId::MarchesChanged);
    LayerEventMgr::RunLayerEventUnit(EventId::CheckBadges);
  });
}

bool NNetworkWorld::World_School_Occupy_Info_Send() {
  // Emptied at sending, so that old forts are not shown while the answer is on its way.
  userInfo().occupations.clear();
  return Request{CommandId::WorldSchoolOccupyInfo}.send([](Reply reply) {
    auto& forts = userInfo().occupations;
    // Emptied again because two requests may be waiting at once. Without this, two replies of 3
    // forts each would leave 6 entries.
    forts.clear();
    for (const Reply row : reply[3]) forts.push_back({row[0].as<int>(), row[1].as<uint32_t>()});
  });
}

bool NNetworkWorld::World_School_Return_Send(int fort, UserId stationed) {
  return Request{CommandId::WorldSchoolReturnRequest}
      .set("school_uid", fort)
      .set("target_uid", stationed)
      .send([](Reply reply) {
        // The reply has the returning march at [2] and the fort's occupation at [3]. Each is
        // stored on its own, and no departure is announced.
        world().LoadMyMusterArrow(reply[2]);
        jobs().UpdateWorldOccupyDefEvent(reply[3]);
      });
}
