/*
 * Plays the summoning and scouting screens through the driver in player.h and checks three things
 * together: what the screens show, which command names go out and what the balances become. The
 * fixture's tests share one starting account; a test that needs another state edits the server's
 * user and logs in again before it opens the screen. Commands are drained just before the tap
 * under test, so that the next read returns that tap's commands alone. Two free helpers carry an
 * eleven summon on to the card list and compare that list with the server's store, for the window
 * sizes and for a player who starts from nothing.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "cards/widgets/full/char_select_cards.h"
#include "engine/core/clock.h"
#include "engine/scene/director.h"
#include "events/layer_event_mgr.h"
#include "management/list/game_management_list.h"
#include "management/popup/game_management_popup.h"
#include "net/connection/net_user_info.h"
#include "net/requests/account/network_common.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "server/account/card.h"
#include "server/account/user.h"
#include "server/account/wallet.h"
#include "shop/scouting/recommend_char.h"
#include "shop/scouting/recommend_info.h"
#include "shop/scouting/recommend_popup.h"
#include "shop/summons/game_summons_card.h"
#include "shop/summons/game_summons_popup_ui.h"
#include "support/engine/screen_fit.h"
#include "support/first_hour.h"
#include "support/player.h"
#include "support/school_round.h"
#include "ui/framework/layer/base_layer.h"
#include "ui/framework/lists/game_table_view_ui.h"

namespace {

using enum eCashType;
using testing::IsEmpty;

// Counts what the client holds, not the server's store, so a growing number shows that the reply
// reached the inventory.
size_t characters() {
  return ItemManager::getInstancePtr()->inventory().characters().size();
}

/// A player who may summon: gems for two eleven summons, no tickets, and both free summons waiting; on a window of
/// 1280x720, or of the size that a test of the screens' fit gives.
class Summons : public testing::Test {
 protected:
  explicit Summons(engine::Size frame = {1280, 720}) : player{account(), frame} {}

  // Static, because it runs in the constructor's initialiser, before `player` exists. The lambda
  // keeps its own copy of `more` and runs it last, so a caller's edit can override the gems and
  // tickets set here.
  static Account account(const Account::Edit& more = {}) {
    return Account::afterTutorial().with([more](server::User& user) {
      user.wallet.set(Gem, 5000);
      // A ticket is spent before gems, so a leftover one would suppress the question about gems
      // and leave the gem balance as it was.
      for (eCashType ticket : {ItemSummonTicket, CharSummonTicket, ItemElevenSummonTicket, CharElevenSummonTicket}) {
        user.wallet.set(ticket, 0);
      }
      if (more) more(user);
    });
  }

  void openSummons() {
    player.open(PopupId::Summons);
    player.run(0.5s);
  }

  /// The result popup, once the reply has opened it.
  GameSummonsPopupUI& results() {
    // A visible card button is the sign that the reply has come and the popup stands. The popup is
    // returned by reference, so a missing one throws: GoogleTest's ASSERT macros work only in
    // functions that return void.
    player.waitUntil([&] { return player.sees("button_card_select"); });
    auto* popup = dynamic_cast<GameSummonsPopupUI*>(player.layer().GetPopupUI(PopupId::SummonsDirection));
    if (!popup) throw std::runtime_error("no summon results");
    return *popup;
  }

  // Climbs from each card button to its nearest GameSummonsCard ancestor and stops there, so one
  // button yields one card. The pointers are not owned; the tests call this afresh instead of
  // keeping them.
  std::vector<GameSummonsCard*> cards() {
    std::vector<GameSummonsCard*> found;
    for (engine::Node* node : player.findAll("button_card_select")) {
      for (engine::Node* up = node; up; up = up->parent()) {
        if (auto* card = dynamic_cast<GameSummonsCard*>(up)) {
          found.push_back(card);
          break;
        }
      }
    }
    return found;
  }

  // The leading `::` is needed: the member hides the free function, and without it this would call
  // itself without end.
  size_t characters() const { return ::characters(); }

  Player player;
};

class SummonsWindow : public Summons, public testing::WithParamInterface<engine::Size> {
 protected:
  // GetParam() is static in GoogleTest, so it can be read here, before the WithParamInterface base
  // is constructed.
  SummonsWindow() : Summons(GetParam()) {}

  // The popup must already be open, since the pointer found for it is dereferenced at once.
  void expectFits(PopupId popup, std::string_view what) {
    ::expectFits(player, *player.layer().FindPopupUI(popup), Placement::Centred, what);
  }
};

TEST_F(Summons, AFreeSummonDealsOneCardAndStartsTheCountdown) {
  openSummons();
  player.screenshot("summons");
  const auto before = characters();
  // Drops the commands sent while logging in and opening the screen; the comparison below expects
  // exactly one.
  player.takeCommands();
  player.tap("button_char_normal");
  GameSummonsPopupUI& popup = results();
  EXPECT_EQ(player.takeCommands(), std::vector<std::string>{"chr_gacha"});
  // The character is already in the inventory while its card still lies face down; turning the
  // card is only presentation.
  EXPECT_EQ(characters(), before + 1);
  EXPECT_EQ(player.cash(Gem), 5000) << "the free summon costs nothing";

  // Without a tap, three seconds take the popup through its opening and deal to the face-down
  // step.
  player.run(3s);
  EXPECT_EQ(GameSummonsPopupUI::m_nSummonStep, GameSummonsPopupUI::kFaceDown);
  EXPECT_TRUE(popup.isSingle());
  // With a single card, turning it is enough to move from kFaceDown to kAllOpen; no skip is
  // needed.
  player.tap("button_card_select");
  player.run(1s);
  EXPECT_EQ(GameSummonsPopupUI::m_nSummonStep, GameSummonsPopupUI::kAllOpen);
  player.screenshot("summon_result_single");

  player.tap("button_summon");
  player.waitFor("button_char_normal");
  player.run(0.5s);
  EXPECT_TRUE(player.sees("button_char_normal > text")) << "the countdown to the next free summon";
  // The time of the next free summon is compared with the engine's clock, which is the game's own
  // time.
  EXPECT_GT(NNetworkCommon::getInstancePtr()->freeCharSummonTime, engine::Clock::instance().now());
}

TEST_F(Summons, AnElevenSummonForGemsAsksFirstAndCanBeRepeated) {
  openSummons();
  player.tap("button_char_premium");
  player.waitForMessage(MessageId::AskUseGems);
  player.confirm();
  GameSummonsPopupUI& popup = results();
  EXPECT_FALSE(popup.isSingle());
  EXPECT_EQ(cards().size(), 11u);
  EXPECT_LT(player.cash(Gem), 5000);

  player.tapAt({640, 360});  // skips the opening and the deal
  // Only two frames after the tap, so the face-down step is reached by skipping and not by waiting
  // the opening out.
  player.step(2);
  EXPECT_EQ(GameSummonsPopupUI::m_nSummonStep, GameSummonsPopupUI::kFaceDown);
  player.screenshot("summon_result_face_down");
  player.tap("button_skip");
  player.run(4s);
  // The cards are collected again after the skip, and each must report itself opened.
  EXPECT_TRUE(std::ranges::all_of(cards(), &GameSummonsCard::isOpened));
  player.waitFor("button_again");
  EXPECT_TRUE(player.sees("button_char_manage"));
  EXPECT_FALSE(player.sees("button_item_manage"));
  player.screenshot("summon_result_eleven");

  // The first summon has already lowered the balance, so it is read anew; a further drop proves
  // that the repeat was paid for as well.
  const auto gems = player.cash(Gem);
  player.takeCommands();
  player.tap("button_again");
  player.settle();
  EXPECT_EQ(player.takeCommands(), std::vector<std::string>{"chr_eleven_gacha"}) << "again asks nothing";
  EXPECT_LT(player.cash(Gem), gems);
  EXPECT_EQ(GameSummonsPopupUI::m_nSummonStep, GameSummonsPopupUI::kOpening);
}

/// The server's ids of the characters whose cards the card list shows inside its view.
std::set<CardId> charactersInView(const GameManagementList& list) {
  std::set<CardId> seen;
  const engine::Rect view = list.table()->tableView()->worldBounds();
  // A named std::function lets the lambda call itself through its reference capture.
  const std::function<void(const engine::Node&)> search = [&](const engine::Node& node) {
    // A hidden node ends the search of its whole branch, so cards below a hidden parent are not
    // counted.
    if (!node.isVisible()) return;
    if (const auto* widget = dynamic_cast<const GameManagementCharCard*>(&node); widget && widget->card()) {
      // A card counts once its centre lies inside the view. One cut by the edge is therefore seen
      // only when its middle shows, and the set drops repeats.
      if (view.contains(widget->worldBounds().center())) seen.insert(widget->card()->m_nSvIndex);
    }
    for (const engine::Node* child : node.children()) search(*child);
  };
  search(*list.table());
  return seen;
}

/// From the school's summon button, eleven characters for gems, every card turned, and on to "To my fighters".
GameManagementList& summonElevenToTheCardList(Player& player) {
  // The player must stand where the summon button is in reach, with gems for eleven and no
  // character ticket; with a ticket the question awaited below would not come.
  tapWhenReady(player, "button_summon");
  tapWhenReady(player, "button_char_premium");
  player.waitForMessage(MessageId::AskUseGems);
  player.confirm();
  player.waitFor("button_card_select");
  // The centre is taken from the frame because this also runs on windows other than 1280x720,
  // where a fixed point could miss.
  player.tapAt(engine::Director::instance().frameSize().center());
  player.step(2);
  tapWhenReady(player, "button_skip");
  player.run(4s);
  tapWhenReady(player, "button_char_manage");
  player.run(1s);
  auto* management = dynamic_cast<GameManagementPopup*>(player.layer().FindPopupUI(PopupId::Management));
  if (!management || !management->isVisible() || !management->list()) throw std::runtime_error("no card list");
  return *management->list();
}

/// Every character of the server's store comes into the list's view, by the wheel and by dragging, both ways from
/// where the list stands.
void expectTheListShowsTheStore(Player& player, const GameManagementList& list) {
  std::set<CardId> stored;
  player.edit([&](server::User& user) {
    for (const server::Card* card : user.cards.all(CardKind::Character)) stored.insert(card->id);
  });
  // The count on the label is checked first, apart from the scrolling, against the number of cards
  // stored on the server.
  EXPECT_EQ(player.text("num_card_now"), std::to_string(stored.size()));
  const engine::Rect view = list.table()->tableView()->worldBounds();
  // Gathers the ids seen over up to 12 scrolls one way and then up to 12 the other, at most 24,
  // and stops as soon as as many ids are seen as are stored. Both ways are needed because the list
  // may open anywhere, not just at its top. Comparing the sets afterwards also catches a shown
  // card that the store lacks.
  const auto scrollThrough = [&](const std::function<void(float way)>& scroll) {
    std::set<CardId> seen = charactersInView(list);
    for (const float way : {1.f, -1.f}) {
      for (int step = 0; step < 12 && seen.size() < stored.size(); ++step) {
        scroll(way);
        // Lets the list move before the cards in view are read again.
        player.run(0.6s);
        seen.merge(charactersInView(list));
      }
    }
    return seen;
  };
  EXPECT_EQ(scrollThrough([&](float way) { player.wheelAt(view.center(), 2 * way); }), stored) << "by the wheel";
  // A third of the view to each side of its centre: a view 600 high gives a reach of 200 and a
  // drag of 400, with both ends inside the list.
  const engine::Vec2 reach{0, view.height / 3};
  EXPECT_EQ(
      scrollThrough([&](float way) { player.drag(view.center() - reach * way, view.center() + reach * way, 0.4s); }),
      stored)
      << "by dragging";
}

TEST(SummonsFromNothing, AfterANewcomersElevenSummonTheCardListShowsEveryCardOfTheStoreAndScrolls) {
  Player player{Player::Launch{}};
  // A fatal failure inside a helper only returns from that helper; this macro ends the test too.
  ASSERT_NO_FATAL_FAILURE(playTheFirstHour(player));
  home(player);
  player.edit([](server::User& user) { user.wallet.set(Gem, 5000); });
  // There is no new login here, so the client's own balance is set to match the server's.
  ItemManager::getInstancePtr()->SetCash(Gem, 5000);
  const size_t before = characters();
  GameManagementList& list = summonElevenToTheCardList(player);
  player.screenshot("summon_to_my_fighters");
  // Fatal, because the scrolling below means little unless all eleven characters have arrived.
  ASSERT_EQ(characters(), before + 11);
  expectTheListShowsTheStore(player, list);
}

TEST_F(Summons, AnEmptyResultEndsAtOnceAsTheSummonBefore) {
  openSummons();
  player.tap("button_item_normal");
  GameSummonsPopupUI& popup = results();
  player.run(3s);
  // Empties the client's list of new cards after a normal reply and starts the opening over, which
  // gives a result without cards. The tap then leads straight to kAllOpen, as there is nothing to
  // turn.
  ItemManager::getInstancePtr()->m_NewCardList.clear();
  popup.setOpen();
  player.tapAt({640, 360});
  player.step(2);
  EXPECT_EQ(GameSummonsPopupUI::m_nSummonStep, GameSummonsPopupUI::kAllOpen);
  EXPECT_TRUE(cards().empty());
  // With no cards to judge by, the popup still answers as the single item summon that came before.
  EXPECT_TRUE(popup.isSingle());
  EXPECT_FALSE(popup.isCharacterSummon());
  EXPECT_TRUE(player.sees("button_item_manage"));
}

TEST_F(Summons, TicketsGoBeforeGems) {
  player.edit([](server::User& user) { user.wallet.set(ItemElevenSummonTicket, 2); });
  // The edit changes the server's user; the new login brings it to the client.
  player.relogin();
  openSummons();
  EXPECT_TRUE(player.sees("button_item_premium > node_ticket"));
  EXPECT_FALSE(player.sees("button_char_premium > node_ticket"));
  player.tap("button_item_premium");
  // Called only to wait for the reply; the checks below read the balances after it.
  results();
  EXPECT_FALSE(player.seesMessage(MessageId::AskUseGems));
  // One ticket pays for all eleven, so 2 becomes 1, and the one left is what the repeat button
  // offers further down.
  EXPECT_EQ(player.cash(ItemElevenSummonTicket), 1);
  EXPECT_EQ(player.cash(Gem), 5000);
  player.tapAt({640, 360});
  player.step(2);
  player.tap("button_skip");
  player.waitFor("button_item_manage");
  EXPECT_TRUE(player.sees("button_again > node_ticket"));
  player.screenshot("summon_result_items");

  player.tap("button_item_manage");
  player.run(1s);
  auto* management = dynamic_cast<GameManagementPopup*>(player.layer().FindPopupUI(PopupId::Management));
  ASSERT_NE(management, nullptr);
  EXPECT_TRUE(management->isVisible());
  EXPECT_EQ(management->list()->tab(), 1) << "the equipment tab";
}

TEST_F(Summons, AFullInventoryOffersMoreRoomAndSendsNothing) {
  player.edit([](server::User& user) {
    // Slots equal to the characters owned leave no room for even one more.
    user.profile.characterSlots = static_cast<int>(user.cards.all(CardKind::Character).size());
  });
  player.relogin();
  openSummons();
  player.takeCommands();
  // Kept to show that the refused tap does not start the countdown, so the free summon is still
  // there.
  const auto freeTime = NNetworkCommon::getInstancePtr()->freeCharSummonTime;
  player.tap("button_char_normal");
  player.run(0.5s);
  EXPECT_TRUE(player.seesMessage(MessageId::AskExpandCharInventory));
  player.screenshot("summons_full_inventory");
  EXPECT_TRUE(player.takeCommands().empty());
  EXPECT_EQ(NNetworkCommon::getInstancePtr()->freeCharSummonTime, freeTime);
}

TEST_F(Summons, TooFewGemsLeadToTheShopAndSendNothing) {
  // Too few for the eleven summon, and the fixture leaves no ticket to pay with instead.
  player.edit([](server::User& user) { user.wallet.set(Gem, 10); });
  player.relogin();
  openSummons();
  player.takeCommands();
  player.tap("button_item_premium");
  player.waitForMessage(MessageId::AskGoToGemShop);
  EXPECT_FALSE(player.seesMessage(MessageId::AskUseGems));
  EXPECT_TRUE(player.takeCommands().empty());
}

TEST_F(Summons, ScoutingFromItsGuideRefreshesForATicketOrGemsAndScouts) {
  player.edit([](server::User& user) {
    user.profile.lastGuide = 9;
    // Exactly one ticket: the first refresh takes it without a question, so the second has to ask
    // for gems.
    user.wallet.set(server::kScoutTicket, 1);
  });
  player.relogin();
  player.tap("button_link");
  player.waitFor("button_recommend");
  player.waitUntilUnlocked();
  player.run(1s);
  auto& popup = dynamic_cast<RecommendPopup&>(*player.layer().GetPopupUI(PopupId::Recommend));
  player.takeCommands();
  player.tap("button_recommend");
  player.settle();
  EXPECT_EQ(player.takeCommands(), std::vector<std::string>{"chr_card_recommend"}) << "a ticket, without a question";
  EXPECT_EQ(player.cash(Gem), 5000);
  // Fatal, as the list is indexed below by the chosen slot, 0 or 1.
  ASSERT_EQ(userInfo().cardRecommends.size(), 2u);
  player.run(2s);
  player.screenshot("scouting");

  player.tap("button_recommend");
  player.waitForMessage(MessageId::AskRefreshRecommend);
  player.confirm();
  player.settle();
  EXPECT_EQ(player.cash(Gem), 5000 - RecommendPopup::kRefreshGems);
  player.run(2s);

  // The first scout succeeds, for the guide; its character comes as a gift post.
  player.tap("button_free_scout");
  player.settle();
  const int chosen = popup.selectedSlot();
  ASSERT_TRUE(chosen == 0 || chosen == 1);
  EXPECT_EQ(userInfo().cardRecommends[chosen].state, sCardRecommend::kScouted);
  player.run(0.8s);
  // The first tap cuts the running presentation short at step 3, where it waits; the second one
  // closes it.
  player.tapAt({640, 200});  // to the verdict that stays
  player.run(0.5s);
  EXPECT_EQ(popup.presentationStep(), 3);
  player.screenshot("scouting_verdict");
  player.tapAt({640, 200});  // the end
  player.run(1s);
  player.screenshot("scouting_after");
  EXPECT_TRUE(player.sees("text_scout"));
}

TEST_F(Summons, WithoutFreeScoutsTheFreeButtonAnswersAndPremiumNeedsGems) {
  player.edit([](server::User& user) { user.wallet.set(server::kScoutTicket, 2); });
  player.relogin();
  player.open(PopupId::Recommend);
  player.tap("button_recommend");
  player.settle();
  player.run(2s);
  // Changes only the client's copy, so the event has to be raised by hand for the screen to take
  // it up.
  userInfo().cardRecommends[1].freeScoutsLeft = 0;
  LayerEventMgr::RunLayerEvent(EventId::RecommendChanged);
  player.run(2s);
  auto& popup = dynamic_cast<RecommendPopup&>(*player.layer().GetPopupUI(PopupId::Recommend));
  RecommendInfo* right = popup.slot(1)->info();
  ASSERT_NE(right, nullptr);
  player.takeCommands();
  // Calls the handler itself instead of tapping, so the right slot is meant whatever buttons are
  // shown.
  right->onFreeScout();
  player.waitForText("No free scouts are left.");
  player.edit([](server::User& user) { user.wallet.set(Gem, 0); });
  ItemManager::getInstancePtr()->SetCash(Gem, 0);
  right->onPremiumScout();
  player.waitForMessage(MessageId::NotEnoughGems);
  // Covers both attempts, as the commands were last drained before the free one.
  EXPECT_TRUE(player.takeCommands().empty());
}

TEST_P(SummonsWindow, TheScreensFitIt) {
  openSummons();
  expectFits(PopupId::Summons, "summons");
  player.tap("button_item_normal");
  results();
  // Skips the opening at the frame's centre, which suits each window size.
  player.tapAt(engine::Director::instance().frameSize().center());
  player.step(2);
  player.tap("button_card_select");
  player.run(1s);
  expectFits(PopupId::SummonsDirection, "summon_result");
  player.tap("button_summon");
  player.run(0.5s);
  player.back();
  player.run(0.5s);
  player.open(PopupId::Recommend);
  player.run(1s);
  expectFits(PopupId::Recommend, "scouting");
}

TEST_P(SummonsWindow, AfterAnElevenSummonTheCardListShowsEveryCard) {
  GameManagementList& list = summonElevenToTheCardList(player);
  // windowName takes GoogleTest's parameter info, so one is built from the size; the index 0 only
  // fills its place.
  player.screenshot(fmt::format("summon_to_my_fighters_{}", windowName({GetParam(), 0})));
  expectTheListShowsTheStore(player, list);
}

// Two sizes for two tests make four cases, each named after its window.
INSTANTIATE_TEST_SUITE_P(Windows, SummonsWindow, testing::Values(kWideWindow, kNarrowWindow), windowName);

}  // namespace
