/*
 * Plays the infirmary, the recruiting yard and the part-time job board as a player would. A
 * prepared account opens a screen, its buttons are tapped by name, and the clock is skipped
 * forward until the work is done. Results are checked both on the screen and in the client's own
 * cards, soldiers, jobs and cash. Amounts such as gems, gold or soldiers held are noted before the
 * step that changes them, so the tests compare differences and not fixed balances.
 */
#include <gmock/gmock.h>

#include "common/node_search.h"
#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "fx/re_skeleton_animation.h"
#include "net/requests/world/network_world.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "player/jobs/facility_jobs.h"
#include "player/jobs/global_game_event_mgr.h"
#include "registry/school_npc.h"
#include "school/facilities/job_picker/npc_arbeit_select.h"
#include "school/services/infirmary/game_infirmary_teacher.h"
#include "school/services/part_time/game_arbeit_manager.h"
#include "school/services/part_time/game_arbeit_slot.h"
#include "school/services/recruit/game_soldier_quellarinast.h"
#include "server/account/user.h"
#include "server/school/school.h"
#include "support/engine/screen_fit.h"
#include "support/player.h"
#include "support/top_popup.h"
#include "ui/framework/lobby/lobby_layer.h"

using namespace std::chrono_literals;

namespace {

using testing::Contains;
using testing::IsEmpty;

// Prepares an account with every facility staffed and enough cash for the tests, with the given
// number of injured cards and the job board at its own level.
Account staffed(int injured = 0, int boardLevel = 1) {
  return Account::afterTutorial()
      .atLevel(10)
      .withCash(eCashType::Gold, 200000)
      .withCash(eCashType::BlueStone, 20000)
      .withCash(eCashType::YellowStone, 20000)
      .withCash(eCashType::Gem, 5000)
      .with([injured, boardLevel](server::User& user) {
        for (int npc = 0; npc < kSchoolNpcCount; ++npc) server::setStaffLevel(user, SchoolNpc{npc}, 1);
        // Has to come after the loop, which sets the board's staff to level 1 along with the
        // others.
        server::setStaffLevel(user, SchoolNpc::Arbeit, boardLevel);
        // Adds cards when the account owns fewer than are to be injured. With 7 wanted and 5
        // owned, the counter runs through 5 and 6 and adds two, so that the line below finds all
        // seven.
        for (int more = static_cast<int>(user.cards.strongest(injured).size()); more < injured; ++more)
          user.cards.add(10101);
        for (server::Card* card : user.cards.strongest(injured)) card->state = server::CardState::Injured;
      });
}

// Opens the popup and returns it as its concrete class, at rest. A wrong class throws instead of
// failing an assertion, because a function that returns a reference has nothing to return then;
// the test framework reports the exception as a failure.
template <class Screen>
Screen& shown(Player& player, PopupId id) {
  auto* screen = dynamic_cast<Screen*>(&player.open(id));
  if (!screen) throw std::runtime_error("popup " + std::to_string(toInt(id)) + " is not the screen looked for");
  player.settle();
  return *screen;
}

// Counts in the client's inventory and not in the server's account, so a change is seen here only
// once the client has taken it in.
int countIn(CardState state) {
  int count = 0;
  for (const GameItem* card : ItemManager::getInstancePtr()->inventory().characters()) count += card->m_nState == state;
  return count;
}

// The parent bounds the search. The slots of the job board use the same child names, so a button
// has to be looked up within the frame of its own slot.
engine::Node* inside(engine::Node* parent, std::string_view name) {
  return getChildByName_Tarvo(name, parent);
}

// Reads the digits of a label as one number and drops the rest: "1,250" gives 1250 and "Lv.5"
// gives 5. A label without digits gives 0, so a missing figure looks the same as a zero.
int number(Player& player, engine::Node* text) {
  std::string digits;
  for (const char letter : player.text(text)) {
    if (letter >= '0' && letter <= '9') digits += letter;
  }
  return digits.empty() ? 0 : std::stoi(digits);
}

// The infirmary

TEST(Services, AutoSelectedCardsAreCuredInTimeAndReadyAgain) {
  // Seven injured cards are two more than the queue holds, so the selection has to stop at five,
  // and two cards must still be injured at the end.
  Player player{staffed(7)};
  auto& infirmary = shown<GameInfirmaryTeacher>(player, PopupId::SchoolInfirmary);
  EXPECT_EQ(infirmary.mode(), GameInfirmaryTeacher::Mode::Waiting);
  ASSERT_EQ(infirmary.maximum(), 5);
  player.tap("button_waiting_select");
  player.run(0.3s);
  EXPECT_EQ(infirmary.queue().ids().size(), 5u) << "up to the queue's maximum";
  player.screenshot("services_infirmary_queue");

  player.tap("button_waiting_recovery");
  player.settle();
  EXPECT_EQ(infirmary.mode(), GameInfirmaryTeacher::Mode::Curing);
  EXPECT_EQ(countIn(CardState::BeingCured), 5);
  player.screenshot("services_infirmary_curing");

  // Has to outlast the cure of all five cards, since the button that completes it is tapped next.
  player.skip(2h);
  player.run(1s);
  player.tap("button_complete");
  player.settle();
  player.waitForMessage(MessageId::CureCompleted);
  EXPECT_EQ(countIn(CardState::BeingCured), 0);
  EXPECT_EQ(countIn(CardState::Injured), 2);
  EXPECT_EQ(infirmary.mode(), GameInfirmaryTeacher::Mode::Waiting);
}

TEST(Services, ACureAtOnceTakesTheGemsThatItShows) {
  // The purse pays for any one card's gold and stone, but not for all three.
  Player player{staffed(3).withCash(eCashType::Gold, 150).withCash(eCashType::YellowStone, 30)};
  auto& infirmary = shown<GameInfirmaryTeacher>(player, PopupId::SchoolInfirmary);
  player.tap("button_waiting_select");
  player.run(0.3s);
  // Read before the purchase, so that the figure on the button and the gems taken are both held to
  // the same price.
  const int price = infirmary.totals().gems;
  EXPECT_EQ(number(player, inside(player.find("button_waiting_complete"), "num")), price);
  const int64_t gems = player.cash(eCashType::Gem);
  player.tap("button_waiting_complete");
  player.confirm();
  player.settle();
  EXPECT_EQ(player.cash(eCashType::Gem), gems - price);
  EXPECT_EQ(countIn(CardState::Injured), 0);
}

// Cancelling a cure asks for confirmation, unlike cancelling a job's level-up further down.
TEST(Services, ACancelledCureLeavesTheCardsInjured) {
  Player player{staffed(2)};
  shown<GameInfirmaryTeacher>(player, PopupId::SchoolInfirmary);
  player.tap("button_waiting_select");
  player.tap("button_waiting_recovery");
  player.settle();
  player.tap("button_ing_cancel");
  player.confirm();
  player.settle();
  EXPECT_EQ(countIn(CardState::Injured), 2);
  EXPECT_FALSE(player.seesMessage(MessageId::CureCompleted));
}

// Recruiting

TEST(Services, TwentyRookiesAreRecruitedSpedUpAndHeld) {
  Player player{staffed()};
  auto& yard = shown<GameSoldierQuellarinast>(player, PopupId::SchoolRecruit);
  const sSoldierInfo* rookies = NNetworkWorld::getInstancePtr()->GetSoldierInfo(0, 0);
  ASSERT_TRUE(rookies);
  // The number is copied out, since the record behind the pointer may itself be updated by the
  // recruiting. The check at the end fetches the record again for the same reason.
  const int held = rookies->nHold;
  for (int press = 0; press < 20; ++press) player.tap("button_plus");
  EXPECT_EQ(yard.count(), 20);
  // Both sides are whole percentages, rounded down: with a maximum of 150, twenty soldiers are
  // 2000 / 150, which gives 13.
  EXPECT_EQ(player.get<engine::Slider>("slidebar_recruit").percent(), 20 * 100 / yard.maximum());
  player.screenshot("services_recruit_idle");
  player.tap("button_recruit");
  player.settle();
  ASSERT_TRUE(GlobalGameEventMgr::getInstancePtr()->soldierRecruit.first());
  EXPECT_TRUE(player.sees("node_work"));
  player.screenshot("services_recruit_working");

  // The speed-up popup is only opened and left again, with nothing used in it. The skip below is
  // what brings the recruiting to its end.
  player.tap("button_acc");
  player.run(0.5s);
  EXPECT_TRUE(dynamic_cast<LobbyLayer&>(player.layer()).FindPopupUI(PopupId::Accel)->isVisible());
  player.back();
  player.run(0.5s);

  player.skip(10min);
  player.run(1s);
  player.tap("button_complete");
  player.settle();
  player.waitForMessage(MessageId::SoldiersRecruited);
  EXPECT_EQ(NNetworkWorld::getInstancePtr()->GetSoldierInfo(0, 0)->nHold, held + 20);
  EXPECT_TRUE(player.sees("node_idle"));
  EXPECT_EQ(yard.count(), 0);
}

// Part-time jobs

GameArbeitSlot& slotOf(GameArbeitManager& board, int index) {
  // Dereferences the slot without a check, so the index must be one that the board has.
  return *board.slot(index);
}

TEST(Services, TheNotesUnderTheBoardLeadToAFreeSlotOrSayThatNoneIsFree) {
  Player player{staffed()};
  auto& board = shown<GameArbeitManager>(player, PopupId::SchoolArbeit);
  // Looks the picker up anew on each call, because it may not exist until the notes have first
  // been tapped.
  const auto pickerShown = [&] {
    const CGameUI* picker = dynamic_cast<LobbyLayer&>(player.layer()).FindPopupUI(PopupId::ArbeitSelect);
    return picker && picker->isVisible();
  };
  player.tap("button_notes");
  player.run(0.5s);
  ASSERT_TRUE(pickerShown()) << "the notes lead to the free slot's jobs";
  auto& picker =
      dynamic_cast<NpcArbeitSelect&>(*dynamic_cast<LobbyLayer&>(player.layer()).FindPopupUI(PopupId::ArbeitSelect));
  player.tap(static_cast<engine::Node*>(picker.row(0).select));
  player.settle();
  // The second half of the test rests on this: with the first slot at work, this account has no
  // open slot left for the notes to lead to.
  ASSERT_EQ(slotOf(board, 0).display(), GameArbeitSlot::Display::Ing);

  player.tap("button_notes");
  player.step(2);
  EXPECT_FALSE(pickerShown());
  EXPECT_TRUE(player.seesText("Every open slot already has a job."));
  player.screenshot("services_jobs_notes");
}

TEST(Services, AJobChosenInThePickerWorksItsShiftAndPays) {
  Player player{staffed()};
  auto& board = shown<GameArbeitManager>(player, PopupId::SchoolArbeit);
  EXPECT_EQ(slotOf(board, 0).display(), GameArbeitSlot::Display::Empty);
  EXPECT_EQ(slotOf(board, 1).display(), GameArbeitSlot::Display::Rock);
  EXPECT_EQ(player.text(inside(slotOf(board, 1).frame(), "num_open_level")), "Lv.5");
  player.screenshot("services_jobs_empty");

  player.tap(inside(slotOf(board, 0).frame(), "button_select_arbeit"));
  player.run(0.5s);
  auto* picker =
      dynamic_cast<NpcArbeitSelect*>(dynamic_cast<LobbyLayer&>(player.layer()).FindPopupUI(PopupId::ArbeitSelect));
  ASSERT_TRUE(picker && picker->isVisible());
  // Empties the record of sent commands, so that the check below sees only what the two level taps
  // send.
  player.takeCommands();
  player.tap(static_cast<engine::Node*>(picker->row(0).levelUp));
  player.tap(static_cast<engine::Node*>(picker->row(0).levelUp));
  player.run(0.3s);
  // Two taps take the row from level 1 to level 3.
  EXPECT_EQ(player.text(picker->row(0).level), "Lv.3");
  // There is still one animation for each row after the level changes, so they have not piled up.
  EXPECT_EQ(picker->animationCount(), NpcArbeitSelect::kRows);
  EXPECT_THAT(player.takeCommands(), IsEmpty()) << "browsing the levels sends nothing";
  player.screenshot("services_jobs_picker");
  player.tap(static_cast<engine::Node*>(picker->row(0).select));
  player.settle();
  EXPECT_FALSE(picker->isVisible());
  EXPECT_EQ(slotOf(board, 0).display(), GameArbeitSlot::Display::Ing);
  ASSERT_TRUE(board.background() && board.background()->current());
  EXPECT_EQ(board.background()->current()->name(), "ui_fx_albabg_action");
  player.screenshot("services_jobs_working");

  // The pay is read while the job is still running, and the gold only after the shift is over. The
  // difference after the reward is tapped is then the pay alone.
  const int pay = number(player, inside(slotOf(board, 0).frame(), "num_reward"));
  player.skip(6min);
  player.run(1s);
  EXPECT_EQ(slotOf(board, 0).display(), GameArbeitSlot::Display::Reward);
  const int64_t gold = player.cash(eCashType::Gold);
  player.tap(inside(slotOf(board, 0).frame(), "button_reward"));
  player.settle();
  EXPECT_EQ(player.cash(eCashType::Gold), gold + pay);
}

TEST(Services, ACancelledJobLevelUpGoesBackToWorkAtTheSameLevel) {
  Player player{staffed(0, 2)};
  auto& board = shown<GameArbeitManager>(player, PopupId::SchoolArbeit);
  player.tap(inside(slotOf(board, 0).frame(), "button_select_arbeit"));
  player.run(0.5s);
  auto* picker =
      dynamic_cast<NpcArbeitSelect*>(dynamic_cast<LobbyLayer&>(player.layer()).FindPopupUI(PopupId::ArbeitSelect));
  ASSERT_TRUE(picker);
  player.tap(static_cast<engine::Node*>(picker->row(0).select));
  player.settle();
  const int64_t gold = player.cash(eCashType::Gold);
  player.tap(inside(slotOf(board, 0).frame(), "button_levelup"));
  player.confirm();
  player.settle();
  ASSERT_EQ(slotOf(board, 0).display(), GameArbeitSlot::Display::Lv);
  // The cost is measured from the purse, so the test does not depend on the price list. The check
  // that it is above zero gives the later check for a missing refund its meaning.
  const int64_t paid = gold - player.cash(eCashType::Gold);
  EXPECT_GT(paid, 0);
  player.screenshot("services_jobs_levelling");
  player.takeCommands();
  player.tap(inside(slotOf(board, 0).frame(), "button_cancel"));
  player.settle();
  EXPECT_THAT(player.takeCommands(), Contains("npc_arbeit_lvup_complete")) << "cancelling asks nothing";
  EXPECT_EQ(slotOf(board, 0).display(), GameArbeitSlot::Display::Ing);
  EXPECT_EQ(GlobalGameEventMgr::getInstancePtr()->ArbeitSlotLevel(0), 1);
  // The balance just after paying was gold less paid, and it has to be unchanged by the
  // cancelling.
  EXPECT_EQ(player.cash(eCashType::Gold), gold - paid) << "nothing comes back";

  // A level-up this short can be finished for free.
  player.tap(inside(slotOf(board, 0).frame(), "button_levelup"));
  player.confirm();
  player.settle();
  player.tap(inside(slotOf(board, 0).frame(), "button_acc_free"));
  player.settle();
  EXPECT_EQ(GlobalGameEventMgr::getInstancePtr()->ArbeitSlotLevel(0), 2);
  EXPECT_EQ(player.text(inside(slotOf(board, 0).frame(), "num_arbeit_level")), "Lv.2");
}

class ServicesWindow : public testing::TestWithParam<engine::Size> {};

// Each screen is left with back and given half a second before the next one opens, so that the
// popup measured on top is the one just opened. The job picker is the exception: it is measured
// over the board that it belongs to.
TEST_P(ServicesWindow, TheServiceScreensFitIt) {
  Player player{staffed(2), GetParam()};
  shown<GameInfirmaryTeacher>(player, PopupId::SchoolInfirmary);
  player.tap("button_waiting_select");
  player.run(0.3s);
  expectFits(player, topPopup(player.layer()), Placement::Centred, "services_infirmary");
  player.back();
  player.run(0.5s);
  expectFits(player, shown<GameSoldierQuellarinast>(player, PopupId::SchoolRecruit), Placement::Centred,
             "services_recruit");
  player.back();
  player.run(0.5s);
  auto& board = shown<GameArbeitManager>(player, PopupId::SchoolArbeit);
  expectFits(player, board, Placement::Centred, "services_jobs");
  player.tap(inside(slotOf(board, 0).frame(), "button_select_arbeit"));
  player.run(0.5s);
  expectFits(player, topPopup(player.layer()), Placement::Centred, "services_jobs_picker");
}

INSTANTIATE_TEST_SUITE_P(Windows, ServicesWindow, testing::Values(kWideWindow, kNarrowWindow), windowName);

}  // namespace
