#include <gtest/gtest.h>

#include "engine/widgets/button.h"
#include "engine/widgets/list_view.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "player/jobs/facility_jobs.h"
#include "player/jobs/global_game_event_mgr.h"
#include "school/services/board/game_info_arrow.h"
#include "school/services/board/game_info_list_ui.h"
#include "school/services/board/game_info_title_cell.h"
#include "server/account/bag.h"
#include "server/account/card.h"
#include "server/account/user.h"
#include "server/school/school.h"
#include "shop/speedup/game_accel_popup.h"
#include "support/engine/screen_fit.h"
#include "support/facility_ring.h"
#include "support/player.h"
#include "ui/framework/lobby/lobby_layer.h"

using namespace std::chrono_literals;

namespace {

using enum SchoolNpc;

constexpr DataId kFighter = 10101;
/// An ingredient of the first recipe.
constexpr int kRice = 1;

/// Every member of staff met, as the board needs, and the gym open for two slots.
Account staffed() {
  return Account::afterTutorial()
      .withCash(eCashType::Gold, 100000)
      .withCash(eCashType::BlueStone, 5000)
      .with([](server::User& user) {
        for (int npc = 0; npc < kSchoolNpcCount; ++npc) server::setStaffLevel(user, SchoolNpc{npc}, 1);
        server::setStaffLevel(user, Training, 2);
      });
}

/// A fighter ready for its next grade; with `seconds`, in training in that slot for that long.
CardId addFighter(server::User& user, int slot = -1, int seconds = 0) {
  server::Card& card = user.cards.add(kFighter, 2);
  card.level = 10;
  card.reinforce = 5;
  if (slot >= 0) {
    server::Job& job = user.jobs.start(server::JobKind::Training, slot, seconds);
    job.subject = static_cast<int>(card.id);
    card.state = server::CardState::Training;
  }
  return card.id;
}

GameInfoArrow* arrow(Player& player) {
  for (engine::Node* node = &player.get("button_arrow"); node; node = node->parent()) {
    if (auto* found = dynamic_cast<GameInfoArrow*>(node)) return found;
  }
  return nullptr;
}

bool badgeLit(Player& player) {
  return !player.get("node_alram_effect").children().empty();
}

int grade(CardId card) {
  const GameItem* item = ItemManager::getInstancePtr()->inventory().FindCharSvIndex(card);
  return item ? item->m_nGrade : 0;
}

void openBoard(Player& player) {
  if (arrow(player)->list()->isOpen()) return;
  player.tap("button_arrow");
  player.run(1s);
  player.settle();
  ASSERT_TRUE(arrow(player)->list()->isOpen());
}

/// Folds the staff and research sections, so that the gym's rows come into view.
void foldTopSections(Player& player) {
  for (int section = 0; section < 2; ++section) {
    auto* title = arrow(player)->list()->titleRow(section);
    player.tap(title->findByName("button_up"));
    player.settle();
  }
}

/// The visible rows' buttons of that name, from the top of the board down.
std::vector<engine::Node*> shown(Player& player, const char* button) {
  std::vector<engine::Node*> found;
  for (engine::Node* node : player.findAll(button)) {
    if (node->isVisibleInTree()) found.push_back(node);
  }
  std::ranges::sort(found, std::greater{}, [](const engine::Node* node) { return node->toWorld({0, 0}).y; });
  return found;
}

TEST(Services, TheBoardStaysHiddenUntilEveryMemberOfStaffButTheJewellerIsMet) {
  Player player{Account::afterTutorial()};
  player.settle();
  EXPECT_FALSE(player.sees("button_arrow"));
  player.screenshot("services_board_hidden");
}

TEST(Services, TheBoardShowsOnceTheStaffAreMetWithoutTheJeweller) {
  Player player{staffed().with([](server::User& user) { server::setStaffLevel(user, Jewel, 0); })};
  player.settle();
  openBoard(player);
}

TEST(Services, AFinishedTrainingLightsTheBadgeAndItsRowFinishesIt) {
  CardId fighter = 0;
  Player player{staffed().with([&](server::User& user) { fighter = addFighter(user, 0, 3600); })};
  player.settle();
  EXPECT_FALSE(badgeLit(player));
  player.skip(1h);
  player.run(1s);
  player.settle();
  // The badges are checked again whenever a popup closes.
  openFromRing(player, Training, PopupId::SchoolTraining);
  player.back();
  player.run(1s);
  player.settle();
  EXPECT_TRUE(badgeLit(player));

  openBoard(player);
  foldTopSections(player);
  player.screenshot("services_board_finished");
  const auto finish = shown(player, "button_complete");
  ASSERT_EQ(finish.size(), 1u);
  player.tap(finish.front());
  player.settle();
  EXPECT_EQ(grade(fighter), 3);
  EXPECT_TRUE(GlobalGameEventMgr::getInstancePtr()->training.find(&TrainingAndPracticeEvent::cardId, fighter) ==
                  nullptr ||
              GlobalGameEventMgr::getInstancePtr()->training.find(&TrainingAndPracticeEvent::cardId, fighter)->state !=
                  JobState::Finished);
}

TEST(Services, ATrainingInItsLastMinutesIsFinishedForFreeFromItsRow) {
  CardId fighter = 0;
  Player player{staffed().with([&](server::User& user) { fighter = addFighter(user, 0, 300); })};
  player.settle();
  openBoard(player);
  foldTopSections(player);
  EXPECT_TRUE(shown(player, "button_acc").empty());
  EXPECT_TRUE(player.seesText("Free"));
  player.screenshot("services_board_free");
  const auto free = shown(player, "button_acc_free");
  ASSERT_EQ(free.size(), 1u);
  player.tap(free.front());
  player.settle();
  EXPECT_EQ(grade(fighter), 3);
}

TEST(Services, TwoTrainingRowsEachSpeedUpAndFinishTheirOwnSlot) {
  CardId first = 0;
  CardId second = 0;
  Player player{staffed().with([&](server::User& user) {
    first = addFighter(user, 0, 3600);
    second = addFighter(user, 1, 7200);
    addFighter(user);
  })};
  player.settle();
  openBoard(player);
  foldTopSections(player);
  player.screenshot("services_board_two_trainings");
  // A row names its fighter as every other screen does, the epithet first.
  std::vector<std::string> names;
  for (const engine::Node* name : shown(player, "text_work_name")) names.push_back(name->displayedText());
  EXPECT_EQ(std::ranges::count(names, "Transfer Student Jun"), 2) << testing::PrintToString(names);
  const auto speedUps = shown(player, "button_acc");
  ASSERT_GE(speedUps.size(), 2u);

  // Rows list the jobs in slot order, and each speed-up is its own slot's.
  const auto& training = GlobalGameEventMgr::getInstancePtr()->training;
  for (const CardId card : {second, first}) {
    openBoard(player);  // the sections stay folded
    player.tap(shown(player, "button_acc")[card == second ? 1 : 0]);
    player.run(1s);
    player.settle();
    auto* popup = static_cast<LobbyLayer&>(player.layer()).findPopup<GameAccelPopup>(PopupId::Accel);
    ASSERT_TRUE(popup && popup->isVisible());
    EXPECT_EQ(popup->endTime(), training.find(&TrainingAndPracticeEvent::cardId, card)->endTime);
    EXPECT_FALSE(arrow(player)->list()->isOpen());  // showing a popup folds the board
    if (card == second) player.screenshot("services_board_speed_up");
    player.back();
    player.run(1s);
    player.settle();
  }

  player.skip(2h);
  player.run(1s);
  player.settle();
  for (const CardId card : {second, first}) {
    openBoard(player);
    player.screenshot("services_board_two_finished");
    const auto finish = shown(player, "button_complete");
    ASSERT_FALSE(finish.empty());
    player.tap(card == second ? finish.back() : finish.front());
    player.settle();
    EXPECT_EQ(grade(card), 3);
    player.tap(&player.waitFor("butom_ok"));  // the grade-up popup
    player.run(1s);
    player.settle();
  }
}

TEST(Services, ARestRowOpensItsFacilityAndTheBoardFolds) {
  Player player{staffed().with([](server::User& user) { addFighter(user); })};
  player.settle();
  openBoard(player);
  foldTopSections(player);
  EXPECT_FALSE(player.seesText("Zel Waiting"));
  EXPECT_TRUE(player.seesText("Gym Waiting"));
  player.screenshot("services_board_rest");
  std::vector<engine::Node*> links = shown(player, "button_link");
  engine::Node* gym = nullptr;
  for (engine::Node* link : links) {
    if (link->parent() && player.text(link->parent()).find("Gym") != std::string::npos) gym = link;
  }
  ASSERT_NE(gym, nullptr);
  player.tap(gym);
  player.run(1s);
  player.settle();
  CGameUI* facility = static_cast<LobbyLayer&>(player.layer()).FindPopupUI(PopupId::SchoolTraining);
  ASSERT_TRUE(facility && facility->isVisible());
  EXPECT_FALSE(arrow(player)->list()->isOpen());
  player.screenshot("services_board_rest_opened");
}

TEST(Services, TheBoardFitsAWideWindow) {
  Player player{staffed().with([](server::User& user) { addFighter(user, 0, 3600); }), {1920, 720}};
  player.settle();
  openBoard(player);
  // The board and its tab are drawn at the size of the rest of the HUD.
  EXPECT_NEAR(player.get("button_arrow").worldBounds().height, 96, 1);
  EXPECT_NEAR(player.get("button_guild").worldBounds().height, 76, 1);
  expectFits(player, *player.layer().tier(LayerTier::Ui), Placement::Free, "services_board");
}

/// Taps a button of a row, scrolled into view first, as a finger would, when it lies below the board's edge.
void tapInBoard(Player& player, GameInfoListUI& list, engine::Node* button) {
  auto* view = list.find<engine::ListView>("listview");
  for (engine::Node* item = button; item; item = item->parent()) {
    if (const auto index = view->indexOf(item)) {
      view->jumpToItem(*index);
      break;
    }
  }
  player.run(0.2s);
  player.tap(button);
}

/// Every rest row of the board, each section unfolded alone so that its row lies in view.
TEST(Monkey, OpensEveryServiceFromTheBoard) {
  Player player{staffed().with([](server::User& user) {
    addFighter(user);
    user.cards.add(50101, 2).reinforce = 5;
    user.cards.add(kFighter, 1).state = server::CardState::Injured;
    user.bag.add(server::Pocket::Ingredient, kRice, 10);
  })};
  player.settle();
  openBoard(player);
  GameInfoListUI& list = *arrow(player)->list();
  int opened = 0;
  for (int section = 0; section < GameInfoListUI::kSectionCount; ++section) {
    for (int other = 0; other < GameInfoListUI::kSectionCount; ++other) {
      GameInfoTitleCell& title = *list.titleRow(other);
      if (title.expanded() == (other == section)) continue;
      tapInBoard(player, list, title.findByName(title.expanded() ? "button_up" : "button_down"));
      player.settle();
    }
    const auto links = shown(player, "button_link");
    if (links.empty()) continue;
    tapInBoard(player, list, links.front());
    player.run(1s);
    player.settle();
    auto& lobby = dynamic_cast<LobbyLayer&>(player.layer());
    if (!lobby.history().empty()) ++opened;
    lobby.ALLHideUI();
    player.run(0.5s);
    openBoard(player);
  }
  // Every section offers what can be started: the staff's profile, research, the gym, the workshop, recruiting, the
  // infirmary and the cafeteria.
  EXPECT_EQ(opened, GameInfoListUI::kSectionCount);
  player.screenshot("services_board_monkey");
}

}  // namespace
