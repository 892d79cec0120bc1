// The rounds of the school's staff that a newcomer makes in the first week, each by the staff's own ring.

#include "support/school_round.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "engine/widgets/button.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "player/jobs/global_game_event_mgr.h"
#include "school/facilities/job_picker/npc_arbeit_select.h"
#include "support/facility_ring.h"
#include "support/first_hour.h"
#include "ui/framework/layer/base_layer.h"

using enum eCashType;

namespace {

/// Longer than the cure of a full queue of the grades that a first week brings.
constexpr auto kLongestCure = 2h;

// An id that the inventory lacks makes this false, while an empty list makes it true, as 0 equals
// 0. A check that relies on it therefore needs a list with cards in it.
bool allIn(const std::vector<CardId>& cards, CardState state) {
  return cardsIn(cards, state) == std::ssize(cards);
}

}  // namespace

// Looks each id up in the client's inventory, so it tells what the client has been told. An id not
// found there counts as not in the state, and one listed twice counts twice.
int cardsIn(const std::vector<CardId>& cards, CardState state) {
  return static_cast<int>(std::ranges::count_if(cards, [&](CardId id) {
    const GameItem* card = ItemManager::getInstancePtr()->inventory().FindCharSvIndex(id);
    return card && card->m_nState == state;
  }));
}

// Each press closes one thing at most, and the question whether to quit shows that nothing else
// was left to close. It is cancelled so that the game stays open. Eight presses bound the loop,
// and outside the lobby none is made.
void home(Player& player) {
  for (int press = 0; press < 8 && player.sceneType() == SceneType::Lobby; ++press) {
    player.back();
    player.settle();
    player.run(0.3s);
    if (player.seesMessage(MessageId::AskExit)) {
      player.cancel();
      player.settle();
      break;
    }
  }
  readTheNews(player);
}

void tapWhenReady(Player& player, const char* button) {
  player.waitFor(button);
  player.settle();
  player.tap(button);
  player.settle();
}

// Tries up to three times, opening the ring anew each time. A std::runtime_error on the first two
// touches is followed by three seconds of play and the reading of any news in the way; the third
// is passed on to the caller. Other exceptions are not held back.
void visitStaff(Player& player, SchoolNpc npc, int position) {
  for (int touch = 0;; ++touch) {
    try {
      press(player, openRing(player, npc), position);
      player.settle();
      return;
    } catch (const std::runtime_error&) {
      if (touch == 2) throw;
      player.run(3s);
      readTheNews(player);
      player.settle();
    }
  }
}

void levelUpStaff(Player& player) {
  visitStaff(player, SchoolNpc::President, 1);
  player.screenshot("first_week_staff");
  // Read before the tap, since the check below compares the gold on either side of the purchase.
  const int64_t gold = player.cash(Gold);
  tapWhenReady(player, "button_levelup");
  EXPECT_LT(player.cash(Gold), gold);
}

void trainACard(Player& player) {
  visitStaff(player, SchoolNpc::Training, 2);
  player.screenshot("first_week_gym");
  for (int touch = 0; touch < 2; ++touch) {
    // The frames are looked up again for each tap, so no node is kept across the settling in
    // between.
    player.tap(player.findAll("character_base_frame").front());
    player.settle();
  }
  const int64_t gold = player.cash(Gold);
  tapWhenReady(player, "button_training");
  EXPECT_LT(player.cash(Gold), gold);
  EXPECT_TRUE(player.get("select_training").isVisible());
  player.screenshot("first_week_gym_training");
}

void startAResearch(Player& player) {
  visitStaff(player, SchoolNpc::President, 2);
  player.screenshot("first_week_research");
  tapWhenReady(player, "button_tap_1");
  tapWhenReady(player, "button_research");
  // A research at the head of the client's job list shows that the start was accepted, not merely
  // that the button was tapped.
  EXPECT_NE(GlobalGameEventMgr::getInstancePtr()->research.first(), nullptr);
}

// The tab is chosen first, as only its own dishes can be picked. The dish must match the displayed
// name exactly. If none does, nothing is tapped and the check of the chosen dish's name reports
// it, though the cooking is still tried, as that check does not end the function.
void cook(Player& player, std::string_view dish, bool dessert) {
  visitStaff(player, SchoolNpc::Food, 2);
  EXPECT_TRUE(player.seesText("Experience") && player.seesText("Buffs")) << "the tabs say what their dishes do";
  tapWhenReady(player, dessert ? "button_tap_dessert" : "button_tap_drink");
  player.run(0.3s);
  for (engine::Node* name : player.findAll("text_food_name")) {
    if (name->displayedText() != dish) continue;
    // The button is no child of the label, so the climb stops at the nearest ancestor that holds
    // one: the dish's own row. Climbing further would reach the other rows' buttons too.
    engine::Node* row = name;
    while (row && !row->findByName("button_list")) row = row->parent();
    if (row) player.tap(row->findByName("button_list"));
    break;
  }
  player.settle();
  EXPECT_EQ(player.text("node_dish > text_food_name"), dish) << "the chosen dish's name";
  player.screenshot("first_week_cafeteria");
  tapWhenReady(player, "button_cook");
  player.run(0.5s);
  EXPECT_NE(GlobalGameEventMgr::getInstancePtr()->foodCook.first(), nullptr) << dish << " is cooking";
  player.screenshot("first_week_cooking");
}

// Follows the hurt cards through their states: the payment must put every one of them into
// BeingCured, and the end of the cure must bring them all to Ready. `hurt` should not be empty, or
// both checks hold without a cure.
void cureTheInjured(Player& player, const std::vector<CardId>& hurt) {
  visitStaff(player, SchoolNpc::Infirmary, 2);
  player.run(0.5s);
  player.screenshot("first_week_infirmary");
  EXPECT_FALSE(player.seesText("No fighter is injured.")) << "the hurt wait in the infirmary";
  tapWhenReady(player, "button_waiting_select");
  player.run(0.3s);
  player.screenshot("first_week_infirmary_chosen");
  const int64_t gold = player.cash(Gold);
  tapWhenReady(player, "button_waiting_recovery");
  player.run(0.5s);
  EXPECT_LT(player.cash(Gold), gold) << "the cure is paid for";
  EXPECT_TRUE(allIn(hurt, CardState::BeingCured));
  player.screenshot("first_week_infirmary_curing");
  // A short cure ends for free at once; a longer one is waited for.
  if (player.sees("button_acc_free")) {
    tapWhenReady(player, "button_acc_free");
  } else {
    // Moves the clock past the longest cure at once, then gives the screen a second to offer the
    // button that completes it.
    player.skip(kLongestCure);
    player.run(1s);
    tapWhenReady(player, "button_complete");
  }
  // The cards turn Ready in the inventory only after the server's answer, so this polls for up to
  // ten seconds.
  player.waitUntil([&] { return allIn(hurt, CardState::Ready); }, 10s, "the cure's end");
  player.run(0.5s);
  player.screenshot("first_week_infirmary_cured");
}

// Ten presses of the plus raise the number to recruit before the order is placed; the work node
// shows that it is under way.
void recruitSoldiers(Player& player) {
  visitStaff(player, SchoolNpc::Recruit, 2);
  for (int press = 0; press < 10; ++press) player.tap("button_plus");
  player.screenshot("first_week_recruiting");
  tapWhenReady(player, "button_recruit");
  EXPECT_TRUE(player.sees("node_work"));
}

void putSoldiersOnTheDefence(Player& player) {
  visitStaff(player, SchoolNpc::Security, 2);
  player.screenshot("first_week_gatehouse");
  tapWhenReady(player, "button_set_soldier");
  player.run(0.5s);
  // Every press goes to the first plus found, so one kind of soldier is raised ten times rather
  // than several once.
  for (int press = 0; press < 10; ++press) player.tap(player.findAll("button_plus").front());
  player.screenshot("first_week_gatehouse_soldiers");
  tapWhenReady(player, "button_set_complete");
  player.run(1s);
  // Leaving and coming back makes the gatehouse open afresh, so the check below does not read the
  // screen on which the soldiers were set.
  home(player);
  visitStaff(player, SchoolNpc::Security, 2);
  EXPECT_FALSE(player.seesText("No soldiers guard the school.")) << "the soldiers are on guard";
  player.screenshot("first_week_gatehouse_guarded");
}

void workAJob(Player& player) {
  visitStaff(player, SchoolNpc::Arbeit, 2);
  player.screenshot("first_week_jobs");
  tapWhenReady(player, "button_select_arbeit");
  player.run(0.5s);
  // The cast gives null both when no popup is found and when it is of another type. Either must
  // stop here, because the picker's first row is used next.
  auto* picker = dynamic_cast<NpcArbeitSelect*>(player.layer().FindPopupUI(PopupId::ArbeitSelect));
  if (!picker || !picker->isVisible()) throw std::runtime_error("the job picker did not open");
  player.screenshot("first_week_jobs_picker");
  player.tap(static_cast<engine::Node*>(picker->row(0).select));
  player.settle();
  player.screenshot("first_week_jobs_working");
  player.skip(6min);
  player.run(1s);
  // Taken after the job's time has passed and just before the reward is claimed, so the rise can
  // only be the pay.
  const int64_t gold = player.cash(Gold);
  tapWhenReady(player, "button_reward");
  EXPECT_GT(player.cash(Gold), gold) << "the job pays";
}
