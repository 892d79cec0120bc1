/*
 * Plays through the bag and shop of consumables: buying, using one or several at once, and the
 * popups that ask, refuse or show the result. The fixture fills the account's bag before the
 * player logs in, and the tests then open the bag and press buttons on the card of a given item.
 * Results are read from the client's own state, such as the count held and the cash, and from the
 * commands that went out. Taking the commands also empties their list, so a test takes them once
 * before the step it wants to watch. Counts and prices in the tests rest on what the fixture hands
 * out.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/normal_data_mgr.h"
#include "data/records/messages.h"
#include "data/records/supplies.h"
#include "engine/widgets/text.h"
#include "events/layer_event_mgr.h"
#include "net/connection/net_user_info.h"
#include "net/requests/world/network_world.h"
#include "net/requests/world_move_soldier.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "player/items/item_consume_bag.h"
#include "player/jobs/global_game_event_mgr.h"
#include "player/rewards/reward_mgr.h"
#include "server/account/user.h"
#include "server/school/troop.h"
#include "server/world/city.h"
#include "shop/consumables/game_accel_chain_popup.h"
#include "shop/consumables/game_buy_chain_popup.h"
#include "shop/consumables/game_consume_item_ui.h"
#include "shop/consumables/game_consume_list_card.h"
#include "shop/consumables/game_item_use_popup.h"
#include "shop/speedup/game_use_consume_popup.h"
#include "support/engine/screen_fit.h"
#include "support/player.h"
#include "support/top_popup.h"
#include "ui/framework/layer/base_layer.h"
#include "world/map/model/arrow_data.h"
#include "world/popups/marches/game_move_list_cell.h"
#include "world/popups/marches/game_move_list_ui.h"
#include "world/popups/marches/march_recall.h"

namespace {

using enum eCashType;
using testing::IsEmpty;

// Ids of rows in the DataConsumeItem table. The fixture puts these seven in the bag, and the
// helpers look up the name on the card from them.
constexpr DataId kShield = 101;
constexpr DataId kPiggyBank = 201;
constexpr DataId kEarlyBell = 302;
constexpr DataId kRecall = 401;
constexpr DataId kTransfer = 402;
constexpr DataId kNameTag = 404;
constexpr DataId kHamper = 406;
// Gold from a single piggy bank; three used together give 30,000.
constexpr int kPiggyBankGold = 10000;
// The two schools share a column and stand 16 tiles apart.
constexpr server::Tile kHome{131, 232};
constexpr server::Tile kRival{131, 216};
// The troop that the fixture stations in the school and that the march test sends out.
constexpr DataId kBoxer = 1001;
// In gems, so the 1000 gems of the fixture pay for 50 at the most.
constexpr int kPiggyBankPrice = 20;

/// A player with a few of everything that the bag handles in its own way.
class Consumables : public testing::Test {
 protected:
  // The default frame serves the plain tests, which need a constructor without arguments;
  // ConsumablesWindow passes its parameter instead.
  explicit Consumables(engine::Size frame = {1280, 720}) : player{account(), frame} {}

  // Static because it runs in the initialiser list, before there is a player. The name of the
  // running test is already known by then.
  static Account account() {
    // The match is on the exact word, capital included: renaming a test can give it a school and
    // 200 boxers or take them away.
    const bool marching = testName().find("March") != std::string_view::npos;
    return Account::afterTutorial().with([marching](server::User& user) {
      if (marching) {
        server::placeSchool(user, kHome);
        user.store.get<server::Troop>(user.id, kBoxer).held = 200;
      }
      user.wallet.set(Gem, 1000);
      // The counts are part of the tests: two shields, so that the second can replace the first,
      // and three piggy banks and hampers for use in one go.
      for (const auto& [id, count] : {std::pair{kShield, 2},
                                      {kPiggyBank, 3},
                                      {kEarlyBell, 2},
                                      {kRecall, 1},
                                      {kTransfer, 1},
                                      {kNameTag, 1},
                                      {kHamper, 3}}) {
        user.bag.add(server::Pocket::Consumable, id, count);
      }
    });
  }

  // The half second lets the popup come up before anything is tapped. The returned reference is
  // good for reading the tabs while the bag is open.
  GameConsumeItemUI& openBag() {
    player.open(PopupId::Consume);
    player.run(0.5s);
    return dynamic_cast<GameConsumeItemUI&>(*player.layer().GetPopupUI(PopupId::Consume));
  }

  // Reads the client's bag, not the server's, so settle first after a use or a purchase. An item
  // that is used up may be gone from the bag, which counts as 0.
  static int held(DataId id) {
    const CConsumeItem* item = ItemManager::getInstancePtr()->consumeBag().GetHaveConsumeItem(id);
    return item ? item->count : 0;
  }

  /// Whether the card that shows that consumable shows that button.
  [[nodiscard]] bool cardShows(DataId id, std::string_view button) const {
    // Goes by the displayed name: from the matching text up to its card, then down again to the
    // button. A missing card is a failure of its own, since a bare false would satisfy a test that
    // expects no button.
    const std::string& name = gameTables().GetNormalData<DataConsumeItem>(id)->consumeName;
    for (engine::Node* text : player.findAll("text_item_name")) {
      if (player.text(text) != name) continue;
      for (engine::Node* up = text; up; up = up->parent()) {
        if (dynamic_cast<GameConsumeListCard*>(up)) return shownBelow(*up, button) != nullptr;
      }
    }
    ADD_FAILURE() << "no card of " << name;
    return false;
  }

  /// Taps the button of the card that shows that consumable.
  void tapOnCard(DataId id, std::string_view button) {
    // Finds the card as cardShows() does, but moves on to the next text of that name if the button
    // is not shown on this one. FAIL leaves only this helper, which must return void for it; the
    // calling test carries on.
    const std::string& name = gameTables().GetNormalData<DataConsumeItem>(id)->consumeName;
    for (engine::Node* text : player.findAll("text_item_name")) {
      if (player.text(text) != name) continue;
      for (engine::Node* up = text; up; up = up->parent()) {
        if (!dynamic_cast<GameConsumeListCard*>(up)) continue;
        if (engine::Node* found = shownBelow(*up, button)) {
          player.tap(found);
          player.step(2);
          return;
        }
      }
    }
    FAIL() << "no " << button << " on " << name;
  }

  // Searches depth first, the node itself included. A hidden node closes off its whole branch, so
  // a button that is visible in itself but lies under a hidden parent is not found.
  static engine::Node* shownBelow(engine::Node& node, std::string_view name) {
    if (!node.isVisible()) return nullptr;
    if (node.name() == name) return &node;
    for (engine::Node* child : node.children()) {
      if (engine::Node* found = shownBelow(*child, name)) return found;
    }
    return nullptr;
  }

  // Taken from the table, so the tests follow the wording when it changes.
  static std::string error(ResultCode code) { return gameTables().GetNormalData<DataErrorMsg>(code)->errorText; }

  /// A test whose name says "March" has its school on the map.
  static std::string_view testName() { return testing::UnitTest::GetInstance()->current_test_info()->name(); }

  Player player;
};

// Adds only the parameter interface, because Consumables already brings testing::Test;
// TestWithParam would add that base a second time.
class ConsumablesWindow : public Consumables, public testing::WithParamInterface<engine::Size> {
 protected:
  ConsumablesWindow() : Consumables(GetParam()) {}
};

TEST_F(Consumables, TheTabsListTheBagAndTheShop) {
  GameConsumeItemUI& bag = openBag();
  EXPECT_EQ(bag.mainTab(), GameConsumeItemUI::kHeld);
  EXPECT_EQ(bag.kindTab(), GameConsumeItemUI::kAllKinds);
  EXPECT_FALSE(player.sees("notice"));
  player.screenshot("consumables_bag");

  // Food is chosen in the bag first, to see what becomes of that choice when the shop opens.
  player.tap("button_food");
  player.step(2);
  player.tap("button_tap_shop");
  player.step(2);
  EXPECT_EQ(bag.kindTab(), GameConsumeItemUI::kAllKinds) << "the shop sells no food";
  EXPECT_TRUE(player.sees("food_blacklayer"));
  player.screenshot("consumables_shop");
  // A long name, "Blackout Curtains", once ran on to its Buy button.
  for (engine::Node* node : player.findAll("text_item_name")) {
    const auto* name = dynamic_cast<const engine::Text*>(node);
    engine::Node* card = node;
    while (card && !dynamic_cast<GameConsumeListCard*>(card)) card = card->parent();
    // The card is found by climbing from the name, so each name is measured against the Buy button
    // of its own card.
    const engine::Node* buy = card ? shownBelow(*card, "button_purchase") : nullptr;
    if (!name || !buy || !name->isVisibleInTree()) continue;
    // Measures from the right end of the letters to the button's left edge: letters that end at
    // 300 need a button that starts at 306 or later.
    EXPECT_GE(buy->worldBounds().x - name->toWorld({name->textSize().width, 0}).x, 6) << name->text();
  }

  // The event carries the main tab and then the kind.
  LayerEventMgr::RunLayerEventUnit(EventId::SelectConsumeTab, 1, 1);
  player.step(2);
  EXPECT_EQ(bag.kindTab(), 1);
  LayerEventMgr::RunLayerEventUnit(EventId::SelectConsumeTab, 2, 1);  // ignored
  LayerEventMgr::RunLayerEventUnit(EventId::SelectConsumeTab, 0, 7);  // ignored
  player.step(2);
  // A pair is refused as a whole: after 2, 1 and 0, 7 both tabs still stand where 1, 1 put them.
  EXPECT_EQ(bag.mainTab(), GameConsumeItemUI::kShop);
  EXPECT_EQ(bag.kindTab(), 1);

  player.tap("button_tap_inven");
  player.step(2);
  EXPECT_FALSE(player.sees("food_blacklayer"));
  player.tap("button_food");
  player.step(2);
  EXPECT_TRUE(player.sees("notice")) << "no food is held";
}

TEST_F(Consumables, TheBagOffersNoUseThatOnlyAJobTakesAndFoodForLevelUpSaysWhereItGoes) {
  constexpr DataId kLunchBox = 502;
  player.edit([](server::User& user) { user.bag.add(server::Pocket::Consumable, kLunchBox, 1); });
  // The item was added on the server's side; a new login loads the bag with it.
  player.relogin();
  openBag();
  // Both ways of using are checked, the single one and the chain.
  for (const char* button : {"button_use", "button_use_chain"}) {
    EXPECT_FALSE(cardShows(kEarlyBell, button)) << "a speed-up is used on its job";
  }
  EXPECT_TRUE(cardShows(kPiggyBank, "button_use_chain"));
  player.tap("button_food");
  player.step(2);
  tapOnCard(kLunchBox, "button_use");
  EXPECT_TRUE(player.seesText("Feed it to a fighter on the level-up screen."));
  player.screenshot("consumables_food_for_level_up");
  player.settle();
  // The hint takes nothing: after settling, the box is still in the bag.
  EXPECT_EQ(held(kLunchBox), 1);
}

TEST_F(Consumables, BuyingWithTheSliderTakesTheGemsAskedFor) {
  openBag();
  LayerEventMgr::RunLayerEventUnit(EventId::SelectConsumeTab, 1, 1);
  player.step(2);
  tapOnCard(kPiggyBank, "button_purchase");
  auto& popup = dynamic_cast<GameBuyChainPopup&>(*player.layer().GetPopupUI(PopupId::BuyChain));
  // The most that the gems can pay for: 1000 / 20 = 50.
  EXPECT_EQ(popup.maximum(), 1000 / kPiggyBankPrice);
  player.tap("button_plus");
  player.tap("button_plus");
  player.step(2);
  // The count starts at 0 here, so two presses make 2. The chain use popup starts at 1 instead.
  EXPECT_EQ(popup.buyCount(), 2);
  player.screenshot("consumables_buy_chain");
  const int before = held(kPiggyBank);
  player.tap("button_purchase");
  player.waitForMessage(MessageId::AskUseGems);
  EXPECT_TRUE(player.seesText("40"));
  player.confirm();
  player.settle();
  // Two at 20 gems cost the 40 that the question named, which leaves 960.
  EXPECT_EQ(player.cash(Gem), 1000 - 2 * kPiggyBankPrice);
  EXPECT_EQ(held(kPiggyBank), before + 2);
}

TEST_F(Consumables, ALargeBuyAsksForTheWholePriceWrittenOut) {
  player.edit([](server::User& user) { user.wallet.set(Gem, 2'000'000); });
  player.relogin();
  openBag();
  LayerEventMgr::RunLayerEventUnit(EventId::SelectConsumeTab, 1, 1);
  player.step(2);
  tapOnCard(kPiggyBank, "button_purchase");
  auto& popup = dynamic_cast<GameBuyChainPopup&>(*player.layer().GetPopupUI(PopupId::BuyChain));
  // Pulls the slider to its right end, where the count is all that the gems can buy: 2,000,000 /
  // 20 = 100,000.
  player.dragBy("slidebar", {600, 0});
  player.step(2);
  ASSERT_EQ(popup.buyCount(), 100'000);
  EXPECT_EQ(popup.totalPrice(), 2'000'000);
  player.tap("button_purchase");
  player.waitForMessage(MessageId::AskUseGems);
  EXPECT_TRUE(player.seesText("2,000,000")) << "not the short form on the button";
  player.screenshot("consumables_buy_all");
  player.cancel();
  player.settle();
  // Cancelling the question leaves the gems as they were.
  EXPECT_EQ(player.cash(Gem), 2'000'000);
}

TEST_F(Consumables, ChainUseRaisesTheHoldingByCountTimesValue) {
  openBag();
  const int64_t gold = player.cash(Gold);
  tapOnCard(kPiggyBank, "button_use_chain");
  auto& popup = dynamic_cast<GameAccelChainPopup&>(*player.layer().GetPopupUI(PopupId::AccelChain));
  EXPECT_EQ(popup.useCount(), 1);
  EXPECT_EQ(popup.maximum(), 3);
  player.tap("button_plus");
  player.tap("button_plus");
  // One press too many on purpose: from 1, three presses would make 4, but only three are held.
  player.tap("button_plus");
  player.step(2);
  EXPECT_EQ(popup.useCount(), 3) << "plus stops at the maximum";
  player.screenshot("consumables_chain_use");
  player.tap("button_ok");
  player.settle();
  // Adds 3 * 10,000 to the gold read before the popup opened, so the starting gold does not
  // matter.
  EXPECT_EQ(player.cash(Gold), gold + int64_t{3} * kPiggyBankGold);
  EXPECT_EQ(held(kPiggyBank), 0);
}

TEST_F(Consumables, ChainUseOfBoxesListsTheSummedRewards) {
  openBag();
  player.drag({545, 120}, {545, 420}, 0.5s);  // up to the last row
  player.run(1s);
  tapOnCard(kHamper, "button_use_chain");
  // From 1, two presses reach all three hampers.
  player.tap("button_plus");
  player.tap("button_plus");
  player.step(2);
  player.tap("button_ok");
  player.settle();
  player.waitFor("node_reward_icon");
  player.run(1s);
  // The summed list that the result is checked against, one entry for each reward with its type
  // and kind.
  const auto& rewards = NRewardMgr::getInstancePtr()->m_RewardCount;
  EXPECT_FALSE(rewards.empty());
  // An ingredient's row names the ingredient, not the kind of reward.
  std::vector<std::string> names;
  for (engine::Node* name : player.findAll("text_name")) names.push_back(player.text(name));
  int ingredients = 0;
  for (const RewardCount& reward : rewards) {
    if (reward.type != eReward::FoodIngredients) continue;
    // For an ingredient, kind is the id of its row in the food table, and the name expected on
    // screen comes from there.
    const auto* row = gameTables().probe<DataFoodMaterial>(reward.kind);
    ASSERT_NE(row, nullptr);
    EXPECT_THAT(names, testing::Contains(row->materialName));
    ++ingredients;
  }
  // If the hampers gave no ingredients the loop would check nothing and still pass; this catches
  // it.
  EXPECT_GT(ingredients, 0) << "the hampers of this world hold ingredients";
  player.screenshot("consumables_chain_result");
  player.tap("button_ok");
  player.step(2);
  EXPECT_EQ(held(kHamper), 0);
}

TEST_F(Consumables, AShieldAsksWhileOneRunsAndARelocationMovesTheSchool) {
  openBag();
  player.takeCommands();
  tapOnCard(kShield, "button_use");
  player.settle();
  // The first shield goes through with no question, as exactly one command. The whole list is
  // compared, so an extra request fails the test as well.
  EXPECT_EQ(player.takeCommands(), std::vector<std::string>{"consume_item_use"});
  EXPECT_EQ(held(kShield), 1);

  tapOnCard(kShield, "button_use");
  // The question comes up because the first shield is still running. Only the confirmed use takes
  // the second one.
  player.waitForMessage(MessageId::AskReplaceBuff);
  player.screenshot("consumables_ask_replace");
  player.confirm();
  player.settle();
  EXPECT_EQ(held(kShield), 0);

  player.takeCommands();
  tapOnCard(kTransfer, "button_use");
  player.settle();
  // A relocation goes out under its own command and not as consume_item_use, yet the item leaves
  // the bag all the same.
  EXPECT_EQ(player.takeCommands(), std::vector<std::string>{"world_avatar_random_reposition"});
  EXPECT_EQ(held(kTransfer), 0);
}

TEST_F(Consumables, UnderTheRageOfAnAttackNoShieldIsTaken) {
  openBag();
  // The rage is entered straight into the client's events, with no attack needed to cause it.
  GlobalGameEventMgr::getInstancePtr()->CreateConsumeBuffEvent(ConsumeType::StatusRage, 0, 3600, 3600);
  player.takeCommands();
  tapOnCard(kShield, "button_use");
  player.waitForText(error(ResultCode::CanNotBeUsedShieldByRage));
  player.screenshot("consumables_rage");
  player.confirm();
  // The refusal comes before anything is sent, so no command goes out and both shields stay.
  EXPECT_TRUE(player.takeCommands().empty());
  EXPECT_EQ(held(kShield), 2);
}

TEST_F(Consumables, ANicknameChangeRefusesAnEmptyNameAndTakesANewOne) {
  openBag();
  tapOnCard(kNameTag, "button_use");
  player.waitFor("textfield_name");
  player.takeCommands();
  player.tap("button_change");
  player.waitForText(error(ResultCode::EmptyNickName));
  player.screenshot("consumables_empty_name");
  player.confirm();
  // An empty name is turned down without a request, and the field stays open for the next try.
  EXPECT_TRUE(player.takeCommands().empty());

  player.type("textfield_name", "Roofwalker");
  player.tap("button_change");
  player.settle();
  EXPECT_EQ(userInfo().nickname, "Roofwalker");
  EXPECT_EQ(held(kNameTag), 0);
}

TEST_F(Consumables, TheInfoPopupAndTheRecallHookShowTheirItem) {
  openBag();
  CConsumeItem* bell = ItemManager::getInstancePtr()->consumeBag().GetHaveConsumeItem(kEarlyBell);
  ASSERT_NE(bell, nullptr);
  auto* info = dynamic_cast<GameItemInfoPopup*>(player.layer().GetPopupUI(PopupId::ItemInfo));
  ASSERT_NE(info, nullptr);
  // The popup is handed the item directly, with no card tapped on the way.
  info->SetConsumeItem(bell);
  player.run(0.5s);
  player.screenshot("consumables_item_info");
  player.tap("button_cancel");
  player.step(2);

  CConsumeItem* recall = ItemManager::getInstancePtr()->consumeBag().GetHaveConsumeItem(kRecall);
  ASSERT_NE(recall, nullptr);
  // 1234 stands for a march that was never sent. The popup keeps the number as text in its data,
  // and the test checks that the use goes out, not what becomes of the item.
  offerRecallItem(player.layer(), *recall, 1234);
  player.run(0.5s);
  auto& use = dynamic_cast<GameItemUsePopup&>(*player.layer().GetPopupUI(PopupId::ItemUse));
  EXPECT_TRUE(use.isNumeric());
  EXPECT_EQ(use.data(), "1234");
  player.screenshot("consumables_recall");
  player.takeCommands();
  player.tap("button_use");
  player.settle();
  EXPECT_EQ(player.takeCommands(), std::vector<std::string>{"consume_item_use"});
}

TEST_F(Consumables, TheTopBarsPlusOffersTheConsumablesOfThatResource) {
  // Names the button by its place below bg_gold.
  player.tap("bg_gold > button_gold");
  player.run(0.5s);
  auto* popup = dynamic_cast<GameUseConsumePopup*>(player.layer().FindPopupUI(PopupId::UseConsume));
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->isVisible());
  EXPECT_EQ(popup->consumeType(), ConsumeType::Gold);
  ASSERT_FALSE(popup->items().empty()) << "the piggy banks give gold";
  // The list has just been found not empty, which front() relies on.
  EXPECT_EQ(popup->items().front()->data->id, kPiggyBank);
  player.screenshot("consumables_top_bar_gold");
}

TEST_F(Consumables, AMarchIsCalledBackWithAnItemFromTheMarchList) {
  // A raid on its way out can be called back; a hunt or a gathering team cannot.
  const OtherPlayer rival = player.addPlayer(Account::afterTutorial().named("Bea").atLevel(20).with(
      [](server::User& user) { server::placeSchool(user, kRival); }));
  // The raid needs a fighter to lead it, so the first character held goes along.
  const auto& characters = ItemManager::getInstancePtr()->inventory().characters();
  ASSERT_FALSE(characters.empty());
  // One fighter with 40 of the 200 boxers that the fixture stationed in the school.
  const sWorldMoveSoldier raiders{{(*characters.begin())->m_nSvIndex}, {kBoxer}, {40}};
  ASSERT_TRUE(
      NNetworkWorld::getInstancePtr()->World_Start_Move_Send(eWorld_Move::Attack, {kRival.x, kRival.y}, raiders));
  player.settle();
  ASSERT_EQ(GlobalGameEventMgr::getInstancePtr()->marches.size(), 1u);
  // Exactly one march is running, so the first is the raid. Its id is kept because the later steps
  // look it up by that.
  const MarchId march = (*GlobalGameEventMgr::getInstancePtr()->marches.begin())->arrow->id;

  player.tap("button_move_status");
  player.run(1.5s);
  auto* list = dynamic_cast<GameMoveListUI*>(player.layer().FindPopupUI(PopupId::MoveList));
  ASSERT_TRUE(list && list->isVisible());
  GameMoveListCell& row = *list->findRow(march);
  // The button is looked up inside node_start of this row and not in the whole row.
  player.tap(row.get("button_return", row.get("node_start")));
  player.run(0.5s);
  auto* use = dynamic_cast<GameItemUsePopup*>(player.layer().FindPopupUI(PopupId::ItemUse));
  ASSERT_TRUE(use && use->isVisible()) << "the recall item is offered";
  // The popup carries the id of the march whose row was tapped, which ties the item to the right
  // one.
  EXPECT_EQ(use->data(), std::to_string(march));
  player.screenshot("consumables_march_recall");
  player.takeCommands();
  player.tap("button_use");
  player.settle();
  const std::vector<std::string> sent = player.takeCommands();
  ASSERT_FALSE(sent.empty());
  // Only the first command is fixed; others may follow the use.
  EXPECT_EQ(sent.front(), "consume_item_use");
  EXPECT_EQ(held(kRecall), 0);
  // If the march is still listed it must have stopped being an attack; one that has left the list
  // passes too.
  for (const WorldMoveEvent* job : GlobalGameEventMgr::getInstancePtr()->marches) {
    if (job->arrow->id == march) {
      EXPECT_NE(job->arrow->kind, eWorld_Move::Attack) << "the raid turns home";
    }
  }
}

// Each popup gets half a second to open, since topPopup() measures whichever one is on top at that
// moment.
TEST_P(ConsumablesWindow, TheBagAndItsPopupsFitIt) {
  openBag();
  expectFits(player, topPopup(player.layer()), Placement::Centred, "consumables");
  tapOnCard(kPiggyBank, "button_use_chain");
  player.run(0.5s);
  expectFits(player, topPopup(player.layer()), Placement::Centred, "consumables_chain_use");
  // Back to the bag first, so that the name tag's card can be tapped.
  player.tap("button_cancel");
  player.step(2);
  tapOnCard(kNameTag, "button_use");
  player.run(0.5s);
  expectFits(player, topPopup(player.layer()), Placement::Centred, "consumables_name_change");
}

INSTANTIATE_TEST_SUITE_P(Windows, ConsumablesWindow, testing::Values(kWideWindow, kNarrowWindow), windowName);

}  // namespace
