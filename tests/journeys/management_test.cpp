/*
 * Plays through the management popup: sorting, selling, wearing and swapping pieces, locks, decks,
 * the representative, inventory growth and the ways into the popup. The fixture deals a small
 * known collection on the server, and the tests find cards by the ids it stores. Most tests open
 * the popup from the HUD, which sets the pointer the reading helpers go through. Changes are
 * checked in the client's inventory and often in the server account as well, since the client
 * changes only once an answer arrives. Server edits that the client should know about are followed
 * by a new login.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "battle/flow/events/game_action_manager.h"
#include "cards/book/game_illustrate_char_info.h"
#include "cards/book/game_illustrate_popup.h"
#include "cards/widgets/full/char_select_cards.h"
#include "cards/widgets/full/list_item_cards.h"
#include "cards/widgets/square/game_card_item_frame_square.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "management/info/game_management_info.h"
#include "management/info/game_management_item_info.h"
#include "management/list/game_management_list.h"
#include "management/model/management_cards.h"
#include "management/popup/game_management_popup.h"
#include "management/swap/game_management_item_change.h"
#include "net/connection/net_user_info.h"
#include "player/cards/card_sort.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "server/account/user.h"
#include "server/cards/decks.h"
#include "support/engine/screen_fit.h"
#include "support/json.h"
#include "support/player.h"
#include "support/scripted_stage.h"
#include "support/shown_widgets.h"
#include "ui/framework/layer/base_layer.h"

namespace {

using testing::IsEmpty;

constexpr DataId kJun = 10101, kMina = 10201, kPip = 10301, kRoxy = 10701;
constexpr DataId kPiece = 50101, kSetPiece = 50102;  // two pieces of one set

/// A player with four characters, of whom the weakest is the representative, and three pieces of equipment: one worn
/// by the representative, two in the bag.
class Management : public testing::Test {
 protected:
  // The default size lets plain tests construct the fixture without arguments, while
  // ManagementWindow passes its parameter. The lambda keeps this and fills the id members, which
  // are declared before player for that reason.
  explicit Management(engine::Size frame = {1280, 720})
      : player{Account::afterTutorial().with([this](server::User& user) { deal(user); }), frame} {}

  void deal(server::User& user) {
    // Both lists are taken before the new cards are added, so the removal at the end touches only
    // what the account started with.
    const auto starters = user.cards.all(CardKind::Character);
    const auto pieces = user.cards.all(CardKind::Equipment);
    jun = user.cards.add(kJun, 2).id;
    mina = user.cards.add(kMina, 3).id;
    pip = user.cards.add(kPip, 4).id;
    roxy = user.cards.add(kRoxy, 1).id;
    // The profile names the leader by card id and by data id. Both are set together, and before
    // the old cards are removed.
    user.profile.leader = roxy;
    user.profile.leaderDataId = kRoxy;
    worn = user.cards.add(kPiece, 1).id;
    server::Card& wornCard = user.cards.equipment(worn);
    // Wearing is recorded on the piece: the wearer's card id and the slot. A wearer of 0 means
    // nobody wears it.
    wornCard.wearer = roxy;
    wornCard.slot = 0;
    spare = user.cards.add(kPiece, 2).id;
    other = user.cards.add(kPiece, 1).id;
    setPiece = user.cards.add(kSetPiece, 1).id;
    for (const server::Card* card : starters) user.cards.remove(*card);
    for (const server::Card* card : pieces) user.cards.remove(*card);
  }

  // Sets popup, which shown, listed, colour and text use without a null check. A test has to call
  // this or set popup itself before using them.
  void openFromHud() {
    tap("button_management");
    player.run(0.5s);
    popup = dynamic_cast<GameManagementPopup*>(player.layer().FindPopupUI(PopupId::Management));
    ASSERT_TRUE(popup && popup->isVisible());
  }

  // Advances only two steps after the tap. Where a server answer matters, the tests add a settle
  // or a wait for a message.
  void tap(const std::string& name) {
    player.tap(name);
    player.step(2);
  }

  /// The widgets of that class that are shown, from the top left.
  template <class Widget>
  std::vector<Widget*> shown() {
    return shownWidgets<Widget>(*popup);
  }

  // Does not scroll: the card must already be in view, which the small dealt collection allows.
  // Widgets without a card are skipped.
  template <class Widget>
  void tapCard(CardId id) {
    const auto widgets = shown<Widget>();
    const auto found = std::ranges::find_if(
        widgets, [id](Widget* widget) { return widget->card() && widget->card()->m_nSvIndex == id; });
    ASSERT_NE(found, widgets.end()) << "card " << id << " is not in view";
    player.tap((*found)->getCardFrameButton());
    player.step(3);
  }

  [[nodiscard]] std::vector<CardId> listed() const {
    std::vector<CardId> ids;
    // An entry without a card becomes 0, so positions in the result match positions in the list.
    for (const GameItem* card : popup->list()->currentCards()) ids.push_back(card ? card->m_nSvIndex : 0);
    return ids;
  }

  // A missing label yields a default colour instead of a failure, so a check that a line is not
  // green says nothing about whether the label exists.
  [[nodiscard]] engine::Color colour(std::string_view name) const {
    const auto* found = popup->find<engine::Text>(name);
    return found ? found->style().color : engine::Color{};
  }

  // A missing label reads as an empty string, so comparing with a non-empty text also proves that
  // the label is there.
  [[nodiscard]] std::string text(std::string_view name) const {
    const auto* found = popup->find<engine::Text>(name);
    return found ? std::string{found->text()} : std::string{};
  }

  // The client's view of the cards. The server's own view is reached through player.edit.
  static GameInventory& inventory() { return ItemManager::getInstancePtr()->inventory(); }

  // Declared before player so that they are initialised by the time deal can write to them. Placed
  // after it, their initialisers would put the ids back to 0.
  CardId jun = 0, mina = 0, pip = 0, roxy = 0, worn = 0, spare = 0, other = 0, setPiece = 0;
  Player player;
  GameManagementPopup* popup = nullptr;
};

// Uses WithParamInterface because Management already derives from testing::Test. TestWithParam
// would bring in a second Test base.
class ManagementWindow : public Management, public testing::WithParamInterface<engine::Size> {
 protected:
  ManagementWindow() : Management(GetParam()) {}
};

}  // namespace

TEST_F(Management, TheHudOpensOnTheRepresentativeAndEveryOrderSortsTheList) {
  openFromHud();
  EXPECT_EQ(listed().front(), roxy) << "the representative goes first after an opening from the HUD";
  ASSERT_TRUE(popup->info()->card());
  EXPECT_EQ(popup->info()->card()->m_nSvIndex, roxy);
  EXPECT_TRUE(popup->info()->figure()) << "the panel shows the character's figure";
  EXPECT_NE(text("num_status_1"), "");
  EXPECT_TRUE(popup->info()->slot(0)->isVisible()) << "the worn piece is in the first slot";
  player.screenshot("management_hud");

  // The list starts out descending, and the button at the end of each pass reverses it, so the
  // second pass checks the ascending orders.
  for (const bool descending : {true, false}) {
    for (int key = 0; key < GameManagementList::kSortKeyCount; ++key) {
      tap("button_ViewSortList");
      // Button names count from 1 and sort keys from 0, so key 0 belongs to button_Sort_1.
      tap(fmt::format("button_Sort_{}", key + 1));
      EXPECT_EQ(popup->list()->sortKey(), key);
      const auto order = descending ? Char_CardSlot_Sort::kDescending[key] : Char_CardSlot_Sort::kAscending[key];
      const auto& cards = popup->list()->currentCards();
      // Cards that tie under a key may stand in either order, since is_sorted only rejects a card
      // that should come before its predecessor.
      EXPECT_TRUE(std::ranges::is_sorted(cards, [&](const auto& a, const auto& b) { return order(a.get(), b.get()); }))
          << "key " << key << (descending ? " descending" : " ascending");
      EXPECT_FALSE(inventory().isNewCharItem()) << "a re-sort marks the characters as seen";
    }
    tap("button_sort_array");
  }

  tapCard<GameManagementCharCard>(pip);
  EXPECT_EQ(popup->info()->card()->m_nSvIndex, pip);
  EXPECT_EQ(text("text_char_name").empty(), false);

  tap("button_tap_item");
  EXPECT_EQ(popup->list()->tab(), 1);
  // All four dealt pieces are listed, the worn one included. Only the selling list leaves it out.
  EXPECT_EQ(listed().size(), 4U);
  EXPECT_EQ(text("num_card_now"), "4");
  player.screenshot("management_equipment");
}

TEST_F(Management, TheCardPictureGradeUpAndBookButtonsOfTheCharacterPanel) {
  player.edit([&](server::User& user) {  // fully grown at its grade, so the panel offers the grade-up
    server::Card& card = user.cards.character(roxy);
    card.level = 5;
    card.reinforce = 5;
  });
  // The edit changed the server account only. Logging in again brings the new level and
  // reinforcement to the client.
  player.relogin();
  openFromHud();
  auto* front = popup->find<engine::Node>("node_char_card_front");
  ASSERT_TRUE(front);
  EXPECT_FALSE(front->isVisible());
  // The same button shows and hides the picture, so the second tap below must restore the figure.
  tap("button_show_card");
  EXPECT_TRUE(front->isVisible()) << "the card picture comes up over the figure";
  EXPECT_FALSE(front->children().empty());
  player.screenshot("management_card_picture");
  tap("button_show_card");
  EXPECT_FALSE(front->isVisible());

  // The training facility is not built yet: the tap leaves the panel as it was.
  ASSERT_FALSE(popup->find<engine::Node>("button_level_up")->isVisible());
  // At full growth this button is offered while the level-up button is hidden, as the assertion
  // above confirms.
  tap("button_grade_up");
  EXPECT_TRUE(popup->isVisible());
  EXPECT_EQ(popup->info()->card()->m_nSvIndex, roxy);
  player.run(3s);  // the lobby's word that the facility is closed fades

  tap("button_guide_link");
  player.run(0.5s);
  auto* book = dynamic_cast<GameIllustratePopup*>(player.layer().FindPopupUI(PopupId::Illustrate));
  ASSERT_TRUE(book && book->isVisible()) << "the book opens";
  // The book goes by the character's data id, not by the id of the player's card. The grade of 1
  // is the one roxy was dealt with.
  EXPECT_EQ(book->characterPage().characterId(), kRoxy) << "on the character's own page";
  EXPECT_EQ(book->characterPage().grade(), 1);
  player.screenshot("management_book_page");
}

TEST_F(Management, SoldCardsPayTheTotalShownAndLeaveTheList) {
  openFromHud();
  tap("button_sell");
  // List state 3 is selling. It is checked again after the sale, because selling goes on until the
  // player leaves it.
  EXPECT_EQ(popup->list()->listState(), 3);
  EXPECT_EQ(std::ranges::count(listed(), roxy), 0) << "the representative is never for sale";
  tapCard<GameManagementCharCard>(jun);
  tapCard<GameManagementCharCard>(mina);
  // The total for both chosen cards, jun at grade 2 and mina at grade 3. The same 500 must arrive
  // as gold.
  EXPECT_EQ(text("num_sell_gold"), "500");
  player.screenshot("management_selling");

  const int64_t gold = player.cash(eCashType::Gold);
  tap("button_sell_complete");
  player.waitForMessage(MessageId::CardsSold);
  EXPECT_EQ(player.cash(eCashType::Gold), gold + 500);
  EXPECT_FALSE(inventory().FindCharSvIndex(jun));
  EXPECT_FALSE(inventory().FindCharSvIndex(mina));
  // Waits for the message to go away before the list and the reset total are read.
  player.waitUntil([&] { return !player.seesMessage(MessageId::CardsSold); });
  EXPECT_EQ(popup->list()->listState(), 3) << "a sale does not end selling";
  EXPECT_EQ(text("num_sell_gold"), "0");
  EXPECT_EQ(std::ranges::count(listed(), jun), 0);
}

TEST_F(Management, AnUnwornPieceTakesTheWornOnesSlotThroughTheComparison) {
  openFromHud();
  tap("button_tap_item");
  tapCard<GameManagementItemCard>(spare);
  ASSERT_TRUE(popup->itemInfo()->isVisible());
  EXPECT_EQ(popup->itemInfo()->shownItem(), spare);
  player.screenshot("management_item_info");

  // The character panel still shows roxy, whose first slot holds the worn piece. Tapping an
  // occupied slot while another piece is on show opens the comparison of the two.
  player.tap(popup->info()->slot(0)->getCardFrameButton());
  player.step(3);
  ASSERT_TRUE(popup->itemChange()->isVisible()) << "a worn piece's slot offers the comparison";
  player.screenshot("management_item_change");
  tap("button_change");
  player.settle();

  EXPECT_FALSE(popup->itemChange()->isVisible());
  ASSERT_TRUE(inventory().FindItemSvIndex(spare));
  // The swap has two halves: the new piece gains the wearer and the old one loses it. Both are
  // checked here and again on the server.
  EXPECT_EQ(inventory().FindItemSvIndex(spare)->m_nEquipSvIndex, roxy);
  EXPECT_EQ(inventory().FindItemSvIndex(worn)->m_nEquipSvIndex, 0U);
  player.edit([&](server::User& user) {
    EXPECT_EQ(user.cards.equipment(spare).wearer, roxy);
    EXPECT_EQ(user.cards.equipment(worn).wearer, 0U);
  });
}

TEST_F(Management, LocksLeavesTheDecksAndChangesTheRepresentative) {
  // Puts pip in the stage deck, so that leaving the decks has something to undo, and mina in the
  // world skill deck, to show later that it is emptied of other characters too.
  player.edit([&](server::User& user) {
    server::saveDeck(user, server::DeckKind::Stage, {pip, 0, 0, 0});
    server::saveDeck(user, server::DeckKind::WorldSkill, {mina, 0, 0, 0, 0, 0});
  });
  player.relogin();
  openFromHud();
  tap("button_tap_item");
  tapCard<GameManagementItemCard>(spare);
  ASSERT_TRUE(popup->itemInfo()->isVisible());
  // One button does both: the first tap locks the piece and the second unlocks it. Client and
  // server must agree after each.
  for (const bool locked : {true, false}) {
    // Taken from the piece's panel, because the character panel has a button_lock of its own,
    // which is tapped further down.
    player.tap(popup->itemInfo()->get<engine::Node>("button_lock"));
    player.settle();
    EXPECT_EQ(inventory().FindItemSvIndex(spare)->m_bLock, locked) << "the piece's lock";
    player.edit([&](server::User& user) { EXPECT_EQ(user.cards.equipment(spare).locked, locked); });
  }
  // Closes the piece's panel, which covers the list, before the character tab is used.
  player.tap(popup->itemInfo()->get<engine::Node>("button_cancel"));
  player.step(3);
  tap("button_tap_char");
  tapCard<GameManagementCharCard>(pip);
  tap("button_lock");
  player.settle();
  EXPECT_TRUE(inventory().FindCharSvIndex(pip)->m_bLock);
  tap("button_lock");
  player.settle();
  EXPECT_FALSE(inventory().FindCharSvIndex(pip)->m_bLock);

  // Offered here because pip stands in the stage deck saved above.
  ASSERT_TRUE(popup->find<engine::Node>("button_deck_reset")->isVisible());
  tap("button_deck_reset");
  player.waitForMessage(MessageId::AskLeaveDecks);
  player.confirm();
  player.settle();
  EXPECT_FALSE(inventory().isEuipCharSvIndex(pip));

  // Changing the representative asks first and reports afterwards. The client's main card is read
  // only once the report is up.
  tap("button_main_char_select");
  player.waitForMessage(MessageId::AskSetRepresentChar);
  player.confirm();
  player.waitForMessage(MessageId::RepresentCharChanged);
  EXPECT_EQ(userInfo().mainCardId, pip);
  player.settle();
  player.edit([&](server::User& user) {
    EXPECT_EQ(user.profile.leader, pip);
    // The deck held mina and not pip, so empty slots show that the whole deck was cleared and not
    // just the new representative's place.
    EXPECT_TRUE(std::ranges::all_of(server::deckOf(user, server::DeckKind::WorldSkill).slots, [](CardId slot) {
      return slot == 0;
    })) << "a new representative empties the world skill deck";
  });
}

// Takes the price and the step from the dialog and the account instead of fixing them, so other
// prices or step sizes do not break the test.
TEST_F(Management, AnInventoryStepCostsTheGemsShown) {
  openFromHud();
  const int64_t gems = player.cash(eCashType::Gem);
  const int capacity = ItemManager::getInstancePtr()->m_nCharInvenMax;
  tap("button_plus");
  player.waitForMessage(MessageId::AskExpandCharInventory);
  player.screenshot("management_expansion");
  // The texts are kept while the question is still up, because confirming closes it.
  const std::vector<std::string> offer = player.texts();
  player.confirm();
  player.settle();
  const int grown = ItemManager::getInstancePtr()->m_nCharInvenMax;
  EXPECT_GT(grown, capacity);
  EXPECT_LT(player.cash(eCashType::Gem), gems);
  // The price is worked out from the gems spent: a drop from 100 to 70 would require the offer to
  // contain the text 30.
  EXPECT_THAT(offer, testing::Contains(std::to_string(gems - player.cash(eCashType::Gem))))
      << "the gems drop by the price offered";
  EXPECT_THAT(offer, testing::Contains(fmt::format("{} -> {}", capacity, grown)));
  EXPECT_EQ(text("num_card_max"), std::to_string(ItemManager::getInstancePtr()->m_nCharInvenMax));
}

TEST_F(Management, TheGuideCommandOpensTheEquipmentTab) {
  auto* mode = player.layer().gameMode();
  ASSERT_TRUE(mode);
  // The command is an array of its name and the tab to open, where 1 is the equipment tab. The
  // popup opens without the HUD, so the test looks it up itself.
  GameActionManager::GuideRunGameAction(mode, json(R"(["UI_MANAGEMENT", 1])"));
  player.run(0.5s);
  popup = dynamic_cast<GameManagementPopup*>(player.layer().FindPopupUI(PopupId::Management));
  ASSERT_TRUE(popup && popup->isVisible());
  EXPECT_EQ(popup->list()->tab(), 1);
  EXPECT_EQ(listed().size(), 4U);
}

// Checks the popup twice, first with the character tab and then with the piece's panel open over
// it.
TEST_P(ManagementWindow, ThePanelsFitIt) {
  openFromHud();
  expectFits(player, *popup, Placement::Centred, "management");
  tap("button_tap_item");
  tapCard<GameManagementItemCard>(spare);
  expectFits(player, *popup, Placement::Centred, "management_piece");
}

// Runs the fitting test once for each window size, with windowName supplying the test names.
INSTANTIATE_TEST_SUITE_P(Windows, ManagementWindow, testing::Values(kWideWindow, kNarrowWindow), windowName);

TEST_F(Management, TheGameOverEquipmentButtonLandsOnTheEquipmentTab) {
  // Roxy goes into battle alone, so knocking out the player's side takes a single fighter.
  CardList deck{inventory().FindCharSvIndex(roxy)};
  inventory().setDeck(eDeckSettingType{0}, deck);
  NNetworkStage::getInstancePtr()->Stage_Start_Send(kStage);
  player.waitForScene(SceneType::NormalPlay);
  auto& mode = battleMode<GameDefaultMode>(player);
  fighters().StageClear();
  mode.playManager()->Start();
  // Replaces the stage's content with one scripted wave. Doubled braces are fmt's escape for
  // literal ones, and the single pair in time_event receives the wave's text.
  mode.playManager()->LoadJson(json(fmt::format(R"({{"time_event": [{}], "Battle_Y_Pos": [0, -250],
      "Spawn_Pos": [[-200, -100], [-400, -20], [-400, -220], [-520, -120]], "BG": "bg_schoolyard"}})",
                                                waveOf(kDummy))),
                               false);
  waitForState(player, eGame_Play_Type::Progress);
  // With the whole player side down the battle is lost, which brings up the game over buttons.
  knockOut(fighters().players());
  player.waitFor("GameOver_button_ItemUpgrade");
  player.run(0.4s);
  player.tap("GameOver_button_ItemUpgrade");
  player.waitForScene(SceneType::Lobby);
  player.settle();
  // The popup belongs to the lobby, so it can be looked up only after the scene change. No test
  // step opens it; the game over button has to.
  popup = dynamic_cast<GameManagementPopup*>(player.layer().FindPopupUI(PopupId::Management));
  ASSERT_TRUE(popup && popup->isVisible());
  EXPECT_EQ(popup->list()->tab(), 1);
  player.screenshot("management_after_game_over");
}

TEST_F(Management, ARefusedSwapLeavesTheOldPieceWornAndUnsellable) {
  openFromHud();
  tap("button_tap_item");
  tapCard<GameManagementItemCard>(spare);
  player.tap(popup->info()->slot(0)->getCardFrameButton());
  player.step(3);
  ASSERT_TRUE(popup->itemChange()->isVisible());
  // The piece disappears on the server while the comparison is open. The client still believes in
  // it and sends the swap, which the server then refuses.
  player.edit([&](server::User& user) { user.cards.remove(user.cards.equipment(spare)); });
  tap("button_change");
  player.settle();

  ASSERT_TRUE(inventory().FindItemSvIndex(worn));
  EXPECT_EQ(inventory().FindItemSvIndex(worn)->m_nEquipSvIndex, roxy) << "only the answer changes wearers";
  // Still worn, the old piece must not count as sellable. A client that took it off before the
  // answer would fail here.
  EXPECT_FALSE(isSellable(inventory(), *inventory().FindItemSvIndex(worn), roxy));
  player.edit([&](server::User& user) { EXPECT_EQ(user.cards.equipment(worn).wearer, roxy); });
}

// Opens the two piece panels directly from the layer, without the management popup. The popup
// member stays null, so the helpers that read through it cannot be used here.
TEST_F(Management, ThePiecePanelsStandAloneAsTheirOwnPopups) {
  auto* info = dynamic_cast<GameManagementItemInfo*>(player.layer().GetPopupUI(PopupId::ManagementItemInfo));
  ASSERT_TRUE(info);
  // For a worn piece the panel has to offer taking it off, which the button checked below shows.
  info->setItemSetting(worn, true);
  player.run(0.5s);
  EXPECT_TRUE(player.sees("button_equip_cancel"));
  player.screenshot("management_item_info_alone");
  tap("button_cancel");
  EXPECT_FALSE(info->isVisible());

  auto* change = dynamic_cast<GameManagementItemChange*>(player.layer().GetPopupUI(PopupId::ManagementItemChange));
  ASSERT_TRUE(change);
  change->setItemSetting(worn, spare);
  player.run(0.5s);
  player.screenshot("management_item_change_alone");
  // Discards the commands recorded so far, so the check below sees only what the tap on the change
  // button sends.
  player.takeCommands();
  tap("button_change");
  player.settle();
  EXPECT_TRUE(player.takeCommands().empty()) << "without a character on show nothing is sent";
}

TEST_F(Management, TwoPiecesOfASetTurnTheirLinesGreenUntilOneComesOff) {
  constexpr engine::Color kGreen{0, 255, 0};
  openFromHud();
  // The equip button dresses the character on show, so pip is selected before switching to the
  // equipment tab.
  tapCard<GameManagementCharCard>(pip);
  tap("button_tap_item");
  tapCard<GameManagementItemCard>(other);
  tap("button_equip");
  // The wearer changes with the server's answer, so it can be checked only after settling.
  player.settle();
  EXPECT_EQ(inventory().FindItemSvIndex(other)->m_nEquipSvIndex, pip);
  // One piece of the set is not enough for the bonus line. The second piece, equipped below, turns
  // it green.
  EXPECT_NE(colour("title_2set"), kGreen);

  tap("button_cancel");  // the panel covers the list
  tapCard<GameManagementItemCard>(setPiece);
  tap("button_equip");
  player.settle();
  EXPECT_EQ(inventory().FindItemSvIndex(setPiece)->m_nEquipSvIndex, pip);
  EXPECT_EQ(colour("title_2set"), kGreen) << "two pieces of the set are worn";
  EXPECT_EQ(colour("num_status_1"), kGreen) << "the set's health bonus";
  player.screenshot("management_set_worn");

  // Taking one piece off drops the count back to one, and the two-piece line must lose its green
  // again.
  tap("button_equip_cancel");
  player.settle();
  EXPECT_EQ(inventory().FindItemSvIndex(setPiece)->m_nEquipSvIndex, 0U);
  EXPECT_NE(colour("title_2set"), kGreen);
  player.edit([&](server::User& user) { EXPECT_EQ(user.cards.equipment(setPiece).wearer, 0U); });
}

TEST_F(Management, TheAutomaticPickSellsPiecesOfTheTickedRarityAndGrade) {
  openFromHud();
  tap("button_tap_item");
  tap("button_sell");
  EXPECT_EQ(std::ranges::count(listed(), worn), 0) << "worn pieces are never for sale";
  tap("button_select");
  player.waitFor("button_select_complete");
  player.screenshot("management_auto_sell");
  tap("button_select_complete");
  player.step(3);
  // The boxes start on N and grade 1: the grade-1 pieces that are not worn.
  const auto& cards = popup->list()->currentCards();
  for (const GameItem* card : cards) {
    // Checked for each listed card in both directions: matching pieces must be ticked and the
    // others must not. The grade-2 spare, for example, has to stay unticked.
    EXPECT_EQ(card->m_bSaleSelect, card->m_nGrade == 1 && card->m_pData->rarity == 0) << card->m_nSvIndex;
  }
  // Read before the sale, because the shown total returns to 0 once the pieces are sold.
  const std::string total = text("num_sell_gold");
  const int64_t gold = player.cash(eCashType::Gold);
  tap("button_sell_complete");
  player.waitForMessage(MessageId::ItemsSold);
  // Compares the gold actually gained with the total shown, so no fixed price is needed.
  EXPECT_EQ(std::to_string(player.cash(eCashType::Gold) - gold), total);
}
