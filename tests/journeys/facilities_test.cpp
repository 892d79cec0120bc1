/*
 * Takes a player through the school's facilities: a staff member's ring opens a screen, a button
 * there starts, speeds up, cancels or collects a job, and the checks compare balances, sent
 * commands and the client's job events. Each test builds its own player from a staffed school,
 * with the cash, cards or staff levels it needs. Interface time passes with run and settle, while
 * skip jumps ahead so that jobs come due. Tests of refusals look for a message and an empty list
 * of commands. Two suites repeat their checks over several window sizes.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <tuple>

#include <fmt/format.h>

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
#include "support/engine/screen_fit.h"
#include "support/facility_ring.h"
#include "support/player.h"
#include "support/top_popup.h"
#include "ui/framework/lobby/lobby_layer.h"

namespace {

using enum SchoolNpc;
using testing::Contains;
using testing::IsEmpty;

// Goes through the staff by number, from 0 to kSchoolNpcCount - 1, so a new member is covered as
// soon as the count grows. Such a member is expected to have three buttons.
TEST(Facilities, EachMemberOfStaffHasARingOfTheirOwnButtons) {
  Player player{staffedSchool()};
  for (int kind = 0; kind < kSchoolNpcCount; ++kind) {
    const SchoolNpc npc{kind};
    SCOPED_TRACE(kind);
    GameSchoolNpcButtonPopup& ring = openRing(player, npc);
    // Only the station has a fourth button, the one captioned "Transport".
    ASSERT_EQ(ring.ring().size(), npc == Station ? 4u : 3u);
    // Every button of the ring shows its caption from the file.
    for (const School_Npc_Button* button : ring.ring()) EXPECT_TRUE(player.seesText(button->text)) << button->text;
    EXPECT_EQ(player.seesText("Transport"), npc == Station);
    if (npc == Training || npc == Station)
      player.screenshot(npc == Station ? "facilities_ring_4" : "facilities_ring_3");
    player.tapAt(kYard);
    player.run(0.3s);
    // The ring is hidden and not destroyed, which is why the reference can still be asked after
    // the tap.
    EXPECT_FALSE(ring.isVisible());
  }
}

// Follows one level-up from the press to the collected result. The balances are read before the
// tap and compared after it, so the checks do not depend on what the account starts with.
TEST(Facilities, TheGymLevelsUpForItsCostsAndRisesWhenCollected) {
  Player player{staffedSchool()};
  press(player, openRing(player, Training), 1);
  auto* info = dynamic_cast<GameSchoolNpcInfo*>(lobby(player).FindPopupUI(PopupId::SchoolNpcInfo));
  ASSERT_TRUE(info && info->isVisible());
  EXPECT_TRUE(player.seesText("Merin Lv.1"));
  player.screenshot("facilities_info");
  // The address is kept only to compare it at the end: a figure built anew for the new level would
  // have another one.
  const Character* figure = info->figure().get();
  ASSERT_NE(figure, nullptr);

  const int64_t gold = player.cash(eCashType::Gold);
  const int64_t stones = player.cash(eCashType::RedStone);
  // Clears the commands sent so far, so that npc_lvup_start can only come from the tap below.
  player.takeCommands();
  player.tap("button_levelup");
  player.settle();
  EXPECT_THAT(player.takeCommands(), Contains("npc_lvup_start"));
  EXPECT_EQ(player.cash(eCashType::Gold), gold - 500);
  EXPECT_EQ(player.cash(eCashType::RedStone), stones - 100);
  EXPECT_TRUE(player.get("node_levelup").isVisible());
  player.screenshot("facilities_info_levelling");

  // Has to be read before the level-up is collected, while it still shows the coming level's
  // value. Afterwards the same text is expected in num_2.
  const std::string nextSpeed = player.text("next_2");
  // Seventy seconds are enough for the level-up from level 1 to come due.
  player.skip(70s);
  player.run(1s);
  // The name can match more than one node, and the last one found is the one to tap. At least one
  // must be there, since back() needs a list that is not empty.
  player.tap(player.findAll("button_complete").back());
  player.settle();
  player.run(0.5s);
  EXPECT_TRUE(player.seesText("Merin Lv.2"));
  EXPECT_EQ(player.text("num_2"), nextSpeed) << "each ability shows the value of the new level";
  EXPECT_EQ(info->figure().get(), figure) << "the figure plays its level-up where it stands";
}

TEST(Facilities, TheLevelTableMarksTheLevelAndTheGatehouseHasItsOwn) {
  Player player{staffedSchool()};
  GameSchoolNpcButtonPopup& ring = openRing(player, Station);
  // The table is the last button of the ring: the fourth at the station, the third at the
  // gatehouse, whose ring has three.
  press(player, ring, 4);
  auto* table = dynamic_cast<GameNpcLevelInfoPopup*>(lobby(player).FindPopupUI(PopupId::SchoolLevelInfo));
  ASSERT_TRUE(table && table->isVisible());
  EXPECT_EQ(player.findAll("tap_bg1").size(), 4u);
  player.screenshot("facilities_level_table");
  player.tap("button_exit");
  player.run(0.5s);

  press(player, openRing(player, Security), 3);
  EXPECT_TRUE(player.seesText("Raid alerts") && player.seesText("Guard posts"));
  player.screenshot("facilities_level_table_gatehouse");
  player.tap("button_exit");
  player.run(0.5s);

  press(player, openRing(player, Training), 1);
  player.tap("button_info");
  player.run(0.5s);
  // The pointer comes from the first opening at the station. The gym's info screen is expected to
  // bring up that same popup object, now with Merin's levels.
  EXPECT_TRUE(table->isVisible());
  EXPECT_TRUE(player.seesText("What Merin gives at each level"));
  EXPECT_TRUE(player.get("tap_select").isVisible());
}

// The gym's first level-up costs 500 gold and 100 red stone. Each caller leaves one of the two
// short and the other ample, so the message tells which check refused.
void refusesALevelUp(int64_t gold, int64_t stones, MessageId message) {
  Player player{staffedSchool(gold, stones)};
  press(player, openRing(player, Training), 1);
  player.takeCommands();
  player.tap("button_levelup");
  player.settle();
  EXPECT_TRUE(player.seesMessage(message));
  // An empty list shows that the client refused by itself and no request went out.
  EXPECT_THAT(player.takeCommands(), IsEmpty());
}

TEST(Facilities, ALevelUpWithTooLittleGoldSendsNothing) {
  // 100 gold is under the 500 needed, while 10000 red stone is plenty.
  refusesALevelUp(100, 10000, MessageId::NotEnoughGold);
}

TEST(Facilities, ALevelUpWithTooLittleRedStoneSendsNothing) {
  // 10 red stone is under the 100 needed, while the gold would do.
  refusesALevelUp(100000, 10, MessageId::NotEnoughStones);
}

/// Starts the council president's level-up from the ring and taps its speed-up: the popup that opens.
GameAccelPopup* speedUpPresidentsLevelUp(Player& player) {
  // The tap on button_levelup starts a real job, so the account must be able to pay for it. The
  // result is null if the popup is absent or of another type, and callers check that before use.
  press(player, openRing(player, President), 1);
  player.tap("button_levelup");
  player.settle();
  player.tap("button_acc");
  player.run(0.5s);
  return dynamic_cast<GameAccelPopup*>(lobby(player).FindPopupUI(PopupId::Accel));
}

// The account holds no gems, so the job can only be finished here if finishing is free. The popup
// first shows a price, and thirteen minutes later the same job ends without one.
TEST(Facilities, TheLevelUpIsSpedUpAndFinishedFreeInItsLastMinutes) {
  Player player{staffedSchool().withCash(eCashType::Gem, 0).with([](server::User& user) {
    server::setStaffLevel(user, President, 11);
  })};
  auto* speedUp = speedUpPresidentsLevelUp(player);
  ASSERT_TRUE(speedUp && speedUp->isVisible());
  EXPECT_TRUE(player.seesText("Facility level-up"));
  player.screenshot("facilities_speed_up");
  EXPECT_GT(speedUp->gemPrice(), 0);
  player.skip(13min);
  player.run(1s);
  player.takeCommands();
  // Calls the popup's handler directly, asking for a finish of a due job and not for one paid with
  // gems.
  speedUp->onComplite(JobFinish::WhenDue);
  player.settle();
  EXPECT_THAT(player.takeCommands(), Contains("npc_lvup_complete"));
  EXPECT_EQ(player.cash(eCashType::Gem), 0);
}

// Three bells of 300 seconds each: one is used alone and the other two as a chain, so the job's
// end moves forward by 300 and then by 600 seconds.
TEST(Facilities, AChainUseOfBellsFromTheSpeedUpShortensTheLevelUpByCountTimesValue) {
  constexpr DataId kFiveMinuteBell = 301;
  Player player{staffedSchool().with([](server::User& user) {
    server::setStaffLevel(user, President, 11);
    user.bag.add(server::Pocket::Consumable, kFiveMinuteBell, 3);
  })};
  auto* speedUp = speedUpPresidentsLevelUp(player);
  ASSERT_TRUE(speedUp && speedUp->isVisible());
  const NpcUpEvent* levelUp = GlobalGameEventMgr::getInstancePtr()->npcLevelUps.first();
  ASSERT_NE(levelUp, nullptr);
  // Copied as a number, because the bell changes the job's end time. The event is also looked up
  // again after the bell and not read through the old pointer.
  const int64_t started = levelUp->endTime;

  // One bell takes its five minutes off; the popup closes behind it.
  player.tap("button_use");
  player.settle();
  EXPECT_EQ(started - GlobalGameEventMgr::getInstancePtr()->npcLevelUps.first()->endTime, 5 * 60);
  EXPECT_FALSE(speedUp->isVisible());
  // The popup closed with the single bell, so it is opened again. The old pointer is expected to
  // show it, as the lobby brings back the same object.
  player.tap("button_acc");
  player.run(0.5s);
  ASSERT_TRUE(speedUp->isVisible());
  const int64_t end = speedUp->endTime();
  player.tap("button_chain_use");
  player.run(0.5s);
  auto* chain = dynamic_cast<GameAccelChainPopup*>(lobby(player).FindPopupUI(PopupId::AccelChain));
  ASSERT_TRUE(chain && chain->isVisible());
  // Three bells less the one already used.
  EXPECT_EQ(chain->maximum(), 2);
  // One tap brings the count to two, which is also the maximum.
  player.tap("button_plus");
  player.step(2);
  ASSERT_EQ(chain->useCount(), 2);
  player.screenshot("facilities_speed_up_chain");
  player.tap("button_ok");
  player.settle();
  // The speed-up stays open on the job, which now ends ten minutes sooner.
  ASSERT_TRUE(speedUp->isVisible());
  EXPECT_EQ(end - speedUp->endTime(), 2 * 5 * 60);
  player.screenshot("facilities_speed_up_chained");
}

}  // namespace

namespace {

// Two boxes run at once and the popup is opened for the second one. A finish that took the first
// job in the list would end box 0, which the last checks would notice.
TEST(Facilities, TheSpeedUpOfASafeBoxFinishesThatBoxOnly) {
  Player player{staffedSchool().withCash(eCashType::Gem, 5000).with([](server::User& user) {
    server::setStaffLevel(user, Warehouse, 5);
  })};
  for (const int box : {0, 1}) {
    NNetworkNpc::Npc_warehouse_lvup_start_Send(box);
    player.settle();
  }
  InventoryEvent* second = GlobalGameEventMgr::getInstancePtr()->warehouse.find(&InventoryEvent::slot, 1);
  ASSERT_NE(second, nullptr);
  // Makes sure box 0 is first in the list; otherwise the test could not tell "the given box" from
  // "the first box".
  ASSERT_EQ(GlobalGameEventMgr::getInstancePtr()->warehouse.first()->slot, 0);
  // The popup gets the event itself, and that is what ties it to box 1.
  auto* speedUp = dynamic_cast<GameAccelPopup*>(lobby(player).ShowAccelPopup(AccelSituation::Warehouse, second, {}));
  ASSERT_NE(speedUp, nullptr);
  player.run(0.5s);
  speedUp->onComplite(JobFinish::WithGems);
  player.settle();

  const auto& boxes = LobbyNpcManager::getInstancePtr()->warehouse();
  // Returns a copy of the box's state at the time of the call. The slot must exist, because the
  // result of find is dereferenced without a check.
  const auto box = [&](int slot) { return *std::ranges::find(boxes, slot, &sWarehouseInfo::slot); };
  EXPECT_EQ(box(1).state, JobState::Idle);
  EXPECT_EQ(box(0).state, JobState::Running);
  EXPECT_NE(GlobalGameEventMgr::getInstancePtr()->warehouse.find(&InventoryEvent::slot, 0), nullptr);
}

}  // namespace

namespace {

constexpr DataId kFighter = 10101;

/// Taps the first card of that kind that lies in view.
void tapCandidate(Player& player, const char* frame) {
  // Tapping a card outside the view throws DriverError, so each card is tried in turn until one
  // accepts the tap. The cards are looked up anew on each call, which matters when a first touch
  // has changed the list.
  std::string last;
  for (engine::Node* button : player.findAll(frame)) {
    try {
      player.tap(button);
      return;
    } catch (const DriverError& error) {
      last = error.what();
    }
  }
  // The count tells the two failures apart: 0 means there were no such cards, and a higher number
  // means that none could be tapped. The text after it is the last card's error.
  throw std::runtime_error("no candidate lies in view (" + std::to_string(player.findAll(frame).size()) + "): " + last);
}

/// The staff, that much blue stone and a grade-2 fighter at the top of its grade, whose id goes to `fighter`.
Account withTrainableFighter(int64_t blueStones, CardId* fighter = nullptr) {
  // The pointer is captured by value and written when the account's setup runs, so the caller's
  // variable must still be alive then. A null pointer means the caller does not need the id.
  return staffedSchool().withCash(eCashType::BlueStone, blueStones).with([fighter](server::User& user) {
    server::Card& card = user.cards.add(kFighter, 2);
    card.level = 10;
    card.reinforce = 5;
    if (fighter) *fighter = card.id;
  });
}

/// Opens the gym from its ring and chooses the fighter: the first touch shows it, the second places it.
void chooseTheFighter(Player& player) {
  // Leaves the fighter in the slot without starting anything; the caller decides what to press
  // next.
  press(player, openRing(player, Training), 2);
  tapCandidate(player, "character_base_frame");
  tapCandidate(player, "character_base_frame");
}

// Covers the whole course of a training: choosing, paying 2500 gold and 440 blue stone, waiting,
// and collecting a fighter that has gone from grade 2 to 3.
TEST(Facilities, AFighterTrainsUpAGradeForGoldAndBlueStone) {
  CardId fighter = 0;
  Player player{withTrainableFighter(5000, &fighter)};
  press(player, openRing(player, Training), 2);
  auto* gym = dynamic_cast<GameTrainningMerin*>(lobby(player).FindPopupUI(PopupId::SchoolTraining));
  ASSERT_TRUE(gym && gym->isVisible());
  player.screenshot("facilities_gym");
  // With a single candidate, tapCandidate cannot pick the wrong card.
  ASSERT_EQ(gym->candidates().size(), 1u);

  tapCandidate(player, "character_base_frame");
  tapCandidate(player, "character_base_frame");
  EXPECT_EQ(gym->selectedCard(), fighter);
  const int64_t gold = player.cash(eCashType::Gold);
  const int64_t stones = player.cash(eCashType::BlueStone);
  player.tap("button_training");
  player.settle();
  EXPECT_EQ(player.cash(eCashType::Gold), gold - 2500);
  EXPECT_EQ(player.cash(eCashType::BlueStone), stones - 440);
  EXPECT_TRUE(player.get("select_training").isVisible());
  player.screenshot("facilities_gym_training");

  // Four minutes are more than this training needs, so it can be collected without gems.
  player.skip(4min);
  player.run(1s);
  player.tap("button_traning_complete");
  player.settle();
  // Looked up by id only after collecting, so the grade is read from the inventory as it stands
  // then.
  const GameItem* card = ItemManager::getInstancePtr()->inventory().FindCharSvIndex(fighter);
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->m_nGrade, 3);
  EXPECT_TRUE(player.seesText("Grade up!")) << "the grade-up presentation";
  player.screenshot("facilities_gym_collected");
}

// The account has 10 blue stone against a cost of 440, so the cost is marked as soon as the
// fighter is chosen. Emptying the slot must bring both the number and the colour back.
TEST(Facilities, AFighterTakenBackOutOfItsSlotLeavesNoCostMarkedAsTooDear) {
  CardId fighter = 0;
  Player player{withTrainableFighter(10, &fighter)};
  chooseTheFighter(player);
  // The cast is to a reference, so a node that is not a text throws std::bad_cast instead of
  // giving a null pointer.
  const auto colourOf = [&player](const char* name) {
    return dynamic_cast<engine::Text&>(player.get(name)).style().color;
  };
  const engine::Color white{255, 255, 255};
  // Without this the later checks for white would also pass if the cost had never been marked.
  ASSERT_NE(colourOf("select_waiting > text_bluestone"), white) << "too little blue stone for the fighter";

  // Tapping the filled slot takes the fighter out again.
  player.tap("button_slot_1");
  player.settle();
  auto* gym = dynamic_cast<GameTrainningMerin*>(lobby(player).FindPopupUI(PopupId::SchoolTraining));
  ASSERT_NE(gym, nullptr);
  // A selected card of 0 stands for an empty slot.
  EXPECT_EQ(gym->selectedCard(), 0u);
  EXPECT_EQ(gym->highlightedCard(), fighter) << "the fighter is back in the list, marked";
  EXPECT_EQ(player.text("select_waiting > text_bluestone"), "0");
  EXPECT_EQ(colourOf("select_waiting > text_bluestone"), white);
  EXPECT_EQ(colourOf("select_waiting > text_gold"), white);
}

TEST(Facilities, ATrainingWithTooLittleBlueStoneSendsNothing) {
  Player player{withTrainableFighter(10)};
  chooseTheFighter(player);
  // Opening the gym and choosing come first, so that only the tap on the training button is
  // judged.
  player.takeCommands();
  player.tap("button_training");
  player.settle();
  EXPECT_THAT(player.takeCommands(), IsEmpty());
  EXPECT_TRUE(player.seesText("You need more stones.")) << "error 10";
}

class GymWindow : public testing::TestWithParam<engine::Size> {};

TEST_P(GymWindow, TheStartButtonsOnAnEmptySlotAskForAFighter) {
  Player player{withTrainableFighter(5000), GetParam()};
  press(player, openRing(player, Training), 2);
  const std::string size = fmt::format("{}x{}", GetParam().width, GetParam().height);
  // The timed start, and the start at once whose price is none without a fighter.
  for (const char* button : {"select_waiting > button_training", "select_waiting > button_complete"}) {
    SCOPED_TRACE(button);
    // Done on each pass, so the second button is not judged by what the first one sent.
    player.takeCommands();
    player.tap(button);
    player.settle();
    EXPECT_THAT(player.takeCommands(), IsEmpty());
    ASSERT_TRUE(player.layer().IsOpenMsgPopup(MessageId::NoCharSelected));
    EXPECT_TRUE(player.seesText("Choose a fighter first."));
    player.run(0.5s);
    player.screenshot(fmt::format("facilities_gym_no_fighter_{}", size));
    // The message has to be closed before the next pass, or the check there could be met by the
    // message left from this one.
    ASSERT_TRUE(player.layer().CloseMsgPopup());
    player.settle();
  }
}

// The name generator gives each size its own test name, such as 1280x720. GoogleTest allows only
// letters and digits there, so no other separator would do.
INSTANTIATE_TEST_SUITE_P(Windows, GymWindow,
                         testing::Values(engine::Size{1280, 720}, engine::Size{2340, 1080}, engine::Size{1024, 768}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

}  // namespace

namespace {

// The fighter wears two pieces. The one in slot 0 has reinforce 5 and can be practised; the one in
// slot 1 has none and must stay on the fighter throughout.
TEST(Facilities, WornEquipmentIsTakenOffFirstAndPractisedAtOnceForTheGemsShown) {
  CardId practised = 0;
  CardId kept = 0;
  CardId wearer = 0;
  Player player{
      staffedSchool().withCash(eCashType::Gem, 5000).withCash(eCashType::BlueStone, 5000).with([&](server::User& user) {
        server::Card& fighter = user.cards.add(kFighter, 3);
        wearer = fighter.id;
        // The pairs hold pointers to the outer ids, so the loop can write each new card's id back
        // although the pairs themselves are const.
        for (const auto& [slot, id] : {std::pair{0, &practised}, std::pair{1, &kept}}) {
          server::Card& item = user.cards.add(50101 + slot, 2);
          item.reinforce = slot == 0 ? 5 : 0;
          item.wearer = wearer;
          item.slot = slot;
          *id = item.id;
        }
      })};
  press(player, openRing(player, Practice), 2);
  player.screenshot("facilities_workshop");
  tapCandidate(player, "item_base_frame");
  // The second touch would place the equipment, but as it is worn, the game asks first.
  tapCandidate(player, "item_base_frame");
  player.waitForMessage(MessageId::AskPracticeWornItem);
  player.screenshot("facilities_workshop_worn");
  player.confirm();
  player.settle();
  player.screenshot("facilities_workshop_taken_off");
  const GameInventory& inventory = ItemManager::getInstancePtr()->inventory();
  // An m_nEquipSvIndex of 0 means nobody wears the piece, while the other piece still holds the
  // wearer's id.
  EXPECT_EQ(inventory.FindItemSvIndex(practised)->m_nEquipSvIndex, 0u);
  EXPECT_EQ(inventory.FindItemSvIndex(kept)->m_nEquipSvIndex, wearer);

  // Once off, the equipment goes into the slot at its first touch and leaves the list.
  tapCandidate(player, "item_base_frame");
  // The list becomes empty although the account owns a second piece, which shows that the one
  // without reinforcement is not offered.
  EXPECT_TRUE(player.findAll("item_base_frame").empty());
  auto* workshop = lobby(player).FindPopupUI(PopupId::SchoolPractice);
  ASSERT_NE(workshop, nullptr);
  // Looked up inside select_waiting, so that a button of the same name elsewhere on the screen is
  // not taken.
  engine::Node* atOnce = workshop->get("button_complete", workshop->get("select_waiting"));
  const int price = std::stoi(player.text(workshop->get("num", atOnce)));
  const int64_t gems = player.cash(eCashType::Gem);
  player.tap(atOnce);
  // A price of 0 brings no question, so there would be nothing to confirm.
  if (price > 0) player.confirm();
  player.settle();
  EXPECT_EQ(player.cash(eCashType::Gem), gems - price);
  player.screenshot("facilities_workshop_done");
}

}  // namespace

namespace {

class FacilitiesWindow : public testing::TestWithParam<engine::Size> {};

// The ring is checked with free placement and the screens with centred placement. One player goes
// through all of them in a row, so each screen is hidden before the next is opened.
TEST_P(FacilitiesWindow, TheScreensFitIt) {
  Player player{staffedSchool().with([](server::User& user) { server::setStaffLevel(user, President, 11); }),
                GetParam()};
  expectFits(player, openRing(player, Station), Placement::Free, "facilities_ring");
  const std::tuple<SchoolNpc, int, const char*> screens[] = {{Training, 1, "facilities_info"},
                                                             {Training, 2, "facilities_gym"},
                                                             {Practice, 2, "facilities_workshop"},
                                                             {Station, 4, "facilities_level_table"}};
  for (const auto& [npc, position, shot] : screens) {
    press(player, openRing(player, npc), position);
    expectFits(player, topPopup(player.layer()), Placement::Centred, shot);
    // Without this, topPopup could return a screen left over from the pass before.
    lobby(player).ALLHideUI();
    player.run(0.5s);
  }

  press(player, openRing(player, President), 1);
  player.tap("button_levelup");
  player.settle();
  player.tap("node_levelup > button_acc");
  player.run(0.5s);
  // The speed-up is measured through the layer's message tier, not through topPopup as the screens
  // above.
  expectFits(player, *player.layer().tier(LayerTier::MsgPopup), Placement::Centred, "facilities_speed_up");
  lobby(player).ALLHideUI();
  player.run(0.5s);
  // Opened directly, with no jewel combined beforehand, since only its place in the window is
  // checked.
  expectFits(player, player.open(PopupId::CombineJewel), Placement::Centred, "facilities_jewel_result");
}

INSTANTIATE_TEST_SUITE_P(Windows, FacilitiesWindow, testing::Values(kWideWindow, kNarrowWindow), windowName);

}  // namespace

namespace {

TEST(Facilities, ACancelledTrainingEmptiesItsSlotAndGivesNothingBack) {
  CardId fighter = 0;
  Player player{withTrainableFighter(5000, &fighter)};
  chooseTheFighter(player);
  player.tap("button_training");
  player.settle();
  // Read after the start, so the costs are already gone. Equal balances at the end therefore mean
  // that nothing was refunded.
  const int64_t gold = player.cash(eCashType::Gold);
  const int64_t stones = player.cash(eCashType::BlueStone);

  player.tap("button_cancel");
  player.waitForMessage(MessageId::Question);
  player.screenshot("facilities_gym_cancel");
  player.confirm();
  player.settle();
  const TrainingAndPracticeEvent* slot = GlobalGameEventMgr::getInstancePtr()->GetUsedSlotEvent(0, JobKind::Training);
  // Both a missing event and an event with card 0 count as an empty slot.
  EXPECT_TRUE(!slot || slot->cardId == 0);
  EXPECT_EQ(player.cash(eCashType::Gold), gold);
  EXPECT_EQ(player.cash(eCashType::BlueStone), stones);
  EXPECT_EQ(ItemManager::getInstancePtr()->inventory().FindCharSvIndex(fighter)->m_nGrade, 2);
}

TEST(Facilities, TheTopBarsPlusShowsWhatGivesMoreOfAResource) {
  Player player{staffedSchool()};
  player.tap("button_gold");
  player.run(0.5s);
  EXPECT_TRUE(player.seesText("100,000"));
  player.screenshot("facilities_use_consume");
}

TEST(Facilities, TheListOfWhatGivesMoreStandsInTheMiddleOfAWideWindow) {
  constexpr DataId kPiggyBank = 201;
  Player player{
      staffedSchool().with([](server::User& user) { user.bag.add(server::Pocket::Consumable, kPiggyBank, 3); }),
      {1920, 720}};
  player.tap("button_gold");
  player.run(0.5s);
  // Climbs from the row's button through its parents until it meets the GameUseList. If there is
  // none, the climb ends at null and the assertion below fails.
  const engine::Node* row = &player.get("button_use");
  while (row && !dynamic_cast<const GameUseList*>(row)) row = row->parent();
  ASSERT_NE(row, nullptr);
  // Takes the point halfway along the row and turns it into world space. In a frame 1920 wide it
  // should lie at 960, give or take 2.
  const float middle = row->toWorld({GameUseConsumePopup::kRowSize.width / 2, 0}).x;
  EXPECT_NEAR(engine::Director::instance().frameSize().width / 2, middle, 2);
  player.screenshot("facilities_wide_use_consume");
}

}  // namespace

namespace {

// The recruiting club's job is started and completed by request, while the screen was opened for
// the council. The completion must not bring out the guide's finger, yet the level must rise from
// 1 to 2.
TEST(Facilities, ALevelUpOfTheRecruitingClubEndsWhileTheCouncilsScreenIsOpen) {
  Player player{staffedSchool()};
  NNetworkNpc::Npc_lvup_start_Send(Recruit, JobStart::Timed);
  player.settle();
  press(player, openRing(player, President), 1);
  player.skip(70s);
  player.run(1s);
  // With a guide under way the finger would point wherever the council's screen was told to.
  guideManager().startRunning();
  NNetworkNpc::Npc_lvup_complete_Send(Recruit, JobFinish::WhenDue);
  player.settle();
  EXPECT_EQ(player.layer().guideEffect(), nullptr);
  player.run(1s);
  EXPECT_EQ(LobbyNpcManager::getInstancePtr()->npcLevel(Recruit), 2);
  EXPECT_TRUE(player.seesText("Zel Lv.2"));
  player.screenshot("facilities_info_council");
}

}  // namespace
