/*
 * Plays the deck popup and the collection book as a player does, by taps on named nodes, and
 * checks both what the screen shows and what the client's inventory, mail and wallet hold
 * afterwards. The Decks fixture deals a fixed hand on the server before the player enters, and its
 * helpers find cards by their server id. The CollectionBook tests bring their own player and run
 * at three window sizes. Server changes made in the middle of a test go through edit and are
 * followed by relogin, so that the client loads them anew.
 */
#include <fmt/format.h>

#include "cards/book/game_illustrate_card.h"
#include "cards/book/game_illustrate_list.h"
#include "cards/book/game_illustrate_popup.h"
#include "cards/book/illustrate_cell_ui.h"
#include "cards/decks/game_deck_popup.h"
#include "cards/widgets/full/char_select_cards.h"
#include "cards/widgets/square/game_deck_setting_cell.h"
#include "engine/widgets/button.h"
#include "events/layer_event_mgr.h"
#include "mail/model/game_post_manager.h"
#include "net/requests/world/network_world.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "server/account/user.h"
#include "server/cards/decks.h"
#include "server/school/troop.h"
#include "server/store/store.h"
#include "support/engine/screen_fit.h"
#include "support/first_day.h"
#include "support/player.h"
#include "support/shown_widgets.h"
#include "ui/framework/layer/base_layer.h"
#include "world/map/model/world_affect_manager.h"

namespace {

using enum eDeckSettingType;
using Deck = std::vector<CardId>;

constexpr DataId kJun = 10101;
constexpr DataId kMina = 10201;
constexpr DataId kPip = 10301;
constexpr DataId kRoxy = 10701;
constexpr DataId kAce = 10801;

/// A player with six cards, all in view at once, of whom Jun and Mina are the stage deck.
class Decks : public testing::Test {
 protected:
  // Runs on the server's user while the player is being made. The starters are listed before the
  // six cards are added, so the last loop removes just them; by then the deck and the leader
  // already point at the new cards. The second number of a card is its grade, and the grades
  // differ, so a sort by them has one right answer.
  void deal(server::User& user) {
    const auto starters = user.cards.all(CardKind::Character);
    jun = user.cards.add(kJun, 2).id;
    twin = user.cards.add(kJun, 1).id;
    mina = user.cards.add(kMina, 3).id;
    pip = user.cards.add(kPip, 4).id;
    roxy = user.cards.add(kRoxy, 5).id;
    injured = user.cards.add(kAce, 6).id;
    user.cards.character(injured).state = server::CardState::Injured;
    server::saveDeck(user, server::DeckKind::Stage, {jun, mina, 0, 0});
    user.profile.leader = jun;
    for (const server::Card* card : starters) user.cards.remove(*card);
  }

  // The half second lets the popup finish opening before a test taps it. The popup pointer is set
  // anew here, so the other helpers work on the popup opened last.
  void open(eDeckSettingType mode = Stage) {
    popup = GameDeckPopup::open(player.layer(), mode, false);
    player.run(0.5s);
  }

  /// The widgets of that class that are shown, from the top left.
  template <class Widget>
  std::vector<Widget*> shown() {
    return shownWidgets<Widget>(*popup);
  }

  // Taps a card in the list, or in a deck slot when Widget is GameDeckSettingSlotSquare. The
  // widgets are looked up again for each tap, because the tap before may have changed what is
  // shown. A card that is not shown fails the test and ends this helper, but not the test that
  // called it.
  template <class Widget = GameDeckSettingCharCard>
  void tapCard(CardId id, int times = 1) {
    while (times-- > 0) {
      const auto widgets = shown<Widget>();
      const auto found = std::ranges::find(widgets, id, [](Widget* widget) { return widget->card()->m_nSvIndex; });
      ASSERT_NE(found, widgets.end());
      player.tap((*found)->getCardFrameButton());
      player.step(2);
    }
  }

  // Slots count from 0 here and from 1 in the node names: tapEmptySlot(3) taps node_slot_4.
  void tapEmptySlot(int slot) { tap(fmt::format("node_slot_{} > char_deck_slot", slot + 1)); }

  void tap(const std::string& name) {
    player.tap(name);
    player.step(2);
  }

  // Waits for the notice to go as well as to come. Without that, a notice expected twice in a row
  // could be met the second time by the one still on the screen.
  void expectNotice(MessageId notice) {
    player.waitForMessage(notice);
    player.waitUntil([&] { return !player.seesMessage(notice); });
  }

  // Keeps the order on the screen, so comparing with a list of ids checks the sorting and the
  // filter together.
  Deck listed() {
    Deck ids;
    for (const auto* widget : shown<GameDeckSettingCharCard>()) ids.push_back(widget->card()->m_nSvIndex);
    return ids;
  }

  // Reads the deck from the client's inventory and not from the popup, so it shows what was saved
  // rather than what is being edited. Empty slots are left out: the slots {jun, mina, 0, 0} read
  // here as {jun, mina}.
  static Deck stored(eDeckSettingType mode) {
    Deck ids;
    for (const GameItem* card : ItemManager::getInstancePtr()->inventory().GetCharInGameCard(mode)) {
      ids.push_back(card->m_nSvIndex);
    }
    return ids;
  }

  // These must stand before the player. Members are initialised in the order of their declaration,
  // and making the player runs deal, which fills them in; declared after it, they would be set
  // back to 0.
  CardId jun = 0, twin = 0, mina = 0, pip = 0, roxy = 0, injured = 0;
  Player player{Account::afterTutorial().with([this](server::User& user) { deal(user); })};
  GameDeckPopup* popup = nullptr;
};

TEST_F(Decks, AChangedStageDeckIsThereAfterARestart) {
  open();
  // Two taps on a listed card put it in the first empty slot, giving {jun, mina, pip, 0}. One tap
  // only chooses it, and the tap on slot 3 then places roxy there. A tap on jun's slot with
  // nothing chosen takes him out.
  tapCard(pip, 2);
  tapCard(roxy);
  player.screenshot("deck_stage");
  tapEmptySlot(3);
  tapCard<GameDeckSettingSlotSquare>(jun);
  EXPECT_EQ(popup->getSlotList(), (Deck{0, mina, pip, roxy}));

  // Jun has left, so his twin may come in. Choosing a card and tapping a filled slot asks before
  // it swaps, which gives {0, twin, pip, roxy}; two taps on pip, who is in the deck already, then
  // take him out.
  tapCard(twin);
  tapCard<GameDeckSettingSlotSquare>(mina);
  player.waitForMessage(MessageId::AskSwapDeckCard);
  player.confirm();
  player.run(0.5s);
  tapCard(pip, 2);
  EXPECT_EQ(popup->getSlotList(), (Deck{0, twin, 0, roxy}));

  tap("button_ok");
  player.waitForMessage(MessageId::DeckSaved);
  EXPECT_FALSE(popup->isVisible());
  player.relogin();
  open();
  EXPECT_EQ(popup->getSlotList(), (Deck{0, twin, 0, roxy}));

  // Empties the record of commands, so that the check below sees just what this second OK sends.
  player.takeCommands();
  tap("button_ok");
  player.settle();
  EXPECT_FALSE(popup->isVisible());
  EXPECT_TRUE(player.takeCommands().empty()) << "nothing had changed";
}

TEST_F(Decks, LeavingWithChangesAsksAndSavesOnlyTheDeckInView) {
  open();
  tapCard(pip, 2);
  // Going back with a changed deck asks whether to save. Cancelling still closes the popup but
  // drops the change, so the next opening shows {jun, mina, 0, 0} again.
  player.back();
  player.waitForMessage(MessageId::AskSaveDeck);
  player.cancel();
  player.settle();
  EXPECT_FALSE(popup->isVisible());

  open();
  EXPECT_EQ(popup->getSlotList(), (Deck{jun, mina, 0, 0}));
  tapCard(pip, 2);
  // Walking to the neighbouring deck and back keeps the unsaved pip in the stage deck. The test
  // needs that change pending, to show below that it is not saved along with another deck.
  tap("button_deck_pre");
  EXPECT_EQ(popup->popupMode(), ArenaDefence);
  tap("button_deck_next");
  EXPECT_EQ(popup->getSlotList(), (Deck{jun, mina, pip, 0}));
  tap("node_saved_deck > button_ViewSortList");
  player.screenshot("deck_selector");
  tap("button_Sort_3");
  tapCard(roxy, 2);
  // The arena attack deck is in view, so confirming saves roxy there, while the stage deck stays
  // {jun, mina} without pip.
  player.back();
  player.confirm();
  player.settle();
  EXPECT_FALSE(popup->isVisible() || player.seesMessage(MessageId::AskSaveDeck));
  EXPECT_EQ(stored(ArenaAttack), Deck{roxy});
  EXPECT_EQ(stored(Stage), (Deck{jun, mina}));
}

TEST_F(Decks, ASecondCardOfACharacterAndAnInjuredCardAreRefused) {
  open();
  // The same refusal is met in three ways: by two taps, by an empty slot and by a swap. The swap
  // is refused even against Jun's own slot, though it would leave one Jun in the deck. The twin is
  // chosen anew before each try.
  tapCard(twin, 2);
  expectNotice(MessageId::SameCharacterInDeck);
  tapCard(twin);
  tapEmptySlot(2);
  expectNotice(MessageId::SameCharacterInDeck);
  tapCard(twin);
  tapCard<GameDeckSettingSlotSquare>(jun);
  expectNotice(MessageId::SameCharacterInDeck);

  // An injured card gets a different answer by its target: a filled slot refuses it, while an
  // empty slot offers to cure it. Cancelling the cure leaves the deck as it was.
  tapCard(injured);
  tapCard<GameDeckSettingSlotSquare>(jun);
  expectNotice(MessageId::CardNotAvailable);
  tapCard(injured);
  tapEmptySlot(2);
  player.waitForMessage(MessageId::AskCureCard);
  player.cancel();
  EXPECT_EQ(popup->getSlotList(), (Deck{jun, mina, 0, 0}));
}

TEST_F(Decks, TheListIsFilteredAndSortedWithTheReadyCardsFirst) {
  open(WorldAttack);
  tap("button_ViewSortList");
  tap("button_sort_2");
  // The grades run 5, 4, 3, 2, 1, and the injured card stands last although its 6 is the highest.
  // Turning the order round below gives 1 to 5 and still leaves it last.
  EXPECT_EQ(listed(), (Deck{roxy, pip, mina, jun, twin, injured}));
  tap("button_sort_array");
  EXPECT_EQ(listed(), (Deck{twin, jun, mina, pip, roxy, injured}));

  tap("button_ViewSortList");
  tap("button_tap_attribute_all");
  EXPECT_FALSE(player.sees("button_sort_1"));
  player.screenshot("deck_filter");
  tap("button_tap_attribute_1");
  EXPECT_EQ(listed(), (Deck{twin, jun, roxy}));

  // The filter and the order outlive the popup: they were set in the world attack deck, and the
  // stage deck opens with the same three cards in the same order.
  player.back();
  open();
  EXPECT_EQ(listed(), (Deck{twin, jun, roxy}));
  EXPECT_EQ(player.text("button_tap_attribute_all"), "Rock");
}

TEST_F(Decks, TheAutomaticDeckHoldsNoCharacterTwice) {
  open(WorldDefence);
  // The twin is put in the last slot by hand first, so the test also shows that the automatic
  // choice replaces what stands there. It takes the Jun of grade 2 over the twin of grade 1 and
  // passes over the injured card, which leaves four cards for five slots.
  tapCard(twin);
  tapEmptySlot(4);
  tap("button_auto_select");
  const Deck ready{roxy, pip, mina, jun, 0};
  // The order of the four cards is left open; only the empty last slot is fixed, by the next
  // check.
  EXPECT_TRUE(std::ranges::is_permutation(popup->getSlotList(), ready));
  EXPECT_EQ(popup->getSlotList().back(), 0);

  tap("button_deck_next");
  tap("button_auto_select");
  EXPECT_EQ(popup->getSlotList().back(), injured) << "the arena takes cards in any state";
  player.screenshot("deck_five");
  tap("button_cancel");
  // The round brackets make five empty slots; Deck{5} would be a deck of one card with the id 5.
  EXPECT_EQ(popup->getSlotList(), Deck(5));
  EXPECT_EQ(player.text("num_battle_point"), "0");
}

TEST_F(Decks, AWorldDeckGoesBackToItsOpener) {
  Deck picked;
  LayerEventMgr::AddLayerEventFun(&player.layer(), EventId::SupportDeckPicked,
                                  eventHandler([&](Deck deck) { picked = std::move(deck); }));
  open(OccupationSupport2);
  // No card has the id 999'999, so its slot comes out as 0 while pip keeps the second. This deck
  // takes two fighters, which is why roxy is turned away from the third slot.
  popup->setSlotDeck(Deck{999'999, pip});
  tapCard(roxy);
  tapEmptySlot(2);
  player.waitForText("no room for more fighters");
  player.confirm();
  player.run(0.5s);
  tap("button_ok");
  player.settle();
  EXPECT_FALSE(popup->isVisible());
  EXPECT_EQ(picked, (Deck{0, pip}));
}

TEST_F(Decks, TheGuardsStayWhileTheDefenceDeckCanLeadThem) {
  constexpr DataId kRookie = 3001;
  player.edit([&](server::User& user) {
    user.store.get<server::Troop>(user.id, kRookie).held = 400;
    server::setDefenceSoldiers(user, {{kRookie, 400}});
    server::saveDeck(user, server::DeckKind::WorldDefence, {mina, twin, pip, 0, 0});
  });
  player.relogin();
  // Each call saves the deck without one more card, so the calls build on each other and their
  // order matters: pip goes first, then twin, then mina.
  const auto guardsWithout = [&](CardId card) {
    open(WorldDefence);
    tapCard<GameDeckSettingSlotSquare>(card);
    tap("button_ok");
    expectNotice(MessageId::DeckSaved);
    return NNetworkWorld::getInstancePtr()->GetSoldierInfo(kRookie)->nSend;
  };
  // A grade leads 100 soldiers. Without pip, mina's 3 and the twin's 1 lead 400, just enough for
  // the 400 guards.
  EXPECT_EQ(guardsWithout(pip), 400);
  // Raises the bonus in the client's own totals, past their const access. With mina alone the
  // limit is 300 * 1.34 = 402, so the 400 guards stay; without the bonus it would be 300.
  auto& bonuses = const_cast<WorldAffect&>(WorldAffectManager::getInstancePtr()->total());
  bonuses.set(WorldAffectType::SoldierDefNumPlus, 0.34f);
  EXPECT_EQ(guardsWithout(twin), 400) << "three grades with a third more lead 402";
  EXPECT_EQ(guardsWithout(mina), 0);
}

TEST_F(Decks, HoldingACurrencyShowsHowMuchIsHeld) {
  open();
  // The tooltip's text is compared in full, so the amount is made sure of first. The same text
  // must be gone after the release, which shows that it belongs to the tooltip and not to the bar.
  ASSERT_EQ(player.cash(eCashType::Gold), 20'000);
  player.hold("bg_gold > button_tooltip", 0.4s, [&] {
    EXPECT_TRUE(player.seesText("20,000"));
    player.screenshot("deck_tool_tip");
  });
  EXPECT_FALSE(player.seesText("20,000"));
}

/// The first of those names that is shown in the book's list, from the top left.
engine::Node* firstShown(Player& player, std::string_view name) {
  // A node counts as shown when it and all its parents are visible and its centre lies within the
  // list, which leaves out rows scrolled out of view. The result is null when there is none.
  const engine::Rect list = player.get("list_view").worldBounds();
  const auto shown = [&](engine::Node* node) {
    for (const engine::Node* up = node; up; up = up->parent()) {
      if (!up->isVisible()) return false;
    }
    return list.contains(node->toWorld(node->contentSize().center()));
  };
  std::vector<engine::Node*> found;
  std::ranges::copy_if(player.findAll(name), std::back_inserter(found), shown);
  if (found.empty()) return nullptr;
  return *std::ranges::min_element(found, {}, [&](engine::Node* node) {
    const engine::Vec2 place = node->toWorld({});
    // World y grows upwards, so it is negated to put the highest node first, and x decides within
    // a row: a node at (100, 500) comes before one at (50, 400).
    return std::pair{-place.y, place.x};
  });
}

TEST_F(Decks, TheCollectionBookPaysACompleteRowAndComesBackAfterAPreview) {
  player.edit([](server::User& user) {
    // With the dealt Jun, Mina and Pip these make up the six types of Class 1-C, the one row that
    // can be claimed.
    for (const DataId type : {10401, 10501, 10601}) user.cards.add(type, 1);
  });
  player.relogin();
  player.tap("button_guide");
  player.settle();
  player.run(0.5s);
  auto& book = dynamic_cast<GameIllustratePopup&>(*player.layer().FindPopupUI(PopupId::Illustrate));
  EXPECT_EQ(player.text("num_take_max"), "3");
  EXPECT_EQ(player.text("num_take_now"), "1");
  EXPECT_EQ(player.text("text_char_name"), "Jun") << "the first card of the first row";
  player.screenshot("book_characters");

  player.tap(firstShown(player, "button_reward"));
  // Class 1-C pays its gems by a gift, which the line names.
  player.waitForText("In your mail box: Gems x50.");
  player.settle();
  player.run(0.5s);
  EXPECT_TRUE(player.sees("icon_reward_complete") && !firstShown(player, "button_reward"));
  EXPECT_EQ(player.text("num_take_now"), "1") << "complete, whether claimed or not";

  player.tap("button_tap_item");
  player.run(0.5s);
  EXPECT_EQ(player.text("text_item_name"), "Classroom Pencil");
  EXPECT_EQ(player.text("num_take_max"), "6");
  player.screenshot("book_equipment");
  player.tap("button_tap_grade");
  player.run(0.5s);
  EXPECT_EQ(player.text("text_item_name"), "Classroom Pencil") << "the page stays";
  player.screenshot("book_equipment_grades");

  player.tap("button_tap_char");
  player.tap("button_tap_grade");
  player.run(0.5s);
  player.dragBy("list_view", {0, 120});
  player.run(1s);
  player.tap(firstShown(player, "char_back_frame"));
  player.run(0.5s);
  const std::string chosen = player.text("text_char_name");
  player.tap("button_level_right");
  player.screenshot("book_grades");
  // Copied before the preview, because the change of scene may leave the book reference dangling.
  // The popup is looked up again afterwards and compared with this copy.
  const engine::Vec2 offset = book.list().scrollOffset();

  player.tap("button_preview");
  player.waitForScene(SceneType::TestPlay);
  player.run(3s);
  player.tap("button_pause");
  player.tap("Button_out");
  player.waitForScene(SceneType::Lobby);
  player.settle();
  player.run(1s);
  auto& again = dynamic_cast<GameIllustratePopup&>(*player.layer().FindPopupUI(PopupId::Illustrate));
  EXPECT_TRUE(again.isVisible());
  // The book comes back on the grades page of the characters, kind 1 and category 0, as it was
  // left.
  EXPECT_EQ(again.list().shownKind(), 1);
  EXPECT_EQ(again.list().shownCategory(), 0);
  EXPECT_EQ(again.list().scrollOffset(), offset);
  EXPECT_EQ(player.text("text_char_name"), chosen);
  player.screenshot("book_after_preview");
}

TEST_F(Decks, AGradeUpPresentationRunsToItsOk) {
  CardId piece = 0;
  player.edit([&](server::User& user) { piece = user.cards.add(50602, 3).id; });
  player.relogin();
  for (const auto& [isCharacter, card] : {std::pair{true, mina}, std::pair{false, piece}}) {
    // The event is run directly, so only the presentation is tested and no card is really graded
    // up. The OK button must still be missing after 0.4 seconds and come by itself later.
    LayerEventMgr::RunLayerEvent(EventId::CardGradedUp, isCharacter, card);
    player.run(0.4s);
    EXPECT_FALSE(player.sees("butom_ok")) << "not before the new star";
    player.screenshot(isCharacter ? "grade_up_character_opening" : "grade_up_item_opening");
    player.waitFor("butom_ok");
    player.run(1.5s);
    player.screenshot(isCharacter ? "grade_up_character" : "grade_up_item");
    player.tap("butom_ok");
    player.step(2);
    EXPECT_FALSE(player.sees("butom_ok"));
  }
}

class CollectionBook : public testing::TestWithParam<engine::Size> {};

TEST_P(CollectionBook, AClaimSaysWhatItGaveAndThatItWaitsInTheMailBox) {
  Player player{Account::afterTutorial().with([](server::User& user) {
                  for (const DataId type : {10101, 10201, 10301, 10401, 10501, 10601}) user.cards.add(type, 1);
                }),
                GetParam()};
  // Counted before the claim, since the account may hold gifts already; the claim must add exactly
  // one.
  const size_t gifts = GamePostManager::getInstancePtr()->posts(ePostTabType::Gift).size();
  player.tap("button_guide");
  player.settle();
  player.run(0.5s);
  player.tap(firstShown(player, "button_reward"));
  player.waitForText("In your mail box: Gems x50.");
  player.screenshot(fmt::format("book_claimed_{:.0f}x{:.0f}", GetParam().width, GetParam().height));
  player.settle();
  EXPECT_EQ(GamePostManager::getInstancePtr()->posts(ePostTabType::Gift).size(), gifts + 1);
  EXPECT_TRUE(player.sees("icon_reward_complete"));
}

/// What the rows of the book in view show: for each type in a place, whether it stands lit; for each row, whether its
/// claim is offered.
struct BookView {
  std::map<DataId, bool> lit;
  std::map<std::string, engine::Node*> claims;
};

// Adds the rows now in view to what the view holds already. A type or row read twice keeps the
// later reading, so readings at different scroll positions can be put together.
void readBook(Player& player, BookView& view) {
  auto& book = dynamic_cast<GameIllustratePopup&>(*player.layer().FindPopupUI(PopupId::Illustrate));
  for (IllustrateCellUI* cell : shownWidgets<IllustrateCellUI>(book)) {
    for (int place = 1; place <= IllustrateCellUI::kPlaceCount; ++place) {
      const engine::Node* holder = cell->findByName(fmt::format("node_card_{}", place));
      for (engine::Node* child : holder->children()) {
        // The holder may have children other than the card's picture, and those are passed over. A
        // card stands lit when the black layer of its place is hidden.
        const auto* frame = dynamic_cast<GameIllustrateCard*>(child);
        if (!frame || !frame->isVisible()) continue;
        view.lit[frame->dataId()] = !cell->findByName(fmt::format("black_layer_card_{}", place))->isVisible();
      }
    }
    auto* claim = dynamic_cast<engine::Widget*>(cell->findByName("button_reward"));
    // Each row gets an entry, and a claim that is hidden or takes no touch is stored as null. The
    // number of entries is thus the number of rows read, and a non-null entry can be tapped.
    view.claims[player.text(cell->findByName("text_char_name"))] =
        claim->isVisibleInTree() && claim->isTouchEnabled() ? claim : nullptr;
  }
}

/// The book's fighters by collection, from the top of its list to the bottom.
BookView lookThroughTheBook(Player& player, const std::string& shot) {
  BookView view;
  readBook(player, view);
  player.screenshot(shot);
  // The list is read at its top and again 400 further down, then dragged back, so that a claim in
  // the first row is in view again when a test taps it.
  player.dragBy("list_view", {0, 400});
  player.run(1s);
  readBook(player, view);
  player.dragBy("list_view", {0, -400});
  player.run(1s);
  return view;
}

/// From the summons' results back to the school.
void leaveTheSummons(Player& player) {
  for (int screen = 0; screen < 2; ++screen) {
    player.back();
    player.run(1s);
  }
  player.settle();
}

void openTheBook(Player& player) {
  player.tap("button_guide");
  player.settle();
  player.run(0.5s);
}

// After eleven summons the fighters that they dealt stood grey in the book, and a collection that a summon completed
// offered no claim, until the next start.
TEST_P(CollectionBook, SummonedFightersStandLitAndTheCollectionTheyCompleteIsClaimedAtOnce) {
  constexpr DataId kLastOfClass1C = 10601;
  constexpr int kSummonsAtMost = 5;
  Player player{Account::afterTutorial().with([](server::User& user) {
                  // Enough for five summons at 1,000 gems, 5,000 in all, with no tickets that
                  // could pay for one instead.
                  user.wallet.set(eCashType::Gem, 1000 * kSummonsAtMost);
                  user.wallet.set(eCashType::CharElevenSummonTicket, 0);
                }),
                GetParam()};
  const std::string size = fmt::format("{:.0f}x{:.0f}", GetParam().width, GetParam().height);
  // Asks the client's card list, which the book must agree with. Comparing the two keeps the check
  // right whatever cards a summon deals.
  const auto held = [](DataId type) { return !ItemManager::getInstancePtr()->inventory().FindCharType(type).empty(); };
  const auto expectLitAsHeld = [&](const BookView& view) {
    EXPECT_EQ(view.claims.size(), 3U) << "every collection of fighters by type was looked at";
    for (const auto& [type, lit] : view.lit) EXPECT_EQ(lit, held(type)) << type << " lit as the card list holds it";
  };
  // Seen once before the summon, the book is made already when it opens again.
  openTheBook(player);
  expectLitAsHeld(lookThroughTheBook(player, "book_before_summon_" + size));
  player.back();
  player.run(1s);
  EXPECT_FALSE(hasBadge(player.get("button_guide")));

  summonElevenForGems(player);
  player.screenshot("book_summon_results_" + size);
  leaveTheSummons(player);
  openTheBook(player);
  BookView view = lookThroughTheBook(player, "book_after_summon_" + size);
  expectLitAsHeld(view);
  // The comparison above would also pass if the summon had dealt nothing new, so three types of
  // this draw are named.
  EXPECT_TRUE(view.lit.at(10701) && view.lit.at(10801) && view.lit.at(11401)) << "this server's draw of eleven";
  player.back();
  player.run(1s);

  // Counts from 1 because one summon is done already, which leaves at most four more and stays
  // within the gems. It stops as soon as the last fighter is held, and until then the guide button
  // must carry no badge.
  for (int summon = 1; summon < kSummonsAtMost && !held(kLastOfClass1C); ++summon) {
    EXPECT_FALSE(hasBadge(player.get("button_guide"))) << "Class 1-C lacks one yet";
    summonElevenForGems(player);
    leaveTheSummons(player);
  }
  ASSERT_TRUE(held(kLastOfClass1C)) << "the draws of this server deal the last of Class 1-C";
  EXPECT_TRUE(hasBadge(player.get("button_guide"))) << "a collection waits to be claimed";
  player.screenshot("book_hud_badge_" + size);

  openTheBook(player);
  view = lookThroughTheBook(player, "book_complete_" + size);
  expectLitAsHeld(view);
  EXPECT_EQ(player.text("num_take_now"), "1");
  // Checks both that the row was read and that its claim can be tapped, because the pointer is
  // used below.
  ASSERT_TRUE(view.claims.contains("Class 1-C") && view.claims.at("Class 1-C"));

  const size_t gifts = GamePostManager::getInstancePtr()->posts(ePostTabType::Gift).size();
  // Taken just before the claim, after the summons have been paid for. The claim must leave this
  // amount alone and add one gift, and the badge must move from the guide to the mail box.
  const int64_t gems = player.cash(eCashType::Gem);
  player.tap(view.claims.at("Class 1-C"));
  player.waitForText("In your mail box: Gems x50.");
  player.settle();
  player.run(0.5s);
  player.screenshot("book_after_claim_" + size);
  EXPECT_EQ(GamePostManager::getInstancePtr()->posts(ePostTabType::Gift).size(), gifts + 1);
  EXPECT_EQ(player.cash(eCashType::Gem), gems) << "the gems wait in the mail box";
  EXPECT_TRUE(player.sees("icon_reward_complete"));
  player.back();
  player.run(1s);
  EXPECT_FALSE(hasBadge(player.get("button_guide"))) << "nothing more to claim";
  EXPECT_TRUE(hasBadge(player.get("button_mailbox")));
}

INSTANTIATE_TEST_SUITE_P(Windows, CollectionBook, testing::Values(engine::Size{1280, 720}, kWideWindow, kNarrowWindow),
                         windowName);

}  // namespace
