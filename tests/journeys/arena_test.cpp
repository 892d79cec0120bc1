#include <gtest/gtest.h>

#include "arena/battle/game_arena_detail_result.h"
#include "arena/battle/game_arena_result_ui.h"
#include "arena/help/game_arena_reward_help.h"
#include "arena/model/arena_manager.h"
#include "arena/ranking/game_arena_detail_popup.h"
#include "arena/ranking/game_arena_rank_cell.h"
#include "arena/ranking/game_arena_rank_ui.h"
#include "server/account/user.h"
#include "server/cards/decks.h"
#include "support/player.h"
#include "ui/framework/layer/base_layer.h"

namespace {

/// A player whose starting cards are the arena team.
Account arenaPlayer() {
  return Account::afterTutorial().with([](server::User& user) {
    user.profile.level = 12;
    std::vector<CardId> team;
    for (const server::Card* card : user.cards.all(CardKind::Character)) team.push_back(card->id);
    team.resize(5);
    server::saveDeck(user, server::DeckKind::Arena, team);
  });
}

long requestsOf(Player& player, std::string_view command) {
  return std::ranges::count(player.takeCommands(), command);
}

template <class Screen>
Screen* findIn(engine::Node& node) {
  if (auto* screen = dynamic_cast<Screen*>(&node)) return screen;
  for (engine::Node* child : node.children()) {
    if (auto* screen = findIn<Screen>(*child)) return screen;
  }
  return nullptr;
}

template <class Screen>
Screen* shownPopup(Player& player, PopupId id) {
  auto* screen = dynamic_cast<Screen*>(player.layer().GetPopupUI(id));
  return screen && screen->isVisible() ? screen : nullptr;
}

TEST(Arena, TheRankingScreenAsksOncePerListAndOpensTheHelpAndAnOpponent) {
  Player player{arenaPlayer()};
  player.takeCommands();
  player.tap("button_arena");
  player.settle();
  auto* arena = shownPopup<GameArenaRankUI>(player, PopupId::ArenaRank);
  ASSERT_NE(arena, nullptr);
  EXPECT_EQ(arena->tab(), GameArenaRankUI::kFirstTab);
  EXPECT_EQ(requestsOf(player, "arena_ranking"), 1);
  player.screenshot("arena_rank");

  player.tap("button_tap_rank_all");
  player.settle();
  player.tap("button_tap_rank_server");
  player.settle();
  EXPECT_EQ(requestsOf(player, "arena_ranking"), 2) << "one request for each list";
  player.tap("button_tap_rank_grade");
  player.settle();
  EXPECT_EQ(requestsOf(player, "arena_ranking"), 0) << "a list fresher than 600 s is shown as it is";

  const auto& rows = ArenaManager::getInstancePtr()->rankList(1).rows;
  ASSERT_FALSE(rows.empty());
  {
    GameArenaRankCell* first = nullptr;
    const std::function<void(engine::Node&)> search = [&](engine::Node& node) {
      if (auto* cell = dynamic_cast<GameArenaRankCell*>(&node); cell && cell->userId() == rows.front().userId) {
        first = cell;
      }
      for (engine::Node* child : node.children()) search(*child);
    };
    search(*arena);
    ASSERT_NE(first, nullptr);
    player.tap(first->get("button_deck_info"));
    player.settle();
    auto* detail = shownPopup<GameArenaDetailPopup>(player, PopupId::ArenaDetail);
    ASSERT_NE(detail, nullptr);
    player.screenshot("arena_opponent");
    player.tap("button_exit");
    player.settle();
  }

  player.tap("button_help");
  player.settle();
  auto* help = shownPopup<GameArenaRewardHelp>(player, PopupId::ArenaRewardHelp);
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->selectedTab(), 0);
  player.screenshot("arena_help_tiers");
  player.tap("button_reward");
  player.settle();
  EXPECT_EQ(help->selectedTab(), 1);
  player.screenshot("arena_help_rewards");
}

TEST(Arena, AFightSpendsATicketAndEndsOnTheResultAndItsStatistics) {
  Player player{arenaPlayer()};
  player.tap("button_arena");
  player.settle();
  const int64_t tickets = player.cash(eCashType::ArenaTicket);
  ASSERT_GT(tickets, 0);
  player.tap("button_battle_start");
  player.run(0.6s);
  player.screenshot("arena_versus");
  player.waitForScene(SceneType::ArenaPlay, 60s);
  EXPECT_EQ(player.cash(eCashType::ArenaTicket), tickets - 1);

  auto* result = findIn<GameArenaResultUI>(player.layer());
  ASSERT_NE(result, nullptr);
  player.waitUntil([&] { return result->isVisible(); }, 400s);
  player.run(1s);
  player.screenshot("arena_result");
  player.tap("button_battle_info");
  player.run(1.5s);
  ASSERT_TRUE(result->statistics()->isVisible());
  EXPECT_GT(result->statistics()->statistics().rowCount(), 0);
  player.screenshot("arena_statistics");
}

}  // namespace
