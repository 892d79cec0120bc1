/*
 * Plays through the arena as a user would: ranking lists, an opponent's details, a fight, its
 * result and statistics, a rematch and the weekly reward. Each case sets up an account, taps its
 * way from the lobby and compares the widgets with ArenaManager, the player's cash or the requests
 * sent. A fight starts with an intro, which plays in the lobby the first time and in the arena
 * scene for a rematch, and ends on a result popup that leads onward. Layout is checked by drawing
 * nodes into a separate DrawList and measuring the visible vertices.
 */
#include <gtest/gtest.h>

#include "arena/battle/game_arena_detail_result.h"
#include "arena/battle/game_arena_result_ui.h"
#include "arena/battle/game_arena_versus.h"
#include "arena/deck/game_arena_deck_info.h"
#include "arena/deck/game_arena_deck_list.h"
#include "arena/deck/game_arena_deck_popup.h"
#include "arena/help/game_arena_reward_help.h"
#include "arena/model/arena_manager.h"
#include "arena/ranking/game_arena_detail_popup.h"
#include "arena/ranking/game_arena_rank_cell.h"
#include "arena/ranking/game_arena_rank_ui.h"
#include "cards/widgets/full/char_select_cards.h"
#include "cards/widgets/square/game_deck_setting_cell.h"
#include "data/normal_data_mgr.h"
#include "data/records/messages.h"
#include "engine/render/draw_list.h"
#include "engine/widgets/button.h"
#include "lobby/hud/game_lobby_hud_bottom_right.h"
#include "net/requests/arena/network_arena.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "server/account/user.h"
#include "server/arena/standing.h"
#include "server/cards/decks.h"
#include "server/store/store.h"
#include "support/arena_journey.h"
#include "support/engine/screen_fit.h"
#include "support/player.h"
#include "support/shown_widgets.h"
#include "ui/framework/layer/base_layer.h"
#include "ui/framework/messages/game_msg_popup.h"

namespace {

TEST(Arena, TheRankingScreenAsksOncePerListAndOpensTheHelpAndAnOpponent) {
  Player player{arenaPlayer()};
  // Drops the requests recorded up to now, so the first count below starts at the tap on the arena
  // button.
  player.takeCommands();
  player.tap("button_arena");
  player.settle();
  auto* arena = shownPopup<GameArenaRankUI>(player, PopupId::ArenaRank);
  ASSERT_NE(arena, nullptr);
  EXPECT_EQ(arena->tab(), GameArenaRankUI::kFirstTab);
  EXPECT_EQ(requestsOf(player, "arena_ranking"), 1);
  const sArenaRankingInfo& standing = ArenaManager::getInstancePtr()->rankList(1).myRow;
  EXPECT_GT(standing.rank, 0);
  std::string rank = player.text(arena->get("num_my_rank"));
  // The shown number is padded with blanks at its end: "12  " has its last other character at
  // index 1, so erasing starts at 2 and leaves "12". A text of blanks alone becomes empty, because
  // npos + 1 wraps to 0.
  rank.erase(rank.find_last_not_of(' ') + 1);
  EXPECT_EQ(rank, std::to_string(standing.rank)) << "the player's standing shows as a plain number";
  EXPECT_EQ(player.text(arena->get("num_winning_rate")), "0%");
  EXPECT_GE(shownWidgets<GameArenaRankCell>(*arena).size(), 4u) << "the grade list shows";
  player.screenshot("arena_rank");

  player.tap("button_tap_rank_all");
  player.settle();
  player.tap("button_tap_rank_server");
  player.settle();
  // Each count covers only the time since the one before: the first list gave 1, the two new lists
  // give 2, and the return to the first gives 0.
  EXPECT_EQ(requestsOf(player, "arena_ranking"), 2) << "one request for each list";
  player.tap("button_tap_rank_grade");
  player.settle();
  EXPECT_EQ(requestsOf(player, "arena_ranking"), 0) << "a list fresher than 600 s is shown as it is";

  const auto& rows = ArenaManager::getInstancePtr()->rankList(1).rows;
  ASSERT_FALSE(rows.empty());
  {
    GameArenaRankCell* first = nullptr;
    // The lambda calls itself, which needs a named std::function captured by reference. It walks
    // the whole tree, hidden nodes included, to find the row by the user id of the list's first
    // entry instead of by its place on the screen.
    const std::function<void(engine::Node&)> search = [&](engine::Node& node) {
      if (auto* cell = dynamic_cast<GameArenaRankCell*>(&node); cell && cell->userId() == rows.front().userId) {
        first = cell;
      }
      for (engine::Node* child : node.children()) search(*child);
    };
    search(*arena);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->get("num_rank")->isVisible()) << "the place shows also beside a medal";
    EXPECT_EQ(player.text(first->get("num_rank")), "1");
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

/// Where a draw list puts anything that can be seen.
engine::Rect boundsOf(const engine::DrawList& list) {
  engine::Rect bounds;
  for (const auto& vertex : list.vertices()) {
    // Fully transparent vertices are skipped, since they leave nothing to see. Each remaining
    // point is widened to 0.01 so that it has an area; vertices at x 10 and 20 therefore give a
    // span from 10 to 20.01.
    if (vertex.color.a > 0) bounds = bounds.united({vertex.position.x, vertex.position.y, 0.01f, 0.01f});
  }
  return bounds;
}

/// Where a node's own picture is drawn, leaving out its children.
engine::Rect drawnBounds(engine::Node& effect, engine::Size frame) {
  engine::DrawList list;
  list.begin(frame);
  // Calling draw directly bypasses the children, and the world transform puts the vertices where
  // the node really stands on the frame.
  effect.draw(list, effect.worldTransform());
  return boundsOf(list);
}

/// Every face of the fight record, in its header and in each row, is drawn inside the panel that holds it: a face
/// larger than its place ran over the panel's edge, the row's numbers and the next row.
void expectFacesInTheirPanels(Player& player, engine::Size frame) {
  int faces = 0;
  for (const char* name : {"node_char_my", "node_char_enemy", "node_my_char", "node_enemy_char"}) {
    for (engine::Node* holder : player.findAll(name)) {
      // Hidden or empty holders have no face to measure and must not add to the count checked at
      // the end.
      if (!holder->isVisibleInTree() || holder->children().empty()) continue;
      ++faces;
      engine::DrawList list;
      list.begin(frame);
      // Unlike draw, visit takes in the children, which carry the face's picture. It is handed the
      // parent's transform here, not the holder's own.
      holder->visit(list, holder->parent()->worldTransform());
      const engine::Rect face = boundsOf(list);
      engine::Rect panel;
      // Climbs until an ancestor draws something itself. Parents that only arrange their children
      // give an empty rectangle and are passed over.
      for (engine::Node* around = holder->parent(); around && panel.empty(); around = around->parent()) {
        panel = drawnBounds(*around, frame);
      }
      // The overlap equals the face only if the face lies wholly inside: a face from y 100 to 180
      // in a panel from 90 to 170 overlaps from 100 to 170 and fails.
      EXPECT_EQ(face.intersection(panel), face)
          << name << " y " << face.y << "-" << face.maxY() << " in " << panel.y << "-" << panel.maxY();
    }
  }
  // The header's two faces alone do not satisfy this; at least one face from a row has to be found
  // as well.
  EXPECT_GT(faces, 2) << "the record shows both players and their fighters";
}

TEST(Arena, AFightSpendsATicketAndEndsOnTheResultAndItsStatistics) {
  Player player{arenaPlayer()};
  player.tap("button_arena");
  player.settle();
  // Read before the fight starts, because the check further down expects exactly one ticket less
  // than this.
  const int64_t tickets = player.cash(eCashType::ArenaTicket);
  ASSERT_GT(tickets, 0);
  player.tap("button_battle_start");
  player.run(0.6s);
  auto* versus = findIn<GameArenaVersus>(player.layer());
  ASSERT_NE(versus, nullptr);
  EXPECT_TRUE(versus->isVisible()) << "the intro plays before the fight";
  // The scene must not have changed yet, as the first fight's intro plays over the lobby.
  EXPECT_EQ(player.sceneType(), SceneType::Lobby);
  player.screenshot("arena_versus");
  player.waitForScene(SceneType::ArenaPlay, 60s);
  EXPECT_EQ(player.cash(eCashType::ArenaTicket), tickets - 1);

  auto* result = findIn<GameArenaResultUI>(player.layer());
  ASSERT_NE(result, nullptr);
  // The popup is already part of the layer while the fight runs and only its visibility changes,
  // so one pointer can be polled until the fight is over.
  player.waitUntil([&] { return result->isVisible(); }, 400s);
  // Gives the points time to finish counting up; read earlier, the label could still show a number
  // on the way.
  player.run(1s);
  const int points = ArenaManager::getInstancePtr()->resultRow().points;
  EXPECT_EQ(player.text(result->get("text_my_arenapoint")), std::to_string(points))
      << "the count ends on the new points";
  EXPECT_TRUE(result->get("text_my_arenapoint_plus")->isVisible());
  player.screenshot("arena_result");
  player.tap("button_battle_info");
  player.run(1.5s);
  ASSERT_TRUE(result->statistics()->isVisible());
  EXPECT_GT(result->statistics()->statistics().rowCount(), 0);
  player.screenshot("arena_statistics");
  expectFacesInTheirPanels(player, {1280, 720});
}

/// The verdict's lettering and the tier's medal stand apart, and both inside the window.
void expectVerdictClearOfTheTier(Player& player, GameArenaResultUI& result, engine::Size frame) {
  // Lets the effects play on before they are measured, as both are animated and their outlines
  // depend on the moment.
  player.run(2s);
  ASSERT_NE(result.resultEffect(), nullptr);
  ASSERT_NE(result.tierEffect(), nullptr);
  const engine::Rect verdict = drawnBounds(*result.resultEffect(), frame);
  const engine::Rect tier = drawnBounds(*result.tierEffect(), frame);
  // An empty rectangle overlaps nothing and would let the checks below pass without a picture, so
  // both effects must have drawn something first.
  ASSERT_FALSE(verdict.empty());
  ASSERT_FALSE(tier.empty());
  EXPECT_FALSE(verdict.intersects(tier)) << "verdict y " << verdict.y << "-" << verdict.maxY() << ", tier y " << tier.y
                                         << "-" << tier.maxY();
  const engine::Rect window{0, 0, frame.width, frame.height};
  // Only the verdict is held against the window here; the tier is checked for overlap with the
  // verdict alone.
  EXPECT_EQ(verdict.intersection(window), verdict) << "the verdict stays inside the window";
}

/// Fights until the result shows; returns it.
GameArenaResultUI* fightToTheResult(Player& player) {
  // In a rematch the scene is ArenaPlay already and this wait is met at once, so a caller there
  // should first wait for the intro.
  player.waitForScene(SceneType::ArenaPlay, 60s);
  GameArenaResultUI* result = nullptr;
  player.waitUntil(
      [&] {
        // The popup is searched for on every poll, so it may appear late or be replaced by another
        // one. Until it is found the pointer is null and the visibility test is not reached.
        result = findIn<GameArenaResultUI>(player.layer());
        return result && result->isVisible();
      },
      400s);
  player.run(1s);
  return result;
}

TEST(Arena, AFightNextToATierEdgeShowsTheTierAndAFightAgainStaysInTheArena) {
  Player player{playerAtATierEdge()};
  player.tap("button_arena");
  player.settle();
  // The rest of the case counts on exactly two tickets: one for the fight, one for the rematch,
  // and none for the third try.
  ASSERT_EQ(player.cash(eCashType::ArenaTicket), 2);
  player.tap("button_battle_start");
  GameArenaResultUI* result = fightToTheResult(player);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(player.cash(eCashType::ArenaTicket), 1);
  ASSERT_FALSE(result->victory()) << "the starting team loses";
  // The defeat brings the score to 1190, which lies below the edge, so the result must report a
  // step down and play the action that belongs to it.
  EXPECT_EQ(ArenaManager::getInstancePtr()->resultRow().points, 1190);
  EXPECT_EQ(result->tierChange().kind, ArenaTierChange::Kind::Down);
  EXPECT_EQ(result->tierChange().actionName(), "bronze_down_3_action");
  ASSERT_NE(result->tierEffect(), nullptr);
  EXPECT_TRUE(result->tierEffect()->isVisible());
  player.screenshot("arena_result_tier");
  expectVerdictClearOfTheTier(player, *result, {1280, 720});

  player.tap("button_battle_info");
  player.run(1.5s);
  EXPECT_TRUE(result->statistics()->isVisible());
  // The statistics lie over the result and have to be closed before its play button is tapped.
  player.tap("button_exit");
  player.step(2);

  player.tap("button_play");
  player.step(2);
  EXPECT_EQ(player.sceneType(), SceneType::ArenaPlay);
  auto* versus = findIn<GameArenaVersus>(player.layer());
  // The comma expression first looks the intro up again and then tests it, so a null or hidden one
  // just means another poll.
  player.waitUntil([&] { return versus = findIn<GameArenaVersus>(player.layer()), versus && versus->isVisible(); },
                   10s);
  EXPECT_EQ(player.sceneType(), SceneType::ArenaPlay) << "the intro plays in the arena scene";
  player.screenshot("arena_versus_again");
  // The pointer is taken again because the rematch may show its result in a new popup.
  result = fightToTheResult(player);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(player.cash(eCashType::ArenaTicket), 0);

  player.tap("button_play");
  waitOut(player, MessageId::NoArenaTicket);
  EXPECT_TRUE(result->isVisible()) << "without a ticket the result stays";
  player.tap("button_battle_info");
  player.run(1.5s);
  ASSERT_TRUE(result->statistics()->isVisible());
  // The refused attempt must not have cleared the statistics of the fight before it.
  EXPECT_GT(result->statistics()->statistics().rowCount(), 0) << "the fight's records are still there";
  player.tap("button_exit");
  player.step(2);

  player.tap("button_arena");
  // The arena button on the result leaves the fight's scene and brings up the ranking in the lobby
  // without another tap.
  player.waitForScene(SceneType::Lobby, 60s);
  player.settle();
  EXPECT_NE(shownPopup<GameArenaRankUI>(player, PopupId::ArenaRank), nullptr);
  player.screenshot("arena_back_from_fight");
}

TEST(Arena, AWideWindowShowsTheIntroAndTheResultWithItsTier) {
  Player player{playerAtATierEdge(), {1920, 720}};
  player.tap("button_arena");
  player.settle();
  player.tap("button_battle_start");
  // The names can only be measured while the intro is up, and this stops the clock during it.
  player.run(0.6s);
  player.screenshot("arena_versus_wide");
  {
    auto* versus = findIn<GameArenaVersus>(player.layer());
    ASSERT_NE(versus, nullptr);
    const engine::Rect window{0, 0, 1920, 720};
    for (const char* name : {"text_my_name", "text_enemy_name"}) {
      const engine::Rect drawn = versus->get(name)->worldBounds();
      ASSERT_FALSE(drawn.empty()) << name;
      EXPECT_EQ(drawn.intersection(window), drawn)
          << name << " stands inside the window: y " << drawn.y << "-" << drawn.maxY();
    }
  }
  GameArenaResultUI* result = fightToTheResult(player);
  ASSERT_NE(result, nullptr);
  // Without a change of tier there would be no tier effect for the check below to measure.
  ASSERT_EQ(result->tierChange().kind, ArenaTierChange::Kind::Down);
  player.screenshot("arena_result_tier_wide");
  expectVerdictClearOfTheTier(player, *result, {1920, 720});
  player.tap("button_battle_info");
  player.run(1.5s);
  player.screenshot("arena_statistics_wide");
}

TEST(Arena, AWeeklyRewardThatIsDueIsPaidOnce) {
  Player player{
      arenaPlayer().with([](server::User& user) { user.store.get<server::Standing>(user.id).unpaidWeek = 1; })};
  player.tap("button_arena");
  player.settle();
  ASSERT_TRUE(ArenaManager::getInstancePtr()->isCheckArenaReward(ArenaPeriod::Week));
  const int64_t gems = player.cash(eCashType::Gem);
  // Taken before the first claim, so that the count at the end covers both claims and nothing
  // earlier.
  player.takeCommands();
  player.tap("button_reward_weekly_info");
  player.settle();
  EXPECT_EQ(player.cash(eCashType::Gem), gems + 30);
  player.screenshot("arena_weekly_reward");
  waitOut(player, MessageId::ArenaRewardCollected);

  player.tap("button_reward_weekly_info");
  // The expected text is looked up in the game's own table by result code, so rewording the
  // message does not break the test.
  player.waitForText(gameTables().GetNormalData<DataErrorMsg>(ResultCode::AlreadyReceivedReward)->errorText);
  player.confirm();
  player.settle();
  EXPECT_EQ(player.cash(eCashType::Gem), gems + 30) << "the second claim is refused";
  // Two requests show that the client sends the second claim as well and that the refusal comes
  // with the server's answer.
  EXPECT_EQ(requestsOf(player, "arena_reward"), 2);
}

class ArenaWindow : public testing::TestWithParam<engine::Size> {};

TEST_P(ArenaWindow, TheRankingScreenAndItsPopupsFitIt) {
  Player player{arenaPlayer(), GetParam()};
  player.tap("button_arena");
  player.settle();
  auto* arena = shownPopup<GameArenaRankUI>(player, PopupId::ArenaRank);
  ASSERT_NE(arena, nullptr);
  expectFits(player, *arena, Placement::Centred, "arena_rank");
  const auto rows = shownWidgets<GameArenaRankCell>(*arena);
  ASSERT_FALSE(rows.empty());
  // Whoever stands in the first visible row serves as the opponent, since only the popup's fit
  // matters here.
  player.tap(rows.front()->get("button_deck_info"));
  player.settle();
  auto* opponent = shownPopup<GameArenaDetailPopup>(player, PopupId::ArenaDetail);
  ASSERT_NE(opponent, nullptr);
  expectFits(player, *opponent, Placement::Centred, "arena_opponent");
  player.tap("button_exit");
  player.settle();
  player.tap("button_help");
  player.settle();
  auto* help = shownPopup<GameArenaRewardHelp>(player, PopupId::ArenaRewardHelp);
  ASSERT_NE(help, nullptr);
  expectFits(player, *help, Placement::Centred, "arena_help");
}

TEST_P(ArenaWindow, BelowItsLevelTheArenaSaysTheLevelItOpensAt) {
  // One level below the limit is the highest at which the arena must still be shut. Both the
  // account and the expected text follow kArenaLevel, so changing the constant moves them
  // together.
  Player player{Account::afterTutorial().atLevel(GameLobbyHudBottomRight::kArenaLevel - 1), GetParam()};
  player.tap("button_arena");
  player.waitForText(fmt::format("The arena opens at level {}.", GameLobbyHudBottomRight::kArenaLevel));
  const GameMsgPopup* box = player.layer().IsOpenMsgPopup(MessageId::ArenaLocked);
  ASSERT_NE(box, nullptr);
  expectFits(player, *box, Placement::Centred, "arena_locked");
  // Both dimensions go into the name so that the runs for the two windows do not overwrite each
  // other's picture.
  player.screenshot(fmt::format("arena_locked_{}x{}", GetParam().width, GetParam().height));
}

// Every TEST_P of ArenaWindow runs once for each window, so the two cases above make four tests.
INSTANTIATE_TEST_SUITE_P(Windows, ArenaWindow, testing::Values(kWideWindow, kNarrowWindow), windowName);

TEST(Arena, AFightAgainThatTheServerRefusesShowsTheResultAgain) {
  Player player{arenaPlayer()};
  player.tap("button_arena");
  player.settle();
  player.tap("button_battle_start");
  GameArenaResultUI* result = fightToTheResult(player);
  ASSERT_NE(result, nullptr);
  const int64_t tickets = player.cash(eCashType::ArenaTicket);
  // Empties the arena team on the server only, without a tap in the client. The rematch is
  // therefore still requested, and it is the server that turns it down.
  player.edit([](server::User& user) { server::saveDeck(user, server::DeckKind::Arena, {}); });

  player.tap("button_play");
  player.waitForText(gameTables().GetNormalData<DataErrorMsg>(ResultCode::NeedToSetTheArenaDeck)->errorText);
  player.confirm();
  player.settle();
  EXPECT_TRUE(result->isVisible()) << "the result leads on again";
  EXPECT_EQ(player.sceneType(), SceneType::ArenaPlay);
  // Compared with the number after the first fight: a refused rematch must not cost a ticket.
  EXPECT_EQ(player.cash(eCashType::ArenaTicket), tickets);
  player.tap("button_lobby");
  player.waitForScene(SceneType::Lobby, 60s);
}

}  // namespace
