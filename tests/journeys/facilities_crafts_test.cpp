/*
 * Plays through the school's research room, cafeteria, storeroom and jeweller as a player would: a
 * test builds an account, opens a popup, taps nodes by name and compares what the screen shows
 * with the client's managers. Those managers are singletons, so a started job is read from
 * GlobalGameEventMgr and not from the screen that started it. After a tap the tests let frames
 * pass with settle, run or a wait before they check. Where a start must send nothing, takeCommands
 * is called once beforehand to drop earlier commands. The last tests follow "Find it" from an
 * ingredient to the city map, with the search's answer cut or held back on the way.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "cards/widgets/info/game_research_card_btn.h"
#include "data/records/school.h"
#include "engine/net/http_client.h"
#include "engine/widgets/button.h"
#include "events/layer_event_mgr.h"
#include "fx/re_skeleton_animation.h"
#include "net/connection/network_mgr.h"
#include "player/item_manager.h"
#include "player/items/item_consume_bag.h"
#include "player/jobs/global_game_event_mgr.h"
#include "player/school/lobby_npc_manager.h"
#include "registry/message_id.h"
#include "school/facilities/cooking/game_combine_action.h"
#include "school/facilities/cooking/game_combine_shell.h"
#include "school/facilities/cooking/game_food_tuvelin_combine.h"
#include "school/facilities/cooking/game_jewel_sorenna_combine.h"
#include "school/facilities/cooking/ingredient_source.h"
#include "school/facilities/research/game_zel_president.h"
#include "school/facilities/research/zel_skill_popup.h"
#include "school/facilities/research/zel_skill_tree_ui.h"
#include "server/account/bag.h"
#include "server/account/user.h"
#include "server/school/school.h"
#include "server/world/city.h"
#include "support/city_map.h"
#include "support/engine/hollow_texts.h"
#include "support/engine/screen_fit.h"
#include "support/facility_ring.h"
#include "support/player.h"
#include "ui/framework/lobby/lobby_layer.h"
#include "world/map/model/world_affect_manager.h"
#include "world/map/model/world_obj_mgr.h"
#include "world/map/objects/world_monster.h"
#include "world/map/screen/game_world_map.h"
#include "world/map/screen/game_world_tile_map.h"
#include "world/popups/tiles/game_world_search.h"

using namespace std::chrono_literals;

namespace {

constexpr DataId kRiceBallFood = 501;  // What the first drink, a rice ball of one minute, makes.
// Serves both as the ingredient the account is stocked with and as the one a rival must leave
// behind in the "Find it" tests.
constexpr int kRice = 1;
constexpr DataId kPunk = 300001;  // A roaming rival of the city.

// Builds an account that can pay for what the tests start, so that a refusal comes from the one
// thing a test takes away. A test may chain further calls on the result, as the one on refused
// starts does to bring the gold down to 10.
Account schoolOfLevel(int level) {
  return Account::afterTutorial()
      .withCash(eCashType::Gold, 10'000'000)
      .withCash(eCashType::Gem, 100'000)
      .withCash(eCashType::RedStone, 1'000'000)
      .withCash(eCashType::BlueStone, 1'000'000)
      .withCash(eCashType::YellowStone, 1'000'000)
      .with([level](server::User& user) {
        // The level is captured by value, so the callback does not depend on this function's
        // parameter still being there when it runs.
        for (int npc = 0; npc < kSchoolNpcCount; ++npc) server::setStaffLevel(user, SchoolNpc{npc}, level);
        user.bag.add(server::Pocket::Ingredient, kRice, 10);
      });
}

// Opens the research room and returns its screen. The current layer has to be the lobby's, because
// static_cast does not check it. One test keeps the returned reference while the popup is hidden
// and opened again, and so counts on the popup being the same object afterwards.
GameZelPresident& research(Player& player) {
  player.open(PopupId::SchoolPresident);
  player.settle();
  return *dynamic_cast<GameZelPresident*>(
      static_cast<LobbyLayer&>(player.layer()).FindPopupUI(PopupId::SchoolPresident));
}

// Asks the client's manager, not the server::User that the setups write to, so a level rises here
// once the client has taken in the result.
int researchLevel(int id) {
  return LobbyNpcManager::getInstancePtr()->GetResearchInfoLevel(id);
}

}  // namespace

TEST(Facilities, AResearchFinishedInItsFreeMinutesRisesAndACancelledOneSaysNothing) {
  Player player{schoolOfLevel(10)};
  GameZelPresident& screen = research(player);
  ASSERT_NE(screen.treePage(), nullptr);
  player.screenshot("facilities_research");

  player.tap("button_tap_1");
  player.settle();
  ASSERT_EQ(screen.detail()->research()->id, 1001U);
  // Kept so that the checks are relative: one finished research must give before + 1, whatever
  // level the account starts from.
  const int before = researchLevel(1001);
  player.tap("button_research");
  player.settle();
  ASSERT_NE(GlobalGameEventMgr::getInstancePtr()->research.first(), nullptr);
  player.screenshot("facilities_research_running");

  // This refers to an event held by the manager, so it is read only while the research still runs
  // and not after the free finish has removed it.
  const ResearchEvent& job = *GlobalGameEventMgr::getInstancePtr()->research.first();
  // Brings the countdown to 300 seconds: with 1000 left, 700 are skipped. The condition keeps a
  // shorter research from being given a negative skip. The second that runs next takes the job
  // below the mark instead of leaving it exactly there.
  if (job.secondsLeft() > 300) player.skip(std::chrono::seconds{job.secondsLeft() - 300});
  player.run(1s);
  player.screenshot("facilities_research_free");
  player.tap("button_acc_free");
  player.waitForMessage(MessageId::ResearchCompleted);
  // Time passes here before the second half, which expects this same completion message not to be
  // seen.
  player.run(5s);
  player.settle();
  EXPECT_EQ(researchLevel(1001), before + 1);
  EXPECT_TRUE(GlobalGameEventMgr::getInstancePtr()->research.empty());

  // The same research is started a second time, now to be cancelled.
  player.tap("button_research");
  player.settle();
  ASSERT_FALSE(GlobalGameEventMgr::getInstancePtr()->research.empty());
  // Both sums are taken after the start, when its price is already paid. Equal sums after the
  // cancel therefore mean that nothing was refunded.
  const int64_t gold = player.cash(eCashType::Gold);
  const int64_t stones = player.cash(eCashType::RedStone);
  player.tap("button_cancel");
  player.waitForMessage(MessageId::Question);
  player.screenshot("facilities_research_cancel");
  player.confirm();
  player.settle();
  player.run(1s);
  EXPECT_TRUE(GlobalGameEventMgr::getInstancePtr()->research.empty());
  EXPECT_FALSE(player.seesMessage(MessageId::ResearchCompleted));
  // The one level gained comes from the first, finished run; the cancelled run must not add a
  // second.
  EXPECT_EQ(researchLevel(1001), before + 1);
  EXPECT_EQ(player.cash(eCashType::Gold), gold) << "a cancelled research gives nothing back";
  EXPECT_EQ(player.cash(eCashType::RedStone), stones);
}

TEST(Facilities, TheLinkToAResearchDrawsItsTree) {
  Player player{schoolOfLevel(10)};
  player.layer().AskLearnResearch(MessageId::AskResearchRaid, 2001);
  player.confirm();
  player.settle();
  // Looked up instead of opened with research(): the confirmed link has to have opened the room by
  // itself, and a null here means that it did not.
  auto* screen =
      dynamic_cast<GameZelPresident*>(static_cast<LobbyLayer&>(player.layer()).FindPopupUI(PopupId::SchoolPresident));
  ASSERT_NE(screen, nullptr);
  // Tabs and trees count from 0 while the button names count from 1. For the ids used here the tab
  // is the thousands digit less one: 2001 lies on tab 1, 3002 on tab 2 and 4001 on tab 3.
  EXPECT_EQ(screen->selectedTab(), 1);
  ASSERT_NE(screen->treePage(), nullptr);
  EXPECT_EQ(screen->treePage()->treeType(), 1);
  EXPECT_EQ(screen->detail()->research()->id, 2001U);

  // The guide points at a card of another tree: that tree is drawn, so that the finger finds its card.
  LayerEventMgr::DirectEvent(EventId::GuideFocusResearch, 3002);
  player.settle();
  EXPECT_EQ(screen->selectedTab(), 2);
  EXPECT_EQ(screen->treePage()->treeType(), 2);

  // So does the guide's step that shows a research.
  screen->showResearchPopup(4001);
  player.settle();
  EXPECT_EQ(screen->selectedTab(), 3);
  EXPECT_EQ(screen->treePage()->treeType(), 3);
  EXPECT_EQ(screen->detail()->research()->id, 4001U);
}

TEST(Facilities, CookingAtOnceShowsTheDishAndATimedCookFinishesFromItsButton) {
  Player player{schoolOfLevel(5)};
  player.open(PopupId::SchoolFood);
  player.settle();
  player.screenshot("facilities_cooking");
  // The bag gives a null pointer for an ingredient it does not hold, which counts as 0 here, so
  // amounts can be compared without a special case.
  const auto held = [] {
    const CFoodMaterial* rice = ItemManager::getInstancePtr()->consumeBag().GetHaveFoodMaterial(kRice);
    return rice ? rice->count : 0;
  };
  const int rice = held();
  // Null means that no such dish is held yet, so the first one made still shows as a rise from 0.
  const auto dishes = [] {
    const CConsumeItem* food = ItemManager::getInstancePtr()->consumeBag().GetHaveConsumeItem(kRiceBallFood);
    return food ? food->count : 0;
  };
  const int cooked = dishes();

  // First path: cooking at once, which asks for gems before it starts and then shows the dish in a
  // popup of its own.
  player.tap("button_finish");
  player.waitForMessage(MessageId::AskUseGems);
  player.confirm();
  player.settle();
  auto* dish =
      dynamic_cast<GameCombineAction*>(static_cast<LobbyLayer&>(player.layer()).FindPopupUI(PopupId::CombineFood));
  ASSERT_NE(dish, nullptr);
  ASSERT_TRUE(dish->isVisible());
  EXPECT_NE(dish->effect(), nullptr);
  player.screenshot("facilities_cooking_effect");
  // The effect is checked first and the result after three seconds, since the popup plays the one
  // before it shows the other.
  player.run(3s);
  EXPECT_TRUE(dish->showsResult());
  player.screenshot("facilities_cooking_result");
  // One rice goes into one cook, so the stocked 10 become 9. The dishes are only required to grow,
  // which leaves their number per cook open.
  EXPECT_EQ(held(), rice - 1);
  EXPECT_GT(dishes(), cooked);
  player.tap("button_ok");
  player.settle();

  // Second path: a timed cook, which stays in foodCook until its button is pressed.
  player.tap("button_cook");
  player.settle();
  ASSERT_NE(GlobalGameEventMgr::getInstancePtr()->foodCook.first(), nullptr);
  // The start buttons are hidden while a dish cooks; a start that still comes is refused before anything is sent.
  player.takeCommands();
  auto* cafeteria =
      dynamic_cast<GameFoodTuvelin*>(static_cast<LobbyLayer&>(player.layer()).FindPopupUI(PopupId::SchoolFood));
  ASSERT_NE(cafeteria, nullptr);
  // The same refusal is asked for twice: startRefusal gives the reason as a code, while IsCombine
  // gives the plain no and brings up the message that is looked for below.
  EXPECT_EQ(cafeteria->combine()->startRefusal(false), ResultCode::AlreadyCookFood);
  EXPECT_FALSE(cafeteria->combine()->IsCombine(false));
  // Half a second gives a wrongly queued command time to go out, so that the empty list below
  // means something.
  player.run(0.5s);
  EXPECT_TRUE(player.takeCommands().empty());
  EXPECT_TRUE(player.seesText("Something is already cooking.")) << "error 321";
  player.confirm();

  // The rice ball takes one minute, so two minutes are well past its end and the complete button
  // is due.
  player.skip(2min);
  player.settle();
  player.screenshot("facilities_cooking_done");
  player.tap("button_complete");
  player.settle();
  player.run(3s);
  EXPECT_TRUE(GlobalGameEventMgr::getInstancePtr()->foodCook.empty());
}

// Two boxes are levelled side by side and one is finished early, to show that a button acts on its
// own box and not on the first job in the list.
TEST(Facilities, TheStoreroomShowsFourBoxesAndLevelsOne) {
  Player player{schoolOfLevel(3)};
  player.open(PopupId::SchoolWarehouse);
  player.settle();
  player.screenshot("facilities_storeroom");
  // The button name repeats from box to box, so the path names the box first. Nodes count from 1
  // and slots from 0: node_safe_2 is slot 1 and node_safe_3 is slot 2.
  player.tap("node_safe_2 > button_levelup_ok");
  player.settle();
  player.tap("node_safe_3 > button_levelup_ok");
  player.settle();
  player.screenshot("facilities_storeroom_levelling");
  ASSERT_EQ(GlobalGameEventMgr::getInstancePtr()->warehouse.size(), 2U);

  // Only the box whose button was touched rises; the other goes on.
  player.tap("node_safe_3 > button_acc_free");
  player.waitForMessage(MessageId::WarehouseLevelledUp);
  player.run(5s);
  player.settle();
  // Gives -1 for a slot that is not in the list, so a missing box fails the comparison instead of
  // passing for some level.
  const auto levelOf = [](int kind) {
    for (const sWarehouseInfo& box : LobbyNpcManager::getInstancePtr()->warehouse()) {
      if (box.slot == kind) return box.level;
    }
    return -1;
  };
  // Slot 1 was started first and is still at level 1, while slot 2, whose button was touched, went
  // from 1 to 2.
  EXPECT_EQ(levelOf(1), 1);
  EXPECT_EQ(levelOf(2), 2);
  // This has to hold before the next line follows the pointer from first().
  ASSERT_EQ(GlobalGameEventMgr::getInstancePtr()->warehouse.size(), 1U);
  EXPECT_EQ(GlobalGameEventMgr::getInstancePtr()->warehouse.first()->slot, 1);
  player.screenshot("facilities_storeroom_one_done");
}

TEST(Facilities, TheJewellerOpensOnItsFirstTab) {
  Player player{schoolOfLevel(5)};
  // Looks the popup up anew at each call, so it stays usable after the jeweller was closed and
  // opened again. The return type is spelled out because a plain lambda would drop the reference
  // and return a copy.
  const auto jeweller = [&]() -> GameJewelSorennaCombine& {
    return *static_cast<LobbyLayer&>(player.layer()).findPopup<GameJewelSorenna>(PopupId::SchoolJewel)->combine();
  };
  // Both labels are checked, since a tab that showed its lit and its unlit text at once would pass
  // a check of either one alone.
  const auto firstTabShown = [&] {
    const engine::Node& tab = player.get("button_tap_1");
    return tab.findByName("text_on")->isVisible() && !tab.findByName("text_off")->isVisible();
  };
  player.open(PopupId::SchoolJewel);
  player.settle();
  // A copy is kept because the list is compared again after another tab has been shown in between.
  const std::vector<CombineRecipe> first = jeweller().recipes();
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(jeweller().currentTab(), 0);
  EXPECT_TRUE(firstTabShown());
  player.screenshot("facilities_jeweller");

  // Left on another tab, it comes back on the first.
  player.tap("button_tap_3");
  player.settle();
  ASSERT_EQ(jeweller().currentTab(), 2);
  // Without a different recipe at the front of the third tab, finding the first recipe again later
  // would not prove that the list had gone back.
  ASSERT_NE(jeweller().recipes().front().id, first.front().id);
  player.back();
  player.settle();
  player.open(PopupId::SchoolJewel);
  player.settle();
  EXPECT_EQ(jeweller().currentTab(), 0);
  EXPECT_TRUE(firstTabShown());
  ASSERT_FALSE(jeweller().recipes().empty());
  EXPECT_EQ(jeweller().recipes().front().id, first.front().id);
  // The selection must return along with the list: the recipe shown in detail has to be the first
  // of the first tab, not one left over from the third.
  ASSERT_TRUE(jeweller().selected());
  EXPECT_EQ(jeweller().selected()->id, first.front().id);
}

// The recipe needs three rough stones. With two held the panel reads 2/3 and a start is refused
// before a command goes out; the third stone makes it 3/3 and lets the timed combination run.
TEST(Facilities, AJewelShortOfItsMaterialIsRefusedAndATimedCombinationAnnouncesTheNewJewel) {
  constexpr DataId kRough = 1001;
  Player player{schoolOfLevel(5).with([](server::User& user) { user.bag.add(server::Pocket::Jewel, kRough, 2); })};
  player.open(PopupId::SchoolJewel);
  player.settle();
  // Drops what login and opening the popup sent, so that the check after the tap sees that tap
  // alone.
  player.takeCommands();
  player.tap("button_combination");
  player.run(0.5s);
  EXPECT_TRUE(player.takeCommands().empty());
  EXPECT_TRUE(player.seesText("2/3"));
  EXPECT_TRUE(player.seesText("You need more materials.")) << "error 305";
  player.screenshot("facilities_jeweller_short");
  player.confirm();

  // The stone is added on the server's side; the new login is what brings the client's bag up to
  // date with it.
  player.edit([](server::User& user) { user.bag.add(server::Pocket::Jewel, kRough, 1); });
  player.relogin();
  // Opened again after the login, and the returned node is kept as the part of the screen that
  // hollowTexts searches.
  engine::Node& jeweller = player.open(PopupId::SchoolJewel);
  player.settle();
  // The need met is told in white, on a plate of its own rather than on the paper of the panel.
  EXPECT_TRUE(player.seesText("3/3"));
  EXPECT_THAT(hollowTexts(player, jeweller), testing::IsEmpty());
  player.tap("button_combination");
  player.settle();
  ASSERT_FALSE(GlobalGameEventMgr::getInstancePtr()->jewelCombine.empty());
  player.screenshot("facilities_jeweller_working");
  // Skips past the end of the combination, so that the working panel offers its complete button.
  player.skip(3min);
  player.settle();
  player.tap("node_work > button_complete");
  player.waitForText("Rough Diamond is ready!");
}

// Carries nothing but the window size, which GetParam() hands to the account's Player.
class CraftsWindow : public testing::TestWithParam<engine::Size> {};

TEST_P(CraftsWindow, EveryCraftScreenFitsIt) {
  Player player{schoolOfLevel(5), GetParam()};
  // Pairs each popup with the name under which expectFits reports it.
  const std::pair<PopupId, const char*> screens[] = {{PopupId::SchoolPresident, "facilities_research"},
                                                     {PopupId::SchoolFood, "facilities_cooking"},
                                                     {PopupId::SchoolJewel, "facilities_jeweller"},
                                                     {PopupId::SchoolWarehouse, "facilities_storeroom"}};
  for (const auto& [popup, shot] : screens) {
    engine::Node& screen = player.open(popup);
    player.settle();
    expectFits(player, screen, Placement::Centred, shot);
    // Hides the screen just checked before the next one opens, so that the next check does not
    // meet two popups on top of each other.
    static_cast<LobbyLayer&>(player.layer()).ALLHideUI();
    player.settle();
  }
}

// Runs the test once in a wide and once in a narrow window, the two shapes in which a centred
// screen is pressed from different sides.
INSTANTIATE_TEST_SUITE_P(Windows, CraftsWindow, testing::Values(kWideWindow, kNarrowWindow), windowName);

// The popup is opened directly by its id, as no button leads to it. After OK it is still looked up
// by that id and asked whether it is visible, so closing is expected to hide it and not to remove
// it.
TEST(Facilities, TheJewelResultPopupThatNothingOpensStillLooksFinished) {
  Player player{schoolOfLevel(1)};
  player.open(PopupId::CombineJewel);
  player.settle();
  player.screenshot("facilities_jewel_result");
  player.tap("button_ok");
  player.settle();
  EXPECT_FALSE(static_cast<LobbyLayer&>(player.layer()).FindPopupUI(PopupId::CombineJewel)->isVisible());
}

TEST(Facilities, ATreeShowsTheLinesOfTheResearchesLearnedAndTheirBonusesCount) {
  // The two levels are set on the server's user before login, so the tree has to draw its lines
  // from loaded data and not from a research finished on screen.
  Player player{schoolOfLevel(10).with([](server::User& user) {
    server::setResearchLevel(user, 1001, 2);
    server::setResearchLevel(user, 1002, 1);
  })};
  GameZelPresident& screen = research(player);
  player.tap("button_tap_1");
  player.settle();
  ASSERT_NE(screen.treePage(), nullptr);
  // Both numbers count from 0: (0, 1) belongs to 1002, the second research of the first tree,
  // which is learned. The one at (0, 2) is not, so its line stays hidden.
  EXPECT_TRUE(screen.findLineNode(0, 1)->isVisible());
  EXPECT_FALSE(screen.findLineNode(0, 2)->isVisible());
  // The staff add their own share of the bonus.
  EXPECT_GE(worldBonus(WorldAffectType::ResearchTimePlus), 4);
  player.screenshot("facilities_research_lines");
}

TEST(Facilities, RefusedStartsSendNothing) {
  // The later amounts replace the rich ones of schoolOfLevel: 10 gold and no red stones, with the
  // gems left as they were.
  Player player{schoolOfLevel(10).withCash(eCashType::Gold, 10).withCash(eCashType::RedStone, 0)};
  research(player);
  player.screenshot("facilities_research_needs_unmet");
  player.takeCommands();
  player.tap("button_research");
  // Gold and red stones are both low here, and the message expected is the one about gold.
  player.waitForMessage(MessageId::NotEnoughGold);
  EXPECT_TRUE(player.takeCommands().empty());
  player.screenshot("facilities_research_short_of_gold");
  player.confirm();

  // Cooking at once needs no gold, as the gems cover it; cooking in time does.
  static_cast<LobbyLayer&>(player.layer()).ALLHideUI();
  player.open(PopupId::SchoolFood);
  player.settle();
  player.takeCommands();
  player.tap("button_cook");
  player.run(0.5s);
  EXPECT_TRUE(player.takeCommands().empty());
  // Closes the box that the refused cook brought up, so that the next tap reaches the cafeteria.
  player.confirm();
  player.tap("button_finish");
  player.waitForMessage(MessageId::AskUseGems);
  player.confirm();
  player.settle();
  // The list was emptied by the check on the refused cook, so exactly one command must have been
  // sent since, and that is the start paid for with gems.
  EXPECT_EQ(player.takeCommands(), std::vector<std::string>{"food_cook_start"});
}

// Starts a research on the third tab, then leaves the room on a card of the first. When the room
// opens again, the running research has to win over the card looked at last.
TEST(Facilities, TheResearchRoomOpensOnTheRunningResearchAndACardShowsItsDetail) {
  Player player{schoolOfLevel(10)};
  GameZelPresident& screen = research(player);
  player.tap("button_tap_3");
  player.settle();
  ASSERT_EQ(screen.detail()->research()->id, 3001U);
  player.tap("button_research");
  player.settle();
  ASSERT_FALSE(GlobalGameEventMgr::getInstancePtr()->research.empty());

  player.tap("button_tap_1");
  player.settle();
  // The card's name holds tree and place, both from 0, so 0_1 is research 1002 on tab 0.
  player.tap("node_research_0_1 > bg_research_card");
  player.settle();
  EXPECT_EQ(screen.detail()->research()->id, 1002U);
  EXPECT_EQ(screen.selectedTab(), 0);

  static_cast<LobbyLayer&>(player.layer()).ALLHideUI();
  player.settle();
  research(player);
  // Read through the reference from the first opening. Tab 2 and research 3001 show that the room
  // has moved away from tab 0 and 1002, where it was left.
  EXPECT_EQ(screen.selectedTab(), 2);
  ASSERT_NE(screen.treePage(), nullptr);
  EXPECT_EQ(screen.treePage()->treeType(), 2);
  EXPECT_EQ(screen.detail()->research()->id, 3001U);
}

TEST(Facilities, ARunningResearchOffersItsSpeedUpAndThenItsFreeFinishWithoutADeadCompleteButton) {
  // Research 1001 starts from level 5 so that its next level takes long enough to have a stretch
  // in which it can be sped up but not yet finished for free.
  Player player{schoolOfLevel(12).with([](server::User& user) { server::setResearchLevel(user, 1001, 5); })};
  GameZelPresident& screen = research(player);
  player.tap("button_tap_1");
  player.settle();
  ASSERT_EQ(screen.detail()->research()->id, 1001U);
  player.tap("button_research");
  player.settle();
  const ResearchEvent* job = GlobalGameEventMgr::getInstancePtr()->research.first();
  ASSERT_NE(job, nullptr);
  // Stays well clear of the 300 seconds at which the free finish appears, so that the first set of
  // checks cannot fall on the edge.
  ASSERT_GT(job->secondsLeft(), 600);

  engine::Node* panel = screen.get("node_research_ing");
  // Looks inside the running panel alone, because the same button names may stand elsewhere on the
  // screen. A button that is not found counts as not shown.
  const auto shown = [&](const char* name) {
    const engine::Node* button = screen.get(name, panel);
    return button && button->isVisible();
  };
  EXPECT_TRUE(shown("button_acc"));
  EXPECT_FALSE(shown("button_acc_free"));
  EXPECT_FALSE(shown("button_complete"));
  player.screenshot("facilities_research_speed_up");

  // The countdown runs with the frames, as the game does while it is in front.
  player.frame(std::chrono::seconds{job->secondsLeft() - 300});
  // One more second takes the countdown below 300, where the free finish replaces the speed-up;
  // the complete button stays hidden on both sides of that mark.
  player.run(1s);
  EXPECT_FALSE(shown("button_acc"));
  EXPECT_TRUE(shown("button_acc_free"));
  EXPECT_FALSE(shown("button_complete"));
}

TEST(Facilities, AResearchStartedWhileAnotherRunsIsRefusedAndSendsNothing) {
  Player player{schoolOfLevel(10)};
  GameZelPresident& screen = research(player);
  player.tap("button_tap_1");
  player.settle();
  player.tap("button_research");
  player.settle();
  ASSERT_FALSE(GlobalGameEventMgr::getInstancePtr()->research.empty());
  // Another tree is chosen, so that the refused start is for a different research than the one
  // running.
  player.tap("button_tap_3");
  player.settle();
  ASSERT_EQ(screen.detail()->research()->id, 3001U);

  // While a research runs the start buttons are put away; a touch that still reaches one is refused.
  engine::Node* idle = screen.get("node_research_no");
  ASSERT_NE(idle, nullptr);
  EXPECT_FALSE(idle->isVisible());
  // Forces a state that play keeps out of reach: the idle panel is shown and its button made
  // touchable, so that the refusal tested is the one behind the button and not the hiding of it.
  idle->setVisible(true);
  screen.get("layer_button_research", idle)->setVisible(false);
  auto* start = screen.get<engine::Button>("button_research", idle);
  ASSERT_NE(start, nullptr);
  start->setTouchEnabled(true);
  // Forgets the command of the first, allowed start, which would otherwise be taken for one sent
  // by the refused touch.
  player.takeCommands();
  player.tap(start);
  player.waitForMessage(MessageId::ResearchRunning);
  EXPECT_TRUE(player.takeCommands().empty());
}

TEST(Facilities, AResearchFinishedForFreeDrawsItsLineOnTheTreeAndItsBonusCounts) {
  // With 1001 at level 1 and 1002 not learned, the line at (0, 1) starts hidden and can be seen to
  // appear.
  Player player{schoolOfLevel(10).with([](server::User& user) { server::setResearchLevel(user, 1001, 1); })};
  GameZelPresident& screen = research(player);
  player.tap("button_tap_1");
  player.settle();
  player.tap("node_research_0_1 > bg_research_card");
  player.settle();
  ASSERT_EQ(screen.detail()->research()->id, 1002U);
  ASSERT_FALSE(screen.findLineNode(0, 1)->isVisible());
  // Taken before the research so that the check asks for a rise and does not depend on what the
  // staff already add to this bonus.
  const float bonus = worldBonus(WorldAffectType::StageRewardGoldPlus);

  player.tap("button_research");
  player.settle();
  // No time is skipped first: the first level of 1002 is expected to be short enough for its free
  // finish right after the start.
  player.tap("node_research_ing > button_acc_free");
  player.waitForMessage(MessageId::ResearchCompleted);
  player.settle();
  EXPECT_EQ(researchLevel(1002), 1);
  // Checked on the screen that stayed open, so the tree has to redraw itself when the research
  // completes.
  EXPECT_TRUE(screen.findLineNode(0, 1)->isVisible());
  EXPECT_GT(worldBonus(WorldAffectType::StageRewardGoldPlus), bonus);
  player.screenshot("facilities_research_learned");
}

// Holds the window size alone; the tip is checked in each size the suite is given.
class IngredientTip : public testing::TestWithParam<engine::Size> {};

TEST_P(IngredientTip, NamesTheIngredientAndSaysWhatItIsInLettersThatReadOnItsDarkPanel) {
  Player player{schoolOfLevel(5), GetParam()};
  engine::Node& screen = player.open(PopupId::SchoolFood);
  player.settle();
  // The first dish asks for rice alone: its other slots are empty and take no touch.
  for (const char* empty : {"button_material_2", "button_material_3", "button_material_4"}) {
    // The name of the slot goes into the failure text, as the same check runs for three of them.
    EXPECT_FALSE(player.sees(empty)) << empty;
  }
  player.tap("button_material_1");
  player.settle();
  EXPECT_EQ(player.text("node_item_popup > text_item_name"), "Rice");
  EXPECT_TRUE(player.seesText("The start of every good lunch."));
  EXPECT_TRUE(player.seesText("Roaming rivals in the city, quests and the market"));
  for (const char* line : {"text_item_name", "text_item_info", "text_item_get_info"}) {
    const engine::TextStyle& look = player.get<engine::Text>(fmt::format("node_item_popup > {}", line)).style();
    // Adds the three channels and asks for more than 540. A light grey of 200 each gives 600 and
    // passes, while one of 100 each gives 300 and fails.
    EXPECT_GT(look.color.r + look.color.g + look.color.b, 3 * 180) << line << " is dark on the dark panel";
  }
  expectFits(player, screen, Placement::Centred, "facilities_cooking_ingredient");
}

INSTANTIATE_TEST_SUITE_P(Windows, IngredientTip, testing::Values(engine::Size{1280, 720}, kWideWindow, kNarrowWindow),
                         windowName);

// Gives the TEST_P cases below their window size. The plain TEST cases that share the name do not
// use this class and run once, without a size.
class FindIt : public testing::TestWithParam<engine::Size> {};

namespace {

/// Taps a dish of the drinks tab by its name.
void chooseDish(Player& player, std::string_view dish) {
  // Goes through the labels on show and takes the first whose text is the dish. The assertions in
  // here end this helper alone, so a test goes on after a failure and reports its own checks as
  // well.
  for (engine::Node* name : player.findAll("text_food_name")) {
    if (name->displayedText() != dish) continue;
    // Climbs from the label to the nearest node that also holds a button_list, which is the button
    // of this dish's row. Searching from the top of the screen could find the button of another
    // row.
    engine::Node* row = name;
    while (row && !row->findByName("button_list")) row = row->parent();
    ASSERT_TRUE(row) << dish;
    player.tap(row->findByName("button_list"));
    player.settle();
    return;
  }
  // Reached when no label matched, so a dish missing from the list fails by name.
  FAIL() << "no dish " << dish;
}

}  // namespace

/// A newcomer, who has beaten no rival of the city yet, is led to one of level 1 that leaves rice, and told for egg,
/// which only rivals of level 2 leave, what to do first.
TEST_P(FindIt, LeadsToARivalThatTheNewcomerMayHuntOrSaysWhatToDoFirst) {
  Player player{staffedSchool(), GetParam()};
  openFromRing(player, SchoolNpc::Food, PopupId::SchoolFood);
  chooseDish(player, "Lunch Box");
  // Egg is the second ingredient of the lunch box; the name is asserted next so that the link
  // followed is surely the egg's.
  player.tap("button_material_2");
  player.settle();
  ASSERT_EQ(player.text("node_item_popup > text_item_name"), "Egg");
  player.tap("node_item_popup > button_link");
  player.settle();
  player.waitForMessage(MessageId::IngredientOutOfReach);
  EXPECT_TRUE(player.seesText("Egg comes from rivals of level 2 in the city."));
  EXPECT_EQ(BaseLayer::m_LayerState, LobbyView::School) << "the cafeteria stays";
  player.screenshot(fmt::format("facilities_find_it_out_of_reach_{}x{}", GetParam().width, GetParam().height));
  player.confirm();

  // The same newcomer now asks for rice, which a rival of level 1 can leave, so this time the link
  // has to change the view.
  chooseDish(player, "Rice Ball");
  player.tap("button_material_1");
  player.settle();
  player.tap("node_item_popup > button_link");
  player.run(kViewChange);
  player.settle();
  ASSERT_EQ(BaseLayer::m_LayerState, LobbyView::World);
  auto* view = dynamic_cast<GameWorldMap*>(lobby(player).GetLobbyLayerUI());
  ASSERT_TRUE(view && view->tileMap());
  // The rival is looked up at the tile in the middle of the map, so being led there and finding a
  // rival are proved together.
  const engine::Vec2 tile = view->tileMap()->centerTile();
  const auto* monster = NWorldObjMgr::getInstancePtr()->find<WorldMonster>(tile);
  ASSERT_TRUE(monster) << "the map stands on a rival, at " << tile.x << ", " << tile.y;
  EXPECT_EQ(monster->data().level, 1) << "one that a newcomer may hunt";
  // Level 1 alone would not do: the rival has to be one that leaves the ingredient asked for.
  EXPECT_TRUE(leavesIngredient(static_cast<int>(monster->data().monsterId), monster->data().level, kRice));
  player.screenshot(fmt::format("facilities_find_it_rival_{}x{}", GetParam().width, GetParam().height));
}

/// A search that the line cuts says so in the error box, and leaves nothing waiting in the cafeteria: a buff that
/// starts later leads nowhere, and the map's own search, which the player had used before, still lists what it finds
/// and leaves the map where it stands.
TEST_P(FindIt, ARefusedSearchSaysWhyAndLeavesNothingWaiting) {
  Player player{staffedSchool(), GetParam()};
  openCityMap(player);
  // Uses the map's own search once and closes it, so that its popup has been opened before the
  // cafeteria's search is refused.
  player.tap("button_search");
  player.settle();
  player.back();
  player.tap("button_lobby");
  player.run(kViewChange);
  player.settle();
  // Past the minute in which the map's search would serve the cafeteria too.
  player.skip(61s);

  openFromRing(player, SchoolNpc::Food, PopupId::SchoolFood);
  chooseDish(player, "Rice Ball");
  player.tap("button_material_1");
  player.settle();
  // The observer's answer decides whether a command goes through: false for world_search cuts that
  // one, true lets the others pass.
  player.server().observeCommands([](std::string_view name, const Json::Value&) { return name != "world_search"; });
  player.tap("node_item_popup > button_link");
  player.settle();
  player.waitForText("Something went wrong. Please try again.");
  player.screenshot(fmt::format("facilities_find_it_refused_{}x{}", GetParam().width, GetParam().height));
  player.confirm();
  player.settle();
  // An empty observer lets searches through again, so what follows is tested on a working line.
  player.server().observeCommands({});
  // A buff that starts is the news that could wake a request still waiting after the refusal; the
  // second that runs gives it the time to do so.
  GlobalGameEventMgr::getInstancePtr()->CreateConsumeBuffEvent(ConsumeType::AtkBuff, 10, 600, 600);
  player.run(1s);
  EXPECT_FALSE(player.seesMessage(MessageId::IngredientNotNearby)) << "no search, so no news of rivals";
  EXPECT_EQ(BaseLayer::m_LayerState, LobbyView::School) << "the cafeteria stays";
  EXPECT_TRUE(player.sees("node_item_popup > button_link")) << "the ingredient's panel stays, to be asked again";
  player.back();
  player.settle();

  // Declared outside so that the callback can fill it in; the search's list is compared with it
  // further down.
  engine::Vec2 arrived;
  player.edit([&](server::User& user) {
    // Puts a rival of level 1 on a free tile near the player's own city, so the search has
    // something new to list.
    const server::Tile at = server::freeTileNear(user.game, {user.profile.x, user.profile.y}, 3);
    server::spawn(user.game, at, server::SiteKind::Monster, kPunk, 1);
    // The map's tiles are engine::Vec2, hence the conversion. Whole numbers of this size are exact
    // as float, so the == below is reliable.
    arrived = {static_cast<float>(at.x), static_cast<float>(at.y)};
  });
  const GameWorldTileMap& map = openCityMap(player);
  // Taken before the search: a request left over from the cafeteria would show itself by moving
  // the map away from this tile.
  const engine::Vec2 before = map.centerTile();
  player.tap("button_search");
  player.settle();
  player.run(1s);
  const auto* search = dynamic_cast<const GameWorldSearchUI*>(lobby(player).FindPopupUI(PopupId::WorldSearch));
  ASSERT_TRUE(search && search->isVisible());
  // Other finds may be listed as well, so it is enough that one of them lies on the new rival's
  // tile.
  EXPECT_TRUE(std::ranges::any_of(search->shown(), [&](const WorldSearchData& found) { return found.tile == arrived; }))
      << "the map's search lists the rival that has just come";
  EXPECT_EQ(map.centerTile(), before) << "the map stays where the player looks";
}

INSTANTIATE_TEST_SUITE_P(Windows, FindIt, testing::Values(engine::Size{1280, 720}, kWideWindow, kNarrowWindow),
                         windowName);

namespace {

/// Whether the city map is shown with a rival in its middle, as "Find it" leaves it.
bool standsOnARival(Player& player) {
  // The cast gives null while another view is on, so the function answers false there and can be
  // asked at any point of a test.
  auto* view = dynamic_cast<GameWorldMap*>(lobby(player).GetLobbyLayerUI());
  return view && view->tileMap() &&
         NWorldObjMgr::getInstancePtr()->find<WorldMonster>(view->tileMap()->centerTile()) != nullptr;
}

/// Holds the server's answers to the city's search back until they are let through, as a slow line would.
class SlowSearch {
 public:
  SlowSearch() {
    // Requests still go out at once and the server acts on them; what waits is the answer on its
    // way back to the client. Requests other than the search are answered without delay.
    NNetworkMgr::getInstancePtr()->setTransport(
        [this](engine::HttpRequest request, std::function<void(const engine::HttpResponse&)> done) {
          // Read before the request is moved into send, after which its url can no longer be
          // relied on.
          const bool search = request.url.ends_with("/world_search.php");
          http_.send(std::move(request), [this, search, done = std::move(done)](const engine::HttpResponse& answer) {
            if (!search) return done(answer);
            // Keeps its own copies of the callback and the answer, since the answer is passed by
            // reference and may be gone when letThrough delivers it.
            held_.emplace_back([done, answer] { done(answer); });
          });
        });
  }
  // Not copyable, because the transport set above holds the address of this very object.
  SlowSearch(const SlowSearch&) = delete;
  SlowSearch& operator=(const SlowSearch&) = delete;
  // Takes the transport back out, so that the network manager is not left with a callback into an
  // object that is gone.
  ~SlowSearch() { NNetworkMgr::getInstancePtr()->setTransport({}); }

  // Turns true when a search's answer has arrived, not when the request leaves: from then on the
  // server has answered and the client does not know it yet.
  [[nodiscard]] bool holds() const { return !held_.empty(); }
  void letThrough() {
    // Empties held_ before delivering. An answer that sets off another search can then add to the
    // new list without disturbing this loop, and the held answers go out in the order they came.
    for (const auto& deliver : std::exchange(held_, {})) deliver();
  }

 private:
  engine::HttpClient http_;
  std::vector<std::function<void()>> held_;
};

}  // namespace

/// While its search is on its way, another tap and the news of a buff that starts are no answer to it; the answer
/// leads. A cafeteria closed before the answer comes has given it up.
TEST(FindIt, OnlyTheAnswerToItsOwnSearchLeadsAndOnlyWhileTheCafeteriaIsOpen) {
  Player player{staffedSchool()};
  // Declared after the player and so destroyed before it: the ordinary transport is back in place
  // while the player is being taken down.
  SlowSearch line;
  // Returns while the answer is held, so that what follows falls between the request and its
  // answer. It is used twice, for an open cafeteria and for a closed one.
  const auto askForRice = [&] {
    openFromRing(player, SchoolNpc::Food, PopupId::SchoolFood);
    chooseDish(player, "Rice Ball");
    player.tap("button_material_1");
    player.settle();
    player.tap("node_item_popup > button_link");
    player.waitUntil([&] { return line.holds(); }, Player::kPatience, "the search on its way");
  };
  askForRice();
  // A second tap while the line is slow: the search on its way still answers.
  player.tap("node_item_popup > button_link");
  // As a reply or a push that brings a buff does; the same news tells the city's search of new results.
  GlobalGameEventMgr::getInstancePtr()->CreateConsumeBuffEvent(ConsumeType::AtkBuff, 10, 600, 600);
  player.run(1s);
  EXPECT_FALSE(player.seesMessage(MessageId::IngredientNotNearby)) << "a buff says nothing of rivals";
  EXPECT_EQ(BaseLayer::m_LayerState, LobbyView::School);
  // From here the client has its answer, and the map may open; the checks above show that nothing
  // led there earlier.
  line.letThrough();
  player.run(kViewChange);
  player.settle();
  ASSERT_EQ(BaseLayer::m_LayerState, LobbyView::World) << "the search's answer leads";
  EXPECT_TRUE(standsOnARival(player));

  player.tap("button_lobby");
  player.run(kViewChange);
  player.settle();
  // Past the minute in which the last search would serve again.
  player.skip(61s);
  askForRice();
  // Closes the cafeteria with the answer still held; the check that follows makes sure it is gone
  // before the answer is let through.
  player.back();
  player.run(1s);
  ASSERT_FALSE(player.sees("node_item_popup")) << "the cafeteria closed";
  line.letThrough();
  player.run(kViewChange);
  player.settle();
  EXPECT_EQ(BaseLayer::m_LayerState, LobbyView::School) << "the answer to a closed cafeteria leads nowhere";
  // Silence is part of the rule: the late answer must bring up neither a message about rivals nor
  // a change of view.
  EXPECT_FALSE(player.seesMessage(MessageId::IngredientNotNearby));
  EXPECT_FALSE(player.seesMessage(MessageId::IngredientOutOfReach));
}

/// A cafeteria closed while its search is on its way and opened again before the answer comes is led by that answer
/// when the player asks again meanwhile: the command, still pending, would refuse a search of its own.
TEST(FindIt, AskedAgainInACafeteriaOpenedAnewItWaitsForTheSearchStillOnItsWay) {
  Player player{staffedSchool()};
  SlowSearch line;
  openFromRing(player, SchoolNpc::Food, PopupId::SchoolFood);
  player.tap("button_material_1");
  player.settle();
  player.tap("node_item_popup > button_link");
  player.waitUntil([&] { return line.holds(); }, Player::kPatience, "the search on its way");
  // Leaves the first request without a cafeteria to lead; its answer is still held by the line.
  player.back();
  player.run(1s);
  // The rice ball, first of the drinks, is chosen again; the line still holds the answer, so nothing waits for it.
  openFromRing(player, SchoolNpc::Food, PopupId::SchoolFood);
  player.tap("button_material_1");
  player.run(1s);
  player.tap("node_item_popup > button_link");
  player.run(1s);
  // Delivers the answer to the first request, which now has to serve the question asked in the
  // second cafeteria.
  line.letThrough();
  player.run(kViewChange);
  player.settle();
  ASSERT_EQ(BaseLayer::m_LayerState, LobbyView::World) << "the answer leads the cafeteria that asked again";
  EXPECT_TRUE(standsOnARival(player));
}
