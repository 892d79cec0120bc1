/*
 * Sends the arena's commands and loads their replies into ArenaManager, which holds the state that
 * the steps of a fight share. A fight runs from matching to start to end: the matching reply
 * stores the new ticket total and sends the start itself, the start reply loads both sides, and
 * the end reply brings the new ranking. Handlers that take a ResultCode deal with a refusal
 * themselves. Rankings, rewards and season times are separate requests that need no fight.
 */
#include "net/requests/arena/network_arena.h"

#include <fmt/format.h>

#include "arena/model/arena_manager.h"
#include "data/normal_data_mgr.h"
#include "data/records/messages.h"
#include "events/layer_event_mgr.h"
#include "lobby/model/guide_manager.h"
#include "net/requests/request.h"
#include "player/jobs/global_game_event_mgr.h"
#include "player/quests/achieve_quest_mgr.h"
#include "player/rewards/reward_mgr.h"

namespace {

ArenaManager& arena() {
  return *ArenaManager::getInstancePtr();
}

// Passes the rows in reply order to one of the manager's load methods, so the same loop serves
// cards, items, effects and buffs of both sides.
void loadEach(Reply rows, void (ArenaManager::*load)(Reply)) {
  for (const Reply row : rows) (arena().*load)(row);
}

// Shared by matching and start, since a refusal of either means that no fight begins. The UI is
// unlocked before the error is shown.
void reportNoMatch() {
  LayerEventMgr::DirectEvent(EventId::LockUi, false);
  LayerEventMgr::RunErrorMsg(ResultCode::NoArenaMatch);
  LayerEventMgr::RunLayerEvent(Delivery::Force, EventId::ArenaMatchFailed);
}

}  // namespace

bool NNetworkArena::Arena_deck_Send(const std::vector<CardId>& deck) {
  return Request{CommandId::ChrCardArenaDeck}.set("deck", deck).send(Arena_deck_Resurt);
}

void NNetworkArena::Arena_deck_Resurt(Reply reply) {
  // The deck is rebuilt from the reply and not from the cards that were sent, so it shows what the
  // server saved.
  arena().initArenaDeck();
  loadEach(reply[2], &ArenaManager::LoadArenaDeck);
  LayerEventMgr::RunLayerEvent(EventId::ArenaDeckSaved);
  guideManager().runGuide(GuideType::ArenaDeckSetting);
}

bool NNetworkArena::Arena_matching_Send() {
  return Request{CommandId::ArenaMatching}.lockUI().send(Arena_matching_Resurt);
}

void NNetworkArena::Arena_matching_Resurt(ResultCode code, Reply reply) {
  if (code != ResultCode::Ok) return reportNoMatch();
  // The totals come as gem, ticket and then the value for the ticket event, so place 2 is read
  // separately on the next line.
  storeCash(reply[2], {eCashType::Gem, eCashType::ArenaTicket});
  GlobalGameEventMgr::getInstancePtr()->CreateArenaTicketAddEvent(reply[2][2]);
  // The ticket leaves the top bar at once, not only when the lobby is built again after the fight.
  LayerEventMgr::RunLayerEventUnit(EventId::CurrenciesChanged);
  // The opponent is stored before the start command goes out, and that command names the same id.
  // The player does not confirm in between.
  arena().m_nOpponentId = reply[3][0].as<UserId>();
  Arena_start_Send(arena().m_nOpponentId);
  LayerEventMgr::RunSoundEvent("Button_battle_start");
}

bool NNetworkArena::Arena_start_Send(UserId opponent) {
  return Request{CommandId::ArenaStart}.set("def_uid", opponent).lockUI().send(Arena_start_Resurt);
}

void NNetworkArena::Arena_start_Resurt(ResultCode code, Reply reply) {
  if (code != ResultCode::Ok) return reportNoMatch();
  // Own side: session, grade, cards, items, world effects, buffs. The session and grade come
  // first, so the lists begin at place 2.
  const Reply own = reply[2];
  arena().m_nArenaSession = own[0].as<int>();
  arena().ArenaMatchingDataInit();
  arena().SetArenaMatchGrade(own[1].as<int>());
  loadEach(own[2], &ArenaManager::LoadFriendlyCard);
  loadEach(own[3], &ArenaManager::LoadFriendlyItem);
  loadEach(own[4], &ArenaManager::LoadFriendlyWorldAffect);
  loadEach(own[5], &ArenaManager::LoadFriendlyBuff);

  // The enemy has a single info entry before its lists, so each list sits one place lower than on
  // the own side: cards at 1 instead of 2, buffs at 4 instead of 5.
  const Reply enemy = reply[3];
  arena().LoadEnemyInfo(enemy[0]);
  loadEach(enemy[1], &ArenaManager::LoadEnemyCard);
  loadEach(enemy[2], &ArenaManager::LoadEnemyItem);
  loadEach(enemy[3], &ArenaManager::LoadEnemyWorldAffect);
  loadEach(enemy[4], &ArenaManager::LoadEnemyBuff);

  // Must stay below the loads, because listeners may read both sides as soon as the match is
  // announced.
  LayerEventMgr::RunLayerEvent(Delivery::Force, EventId::ArenaMatched);
  guideManager().runGuide(GuideType::ArenaStart);
  // A battle counts for the quest when it starts, whatever its result. The win is counted
  // separately in Arena_end_Resurt.
  NAchieveQuestMgr::getInstancePtr()->AddQuestType(QuestType::ArenaBattle, 1);
}

bool NNetworkArena::Arena_end_Send(UserId opponent, int session, ArenaResult result) {
  const bool queued = Request{CommandId::ArenaEnd}
                          .set("def_uid", opponent)
                          .set("arenasession", session)
                          .set("result", result)
                          .send(Arena_end_Resurt);
  // A result that was not queued leaves m_LastResult and hasSentResult untouched, so it does not
  // pass for a sent one.
  if (!queued) return false;
  arena().m_LastResult = result;
  arena().hasSentResult = true;
  return true;
}

void NNetworkArena::Arena_end_Resurt(Reply reply) {
  arena().initCallRankListTime();
  arena().SetResultRankingInfo(reply[2]);
  // The win is judged by the result remembered at sending, as this handler does not read it from
  // the reply.
  if (arena().m_LastResult == ArenaResult::Win)
    NAchieveQuestMgr::getInstancePtr()->AddQuestType(QuestType::ArenaBattleWin, 1);
  LayerEventMgr::RunLayerEvent(EventId::ArenaEnded);
}

bool NNetworkArena::Arena_ranking_Send(int type) {
  // An unknown type is turned down here without a request. Types count from 1 but lists from 0, so
  // type 3 fills list 2.
  if (type < 1 || type > ArenaManager::kRankListCount) return false;
  return Request{CommandId::ArenaRanking}.set("type", type).send([type](ResultCode code, Reply reply) {
    Arena_ranking_Resurt(code, reply, type - 1);
  });
}

void NNetworkArena::Arena_ranking_Resurt(ResultCode code, Reply reply, int listIndex) {
  // A refused ranking returns before the stored rows are touched.
  if (code != ResultCode::Ok) return arena().initCallRankListTime();
  arena().setMyInfo(listIndex, reply[2]);
  arena().arenaRankInit(listIndex);
  for (const Reply row : reply[3]) arena().setRankingInfo(listIndex, row);
  LayerEventMgr::RunLayerEvent(EventId::ArenaRankingLoaded);
}

bool NNetworkArena::Arena_ranking_detail_Send(UserId opponent) {
  return Request{CommandId::ArenaRankingDetail}.set("opp_uid", opponent).send(Arena_ranking_detail_Resurt);
}

void NNetworkArena::Arena_ranking_detail_Resurt(Reply reply) {
  arena().LoadDetailArena(reply[2]);
}

bool NNetworkArena::Arena_reward_Send(ArenaPeriod type) {
  return Request{CommandId::ArenaReward}.set("type", type).lockUI().send(Arena_reward_Resurt);
}

void NNetworkArena::Arena_reward_Resurt(Reply reply) {
  const auto [message, reward] = reply[2].as<MessageId, Reply>();
  auto& rewards = *NRewardMgr::getInstancePtr();
  // Gathering has to begin before RunReward(), so that what the reward gave can be taken as text
  // below and joined to the server's message in one popup.
  rewards.GatherRewards();
  rewards.RewardPassing(reward);
  rewards.RunReward();
  // The server's message says that the reward came, and below it what it was.
  const std::string gave = rewards.TakeGatheredRewards();
  const auto* row = gameTables().probe<DataMsgPopup>(static_cast<RowId>(toInt(message)));
  // With nothing gathered, or no table row for the message, the plain message is shown by its id.
  if (gave.empty() || !row) return LayerEventMgr::RunPopupMsg(message);
  LayerEventMgr::RunPopupMsg(message, fmt::format("{}<br>{}", row->message, gave));
}

bool NNetworkArena::Arena_info_Send() {
  return Request{CommandId::ArenaInfo}.lockUI().send(Arena_info_Resurt);
}

void NNetworkArena::Arena_info_Resurt(Reply reply) {
  arena().clearArenaInfo();
  // The reply lists the season's time first and the week's second.
  arena().SetArenaInfoTime(reply[2][0], ArenaPeriod::Season);
  arena().SetArenaInfoTime(reply[2][1], ArenaPeriod::Week);
  loadEach(reply[3], &ArenaManager::SetArenaZodiac);
  LayerEventMgr::RunLayerEvent(EventId::ArenaInfoChanged);
}
