#include <algorithm>
#include <functional>

#include "cards/widgets/full/char_select_cards.h"
#include "cards/widgets/full/list_item_cards.h"
#include "cards/widgets/square/game_card_item_frame_square.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "management/info/game_management_info.h"
#include "management/info/game_management_item_info.h"
#include "management/list/game_management_list.h"
#include "management/popup/game_management_popup.h"
#include "management/swap/game_management_item_change.h"
#include "player/cards/card_sort.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "server/account/user.h"
#include "support/player.h"
#include "ui/framework/layer/base_layer.h"

namespace {

constexpr DataId kJun = 10101, kMina = 10201, kPip = 10301, kRoxy = 10701;
constexpr DataId kPiece = 50101;

/// A player with four characters, of whom the weakest is the representative, and three pieces of equipment: one worn
/// by the representative, two in the bag.
class Management : public testing::Test {
 protected:
  void deal(server::User& user) {
    const auto starters = user.cards.all(CardKind::Character);
    const auto pieces = user.cards.all(CardKind::Equipment);
    jun = user.cards.add(kJun, 2).id;
    mina = user.cards.add(kMina, 3).id;
    pip = user.cards.add(kPip, 4).id;
    roxy = user.cards.add(kRoxy, 1).id;
    user.profile.leader = roxy;
    user.profile.leaderDataId = kRoxy;
    worn = user.cards.add(kPiece, 1).id;
    server::Card& wornCard = user.cards.equipment(worn);
    wornCard.wearer = roxy;
    wornCard.slot = 0;
    spare = user.cards.add(kPiece, 2).id;
    other = user.cards.add(kPiece, 1).id;
    for (const server::Card* card : starters) user.cards.remove(*card);
    for (const server::Card* card : pieces) user.cards.remove(*card);
  }

  void openFromHud() {
    tap("button_management");
    player.run(0.5s);
    popup = dynamic_cast<GameManagementPopup*>(player.layer().FindPopupUI(PopupId::Management));
    ASSERT_TRUE(popup && popup->isVisible());
  }

  void tap(const std::string& name) {
    player.tap(name);
    player.step(2);
  }

  /// The widgets of that class that are shown, from the top left.
  template <class Widget>
  std::vector<Widget*> shown() {
    std::vector<Widget*> found;
    const std::function<void(engine::Node&)> search = [&](engine::Node& node) {
      if (!node.isVisible()) return;
      if (auto* widget = dynamic_cast<Widget*>(&node)) found.push_back(widget);
      for (engine::Node* child : node.children()) search(*child);
    };
    search(*popup);
    std::ranges::sort(found, {}, [&](Widget* widget) {
      const engine::Vec2 place = popup->LayerPos(widget);
      return std::pair{-place.y, place.x};
    });
    return found;
  }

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
    for (const GameItem* card : popup->list()->currentCards()) ids.push_back(card ? card->m_nSvIndex : 0);
    return ids;
  }

  [[nodiscard]] std::string text(std::string_view name) const {
    const auto* found = popup->find<engine::Text>(name);
    return found ? std::string{found->text()} : std::string{};
  }

  static GameInventory& inventory() { return ItemManager::getInstancePtr()->inventory(); }

  CardId jun = 0, mina = 0, pip = 0, roxy = 0, worn = 0, spare = 0, other = 0;
  Player player{Account::afterTutorial().with([this](server::User& user) { deal(user); })};
  GameManagementPopup* popup = nullptr;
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

  for (const bool descending : {true, false}) {
    for (int key = 0; key < GameManagementList::kSortKeyCount; ++key) {
      tap("button_ViewSortList");
      tap(fmt::format("button_Sort_{}", key + 1));
      EXPECT_EQ(popup->list()->sortKey(), key);
      const auto order = descending ? Char_CardSlot_Sort::kDescending[key] : Char_CardSlot_Sort::kAscending[key];
      const auto& cards = popup->list()->currentCards();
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
  EXPECT_EQ(listed().size(), 3U);
  EXPECT_EQ(text("num_card_now"), "3");
  player.screenshot("management_equipment");
}

TEST_F(Management, SoldCardsPayTheTotalShownAndLeaveTheList) {
  openFromHud();
  tap("button_sell");
  EXPECT_EQ(popup->list()->listState(), 3);
  EXPECT_EQ(std::ranges::count(listed(), roxy), 0) << "the representative is never for sale";
  tapCard<GameManagementCharCard>(jun);
  tapCard<GameManagementCharCard>(mina);
  EXPECT_EQ(text("num_sell_gold"), "500");
  player.screenshot("management_selling");

  const int64_t gold = player.cash(eCashType::Gold);
  tap("button_sell_complete");
  player.waitForMessage(MessageId::CardsSold);
  EXPECT_EQ(player.cash(eCashType::Gold), gold + 500);
  EXPECT_FALSE(inventory().FindCharSvIndex(jun));
  EXPECT_FALSE(inventory().FindCharSvIndex(mina));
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

  player.tap(popup->info()->slot(0)->getCardFrameButton());
  player.step(3);
  ASSERT_TRUE(popup->itemChange()->isVisible()) << "a worn piece's slot offers the comparison";
  player.screenshot("management_item_change");
  tap("button_change");
  player.settle();

  EXPECT_FALSE(popup->itemChange()->isVisible());
  ASSERT_TRUE(inventory().FindItemSvIndex(spare));
  EXPECT_EQ(inventory().FindItemSvIndex(spare)->m_nEquipSvIndex, roxy);
  EXPECT_EQ(inventory().FindItemSvIndex(worn)->m_nEquipSvIndex, 0U);
  player.edit([&](server::User& user) {
    EXPECT_EQ(user.cards.equipment(spare).wearer, roxy);
    EXPECT_EQ(user.cards.equipment(worn).wearer, 0U);
  });
}
