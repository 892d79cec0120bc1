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
#include "net/requests/arena/network_arena.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "server/account/user.h"
#include "server/arena/standing.h"
#include "server/cards/decks.h"
#include "server/store/store.h"
#include "support/player.h"
#include "support/shown_widgets.h"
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

/// The same player, who stands at the lowest points of bronze 2 and holds two tickets.
Account playerAtATierEdge() {
  return arenaPlayer().withCash(eCashType::ArenaTicket, 2).with([](server::User& user) {
    user.store.get<server::Standing>(user.id).points = 1200;
  });
}

/// Until the notice has come and gone by itself.
void waitOut(Player& player, MessageId notice) {
  player.waitForMessage(notice);
  player.waitUntil([&] { return !player.seesMessage(notice); });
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
  const sArenaRankingInfo& standing = ArenaManager::getInstancePtr()->rankList(1).myRow;
  EXPECT_GT(standing.rank, 0);
  EXPECT_EQ(player.text(arena->get("num_my_rank")).substr(0, std::to_string(standing.rank).size()),
            std::to_string(standing.rank))
      << "the player's standing shows";
  EXPECT_EQ(player.text(arena->get("num_winning_rate")), "0%");
  EXPECT_GE(shownWidgets<GameArenaRankCell>(*arena).size(), 4u) << "the grade list shows";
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

TEST(Arena, AFightSpendsATicketAndEndsOnTheResultAndItsStatistics) {
  Player player{arenaPlayer()};
  player.tap("button_arena");
  player.settle();
  const int64_t tickets = player.cash(eCashType::ArenaTicket);
  ASSERT_GT(tickets, 0);
  player.tap("button_battle_start");
  player.run(0.6s);
  auto* versus = findIn<GameArenaVersus>(player.layer());
  ASSERT_NE(versus, nullptr);
  EXPECT_TRUE(versus->isVisible()) << "the intro plays before the fight";
  EXPECT_EQ(player.sceneType(), SceneType::Lobby);
  player.screenshot("arena_versus");
  player.waitForScene(SceneType::ArenaPlay, 60s);
  EXPECT_EQ(player.cash(eCashType::ArenaTicket), tickets - 1);

  auto* result = findIn<GameArenaResultUI>(player.layer());
  ASSERT_NE(result, nullptr);
  player.waitUntil([&] { return result->isVisible(); }, 400s);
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
}

/// Opens the arena team popup from the ranking screen, and the ranking screen first when `fromTheLobby`.
GameArenaDeckPopup* openTeam(Player& player, bool fromTheLobby = true) {
  if (fromTheLobby) {
    player.tap("button_arena");
    player.settle();
  }
  player.tap("button_deck_setting");
  player.settle();
  return shownPopup<GameArenaDeckPopup>(player, PopupId::ArenaDeck);
}

/// The arena team popup, opened from the ranking screen.
class ArenaDeck : public testing::Test {
 protected:
  GameArenaDeckPopup* open() { return openTeam(player, false); }

  std::vector<CardId> shownSlots(GameArenaDeckPopup& popup) const {
    const auto& slots = popup.slots().slots().all();
    return {slots.begin(), slots.end()};
  }

  static std::vector<CardId> saved() { return ArenaManager::getInstancePtr()->m_ArenaDeck; }

  Player player{arenaPlayer()};
};

TEST_F(ArenaDeck, TheAutomaticSelectionIsSavedAndThereOnReopening) {
  GameArenaDeckPopup* popup = openTeam(player);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->openSlotCount(), 5);
  for (GameArenaDeckSettingCharCard* card : shownWidgets<GameArenaDeckSettingCharCard>(*popup)) {
    const bool inTeam = popup->slots().isInUISlot(card->card()->m_nSvIndex);
    EXPECT_EQ(card->get("black_layer")->isVisible(), inTeam) << "a card of the team is dimmed in the list";
  }
  player.screenshot("arena_deck");

  player.tap("button_cancel");
  player.step(2);
  EXPECT_EQ(shownSlots(*popup), std::vector<CardId>(15, 0));
  EXPECT_EQ(player.text("num_battle_point"), "0") << "an empty team has no battle point";
  player.tap("button_auto_select");
  player.step(2);
  std::vector<CardId> best;
  for (const GameItem* card : ItemManager::getInstancePtr()->GetAutoDeckList(5, false))
    best.push_back(card->m_nSvIndex);
  best.resize(15);
  EXPECT_EQ(shownSlots(*popup), best);
  player.screenshot("arena_deck_auto");

  player.tap("button_ok");
  player.waitForMessage(MessageId::DeckSaved);
  EXPECT_FALSE(popup->isVisible());
  EXPECT_EQ(saved(), best);
  waitOut(player, MessageId::DeckSaved);

  player.relogin();
  player.tap("button_arena");
  player.settle();
  popup = open();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(shownSlots(*popup), best) << "the server kept the team";
}

TEST_F(ArenaDeck, LeavingAfterMovingACardAsksAndItsCancelDropsTheChange) {
  GameArenaDeckPopup* popup = openTeam(player);
  ASSERT_NE(popup, nullptr);
  const std::vector<CardId> before = shownSlots(*popup);
  ASSERT_NE(before.front(), 0u);

  const auto squares = shownWidgets<GameArenaDeckSettingSlotSquare>(*popup);
  ASSERT_FALSE(squares.empty());
  player.tap(squares.front()->getCardFrameButton());
  player.step(2);
  EXPECT_EQ(shownSlots(*popup).front(), 0u) << "a tap with nothing chosen takes the card out";

  player.back();
  player.waitForMessage(MessageId::AskSaveDeck);
  player.screenshot("arena_deck_leave");
  player.cancel();
  player.settle();
  EXPECT_FALSE(popup->isVisible());
  EXPECT_TRUE(std::ranges::equal(saved(), std::span{before}.first(saved().size()))) << "nothing was sent";

  ASSERT_EQ(open(), popup);
  EXPECT_EQ(shownSlots(*popup), before) << "the change is gone";
  player.back();
  player.settle();
  EXPECT_FALSE(popup->isVisible()) << "an unchanged team closes at once";
  EXPECT_FALSE(player.seesMessage(MessageId::AskSaveDeck));

  ASSERT_EQ(open(), popup);
  player.tap(shownWidgets<GameArenaDeckSettingSlotSquare>(*popup).front()->getCardFrameButton());
  player.step(2);
  player.back();
  player.waitForMessage(MessageId::AskSaveDeck);
  player.confirm();
  player.waitForMessage(MessageId::DeckSaved);
  EXPECT_FALSE(popup->isVisible());
  EXPECT_EQ(saved().front(), 0u) << "its OK saves the team";
  EXPECT_EQ(saved().size(), 15u);
}

TEST_F(ArenaDeck, NewArenaInformationKeepsTheMovesNotYetSaved) {
  GameArenaDeckPopup* popup = openTeam(player);
  ASSERT_NE(popup, nullptr);
  std::vector<CardId> moved = shownSlots(*popup);
  ASSERT_NE(moved.front(), 0u);
  player.tap(shownWidgets<GameArenaDeckSettingSlotSquare>(*popup).front()->getCardFrameButton());
  player.step(2);
  moved.front() = 0;
  ASSERT_EQ(shownSlots(*popup), moved);
  const std::string points = player.text("num_battle_point");

  player.takeCommands();
  NNetworkArena::Arena_info_Send();
  player.settle();
  ASSERT_EQ(requestsOf(player, "arena_info"), 1);
  EXPECT_EQ(shownSlots(*popup), moved) << "the week's news leaves the team as the player left it";
  EXPECT_EQ(player.text("num_battle_point"), points);
  player.back();
  player.waitForMessage(MessageId::AskSaveDeck);
}

/// Where an effect leaves visible ink on the frame, in frame units.
engine::Rect drawnBounds(engine::Node& effect, engine::Size frame) {
  engine::DrawList list;
  list.begin(frame);
  effect.draw(list, effect.worldTransform());
  engine::Rect bounds;
  for (const auto& vertex : list.vertices()) {
    if (vertex.color.a > 0) bounds = bounds.united({vertex.position.x, vertex.position.y, 0.01f, 0.01f});
  }
  return bounds;
}

/// The verdict's lettering and the tier's medal stand apart, and both inside the window.
void expectVerdictClearOfTheTier(Player& player, GameArenaResultUI& result, engine::Size frame) {
  player.run(2s);
  ASSERT_NE(result.resultEffect(), nullptr);
  ASSERT_NE(result.tierEffect(), nullptr);
  const engine::Rect verdict = drawnBounds(*result.resultEffect(), frame);
  const engine::Rect tier = drawnBounds(*result.tierEffect(), frame);
  ASSERT_FALSE(verdict.empty());
  ASSERT_FALSE(tier.empty());
  EXPECT_FALSE(verdict.intersects(tier)) << "verdict y " << verdict.y << "-" << verdict.maxY() << ", tier y " << tier.y
                                         << "-" << tier.maxY();
  const engine::Rect window{0, 0, frame.width, frame.height};
  EXPECT_EQ(verdict.intersection(window), verdict) << "the verdict stays inside the window";
}

/// Fights until the result shows; returns it.
GameArenaResultUI* fightToTheResult(Player& player) {
  player.waitForScene(SceneType::ArenaPlay, 60s);
  GameArenaResultUI* result = nullptr;
  player.waitUntil(
      [&] {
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
  ASSERT_EQ(player.cash(eCashType::ArenaTicket), 2);
  player.tap("button_battle_start");
  GameArenaResultUI* result = fightToTheResult(player);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(player.cash(eCashType::ArenaTicket), 1);
  ASSERT_FALSE(result->victory()) << "the starting team loses";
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
  player.tap("button_exit");
  player.step(2);

  player.tap("button_play");
  player.step(2);
  EXPECT_EQ(player.sceneType(), SceneType::ArenaPlay);
  auto* versus = findIn<GameArenaVersus>(player.layer());
  player.waitUntil([&] { return versus = findIn<GameArenaVersus>(player.layer()), versus && versus->isVisible(); },
                   10s);
  EXPECT_EQ(player.sceneType(), SceneType::ArenaPlay) << "the intro plays in the arena scene";
  player.screenshot("arena_versus_again");
  result = fightToTheResult(player);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(player.cash(eCashType::ArenaTicket), 0);

  player.tap("button_play");
  waitOut(player, MessageId::NoArenaTicket);
  EXPECT_TRUE(result->isVisible()) << "without a ticket the result stays";
  player.tap("button_battle_info");
  player.run(1.5s);
  ASSERT_TRUE(result->statistics()->isVisible());
  EXPECT_GT(result->statistics()->statistics().rowCount(), 0) << "the fight's records are still there";
  player.tap("button_exit");
  player.step(2);

  player.tap("button_arena");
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
  player.takeCommands();
  player.tap("button_reward_weekly_info");
  player.settle();
  EXPECT_EQ(player.cash(eCashType::Gem), gems + 30);
  player.screenshot("arena_weekly_reward");
  waitOut(player, MessageId{8017});

  player.tap("button_reward_weekly_info");
  player.waitForText(gameTables().GetNormalData<DataErrorMsg>(ResultCode::AlreadyReceivedReward)->errorText);
  player.confirm();
  player.settle();
  EXPECT_EQ(player.cash(eCashType::Gem), gems + 30) << "the second claim is refused";
  EXPECT_EQ(requestsOf(player, "arena_reward"), 2);
}

TEST(Arena, TheRankingScreenAndItsPopupsFitAWideWindow) {
  Player player{arenaPlayer(), {1920, 720}};
  player.tap("button_arena");
  player.settle();
  auto* arena = shownPopup<GameArenaRankUI>(player, PopupId::ArenaRank);
  ASSERT_NE(arena, nullptr);
  player.screenshot("arena_rank_wide");
  const auto rows = shownWidgets<GameArenaRankCell>(*arena);
  ASSERT_FALSE(rows.empty());
  player.tap(rows.front()->get("button_deck_info"));
  player.settle();
  ASSERT_NE(shownPopup<GameArenaDetailPopup>(player, PopupId::ArenaDetail), nullptr);
  player.screenshot("arena_opponent_wide");
  player.tap("button_exit");
  player.settle();
  player.tap("button_help");
  player.settle();
  ASSERT_NE(shownPopup<GameArenaRewardHelp>(player, PopupId::ArenaRewardHelp), nullptr);
  player.screenshot("arena_help_wide");
}

TEST(Arena, TheTeamPopupFitsAWideWindowAndItsMenusLieOverTheList) {
  Player player{arenaPlayer(), {1920, 720}};
  auto* popup = openTeam(player);
  ASSERT_NE(popup, nullptr);
  player.screenshot("arena_deck_wide");
  player.tap("button_ViewSortList");
  player.step(2);
  player.screenshot("arena_deck_sort_menu");
  player.tap("button_sort_3");
  player.step(2);
  EXPECT_EQ(popup->list().sortKey(), 2);
  player.tap("button_tap_attribute_all");
  player.step(2);
  player.tap("button_tap_attribute_1");
  player.step(2);
  EXPECT_EQ(popup->list().filter(), 1);
  for (const GameItem* card : popup->list().cards()) EXPECT_EQ(card->m_pData->attribute, Attribute{0});
}

/// The starting team and, outside it, Roxy and a second Jun.
class ArenaDeckTouches : public testing::Test {
 protected:
  static constexpr DataId kJun = 10101;
  static constexpr DataId kRoxy = 10701;

  ArenaDeckTouches() : popup{openTeam(player)} {}

  template <class Widget>
  void tapCard(CardId id, int times = 1) {
    while (times-- > 0) {
      const auto widgets = shownWidgets<Widget>(*popup);
      const auto found = std::ranges::find(widgets, id, [](Widget* widget) { return widget->card()->m_nSvIndex; });
      ASSERT_NE(found, widgets.end()) << id;
      player.tap((*found)->getCardFrameButton());
      player.step(2);
    }
  }
  void tapListCard(CardId id, int times = 1) { tapCard<GameArenaDeckSettingCharCard>(id, times); }
  void tapSlotCard(CardId id) { tapCard<GameArenaDeckSettingSlotSquare>(id); }
  [[nodiscard]] CardId slot(int index) const { return popup->slots().slots().at(index); }

  CardId roxy = 0, twin = 0, jun = 0;
  Player player{arenaPlayer().with([this](server::User& user) {
    for (const server::Card* card : user.cards.all(CardKind::Character)) {
      if (card->dataId == kJun) jun = card->id;
    }
    roxy = user.cards.add(kRoxy, 1).id;
    twin = user.cards.add(kJun, 1).id;
  })};
  GameArenaDeckPopup* popup = nullptr;
};

TEST_F(ArenaDeckTouches, CardsMoveBySelectionSwapAndSecondTouch) {
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(slot(0), jun);

  tapListCard(roxy);
  EXPECT_EQ(popup->selected(), roxy);
  tapSlotCard(jun);
  player.waitForMessage(MessageId::AskSwapDeckCard);
  player.confirm();
  player.step(2);
  EXPECT_EQ(slot(0), roxy) << "a chosen card and a filled slot swap after the question";
  EXPECT_FALSE(popup->selected());

  tapListCard(twin, 2);
  player.waitForText(gameTables().GetNormalData<DataErrorMsg>(ResultCode::ArenaNotOpenSlot)->errorText);
  EXPECT_EQ(slot(5), 0u) << "slot 6 is empty but shut";
  player.confirm();
  player.step(2);

  tapListCard(roxy, 2);
  EXPECT_EQ(slot(0), 0u) << "a second touch on a card of the team takes it out";
  tapListCard(twin, 2);
  EXPECT_EQ(slot(0), twin);
  tapListCard(jun, 2);
  waitOut(player, MessageId::SameCharacterInDeck);
  EXPECT_FALSE(popup->slots().isInUISlot(jun));
  EXPECT_FALSE(popup->selected());
  player.screenshot("arena_deck_touches");
}

TEST(Arena, AnExpertHasTenOpenSlotsAndTheAutomaticSelectionLeavesTheRestAlone) {
  Player player{arenaPlayer().with([](server::User& user) {
    user.store.get<server::Standing>(user.id).points = 2800;
    user.cards.add(10701, 1);
    user.cards.add(10101, 1);
  })};
  auto* popup = openTeam(player);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->openSlotCount(), 10);
  EXPECT_FALSE(popup->get("node_lock_1")->isVisible());
  EXPECT_TRUE(popup->get("node_lock_2")->isVisible());

  player.tap("button_auto_select");
  player.step(2);
  const auto& slots = popup->slots().slots().all();
  EXPECT_EQ(std::ranges::count_if(slots, [](CardId card) { return card != 0; }), 6)
      << "six characters, one of them twice, fill the first six of ten slots";
  EXPECT_TRUE(std::all_of(slots.begin(), slots.begin() + 6, [](CardId card) { return card != 0; }));
  player.screenshot("arena_deck_expert");
}

TEST(Arena, AFightAgainThatTheServerRefusesShowsTheResultAgain) {
  Player player{arenaPlayer()};
  player.tap("button_arena");
  player.settle();
  player.tap("button_battle_start");
  GameArenaResultUI* result = fightToTheResult(player);
  ASSERT_NE(result, nullptr);
  const int64_t tickets = player.cash(eCashType::ArenaTicket);
  player.edit([](server::User& user) { server::saveDeck(user, server::DeckKind::Arena, {}); });

  player.tap("button_play");
  player.waitForText(gameTables().GetNormalData<DataErrorMsg>(ResultCode::NeedToSetTheArenaDeck)->errorText);
  player.confirm();
  player.settle();
  EXPECT_TRUE(result->isVisible()) << "the result leads on again";
  EXPECT_EQ(player.sceneType(), SceneType::ArenaPlay);
  EXPECT_EQ(player.cash(eCashType::ArenaTicket), tickets);
  player.tap("button_lobby");
  player.waitForScene(SceneType::Lobby, 60s);
}

}  // namespace
