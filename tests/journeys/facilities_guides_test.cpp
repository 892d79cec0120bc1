/*
 * Plays the guide and the facilities' long jobs through a simulated player. Taps go through the
 * ring of buttons that a staff member opens, and the checks read the screen, the client's job
 * events and the commands sent. The guide tests move the shared guide manager into a state by hand
 * and then press a button or send an event. The speed-up test runs a table of jobs through one
 * loop body on one player, so each pass has to clear the lobby for the next.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <tuple>

#include "battle/actors/fighter/character.h"
#include "engine/scene/director.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "events/layer_event_mgr.h"
#include "fx/re_skeleton_animation.h"
#include "lobby/model/guide_manager.h"
#include "lobby/school/game_lobby_school.h"
#include "net/requests/items/network_item.h"
#include "net/requests/school/network_npc.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "player/jobs/facility_jobs.h"
#include "player/jobs/global_game_event_mgr.h"
#include "player/school/lobby_npc_manager.h"
#include "school/facilities/level_table/game_npc_level_info_popup.h"
#include "school/facilities/npc_info/game_school_npc_info.h"
#include "school/facilities/ring/game_school_npc_button_popup.h"
#include "school/facilities/training/game_trainning_merin.h"
#include "server/account/bag.h"
#include "server/account/user.h"
#include "server/school/school.h"
#include "shop/consumables/game_accel_chain_popup.h"
#include "shop/speedup/game_accel_popup.h"
#include "shop/speedup/game_use_consume_popup.h"
#include "shop/speedup/game_use_list.h"
#include "support/facility_ring.h"
#include "support/player.h"
#include "ui/framework/lobby/lobby_layer.h"

namespace {

using engine::Vec2;
using enum SchoolNpc;
using testing::Contains;

constexpr DataId kFighter = 10101;

// A popup can be found while it is hidden, so finding it is not enough. A null result counts as
// closed.
bool researchRoomIsOpen(const Player& player) {
  const CGameUI* room = lobby(player).FindPopupUI(PopupId::SchoolPresident);
  return room && room->isVisible();
}

TEST(Facilities, TheResearchButtonWaitsForItsGuideUnlessTheGuideIsRunning) {
  Player player{staffedSchool()};
  // Read before initNowGuide overwrites it, because the last part of the test needs it to choose a
  // guide that is not behind this one.
  const int reached = guideManager().currentGuide();
  // Puts the guide exactly on the lock's number. The button still refuses there, and one number
  // further it opens.
  guideManager().initNowGuide(guideManager().locks().research[1]);
  press(player, openRing(player, President), 2);
  EXPECT_TRUE(player.seesMessage(MessageId::ResearchLocked));
  EXPECT_FALSE(researchRoomIsOpen(player));
  player.screenshot("facilities_ring_research_locked");
  player.run(3s);
  // A tap on the yard closes the ring, so the next openRing starts from a closed one.
  player.tapAt(kYard);
  player.run(0.5s);

  GameSchoolNpcButtonPopup& ring = openRing(player, President);
  // The guide still stands on the lock's number here, so running is the only thing that differs
  // from the refused press above.
  guideManager().startRunning();
  press(player, ring, 2);
  EXPECT_TRUE(researchRoomIsOpen(player)) << "a running guide leads through the research";
  player.back();
  player.run(0.5s);

  guideManager().initGuideProcess();
  // With a lock of 20 and a guide that had reached 5 this gives 21, the first number past the
  // lock; had it reached 30, it would stay at 30.
  guideManager().initNowGuide(std::max(reached, guideManager().locks().research[1] + 1));
  press(player, openRing(player, President), 2);
  EXPECT_TRUE(researchRoomIsOpen(player));
}

TEST(Facilities, TheGuidesFingerPointsAtTheRingButtonItNames) {
  Player player{staffedSchool()};
  GameSchoolNpcButtonPopup& ring = openRing(player, Station);
  guideManager().startRunning();
  // The event counts buttons from one and this ring has four, so 0 and 5 are the nearest numbers
  // outside it on either side.
  for (const int outside : {0, 5}) {
    LayerEventMgr::DirectEvent(EventId::GuideFocusNpcButton, outside);
    EXPECT_EQ(player.layer().guideEffect(), nullptr) << outside;
  }
  LayerEventMgr::DirectEvent(EventId::GuideFocusNpcButton, 2);
  player.run(0.5s);
  const engine::Node* finger = player.layer().guideEffect();
  ASSERT_TRUE(finger && finger->isVisibleInTree());
  // Button 2 of the event is widget 1, since widgets are counted from zero.
  const engine::Button& second = *ring.widget(1)->button();
  const Vec2 centre = second.toWorld({second.contentSize().width / 2, second.contentSize().height / 2});
  // Both points are in world space, so it does not matter where the two nodes hang in the tree.
  // The finger may stand up to 40 units from the button's centre.
  EXPECT_LT(std::hypot(finger->toWorld({}).x - centre.x, finger->toWorld({}).y - centre.y), 40);
  player.screenshot("facilities_ring_guide_finger");
}

}  // namespace

namespace {

/// "01:02:03" as seconds.
int64_t secondsOf(const std::string& clock) {
  // Each part is added after the sum so far is multiplied by 60: "01:02:03" gives 1, then 62, then
  // 3723. A clock without hours works too, "02:03" giving 123. An empty part makes std::stoll
  // throw.
  int64_t total = 0;
  std::size_t start = 0;
  while (start <= clock.size()) {
    // The last part has no colon after it, so find returns npos and min cuts it to the end of the
    // text. The start then passes the size and the loop ends.
    const std::size_t end = std::min(clock.find(':', start), clock.size());
    total = total * 60 + std::stoll(clock.substr(start, end - start));
    start = end + 1;
  }
  return total;
}

/// A facility's long job: how to start it, where its screen's speed-up button is, and what ends it.
struct LongJob {
  const char* facility;
  // Sends the start request directly, without going through the facility's screen.
  std::function<void(Player&)> start;
  std::function<void(Player&)> openScreen;
  // A function and not a pointer, because the event does not exist until the job has been started.
  std::function<const GlobalEvent*()> job;
  // Where a bare button name could match elsewhere, the path names the node that holds the button.
  const char* speedUp;
  const char* complete;
};

void openStaff(Player& player, SchoolNpc npc, int position) {
  press(player, openRing(player, npc), position);
}

void openPopup(Player& player, PopupId popup) {
  player.open(popup);
  player.settle();
}

TEST(Facilities, EachFacilitysSpeedUpShowsItsOwnJobsTimeAndTakesThePriceItShows) {
  constexpr DataId kSandwich = 5;  // 20 minutes of two eggs and two slices of bread
  constexpr DataId kBrilliantDiamond = 1005;
  constexpr DataId kFineDiamond = 1004;
  // Both ids are filled in while the account is set up, and the table's start functions read them
  // by reference when they are called.
  CardId fighter = 0;
  CardId equipment = 0;
  Player player{staffedSchool(10'000'000, 1'000'000)
                    .withCash(eCashType::Gem, 100'000)
                    .withCash(eCashType::BlueStone, 1'000'000)
                    .withCash(eCashType::YellowStone, 1'000'000)
                    .with([&](server::User& user) {
                      for (int npc = 0; npc < kSchoolNpcCount; ++npc) server::setStaffLevel(user, SchoolNpc{npc}, 12);
                      server::setResearchLevel(user, 1001, 5);
                      // Two of each ingredient cover exactly one sandwich.
                      for (const int ingredient : {2, 3}) user.bag.add(server::Pocket::Ingredient, ingredient, 2);
                      user.bag.add(server::Pocket::Jewel, static_cast<int>(kFineDiamond), 3);
                      server::Card& card = user.cards.add(kFighter, 4);
                      card.level = 20;
                      card.reinforce = 5;
                      fighter = card.id;
                      server::Card& item = user.cards.add(50101, 4);
                      item.reinforce = 5;
                      equipment = item.id;
                    })};
  GlobalGameEventMgr& jobs = *GlobalGameEventMgr::getInstancePtr();
  const LongJob cases[] = {
      {"staff level-up", [](Player&) { NNetworkNpc::Npc_lvup_start_Send(President, JobStart::Timed); },
       [](Player& p) { openStaff(p, President, 1); }, [&] { return jobs.npcLevelUps.first(); },
       "node_levelup > button_acc", "npc_lvup_complete"},
      {"research", [](Player&) { NNetworkNpc::Npc_research_start_Send(1001, JobStart::Timed); },
       [](Player& p) { openPopup(p, PopupId::SchoolPresident); }, [&] { return jobs.research.first(); },
       "node_research_ing > button_acc", "npc_research_complete"},
      {"cooking", [&](Player&) { NNetworkItem::Food_Cook_Start_Send(JobStart::Timed, kSandwich); },
       [](Player& p) { openPopup(p, PopupId::SchoolFood); }, [&] { return jobs.foodCook.first(); },
       "node_work > button_acc", "food_cook_complete"},
      {"jewels", [&](Player&) { NNetworkItem::Jewel_Combine_Start_Send(JobStart::Timed, kBrilliantDiamond); },
       [](Player& p) { openPopup(p, PopupId::SchoolJewel); }, [&] { return jobs.jewelCombine.first(); },
       "node_work > button_acc", "jewel_combine_complete"},
      {"training", [&](Player&) { NNetworkItem::CharCard_Train_Start_Send(fighter, 0, JobStart::Timed); },
       [](Player& p) { openStaff(p, Training, 2); }, [&] { return jobs.GetUsedSlotEvent(0, JobKind::Training); },
       "button_acc", "chr_card_train_complete"},
      {"practice", [&](Player&) { NNetworkItem::ItemCard_Practice_Start_Send(equipment, 0, JobStart::Timed); },
       [](Player& p) { openStaff(p, Practice, 2); }, [&] { return jobs.GetUsedSlotEvent(0, JobKind::Practice); },
       "button_acc", "chr_item_practice_complete"},
  };
  for (const LongJob& c : cases) {
    SCOPED_TRACE(c.facility);
    c.start(player);
    player.settle();
    const GlobalEvent* job = c.job();
    ASSERT_NE(job, nullptr);
    // A job already short enough to finish free would have no price to compare.
    ASSERT_GT(job->secondsLeft(), GlobalEvent::freeFinishSeconds());
    c.openScreen(player);
    player.tap(c.speedUp);
    player.run(0.5s);
    auto* speedUp = dynamic_cast<GameAccelPopup*>(lobby(player).FindPopupUI(PopupId::Accel));
    ASSERT_TRUE(speedUp && speedUp->isVisible());
    // The popup's text and the job's time are read at slightly different moments, hence the two
    // seconds of tolerance.
    EXPECT_NEAR(secondsOf(player.text(speedUp->get("num_time"))), job->secondsLeft(), 2);
    player.screenshot(std::string{"facilities_speed_up_"} + c.facility);

    // Commas have to go before std::stoi, which would stop at the first one and read "1,200" as 1.
    std::string shown = player.text(speedUp->get("num", speedUp->get("button_complete")));
    std::erase(shown, ',');
    const int price = std::stoi(shown);
    EXPECT_GT(price, 0);
    const int64_t gems = player.cash(eCashType::Gem);
    // Empties the record of sent commands, so the check below sees only what finishing the job
    // sends.
    player.takeCommands();
    player.tap(speedUp->get("button_complete"));
    if (player.seesMessage(MessageId::AskUseGems)) player.confirm();
    player.settle();
    EXPECT_THAT(player.takeCommands(), Contains(c.complete));
    EXPECT_EQ(player.cash(eCashType::Gem), gems - price);
    // A grade-up presentation follows the training and the practice.
    player.run(3s);
    if (player.seesText("Grade up!")) player.tap("butom_ok");
    // Hides this job's screens, so the next case opens its own on an empty lobby.
    lobby(player).ALLHideUI();
    player.run(0.5s);
  }
}

}  // namespace
