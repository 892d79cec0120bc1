/*
 * Drives the arena team popup through taps and compares three states: the slots the popup shows,
 * the team held by ArenaManager, and what comes back from the server after a new login. A move
 * changes only the popup's slots until OK is tapped or the question on leaving is confirmed;
 * cancelling that question drops it. Slots are a fixed row of 15 card ids in which 0 means empty,
 * and only the first of them are open, 5 or 10 in these cases. Taps need a few frames to act, so
 * each check follows a step, a settle or a wait.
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

namespace {

// Pass false when the ranking screen is already up, since its team button is then in reach and the
// lobby's arena button is not needed.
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

  // Reads the popup's working copy, which can differ from saved() as long as a move has not been
  // confirmed.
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
  // Checks both directions: a card in a slot must be dimmed, and a card outside the team must not
  // be.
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
  // The expected team comes from the same selection routine in ItemManager, asked for 5 cards. It
  // is then padded with zeros to 15, because the popup reports its shut and empty slots too.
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
  // The ranking screen was opened just above, so open() is used here, which skips the lobby
  // button.
  popup = open();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(shownSlots(*popup), best) << "the server kept the team";
}

TEST_F(ArenaDeck, LeavingAfterMovingACardAsksAndItsCancelDropsTheChange) {
  GameArenaDeckPopup* popup = openTeam(player);
  ASSERT_NE(popup, nullptr);
  const std::vector<CardId> before = shownSlots(*popup);
  // The case takes the card out of the first slot, so it needs that slot filled to begin with.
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
  // The saved team may be shorter than the 15 slots shown, so only as many leading slots as it
  // holds are compared. A saved team longer than that would break the precondition of span::first.
  EXPECT_TRUE(std::ranges::equal(saved(), std::span{before}.first(saved().size()))) << "nothing was sent";

  // The popup is the same object each time it opens, so the pointer taken at the start stays valid
  // and only its contents are reset.
  ASSERT_EQ(open(), popup);
  EXPECT_EQ(shownSlots(*popup), before) << "the change is gone";
  player.back();
  player.settle();
  EXPECT_FALSE(popup->isVisible()) << "an unchanged team closes at once";
  EXPECT_FALSE(player.seesMessage(MessageId::AskSaveDeck));

  ASSERT_EQ(open(), popup);
  // The squares are looked up again after the reopening, not taken from the list made before it.
  player.tap(shownWidgets<GameArenaDeckSettingSlotSquare>(*popup).front()->getCardFrameButton());
  player.step(2);
  player.back();
  player.waitForMessage(MessageId::AskSaveDeck);
  player.confirm();
  player.waitForMessage(MessageId::DeckSaved);
  EXPECT_FALSE(popup->isVisible());
  // Slot 0 was emptied and nothing moved up into it: a gap is saved as a gap, and the saved team
  // now has its full 15 entries.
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

  // Clears the requests recorded so far, so that the count below covers only the one sent here.
  player.takeCommands();
  NNetworkArena::Arena_info_Send();
  player.settle();
  ASSERT_EQ(requestsOf(player, "arena_info"), 1);
  EXPECT_EQ(shownSlots(*popup), moved) << "the week's news leaves the team as the player left it";
  EXPECT_EQ(player.text("num_battle_point"), points);
  // The question on leaving shows that the popup still counts the team as changed after the news
  // arrived.
  player.back();
  player.waitForMessage(MessageId::AskSaveDeck);
}

/// Where an effect leaves visible ink on the frame, in frame units.
TEST(Arena, TheTeamPopupFitsAWideWindowAndItsMenusLieOverTheList) {
  Player player{arenaPlayer(), {1920, 720}};
  auto* popup = openTeam(player);
  ASSERT_NE(popup, nullptr);
  expectFits(player, *popup, Placement::Centred, "arena_deck");
  player.tap("button_ViewSortList");
  player.step(2);
  player.screenshot("arena_deck_sort_menu");
  player.tap("button_sort_3");
  player.step(2);
  // The buttons count from 1 and the sort keys from 0, so button_sort_3 gives key 2.
  EXPECT_EQ(popup->list().sortKey(), 2);
  player.tap("button_tap_attribute_all");
  player.step(2);
  player.tap("button_tap_attribute_1");
  player.step(2);
  EXPECT_EQ(popup->list().filter(), 1);
  // Filter 1 lets through Attribute 0, so the filter's number runs one ahead of the attribute's.
  for (const GameItem* card : popup->list().cards()) EXPECT_EQ(card->m_pData->attribute, Attribute{0});
}

/// The starting team and, outside it, Roxy and a second Jun.
class ArenaDeckTouches : public testing::Test {
 protected:
  static constexpr DataId kJun = 10101;
  static constexpr DataId kRoxy = 10701;

  // The popup opens while the fixture is built, where a failed ASSERT could not end the test, so
  // the test itself checks it for null.
  ArenaDeckTouches() : popup{openTeam(player)} {}

  template <class Widget>
  void tapCard(CardId id, int times = 1) {
    // The widgets are collected anew for each tap, so a second tap finds the card even if the
    // first one changed what is shown. A failed ASSERT leaves only this helper, not the calling
    // test.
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

  // These must stay declared before player: its initialiser runs the callback that fills them, and
  // were they declared later, their own zeros would overwrite the ids.
  CardId roxy = 0, twin = 0, jun = 0;
  Player player{arenaPlayer().with([this](server::User& user) {
    // This search has to run before the twin is added, as both cards share kJun and the last match
    // wins. Done afterwards, it could pick the twin as jun.
    for (const server::Card* card : user.cards.all(CardKind::Character)) {
      if (card->dataId == kJun) jun = card->id;
    }
    roxy = user.cards.add(kRoxy, 1).id;
    twin = user.cards.add(kJun, 1).id;
  })};
  // Must stay declared after player, since the constructor opens it through that object.
  GameArenaDeckPopup* popup = nullptr;
};

TEST_F(ArenaDeckTouches, CardsMoveBySelectionSwapAndSecondTouch) {
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(slot(0), jun);

  // One tap on a list card only selects it; the tap on the filled slot is what raises the swap
  // question.
  tapListCard(roxy);
  EXPECT_EQ(popup->selected(), roxy);
  tapSlotCard(jun);
  player.waitForMessage(MessageId::AskSwapDeckCard);
  player.confirm();
  player.step(2);
  EXPECT_EQ(slot(0), roxy) << "a chosen card and a filled slot swap after the question";
  EXPECT_FALSE(popup->selected());

  // The first tap selects the twin and the second tries to place it. Indices 0 to 4 are filled, so
  // the first empty slot is index 5, which is shut with five open.
  tapListCard(twin, 2);
  player.waitForText(gameTables().GetNormalData<DataErrorMsg>(ResultCode::ArenaNotOpenSlot)->errorText);
  EXPECT_EQ(slot(5), 0u) << "slot 6 is empty but shut";
  player.confirm();
  player.step(2);

  tapListCard(roxy, 2);
  EXPECT_EQ(slot(0), 0u) << "a second touch on a card of the team takes it out";
  tapListCard(twin, 2);
  EXPECT_EQ(slot(0), twin);
  // jun and twin are different cards of one character, so jun is refused while twin holds slot 0,
  // and the refusal also clears the selection.
  tapListCard(jun, 2);
  waitOut(player, MessageId::SameCharacterInDeck);
  EXPECT_FALSE(popup->slots().isInUISlot(jun));
  EXPECT_FALSE(popup->selected());
  player.screenshot("arena_deck_touches");
}

TEST(Arena, AnExpertHasTenOpenSlotsAndTheAutomaticSelectionLeavesTheRestAlone) {
  Player player{arenaPlayer().with([](server::User& user) {
    // With this standing the popup opens 10 of the 15 slots instead of 5, so the first lock is
    // hidden and the second still shows.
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
  // The count alone would accept a gap, such as slots 0 to 4 and 6, so the first six are also
  // checked to be filled.
  EXPECT_TRUE(std::all_of(slots.begin(), slots.begin() + 6, [](CardId card) { return card != 0; }));
  player.screenshot("arena_deck_expert");
}

}  // namespace
