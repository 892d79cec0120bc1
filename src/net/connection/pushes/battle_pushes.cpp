/*
 * Applies pushes about fights, marches and homecomings to the map, the list of arrivals, the quest
 * counters and the player's resources. `addBattlePushes` registers a table that pairs push types
 * with handlers, and related types share one. The handlers read their payload by position, and the
 * same place can mean different things: place 3 is a march home in one push and lost resources in
 * another. Shared helpers do the work that recurs, such as showing the fight, turning the march
 * back and taking cards and soldiers home.
 */
#include <algorithm>

#include "events/layer_event_mgr.h"
#include "mail/model/post_detail.h"
#include "net/connection/network_mgr.h"
#include "net/connection/pushes/push_handlers.h"
#include "net/connection/pushes/resources.h"
#include "net/connection/sock_msg_passing.h"
#include "net/requests/request.h"
#include "net/requests/world/network_world.h"
#include "player/quests/achieve_quest_mgr.h"
#include "player/rewards/reward_mgr.h"
#include "world/map/model/arrive_list_mgr.h"
#include "world/map/model/world_obj_mgr.h"
#include "world/map/model/world_records.h"

using engine::Vec2;

namespace {

NWorldObjMgr& world() {
  return *NWorldObjMgr::getInstancePtr();
}

void countForQuests(QuestType type, int amount = 1) {
  NAchieveQuestMgr::getInstancePtr()->AddQuestType(type, amount);
}

/// Some pushes carry their numbers as text.
Vec2 tileAt(Reply row, int first) {
  // `first` is the place of the x coordinate and y follows it: 3 reads places 3 and 4.
  const Reply numbers = row.withTextNumbers();
  return {numbers[first].as<float>(), numbers[first + 1].as<float>()};
}

/// Place 2 of a fight's push: [report, -, -, [arrival, -, outcome], cards, soldiers].
struct FightResult {
  explicit FightResult(Reply payload)
      : report{payload[2][0].as<PostId>()}, arrival{payload[2][3][0].as<int>()}, outcome{payload[2][3][2].as<int>()} {}

  // Wraps the outcome in a mail report's result, so that the map and the mail judge a victory by
  // the same rule.
  [[nodiscard]] bool won() const { return sPostDetailResult{.outcome = outcome}.attackerWon(); }
  void showAt(Vec2 tile) const { LayerEventMgr::RunLayerEvent(EventId::WorldBattleEffect, outcome, tile, report); }
  void endArrival() const { NArriveListMgr::getInstancePtr()->RemoveArriveData(arrival); }

  PostId report;
  int arrival;
  int outcome;
};

void turnBack(Reply payload) {
  // An empty place 3 means that there is no march to send home.
  if (!payload[3].empty()) world().WorldArrowAttackReturn(payload[3]);
}

/// Cards that are home already mean that this news has been heard, so their soldiers are not counted twice.
void welcomeBack(Reply cards, Reply soldiers) {
  if (NNetworkWorld::World_Character_Comeback(cards)) NNetworkWorld::getInstancePtr()->World_Soldier_Comeback(soldiers);
}

void showRewards(Reply entries) {
  if (entries.empty()) return;
  auto& rewards = *NRewardMgr::getInstancePtr();
  // What an earlier push collected is cleared first, or it would be shown again with these
  // entries.
  rewards.m_RewardPos = {};
  rewards.ClearReward();
  for (const Reply entry : entries) rewards.RewardPassing(entry);
  rewards.RunReward();
  // Spoils of gold or stones come in this push alone: the top bar shows them at once, as after a command's rewards.
  LayerEventMgr::RunLayerEventUnit(EventId::CurrenciesChanged);
}

void Quest_Plunder(Reply amounts) {
  // Quest types are reached by counting up from `PlunderGold`, so their values must follow the
  // order of the amounts. [100, 50] counts 100 for `PlunderGold` and 50 for the type after it. The
  // bound ignores amounts beyond the known resources.
  for (int index = 0; index < std::min<int>(amounts.size(), kWorldResources.size()); ++index) {
    countForQuests(toEnum<QuestType>(toInt(QuestType::PlunderGold) + index), amounts[index].as<int>());
  }
  changeResources(amounts, +1);
}

void Lost_Plunder(Reply amounts) {
  changeResources(amounts, -1);
}

void Quest_Collect(Reply harvest) {
  // The order must match both `kWorldResources` and the quest types from `CollectGold` on.
  // `BlueStone` is at index 2, so it counts for `CollectGold` + 2 and is added to
  // `kWorldResources[2]`. A kind that is not listed changes no amount.
  constexpr std::array kKinds{eReward::Gold, eReward::RedStone, eReward::BlueStone, eReward::YellowStone};
  const auto [kind, amount] = harvest.as<eReward, int>();
  for (size_t index = 0; index < kKinds.size(); ++index) {
    if (kKinds[index] != kind) continue;
    countForQuests(toEnum<QuestType>(toInt(QuestType::CollectGold) + static_cast<int>(index)), amount);
    changeCash(kWorldResources[index], amount);
  }
  LayerEventMgr::RunLayerEventUnit(EventId::CurrenciesChanged);
}

// Fights

void MSG_RESULT_ATTACK_Func(Reply payload) {
  const FightResult fight{payload};
  fight.showAt(tileAt(payload[1], 1));
  // Supporters of a guild's attack are sent through this handler too, so the fight counts for
  // their quests as well.
  countForQuests(fight.won() ? QuestType::WorldBattleWin : QuestType::WorldBattleLose);
  turnBack(payload);
}

// Place 3 holds the resources lost here, not a march, so nothing is turned back.
void MSG_RESULT_GUILD_GATHERING_DEFENCE_Func(Reply payload) {
  const FightResult fight{payload};
  fight.showAt(ownAvata().tile);
  fight.endArrival();
  Lost_Plunder(payload[3]);
}

void MSG_RESULT_DEFENCE_Func(Reply payload) {
  MSG_RESULT_GUILD_GATHERING_DEFENCE_Func(payload);
  welcomeBack(payload[2][4], payload[2][5]);
  // Stands outside `welcomeBack`, so the losses are applied even when the cards were home already.
  NNetworkWorld::getInstancePtr()->loseDefenceSoldiers(payload[2][5]);
}

void MSG_RESULT_GUILD_GATHERING_DEFENCE_SUPPORTER_Func(Reply payload) {
  FightResult{payload}.showAt(ownAvata().tile);
  turnBack(payload);
}

void MSG_RESULT_COLLECTING_DEFENCE_Func(Reply payload) {
  // The tile starts at place 3 here, where an ordinary attack has it at place 1.
  FightResult{payload}.showAt(tileAt(payload[1], 3));
  turnBack(payload);
}

void MSG_RESULT_COLLECTING_ATTACK_Func(Reply payload) {
  MSG_RESULT_COLLECTING_DEFENCE_Func(payload);
  FightResult{payload}.endArrival();
}

void MSG_RESULT_BOSSRAID_ATTACK_Func(Reply payload) {
  // Reads the middle number of the arrival group, where 1 means that the boss died. A killing blow
  // counts for both quests, the kill and the attack.
  if (const bool killed = payload[2][3][1].as<int>() == 1; killed) {
    world().WorldObjectDead(tileAt(payload[1], 2));
    countForQuests(QuestType::WorldRaidKill);
  }
  countForQuests(QuestType::WorldRaidAttack);
  turnBack(payload);
  showRewards(payload[4]);
}

void MSG_RESULT_MONSTER_ATTACK_Func(Reply payload) {
  const Reply monster = payload[1].withTextNumbers();
  // Place 4 is 0 when the monster is beaten. Place 1 is its level and places 2 and 3 are its tile.
  if (const bool beaten = monster[4].as<int>() == 0; beaten) {
    world().WorldObjectDead(tileAt(monster, 2));
    // The record only rises: with 12 on it, a level 9 monster changes nothing and a level 15 one
    // makes it 15.
    userInfo().highestMonsterLevel = std::max(userInfo().highestMonsterLevel, monster[1].as<int>());
    countForQuests(QuestType::WorldMonsterKill);
  }
  countForQuests(QuestType::WorldMonsterAttack);
  // Without a march home the rewards in place 4 are skipped as well.
  if (payload[3].empty()) return;
  turnBack(payload);
  showRewards(payload[4]);
}

// Coming home

/// Reads the cards, the soldiers and the march from place `first` on.
void comeHome(Reply payload, int first) {
  // With `first` 3, the cards are in place 3, the soldiers in 4 and the march in 5. The march's
  // arrow is removed even when the cards were home already.
  welcomeBack(payload[first], payload[first + 1]);
  world().RemoveWorldMyArrow(payload[first + 2].as<MarchId>());
}

void MSG_RESULT_WORLD_CHAR_RETURN_ATTACK_Func(Reply payload) {
  // The plunder is added without asking whether the cards were home; only the soldiers depend on
  // that.
  Quest_Plunder(payload[2]);
  comeHome(payload, 3);
  // Without a march, it tells of the losses at the gate after a rally.
  if (payload[5].as<MarchId>() == 0) NNetworkWorld::getInstancePtr()->loseDefenceSoldiers(payload[4]);
}

void MSG_RESULT_WORLD_CHAR_RETURN_COLLECTING_Func(Reply payload) {
  Quest_Collect(payload[2]);
  comeHome(payload, 3);
}

void MSG_RESULT_WORLD_CHAR_RETURN_MONSTER_Func(Reply payload) {
  // This push has no soldiers, so the answer about the cards is not needed.
  NNetworkWorld::World_Character_Comeback(payload[1]);
  world().RemoveWorldMyArrow(payload[2].as<MarchId>());
}

void MSG_RESULT_SCHOOL_RETURN_COMPLETE_Func(Reply payload) {
  storeAbility(payload[1][0]);
  // The power left after losses at the gate comes in this push alone: the top bar shows it at once.
  LayerEventMgr::RunLayerEvent(EventId::PlayerStatsChanged);
  // This payload has no plunder, so the cards begin one place earlier than after an attack.
  comeHome(payload, 2);
}

void MSG_RESULT_MOVE_ROLLBACK_Func(Reply payload) {
  NArriveListMgr::getInstancePtr()->RemoveArriveData(payload[1][0].as<int>());
}

// The kind is a template argument because the table holds plain function pointers, which cannot
// carry a value of their own.
template <eWorld_Move kind>
void warnOf(Reply payload) {
  NArriveListMgr::getInstancePtr()->AddArriveData(kind, payload[2].as<int>());
}

constexpr std::pair<PushType, void (*)(Reply)> kHandlers[] = {
    {PushType::AttackMoveStart, warnOf<eWorld_Move::Attack>},
    {PushType::GuildGatheringDefenceMoveStart, warnOf<eWorld_Move::MusterAttackMove>},
    {PushType::TransportStartReceiver, warnOf<eWorld_Move::TransportMove>},
    {PushType::CollectingAttackMoveStart, warnOf<eWorld_Move::CollectMove>},
    {PushType::MoveRollback, MSG_RESULT_MOVE_ROLLBACK_Func},

    {PushType::Attack, MSG_RESULT_ATTACK_Func},
    {PushType::GuildGatheringAttackSupporter, MSG_RESULT_ATTACK_Func},
    {PushType::Defence, MSG_RESULT_DEFENCE_Func},
    {PushType::GuildGatheringDefence, MSG_RESULT_GUILD_GATHERING_DEFENCE_Func},
    {PushType::GuildGatheringDefenceSupporter, MSG_RESULT_GUILD_GATHERING_DEFENCE_SUPPORTER_Func},
    {PushType::CollectingAttack, MSG_RESULT_COLLECTING_ATTACK_Func},
    {PushType::CollectingDefence, MSG_RESULT_COLLECTING_DEFENCE_Func},
    {PushType::BossRaidAttack, MSG_RESULT_BOSSRAID_ATTACK_Func},
    {PushType::MonsterAttack, MSG_RESULT_MONSTER_ATTACK_Func},

    {PushType::GuildGatheringAttack, turnBack},
    {PushType::AttackImpossible, turnBack},
    {PushType::GuildGatheringAttackImpossible, turnBack},
    {PushType::SchoolGuildGatheringDefence, turnBack},
    {PushType::SchoolGuildGatheringDefenceSupporter, turnBack},

    {PushType::WorldCharReturnAttack, MSG_RESULT_WORLD_CHAR_RETURN_ATTACK_Func},
    {PushType::WorldCharReturnGathering, MSG_RESULT_WORLD_CHAR_RETURN_ATTACK_Func},
    {PushType::WorldCharReturnCollecting, MSG_RESULT_WORLD_CHAR_RETURN_COLLECTING_Func},
    {PushType::WorldCharReturnBossRaid, MSG_RESULT_WORLD_CHAR_RETURN_MONSTER_Func},
    {PushType::WorldCharReturnMonster, MSG_RESULT_WORLD_CHAR_RETURN_MONSTER_Func},
    {PushType::SchoolInjuredCharReturnGathering, MSG_RESULT_SCHOOL_RETURN_COMPLETE_Func},
    {PushType::SchoolReturnComplete, MSG_RESULT_SCHOOL_RETURN_COMPLETE_Func},
};

}  // namespace

void addBattlePushes(SockMsgPassing& dispatcher) {
  for (const auto& [type, handler] : kHandlers) dispatcher.add(type, handler);
}
