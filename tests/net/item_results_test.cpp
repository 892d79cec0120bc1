/*
 * Plays item and card requests against scripted replies, then checks the marches, balances, jobs
 * and events that the client is left with. Each test passes the result of its Send call and a
 * reply text to the fixture's answer(), which serves the reply and lets the game settle before
 * anything is read.
 */
#include <gmock/gmock.h>

#include "net/connection/net_user_info.h"
#include "net/requests/items/network_item.h"
#include "net/requests/world_move_soldier.h"
#include "player/item_manager.h"
#include "player/jobs/global_game_event_mgr.h"
#include "registry/accel_situation.h"
#include "support/net/network_driver.h"
#include "support/net/scripted_server.h"
#include "world/map/model/arrow_data.h"

namespace {

using Items = NNetworkItem;
using testing::ElementsAre;
using testing::IsEmpty;

class ItemResults : public testing::Test {
 protected:
  ItemResults() {
    game.loadGame();
    userInfo().httpBase = "http://127.0.0.1/ls/";
  }

  // Callers write the Send call as the first argument, so the request has gone out before the body
  // serves a reply to it.
  ScriptedServer::Command answer(bool queued, const std::string& reply) {
    EXPECT_TRUE(queued);
    auto command = server.answer(reply);
    game.settle();
    return command;
  }

  // The order of these fields counts: server is built from game, so game has to stand first.
  NetworkDriver game;
  ScriptedServer server{game};
  ItemManager& items = *ItemManager::getInstancePtr();
};

TEST_F(ItemResults, ARefusedComebackDoesNotChangeWhichMarchIsRemoved) {
  auto& jobs = *GlobalGameEventMgr::getInstancePtr();
  for (const MarchId id : {7, 8}) {
    const auto march = std::make_shared<CArrowData>();
    march->id = id;
    march->setTimes(100, 100);
    jobs.UpdateWorldMoveEvent(march);
  }
  const bool queued = Items::CharCard_Deck_Inven_Send(7, {}, {});
  // March 8 is asked for while 7 still waits for its reply. The reply must therefore remove 7, the
  // march that was sent, and not the one named last.
  EXPECT_FALSE(Items::CharCard_Deck_Inven_Send(8, {}, {}));
  answer(queued, "[0, 0, [], []]");
  EXPECT_EQ(jobs.findMarch(7), nullptr);
  EXPECT_NE(jobs.findMarch(8), nullptr);
}

TEST_F(ItemResults, AnEnchantmentReadsAWideStoneTotalAndARefusedOneTellsTheScreen) {
  game.watch({EventId::LockUi, EventId::EnchantRefused});
  // 5000000000 lies above 4294967295, so a total that passes through a 32-bit number on its way to
  // the store fails here.
  answer(Items::CharCard_Reinforce_Send(1, {2}), R"([0, 0, ["blue_stone", 5000000000, 1, [], [], []]])");
  EXPECT_EQ(items.GetCash(eCashType::BlueStone), 5'000'000'000);
  EXPECT_THAT(game.takeEvents(), IsEmpty());

  // The screen lifts the lock that it took, if it still waits; the request itself lifts none.
  answer(Items::CharCard_Reinforce_Send(1, {2}), "[2, 72]");
  answer(Items::ItemCard_Reinforce_Send(1, {2}), "[2, 85]");
  EXPECT_THAT(game.takeEvents(), ElementsAre(EventId::EnchantRefused, EventId::EnchantRefused));
}

TEST_F(ItemResults, AScoutOutsideTheListStoresOnlyTheTotals) {
  userInfo().cardRecommends.resize(2);
  std::vector<int> shown;
  game.onEvent(EventId::RecommendChanged, [&](int position) { shown.push_back(position); });
  // Two slots exist, so 0 and 3 fall outside and only 2 is shown, as position 1 counted from zero.
  // The balance follows the reply in all three rounds.
  for (const int number : {0, 3, 2}) {
    answer(Items::CharCard_Scout_Send(ScoutType::Free, 1), fmt::format("[0, 0, [{0}, 9, 2, 1, {0}]]", number));
    EXPECT_EQ(items.GetCash(eCashType::Gem), number);
  }
  EXPECT_THAT(shown, ElementsAre(1));
}

TEST_F(ItemResults, ASpeedUpFindsItsSlotByTextOrNumberAndNoOtherSituationTouchesAJob) {
  constexpr DataId kFiveMinutes = 301;
  userInfo().level = 1;
  auto& jobs = *GlobalGameEventMgr::getInstancePtr();
  const auto row = *parseJson("[3, 11, 600, 600]");
  jobs.CreateCharTrainingEvent(Reply{row});
  game.watch({EventId::JobSpedUp, EventId::CheckBadges});
  struct Case {
    std::string situationAndData;
    std::string value;
    int secondsLeft;
    std::vector<EventId> events;
  };
  const std::vector<Case> cases{
      {"0, 3", "[600, 400]", 400, {EventId::JobSpedUp, EventId::CheckBadges}},
      {R"(0, "3")", "[600, 300]", 300, {EventId::JobSpedUp, EventId::CheckBadges}},
      {R"(12, "3")", "[600, 200]", 300, {EventId::JobSpedUp, EventId::CheckBadges}},
      {"0, 3", "[]", 300, {EventId::CheckBadges}},
  };
  // The cases share one job, so their order matters: 600 seconds drop to 400, then to 300.
  // Situation 12 raises the event but leaves 300 standing, and an empty value changes nothing and
  // raises only the badge check.
  for (const auto& [situationAndData, value, secondsLeft, events] : cases) {
    answer(Items::Comsume_Item_Use_Send(kFiveMinutes, 1, AccelSituation::Training, "3", true),
           fmt::format(R"([0, 0, [{}, {}, [0, 0, 0, 0, 0, "Ann", 0, 0, 0, 0, 0, 0, []], 0, {}]])", kFiveMinutes,
                       situationAndData, value));
    EXPECT_NEAR(jobs.GetUsedSlotEvent(3, JobKind::Training)->secondsLeft(), secondsLeft, 2) << situationAndData;
    EXPECT_EQ(game.takeEvents(), events) << situationAndData << " " << value;
  }
}

}  // namespace
