/*
 * Runs stage battles, chapter rewards and arena matches against the test server, with the emphasis
 * on paying once. A test sends a request, settles so that the reply is handled, and compares the
 * managers' state; a later login shows whether the server holds the same. Requests are also
 * repeated, sent while another is pending, or sent by a second player without the client's own
 * checks, to see which side refuses them. The stage mode is a global that the stage tests set
 * before they send.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "arena/model/arena_manager.h"
#include "common/game_static.h"
#include "engine/storage/key_value_store.h"
#include "events/layer_event_mgr.h"
#include "net/connection/network_mgr.h"
#include "net/requests/account/network_common.h"
#include "net/requests/arena/network_arena.h"
#include "net/requests/stages/network_stage.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/game_db_mgr.h"
#include "player/item_manager.h"
#include "player/school/lobby_npc_manager.h"
#include "server/stages/stages.h"
#include "support/player.h"

namespace {

using enum eCashType;

/// Keeps the lobby from acting on these events, so that the test stays there.
void ignore(std::initializer_list<EventId> events) {
  for (const EventId event : events) LayerEventMgr::AddLayerEventFun(nullptr, event, eventHandler([] {}));
}

// The ids keep the inventory's order, so two lists are equal only if the same cards come back in
// the same order.
std::vector<CardId> ownCharacters() {
  std::vector<CardId> ids;
  for (const GameItem* card : ItemManager::getInstancePtr()->inventory().characters()) ids.push_back(card->m_nSvIndex);
  return ids;
}

TEST(AccountRequests, AStageCostsEnergyAndPaysOnceHoweverOftenItIsReported) {
  Player player{Account::afterTutorial()};
  ignore({EventId::StartStage, EventId::StageRewarded});
  auto& stages = *NNetworkStage::getInstancePtr();
  const auto energy = player.cash(Energy);
  const auto gold = player.cash(Gold);
  ASSERT_TRUE(stages.Stage_Start_Send(10002));
  player.settle();
  EXPECT_LT(player.cash(Energy), energy);

  // Both rounds compare with the gold from before the battle, so a second payment would show as an
  // excess. The reward in m_StageInfo must also still be the same after the repeated report.
  for (int report = 0; report < 2; ++report) {
    ASSERT_TRUE(stages.Stage_Reward_Send(2, 5));
    player.settle();
    EXPECT_EQ(player.cash(Gold), gold + stages.m_StageInfo.nGold + stages.m_StageInfo.nBonusGold);
  }
  // Gathers whatever a battle may change, so that one comparison after the login covers currency,
  // level, cards and the stage's grade.
  const auto state = [&] {
    return std::tuple(player.cash(Gold), player.cash(RedStone), userInfo().level, userInfo().exp, ownCharacters(),
                      NGameDbMgr::getInstancePtr()->chapter.clearOf(10002).grade);
  };
  const auto played = state();
  EXPECT_GT(player.cash(Gold), gold);
  player.relogin();
  EXPECT_EQ(state(), played);
  EXPECT_TRUE(NGameDbMgr::getInstancePtr()->chapter.IsStageOpen(10003));
}

TEST(AccountRequests, EquipmentFromAHardStageHasItsStatsAtOnce) {
  Player player{Account::afterTutorial().withCash(Energy, 1000).with([](server::User& user) {
    // Ten clears open the first hard stage; with only four, as Bob has in the next test, the
    // server answers StageNotAvailable.
    for (StageId stage = 10001; stage <= 10010; ++stage) server::recordClear(user, stage, 3);
  })};
  ignore({EventId::StartStage, EventId::StageRewarded});
  auto& stages = *NNetworkStage::getInstancePtr();
  GameStatic::m_nStageMode = 1;
  // Equipment drops by chance, so the battle is repeated until one gives an item, at most 40
  // times. The assertion after the loop tells a run without any drop from one with wrong stats.
  for (int battle = 0; battle < 40 && stages.m_StageInfo.nBonusItemId == 0; ++battle) {
    ASSERT_TRUE(stages.Stage_Start_Send(20001));
    player.settle();
    ASSERT_TRUE(stages.Stage_Reward_Send(3, 5));
    player.settle();
  }
  ASSERT_NE(stages.m_StageInfo.nBonusItemId, 0u);
  const auto newestPiece = [] {
    const GameItem& piece = *ItemManager::getInstancePtr()->inventory().equipment().back();
    // The battle points are rounded so that a tiny floating point difference between the reward
    // and the login does not count.
    return std::tuple(piece.m_nSvIndex, piece.m_vAddAffect.size(), std::lround(piece.m_fBattlePoint), piece.m_bLock);
  };
  const auto dropped = newestPiece();
  player.relogin();
  EXPECT_EQ(newestPiece(), dropped);
  EXPECT_TRUE(NGameDbMgr::getInstancePtr()->chapter.IsStageOpen(20002));
}

TEST(AccountRequests, TheServerRefusesClosedStagesAndChapterBoxesTwice) {
  Player player{Account::afterTutorial().withCash(Energy, 1000).with([](server::User& user) {
    for (StageId stage = 10001; stage <= 10010; ++stage) server::recordClear(user, stage, 3);
  })};
  ignore({EventId::StartStage});
  const auto gold = player.cash(Gold);
  GameStatic::m_nStageMode = 0;
  // Nothing settles until the mode has changed to 1, so the reply to this request for mode 0 is
  // handled under the other mode. Taking the current mode at that moment would mark the box of
  // mode 1 instead.
  NNetworkStage::Chapter_Reward_Send(0, 10);
  GameStatic::m_nStageMode = 1;
  EXPECT_TRUE(NNetworkStage::getInstancePtr()->Stage_Start_Send(20001)) << "a hard stage while the box is pending";
  player.settle();
  GameStatic::m_nStageMode = 0;
  EXPECT_GT(player.cash(Gold), gold);
  EXPECT_TRUE(NGameDbMgr::getInstancePtr()->isChapterRewardTaken(0, 0, 10)) << "under the mode of its own request";
  EXPECT_FALSE(NGameDbMgr::getInstancePtr()->isChapterRewardTaken(1, 0, 10));
  player.relogin();
  EXPECT_TRUE(NGameDbMgr::getInstancePtr()->isChapterRewardTaken(0, 0, 10));

  const auto bob = player.addPlayer(Account::afterTutorial().named("Bob").with([](server::User& user) {
    // Four stages with 3 stars each make 12 stars, enough for the box at 10 but not for the one at
    // 20. Stage 10005 is not cleared, so 10006 is closed.
    for (StageId stage = 10001; stage <= 10004; ++stage) server::recordClear(user, stage, 3);
  }));
  EXPECT_EQ(bob.send(CommandId::StageStart, {{"stage_uid", 10006}}).code(), ResultCode::StageNotAvailable);
  EXPECT_EQ(bob.send(CommandId::StageHardStart, {{"stage_uid", 20001}}).code(), ResultCode::StageNotAvailable);
  // Bob has no battle running, as both of his starts were refused, so no session can match.
  EXPECT_EQ(bob.send(CommandId::StageReward, {{"game_sessionid", 1}, {"goal_grade", 3}, {"monster_count", 1}}).code(),
            ResultCode::GameSessionNotMatch);
  const auto claim = [&](int stars) {
    return bob.send(CommandId::ChapterReward, {{"chapter", 0}, {"goal_grade", stars}}).code();
  };
  // The refused claim comes first, to show that it does not use up the box at 10.
  EXPECT_NE(claim(20), ResultCode::Ok);
  EXPECT_EQ(claim(10), ResultCode::Ok);
  EXPECT_EQ(claim(10), ResultCode::AlreadyReceivedReward);
}

TEST(AccountRequests, AnArenaMatchScoresOnceAndEarnsTheWeeksReward) {
  Player player{Account::afterTutorial()};
  auto& arena = *ArenaManager::getInstancePtr();
  auto deck = ownCharacters();
  // Counted before the deck is padded to 15 places with zero ids, because only real cards may
  // appear as fighters.
  const size_t fighters = deck.size();
  deck.resize(15);
  const auto tickets = player.cash(ArenaTicket);
  const int points = arena.m_nMyPoints;
  NNetworkArena::Arena_deck_Send(deck);
  NNetworkArena::Arena_matching_Send();
  player.settle();
  EXPECT_EQ(player.cash(ArenaTicket), tickets - 1);
  EXPECT_EQ(arena.side(true).fighters.size(), fighters);
  EXPECT_EQ(arena.side(false).fighters.size(), 5u);
  EXPECT_NE(arena.opponent().name, "");

  ASSERT_TRUE(NNetworkArena::Arena_end_Send(arena.m_nOpponentId, arena.m_nArenaSession, ArenaResult::Win));
  // The first report is still pending, so this one is turned down on the client and its Loss must
  // not replace the stored Win.
  EXPECT_FALSE(NNetworkArena::Arena_end_Send(arena.m_nOpponentId, arena.m_nArenaSession, ArenaResult::Loss));
  EXPECT_EQ(arena.m_LastResult, ArenaResult::Win) << "a refused send stores nothing";
  player.settle();
  // With the reply in, the same match is reported once more; wins must still be 1 afterwards.
  NNetworkArena::Arena_end_Send(arena.m_nOpponentId, arena.m_nArenaSession, ArenaResult::Win);
  player.settle();
  const sArenaRankingInfo result = arena.resultRow();
  EXPECT_EQ(result.wins, 1);
  EXPECT_GT(result.points, points);

  // Eight days are longer than a week, so the end of one has passed whatever day the test starts
  // on.
  player.skip(8 * 24h);
  player.relogin();
  // The deck has to come back with its empty places too, all 15 of them.
  EXPECT_EQ(std::tie(arena.m_nMyPoints, arena.m_ArenaDeck), std::tie(result.points, deck));
  NNetworkArena::Arena_info_Send();
  player.settle();
  EXPECT_EQ(arena.zodiacs().size(), 3u) << "each reply replaces the signs";
  ASSERT_TRUE(arena.isCheckArenaReward(ArenaPeriod::Week));
  const auto gems = player.cash(Gem);
  NNetworkArena::Arena_reward_Send(ArenaPeriod::Week);
  player.settle();
  EXPECT_GT(player.cash(Gem), gems);
}

TEST(AccountRequests, ArenaListsAndDetailsLandWhereTheyWereAskedFor) {
  Player player{Account::afterTutorial()};
  auto& arena = *ArenaManager::getInstancePtr();
  EXPECT_TRUE(arena.callRankList(1));
  EXPECT_FALSE(arena.callRankList(2)) << "the first is still pending";
  player.settle();
  const auto& everyone = arena.rankList(0).rows;
  ASSERT_GT(everyone.size(), 2u);
  // The list asked for as 1 has landed at index 0, and the one refused as 2 has left index 1
  // empty.
  EXPECT_TRUE(arena.rankList(1).rows.empty());
  EXPECT_FALSE(arena.callRankList(1)) << "it is fresh";

  // A detail that is not there yet gives null and is requested. Asking for two at once checks that
  // each reply is stored under its own user.
  EXPECT_FALSE(arena.getArenaDetail(everyone[0].userId));
  EXPECT_FALSE(arena.getArenaDetail(everyone[1].userId));
  player.settle();
  const ArenaDetail* best = arena.getArenaDetail(everyone[0].userId);
  ASSERT_TRUE(best);
  EXPECT_EQ(best->points, everyone[0].points);

  EXPECT_TRUE(arena.callRankList(2)) << "a refusal stamps nothing";
  // This outlasts the time for which a list counts as fresh, so list 1 may be asked for again.
  player.skip(601s);
  EXPECT_TRUE(arena.callRankList(1));
  player.settle();
}

TEST(AccountRequests, TheNextAccountHasNoneOfTheLastOnesRanksOrRewards) {
  Player player{Account::afterTutorial()};
  auto& arena = *ArenaManager::getInstancePtr();
  auto& school = *LobbyNpcManager::getInstancePtr();
  const sPlayerRankData& ranking = NGameDbMgr::getInstancePtr()->playerRank;
  arena.callRankList(1);
  NNetworkCommon::Player_Rank_Send();
  player.settle();
  // The reward and the level-up mark are planted by hand, so that there is something for the
  // change of account to clear.
  Json::Value reward;
  reward.append(toInt(ArenaPeriod::Week));
  arena.LoadArenaRankingRewardInfo(reward);
  school.npcInfo(SchoolNpc::President)->levelledUp = true;

  // The next login comes from another device id. The assertion on the nickname makes sure it
  // reached Bob's account, since the checks after it would mean nothing for the old one.
  engine::KeyValueStore::instance().setString("Host_DeviceId", "another-device");
  player.install(Account::afterTutorial().named("Bob"));
  player.relogin();
  ASSERT_EQ(userInfo().nickname, "Bob");
  EXPECT_FALSE(arena.isCheckArenaReward(ArenaPeriod::Week));
  EXPECT_EQ(arena.rankList(0).myRow.points, 0);
  EXPECT_EQ(ranking.requestTime, 0) << "or the popup would show the last account's place";
  EXPECT_FALSE(school.npcInfo(SchoolNpc::President)->levelledUp);
}

}  // namespace
