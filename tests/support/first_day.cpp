// The game's daily loop, as a newcomer plays it by the buttons that the screens show.

#include "support/first_day.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <array>
#include <ranges>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "data/normal_data_mgr.h"
#include "data/records/quests.h"
#include "data/table_set.h"
#include "engine/widgets/button.h"
#include "lobby/quests/game_quest_cell.h"
#include "mail/model/game_post_manager.h"
#include "player/cards/game_inventory.h"
#include "player/item_manager.h"
#include "player/quests/achieve_quest_mgr.h"
#include "registry/post_tab.h"
#include "shop/events/attendance/game_attend_event_ui.h"
#include "shop/events/attendance/game_attend_tab_ui.h"
#include "shop/store/game_shop_popup_ui.h"
#include "shop/store/game_shop_tab_button.h"
#include "shop/store/pages/game_shop_child_gem.h"
#include "shop/store/pages/game_shop_gem_cell_ui.h"
#include "support/battle_view.h"
#include "support/first_hour.h"
#include "support/numbers_agree.h"
#include "support/school_round.h"
#include "ui/framework/layer/base_layer.h"

using enum eCashType;

namespace {

constexpr engine::Vec2 kMiddle{640, 360};
constexpr auto kLongestFight = 400s;
// Indexes both the shop's tabs and its pages, so the two lists must keep the same order.
constexpr int kGemsPage = 5;

// The event buttons all share one name, so the caption beside each tells them apart. The caption
// must match exactly, and a missing one throws.
void tapEventButton(Player& player, std::string_view caption) {
  tapWhenReady(player, "button_event");
  player.run(0.5s);
  for (engine::Node* button : player.findAll("button_icon")) {
    const engine::Node* text = button->parent()->findByName("text");
    if (text && text->displayedText() == caption) {
      player.tap(button);
      player.settle();
      player.run(0.5s);
      return;
    }
  }
  throw std::runtime_error("no event button " + std::string{caption});
}

/// The point rewards' buttons, by their steps.
constexpr std::array kPointButtons{30, 60, 90, 120, 150};

/// The reward button of the quest list's row of that title, scrolled to when it is below.
engine::Node* questRewardButton(Player& player, const std::string& title) {
  // Looks through the rows before each drag, so a quest already in view is found without
  // scrolling. Null means that it was not found, which the caller has to check.
  for (int drags = 0; drags < 5; ++drags) {
    for (engine::Node* button : player.findAll("button_reward")) {
      if (!button->isVisibleInTree()) continue;
      // Other things than quest rows may hold a button of this name. Climbing to the enclosing
      // cell finds the title that belongs to the button, and a button outside any cell is passed
      // over.
      const engine::Node* cell = button;
      while (cell && !dynamic_cast<const GameQuestCell*>(cell)) cell = cell->parent();
      const engine::Node* name = cell ? cell->findByName("title_quest") : nullptr;
      if (name && name->displayedText() == title) return button;
    }
    player.drag({640, 500}, {640, 300});
    player.run(0.5s);
  }
  return nullptr;
}

/// The store holds `amount` more of what the reward gives than `before`; energy may have refilled a point meanwhile.
void expectGiven(Player& player, eReward type, int first, int64_t before, int64_t amount) {
  const int64_t now = heldInStore(player, type, first);
  if (type == eReward::Energy) {
    EXPECT_GE(now, before + amount) << "the energy given";
  } else {
    EXPECT_EQ(now, before + amount) << "what the reward gives, of kind " << toInt(type) << " " << first;
  }
}

}  // namespace

// Runs one part of the day from the school and back. An exception from the steps becomes an
// ordinary test failure, so the parts after it still get their turn.
void dayPart(Player& player, const std::string& shot, const std::function<void()>& steps) {
  SCOPED_TRACE(shot);
  try {
    player.run(0.5s);
    home(player);
    steps();
  } catch (const std::exception& stuck) {
    ADD_FAILURE() << "stuck: " << stuck.what();
  }
  // Taken before going home, so that after a failure it shows the screen where the steps got
  // stuck. The way home lies outside the try, and an exception from there reaches the caller.
  player.screenshot(shot);
  home(player);
  expectNumbersAgree(player, "back at the school after " + shot);
}

size_t characters() {
  return ItemManager::getInstancePtr()->inventory().characters().size();
}

size_t gifts() {
  return GamePostManager::getInstancePtr()->posts(ePostTabType::Gift).size();
}

// Starts in the lobby and ends there. Each turn begins and ends at the chapter's stage list, which
// is why the open stage can be looked up afresh every time. Only the first stage is photographed.
void playStages(Player& player, int count, std::string_view shots, const std::function<void()>& atTheResult) {
  tapWhenReady(player, "button_stage");
  player.waitFor("name_chapter");
  player.run(1s);
  for (int played = 0; played < count; ++played) {
    SCOPED_TRACE(played);
    engine::Node* next = nullptr;
    for (engine::Node* stage : player.findAll("button_select")) {
      // There is no break, so when several stages are lit the last one found is played.
      const engine::Node* on = stage->parent()->findByName("bg_on");
      if (on && on->isVisibleInTree()) next = stage;
    }
    if (!next) throw std::runtime_error("no stage is open to play");
    player.tap(next);
    player.settle();
    if (played == 0) player.screenshot(fmt::format("{}_stage_ready", shots));
    tapWhenReady(player, "button_start");
    enterStage(player);
    fightUntilTheResultShows(player);
    // Called while the result is still up, before OK leaves it; an empty function is allowed.
    if (atTheResult) atTheResult();
    player.run(3s);
    if (played == 0) player.screenshot(fmt::format("{}_stage_won", shots));
    player.tap("Button_ok");
    player.waitFor("name_chapter");
    player.settle();
    player.run(1s);
    readTheNews(player);
  }
  tapWhenReady(player, "button_lobby");
  player.waitForScene(SceneType::Lobby, 30s);
  player.settle();
}

void collectTheGifts(Player& player, bool look) {
  // The holdings are noted before the mailbox opens, to be compared once the gifts are claimed.
  const int64_t gold = player.cash(Gold), gems = player.cash(Gem);
  const size_t fighters = characters();
  const size_t waiting = gifts();
  tapWhenReady(player, "button_mailbox");
  tapWhenReady(player, "button_gift");
  player.run(0.5s);
  if (look) player.screenshot("first_week_mail_gifts");
  // Bounded by the number of gifts at the start, so a button that never goes away cannot keep the
  // loop running. The count below then shows whether any gift was left.
  for (size_t gift = 0; gift < waiting && player.sees("button_recieve"); ++gift) {
    tapWhenReady(player, "button_recieve");
    player.waitFor("button_reward");
    player.run(0.3s);
    if (look && gift == 0) player.screenshot("first_week_mail_gift");
    tapWhenReady(player, "button_reward");
    player.run(1s);
    player.tapAt(kMiddle);
    player.run(0.5s);
  }
  EXPECT_EQ(gifts(), 0u);
  if (look) {
    // One rise is enough, as gifts differ in what they pay. With nothing waiting there is nothing
    // to prove.
    EXPECT_TRUE(waiting == 0 || player.cash(Gold) > gold || player.cash(Gem) > gems || characters() > fighters)
        << "the gifts pay";
  }
}

void summonElevenForGems(Player& player) {
  const size_t before = characters();
  tapWhenReady(player, "button_summon");
  tapWhenReady(player, "button_char_premium");
  player.waitForMessage(MessageId::AskUseGems);
  player.confirm();
  player.waitFor("button_card_select");
  player.tapAt(kMiddle);
  player.step(2);
  tapWhenReady(player, "button_skip");
  player.run(4s);
  player.waitFor("button_again");
  player.screenshot("first_week_summon_eleven");
  // Each card drawn has to be an entry of its own, even when a character comes twice: 4 before
  // means 15 after.
  EXPECT_EQ(characters(), before + 11);
}

// The deck is chosen and saved once, before the first fight, and serves for all of them.
void fightInTheArena(Player& player, int fights) {
  tapWhenReady(player, "button_arena");
  tapWhenReady(player, "button_deck_setting");
  tapWhenReady(player, "button_auto_select");
  player.screenshot("first_week_arena_deck");
  player.tap("button_ok");
  player.waitForMessage(MessageId::DeckSaved);
  player.settle();
  for (int fight = 0; fight < fights; ++fight) {
    SCOPED_TRACE(fight);
    // Read anew for each fight, so that every single one is shown to cost exactly one ticket: 5,
    // then 4, then 3.
    const int64_t tickets = player.cash(ArenaTicket);
    // The first fight starts from the arena's own screen. Later ones start from the result of the
    // fight before, since the loop does not go back in between.
    tapWhenReady(player, fight == 0 ? "button_battle_start" : "button_play");
    player.waitUntil([&] { return player.sceneType() == SceneType::ArenaPlay; }, 60s, "the arena");
    player.waitUntil([&] { return player.sees("button_battle_info"); }, kLongestFight, "the arena's result");
    player.run(1s);
    player.screenshot(fmt::format("first_week_arena_result_{}", fight + 1));
    EXPECT_EQ(player.cash(ArenaTicket), tickets - 1);
  }
  // Stops pressing as soon as the lobby is reached, and after three presses leaves the rest to the
  // wait below.
  for (int press = 0; press < 3 && player.sceneType() != SceneType::Lobby; ++press) {
    player.back();
    player.run(1s);
  }
  player.waitForScene(SceneType::Lobby, 30s);
  player.settle();
}

// Claims one card from each of the three sheets, going home in between because the event button is
// tapped from there. The day only serves the first day's screenshots and the failure message.
void claimAttendance(Player& player, int day) {
  for (const char* sheet : {"Calendar", "Daily Gift", "First Week"}) {
    SCOPED_TRACE(sheet);
    const size_t before = gifts();
    tapEventButton(player, sheet);
    auto* popup = dynamic_cast<GameAttendEventUI*>(player.layer().FindPopupUI(PopupId::AttendEvent));
    if (!popup || !popup->isVisible()) throw std::runtime_error("the attendance did not open");
    for (const GameAttendTabUI* page : popup->pages()) {
      // The popup holds the pages of other sheets too, so hidden ones are left alone.
      if (!page->isVisible()) continue;
      std::vector<engine::Node*> holders = page->dayHolders();
      // Added last, so the special card comes up only when no ordinary day before it is still
      // open.
      if (page->specialHolder()) holders.push_back(page->specialHolder());
      // The day's card is the first not yet marked as received; the others only say why they give nothing.
      for (engine::Node* holder : holders) {
        if (holder->children().empty()) continue;
        engine::Node* card = holder->children().front().get();
        const engine::Node* received = card->findByName("node_recieve");
        if (received && received->isVisible()) continue;
        engine::Node* face = card->findByName("bg");
        player.tap(face ? face : card);
        player.settle();
        // One tap a page; going on would also tap the cards of days to come.
        break;
      }
    }
    player.run(0.5s);
    if (day == 1) player.screenshot(fmt::format("first_week_attendance_{}", sheet));
    // An exact count catches both a card that gave nothing and one that paid twice.
    EXPECT_EQ(gifts(), before + 1) << "one card a day, day " << day;
    home(player);
  }
}

// Claims the finished daily quests first and the point steps after them, because the quests'
// points are what reaches the steps. Each claim is checked against the store, and against the
// amount that the screen names.
void claimQuests(Player& player, bool look) {
  tapWhenReady(player, "button_quest");
  player.waitFor("button_achive");
  player.run(1s);
  if (look) player.screenshot("first_week_quests");
  NAchieveQuestMgr& quests = *NAchieveQuestMgr::getInstancePtr();
  // Gathered before the first claim, so that the loop below does not walk the manager's list while
  // claims change it. It keeps the table's records rather than the running entries.
  std::vector<const DataQuestList*> due;
  for (const sQuestRunInfo* run : quests.quests(DataQuestList::Category::Daily)) {
    if (run->data && run->complete && !run->rewardTaken) due.push_back(run->data);
  }
  ASSERT_FALSE(due.empty()) << "the day's stages finish a daily quest";
  for (const DataQuestList* quest : due) {
    SCOPED_TRACE(quest->title);
    engine::Node* button = questRewardButton(player, quest->title);
    ASSERT_NE(button, nullptr) << "the finished quest offers its reward";
    // Points, amount and holdings must all be read before the tap. With 20 points and a quest
    // worth 10, the screen then has to say 30.
    const int points = quests.pointData().points;
    const int64_t amount = amountGiven(quest->rewardType, quest->rewardParam1, quest->rewardParam2);
    const int64_t held = heldInStore(player, quest->rewardType, quest->rewardParam1);
    player.tap(button);
    player.settle();
    player.run(0.5s);
    EXPECT_EQ(player.text("num_quest_point_now"), std::to_string(points + quest->questPoint)) << "its points";
    expectGiven(player, quest->rewardType, quest->rewardParam1, held, amount);
    EXPECT_TRUE(showsAmount(player, amount)) << "the claim says what it gave: " << amount;
    if (look && quest == due.front()) player.screenshot("first_week_quest_claimed");
  }
  // Read again now that the quests have added theirs. At 40 points a step with threshold 50 is
  // left alone.
  const int points = quests.pointData().points;
  for (const sQuestPointReward& step : quests.pointData().rewards) {
    if (step.taken || step.threshold > points) continue;
    SCOPED_TRACE(fmt::format("{} points", step.threshold));
    std::vector<std::tuple<const DataQuestPointReward*, int64_t, int64_t>> prizes;
    // Several records can share a step's threshold as their id, so one step may give several
    // prizes. What is held of each is noted before the claim.
    for (const DataQuestPointReward& prize : gameTables().all<DataQuestPointReward>()) {
      if (static_cast<int>(prize.id) != step.threshold) continue;
      prizes.emplace_back(&prize, heldInStore(player, prize.rewardType, prize.rewardParam1),
                          amountGiven(prize.rewardType, prize.rewardParam1, prize.rewardParam2));
    }
    ASSERT_FALSE(prizes.empty());
    // The button goes by the step's place in the list, not by its threshold: the second step has
    // index 1 and so button 60. A step beyond the fifth would throw here.
    const int button = kPointButtons.at(static_cast<size_t>(&step - quests.pointData().rewards.data()));
    tapWhenReady(player, fmt::format("button_point_reward_{}", button).c_str());
    player.run(0.5s);
    // The quest rows have buttons of the same name, so the last one found is taken.
    player.tap(player.findAll("button_reward").back());
    player.settle();
    player.run(0.5s);
    if (look) player.screenshot(fmt::format("first_week_quest_points_{}", step.threshold));
    for (const auto& [prize, held, amount] : prizes) {
      expectGiven(player, prize->rewardType, prize->rewardParam1, held, amount);
      EXPECT_TRUE(showsAmount(player, amount)) << "the claim says what it gave: " << amount;
    }
    EXPECT_TRUE(player.sees(fmt::format("img_check_{}", button))) << "the step is ticked";
  }
}

// Buys the first offer on the gems page. The purchase is checked by the mail it brings, so that
// gift still waits to be collected afterwards.
void buyInTheShop(Player& player) {
  const size_t before = gifts();
  tapWhenReady(player, "button_shop");
  auto& shop = dynamic_cast<GameShopPopupUI&>(*player.layer().FindPopupUI(PopupId::Shop));
  player.tap(static_cast<engine::Node*>(shop.tabs().at(kGemsPage)->button()));
  player.settle();
  player.run(0.5s);
  player.screenshot("first_week_shop");
  const auto& page = dynamic_cast<GameShopChildGem&>(*shop.pages().at(kGemsPage));
  player.tap(page.cells().at(0)->findByName("button_purchase"));
  player.settle();
  player.screenshot("first_week_shop_confirm");
  player.buy("button_purchase");
  player.waitForMessage(MessageId::PurchaseCompleted);
  player.confirm();
  EXPECT_EQ(gifts(), before + 1) << "what is bought comes by mail";
}
