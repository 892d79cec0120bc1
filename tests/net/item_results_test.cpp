#include <gmock/gmock.h>

#include "engine/core/diagnostics.h"
#include "net/connection/net_user_info.h"
#include "net/requests/items/network_item.h"
#include "net/requests/world_move_soldier.h"
#include "player/item_manager.h"
#include "player/jobs/global_game_event_mgr.h"
#include "server/families.h"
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

  ScriptedServer::Command answer(bool queued, const std::string& reply) {
    EXPECT_TRUE(queued);
    const auto command = server.answer(reply);
    game.settle();
    return command;
  }

  NetworkDriver game;
  ScriptedServer server{game};
  ItemManager& items = *ItemManager::getInstancePtr();
};

TEST_F(ItemResults, EveryCommandHasARuleAndSurvivesAnyReply) {
  const std::vector<bool (*)()> sends{
      [] { return Items::Inven_Extend_Send(InventoryKind::Characters); },
      Items::CharCard_Inven_Send,
      [] { return Items::CharCard_Lock_Send({1}, {1}); },
      [] { return Items::CharCard_Sell_Send({1}); },
      [] { return Items::CharCard_LvUp_Send(1, {501}, {1}); },
      [] { return Items::CharCard_Reinforce_Send(1, {2}); },
      [] { return Items::CharCard_Train_Start_Send(1, 0, JobStart::Timed); },
      [] { return Items::CharCard_Train_Complete_Send(0, JobFinish::WhenDue); },
      [] { return Items::CharCard_Recover_Start_Send({1}, JobStart::Timed); },
      [] { return Items::CharCard_Recover_Complete_Send(JobFinish::WhenDue); },
      Items::CharCard_Recommend_Send,
      [] { return Items::CharCard_Scout_Send(ScoutType::Free, 1); },
      [] { return Items::CharCard_Deck_Send(eDeckSettingType::Stage, {sWorldMoveSoldier{}}); },
      [] { return Items::CharCard_Deck_Leave_Send(1); },
      [] { return Items::CharCard_Deck_Inven_Send(7, {1}, {1001}); },
      [] { return Items::World_Skill_Deck_Change_Send({1}); },
      Items::World_Skill_Deck_Leave_Send,
      Items::ItemCard_Inven_Send,
      [] { return Items::ItemCard_Equip_Send(1, {2}); },
      [] { return Items::ItemCard_Lock_Send({1}, {1}); },
      [] { return Items::ItemCard_Sell_Send({1}); },
      [] { return Items::ItemCard_Practice_Start_Send(1, 0, JobStart::Timed); },
      [] { return Items::ItemCard_Practice_Complete_Send(0, JobFinish::WhenDue); },
      [] { return Items::ItemCard_Reinforce_Send(1, {2}); },
      Items::Comsume_Item_Inven_Send,
      [] { return Items::Comsume_Item_Use_Send(301, 1, AccelSituation::Food, "", false); },
      [] { return Items::Comsume_Item_Buy_Send(301, 1); },
      Items::Jewel_Inven_Send,
      [] { return Items::Jewel_Deck_Send({}); },
      [] { return Items::Jewel_Sell_Send({1001}, {1}); },
      [] { return Items::Jewel_Combine_Start_Send(JobStart::Timed, 1002); },
      [] { return Items::Jewel_Combine_Complete_Send(JobFinish::WhenDue); },
      Items::Food_Inven_Send,
      [] { return Items::Food_Cook_Start_Send(JobStart::Timed, 1); },
      [] { return Items::Food_Cook_Complete_Send(JobFinish::WhenDue); },
      [] { return Items::Food_Used_Send(504); },
  };
  const server::RuleBook rules = server::allRules();
  for (const auto send : sends) {
    items.SetCash(eCashType::Gem, 77);
    const std::string name = answer(send(), R"([1, 11, "too early"])").name;
    SCOPED_TRACE(name);
    EXPECT_NE(rules.findCommand(name), nullptr);
    EXPECT_EQ(items.GetCash(eCashType::Gem), 77);
    answer(send(), "[0, 0]");
    answer(send(), R"([0, 0, [["x"], {"a": 1}, -1.5, [[]], 9, "y"], "z", {"b": []}, [null, 4], 1e30, true])");
  }
  std::ignore = engine::diagnostics::take();  // The ids in those replies name no table rows.
}

TEST_F(ItemResults, ARefusedComebackDoesNotChangeWhichMarchIsRemoved) {
  auto& jobs = *GlobalGameEventMgr::getInstancePtr();
  for (const MarchId id : {7, 8}) {
    const auto march = std::make_shared<CArrowData>();
    march->id = id;
    march->setTimes(100, 100);
    jobs.UpdateWorldMoveEvent(march);
  }
  const bool queued = Items::CharCard_Deck_Inven_Send(7, {}, {});
  EXPECT_FALSE(Items::CharCard_Deck_Inven_Send(8, {}, {}));
  answer(queued, "[0, 0, [], []]");
  EXPECT_EQ(jobs.findMarch(7), nullptr);
  EXPECT_NE(jobs.findMarch(8), nullptr);
}

TEST_F(ItemResults, AnEnchantmentReadsAWideStoneTotalAndARefusedOneLiftsTheLock) {
  std::vector<bool> locks;
  game.onEvent(EventId::LockUi, [&](bool on) { locks.push_back(on); });
  answer(Items::CharCard_Reinforce_Send(1, {2}), R"([0, 0, ["blue_stone", 5000000000, 1, [], [], []]])");
  EXPECT_EQ(items.GetCash(eCashType::BlueStone), 5'000'000'000);
  EXPECT_THAT(locks, IsEmpty());

  answer(Items::CharCard_Reinforce_Send(1, {2}), "[2, 72]");
  answer(Items::ItemCard_Reinforce_Send(1, {2}), "[2, 85]");
  EXPECT_THAT(locks, ElementsAre(false, false));
}

TEST_F(ItemResults, AScoutOutsideTheListStoresOnlyTheTotals) {
  userInfo().cardRecommends.resize(2);
  std::vector<int> shown;
  game.onEvent(EventId::RecommendChanged, [&](int position) { shown.push_back(position); });
  for (const int number : {0, 3, 2}) {
    answer(Items::CharCard_Scout_Send(ScoutType::Free, 1), fmt::format("[0, 0, [{0}, 9, 2, 1, {0}]]", number));
    EXPECT_EQ(items.GetCash(eCashType::Gem), number);
  }
  EXPECT_THAT(shown, ElementsAre(1));
}

}  // namespace
