/*
 * Drives the enchant and level-up screens of the management popup with simulated taps and checks
 * the cards, prices and money afterwards. A fixture stocks a server account with a target,
 * materials, food and cash; its helpers open the popup, pick a card from a list and reach the
 * panel under test. Server answers arrive later, so a tap that sends a request is followed by
 * settling or waiting before anything is read. Values that a request changes are captured before
 * it is sent. A parameterised suite at the end checks that both screens fit a wide and a narrow
 * window.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "cards/widgets/full/char_select_cards.h"
#include "cards/widgets/full/list_item_cards.h"
#include "data/records/grades.h"
#include "data/records/supplies.h"
#include "engine/widgets/button.h"
#include "engine/widgets/table_view.h"
#include "events/layer_event_mgr.h"
#include "management/enchant/game_management_inchant.h"
#include "management/enchant/game_management_inchant_list.h"
#include "management/info/game_management_item_info.h"
#include "management/levelup/food_lv_up_item.h"
#include "management/levelup/game_management_level_up.h"
#include "management/levelup/model/level_up_preview.h"
#include "management/list/game_management_list.h"
#include "management/popup/game_management_popup.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "server/account/bag.h"
#include "server/account/user.h"
#include "support/engine/screen_fit.h"
#include "support/player.h"
#include "ui/framework/layer/base_layer.h"

namespace {

using namespace std::chrono_literals;

constexpr DataId kJun = 10101;   // rock: pays in blue stones
constexpr DataId kMina = 10201;  // rarity N
// One data id serves both for the piece that is raised and for the lower-grade copies that are
// spent on it.
constexpr DataId kPencil = 50101;
constexpr DataId kRiceBall = 501, kLunchBox = 502;

/// A player with a character and a piece to raise, and plain cards and food to raise them with.
class ManagementEnchant : public testing::Test {
 protected:
  // Runs on the server account. The starters are listed before anything is added, so the removal
  // at the end cannot take the new cards. They leave only after the target has become the leader,
  // so the profile does not keep naming a removed card.
  void deal(server::User& user) {
    std::vector<server::Card*> starters = user.cards.all(CardKind::Character);
    for (server::Card* card : user.cards.all(CardKind::Equipment)) starters.push_back(card);
    target = user.cards.add(kJun, 3).id;
    user.profile.leader = target;
    // The grades come out as 2, 3, 2. The level-up refusal test relies on materials[0] being grade
    // 2, which tops out at level 10.
    for (int index = 0; index < 3; ++index) materials.push_back(user.cards.add(kMina, 2 + index % 2).id);
    piece = user.cards.add(kPencil, 2).id;
    // With the starters gone, these grade-1 copies are the only equipment besides the piece, so an
    // automatic choice of three must take them.
    for (int index = 0; index < 3; ++index) user.cards.add(kPencil, 1);
    user.bag.add(server::Pocket::Consumable, kRiceBall, 6);
    user.bag.add(server::Pocket::Consumable, kLunchBox, 6);
    for (const server::Card* card : starters) user.cards.remove(*card);
  }

  // The cast to a reference throws if the popup has another class, so callers get a usable popup
  // or the test fails at once.
  GameManagementPopup& openManagement() {
    auto& popup = dynamic_cast<GameManagementPopup&>(player.open(PopupId::Management));
    player.settle();
    return popup;
  }

  // The client's own inventory, separate from the server::User cards that deal fills.
  static GameInventory& inventory() { return ItemManager::getInstancePtr()->inventory(); }

  /// The widgets of that class that are shown below the node.
  template <class Widget>
  static std::vector<Widget*> shown(engine::Node& root) {
    // Parents are found before their children. An invisible node ends its branch, so a visible
    // widget inside a hidden panel is not counted.
    std::vector<Widget*> found;
    const std::function<void(engine::Node&)> search = [&](engine::Node& node) {
      if (!node.isVisible()) return;
      if (auto* widget = dynamic_cast<Widget*>(&node)) found.push_back(widget);
      for (engine::Node* child : node.children()) search(*child);
    };
    search(root);
    return found;
  }

  /// Taps the shown card widget of that class that holds the card, scrolling its list down until it shows.
  template <class Widget>
  void tapCard(engine::Node& root, CardId id) {
    // Each turn searches again after a scroll, and twelve turns bound the search. Scrolling goes
    // only downwards, so a card above the current position is not reached.
    for (int turn = 0; turn < 12; ++turn) {
      const auto widgets = shown<Widget>(root);
      const auto found = std::ranges::find_if(
          widgets, [id](Widget* widget) { return widget->card() && widget->card()->m_nSvIndex == id; });
      if (found != widgets.end()) {
        player.tap((*found)->getCardFrameButton());
        player.settle();
        return;
      }
      // The list is found by climbing from the first shown widget to its enclosing table view. If
      // no widget of the class is shown there is nothing to climb from, and the assertion below
      // ends the search.
      engine::Node* table = widgets.empty() ? nullptr : widgets.front()->parent();
      while (table && !dynamic_cast<engine::TableView*>(table)) table = table->parent();
      ASSERT_NE(table, nullptr) << "no list shows card " << id;
      player.wheel(table, -2);
      player.settle();
    }
    // For the failure message: the ids still in view after the last scroll, with a dash for a
    // widget that holds no card.
    std::string listed;
    for (Widget* widget : shown<Widget>(root)) {
      listed += widget->card() ? std::to_string(widget->card()->m_nSvIndex) + " " : "- ";
    }
    player.screenshot("management_enchant_lost");
    FAIL() << "no shown card " << id << " among " << listed;
  }

  /// Shows the character in the information panel, from the list.
  void focus(GameManagementPopup& popup, CardId id) { tapCard<GameManagementCharCard>(popup, id); }

  // Throws instead of using ASSERT, because gtest's fatal assertions work only in functions that
  // return void.
  GameManagementInchant& enchantPanel() {
    auto* panel = dynamic_cast<GameManagementInchant*>(player.layer().FindPopupUI(PopupId::ManagementEnchant));
    if (!panel) throw std::runtime_error("the enchant panel is not open");
    return *panel;
  }

  /// The enchant screen of the target, with the first material chosen.
  GameManagementInchant& enchantWithOneMaterial() {
    GameManagementPopup& popup = openManagement();
    focus(popup, target);
    // This tap on the information panel opens the enchant panel. Once it is open, a tap on the
    // same name sends the enchantment instead.
    player.tap("button_inchant");
    player.settle();
    GameManagementInchant& panel = enchantPanel();
    tapCard<GameManagementInchantCharCard>(*popup.materialList(), materials[0]);
    return panel;
  }

  /// Until the last material's effect has ended and the stat rows have come in.
  void waitForResult() {
    // The panel is looked up again on each poll, so a panel that has gone away throws here rather
    // than being read through an old reference.
    player.waitUntil([&] { return enchantPanel().isResultMode() && !enchantPanel().isResultPending(); }, 20s);
    player.run(2s);
    player.settle();
  }

  // These members must stay declared before player. Its account carries a callback to deal, which
  // writes to them, and members are constructed in declaration order; declared later, the vector
  // would not exist yet if deal ran during player's construction.
  CardId target = 0, piece = 0;
  std::vector<CardId> materials;
  // The cash covers the costs tested here: 270 blue stones for the character and 2400 gold for the
  // piece.
  Player player{Account::afterTutorial()
                    .withCash(eCashType::BlueStone, 10000)
                    .withCash(eCashType::Gold, 100000)
                    .with([this](server::User& user) { deal(user); })};
};

// The full path by hand: choose three materials, pay, watch the result and return to choosing. The
// outcome is left to chance, so the checks cover only what holds for success and failure alike.
TEST_F(ManagementEnchant, ACharacterIsEnchantedWithThreeMaterials) {
  GameManagementPopup& popup = openManagement();
  focus(popup, target);
  player.tap("button_inchant");
  player.settle();
  GameManagementInchant& panel = enchantPanel();
  // Compares pointers: the panel works on the inventory's own card object, not on a copy.
  ASSERT_EQ(panel.targetCard(), inventory().FindCharSvIndex(target));
  ASSERT_NE(popup.materialList(), nullptr);
  EXPECT_TRUE(popup.materialList()->isVisible());
  for (const CardId material : materials) tapCard<GameManagementInchantCharCard>(*popup.materialList(), material);
  ASSERT_EQ(panel.materials().size(), 3U);
  player.screenshot("management_enchant_materials");

  const enchant::Price price = panel.currentPrice();
  EXPECT_EQ(price.currency, eCashType::BlueStone);
  // For the grade-3 target and three materials this makes 270 blue stones.
  EXPECT_EQ(price.amount, 3 * 3 * 10 * 3);
  const int64_t stones = player.cash(eCashType::BlueStone);
  player.tap("button_inchant");
  waitForResult();
  EXPECT_EQ(player.cash(eCashType::BlueStone), stones - price.amount);
  // The materials are spent whether the enchantment succeeds or fails.
  for (const CardId material : materials) EXPECT_EQ(inventory().FindCharSvIndex(material), nullptr);
  // The list must have dropped the spent cards too, since entries left behind would refer to cards
  // the inventory no longer has.
  for (const GameItem* listed : static_cast<GameManagementInchantList*>(popup.materialList())->shownCards()) {
    EXPECT_THAT(materials, testing::Not(testing::Contains(listed->m_nSvIndex)));
  }
  EXPECT_THAT(player.texts(), testing::Contains(testing::AnyOf("Success!", "Failed")));
  EXPECT_TRUE(player.sees("num_next_status_3"));
  player.screenshot("management_enchant_done");

  // The screen takes touches again.
  player.tap("button_complete");
  player.settle();
  EXPECT_FALSE(panel.isResultMode());
}

TEST_F(ManagementEnchant, ClosedBeforeItsAnswerTheScreenLetsGoOfTheLock) {
  // Back is not a touch, and closes the screen while it waits for the answer; the answer then finds nobody to end
  // the lock. MONKEY_SEED=50043 from a facility ran into this.
  GameManagementInchant& panel = enchantWithOneMaterial();
  ASSERT_EQ(panel.materials().size(), 1U);
  player.tap("button_inchant");
  // Nothing settles between the tap and this call, so the request is still open when the screen
  // closes. Settling first would let the answer in and miss the case.
  player.back();
  ASSERT_FALSE(panel.isVisible());
  player.settle();
  // The test depends on this wait: while the lock stayed up, the tap below could not reopen the
  // panel.
  player.waitUntilUnlocked();
  // And the screen opens again to a tap.
  player.tap("button_inchant");
  player.settle();
  EXPECT_TRUE(panel.isVisible());
}

TEST_F(ManagementEnchant, ARefusalLiftsTheScreensLockOnlyOnce) {
  // The server has spent the stones elsewhere, and refuses. Closing the screen afterwards must leave alone a lock
  // that another screen has taken since.
  GameManagementInchant& panel = enchantWithOneMaterial();
  // Only the server's wallet is emptied, and no login follows, so the client still offers the
  // enchantment and the refusal comes from the server.
  player.edit([](server::User& user) { user.wallet.set(eCashType::BlueStone, 0); });
  player.tap("button_inchant");
  player.settle();
  player.waitUntilUnlocked();
  EXPECT_FALSE(panel.isResultMode());
  EXPECT_FALSE(panel.isAwaitingAnswer());
  ASSERT_TRUE(panel.isVisible());

  // Stands in for another screen taking the lock. Hiding the panel must not release it, so a node
  // in the lock tier has to remain visible.
  player.layer().ShowLockPopupUI(true);
  panel.setVisible(false);
  EXPECT_TRUE(std::ranges::any_of(player.layer().tier(LayerTier::Lock)->children(),
                                  [](const engine::Ref<engine::Node>& node) { return node->isVisible(); }));
  // Gives back the lock taken above, so that each show has its matching hide.
  player.layer().ShowLockPopupUI(false);
}

TEST_F(ManagementEnchant, APieceIsEnchantedWithTheAutomaticChoice) {
  GameManagementPopup& popup = openManagement();
  player.tap("button_tap_item");
  player.settle();
  tapCard<GameManagementItemCard>(*popup.list(), piece);
  ASSERT_TRUE(popup.itemInfo()->isVisible());
  // Looked up inside the piece's panel because the character's panel uses the same button name.
  player.tap(popup.itemInfo()->find<engine::Node>("button_inchant"));
  player.settle();
  GameManagementInchant& panel = enchantPanel();
  player.tap("button_auto_select");
  const std::vector<GameItem*> chosen = panel.materials();
  ASSERT_EQ(chosen.size(), 3U);
  // Ids are copied out before the enchantment. The chosen cards are consumed by it, so their
  // pointers must not be followed afterwards.
  std::vector<CardId> used;
  used.reserve(chosen.size());
  for (const GameItem* card : chosen) used.push_back(card->m_nSvIndex);
  const int64_t gold = player.cash(eCashType::Gold);
  // Grade 2 and three materials give 2 * 2 * 2 * 100 * 3 = 2400 gold, the amount taken off below.
  // Pieces are paid for in gold, characters in blue stones.
  EXPECT_EQ(panel.currentPrice().amount, 2 * 2 * 2 * 100 * 3);
  player.tap("button_inchant");
  waitForResult();
  EXPECT_EQ(player.cash(eCashType::Gold), gold - 2400);
  for (const CardId id : used) EXPECT_EQ(inventory().FindItemSvIndex(id), nullptr);
  player.screenshot("management_enchant_piece");
}

TEST_F(ManagementEnchant, EnchantingWithNoMaterialIsRefused) {
  GameManagementPopup& popup = openManagement();
  focus(popup, target);
  player.tap("button_inchant");
  player.settle();
  // The second tap submits with nothing chosen. It has to end in the message and leave the
  // target's reinforcement at 0.
  player.tap("button_inchant");
  player.waitForMessage(MessageId::NoMaterialSelected);
  EXPECT_EQ(inventory().FindCharSvIndex(target)->m_nReinforce, 0);
}

// Feeds the same character twice, first with food tapped by hand and then with the automatic
// choice. Both times the level promised beforehand must match the one the card reaches.
TEST_F(ManagementEnchant, ACharacterIsFedByHandAndAutomatically) {
  GameManagementPopup& popup = openManagement();
  focus(popup, target);
  player.tap("button_level_up");
  player.settle();
  auto* levelUp = dynamic_cast<GameManagementLevelUp*>(player.layer().FindPopupUI(PopupId::ManagementLevelUp));
  ASSERT_NE(levelUp, nullptr);
  // A reference to the inventory's card, so the reads after each feeding see its new experience
  // and level.
  GameItem& fed = *inventory().FindCharSvIndex(target);
  const auto tapFood = [&](DataId food) {
    const auto items = shown<FoodLvUpItem>(*levelUp);
    const auto found = std::ranges::find_if(
        items, [food](FoodLvUpItem* item) { return item->food() && static_cast<DataId>(item->food()->id) == food; });
    ASSERT_NE(found, items.end());
    player.tap((*found)->frame());
    player.settle();
  };
  tapFood(kLunchBox);
  tapFood(kRiceBall);
  // The promised values are read before the feeding, because the labels change once it is done.
  const std::string level = player.text("num_level_next");
  const std::string expState = player.text("num_exp_state");
  const int64_t gold = player.cash(eCashType::Gold);
  // Two units were tapped, one lunch box and one rice ball, and each costs the foodGold of the
  // card's grade.
  const int price = 2 * level_up::growthOf(fed.m_nGrade)->foodGold;
  EXPECT_EQ(player.text("num_gold"), std::to_string(price));
  player.screenshot("management_levelup_chosen");
  player.tap("button_levelup");
  // The chosen units are cleared when the feeding is through, which makes an empty list the signal
  // to read the results.
  player.waitUntil([&] { return levelUp->units().empty(); }, 20s);
  player.settle();
  EXPECT_EQ(player.cash(eCashType::Gold), gold - price);
  // What the preview said is what the card holds now.
  const level_up::Preview now =
      level_up::preview({level_up::growthOf(fed.m_nGrade)->expPerLevel, level_up::growthOf(fed.m_nGrade)->maxLevel, 0},
                        fed.m_nCount, fed.GetLevel(), 0);
  // The preview is computed again from the card's present experience and level with nothing added,
  // so equal texts mean the feeding gave what was shown.
  EXPECT_EQ(now.expState, expState);
  // Stored levels count from 0 and shown ones from 1, so a stored level of 0 reads Lv1.
  EXPECT_EQ(fmt::format("Lv{}", fed.GetLevel() + 1), level);

  levelUp->SetAuto();
  player.settle();
  EXPECT_FALSE(levelUp->units().empty());
  const std::string reached = player.text("num_level_next");
  player.tap("button_levelup");
  player.waitUntil([&] { return levelUp->units().empty(); }, 20s);
  player.run(2s);
  player.settle();
  // The level text changes after its line effect.
  EXPECT_EQ(player.text("num_level_now"), level_up::levelText(fed.GetLevel(), fed.m_nGrade));
  EXPECT_EQ(fmt::format("Lv{}", fed.GetLevel() + 1), reached);
  player.screenshot("management_levelup_fed");
}

TEST_F(ManagementEnchant, FoodAtTheTopLevelIsRefusedWithError71) {
  GameManagementPopup& popup = openManagement();
  focus(popup, materials[0]);
  player.tap("button_level_up");
  player.settle();
  auto* levelUp = dynamic_cast<GameManagementLevelUp*>(player.layer().FindPopupUI(PopupId::ManagementLevelUp));
  ASSERT_NE(levelUp, nullptr);
  // Grade 2 tops out at level 10: three lunch boxes carry it there.
  while (levelUp->currentExp() < levelUp->maximumExp()) {
    // The loop ends only when the experience reaches its maximum. Checking that each event adds a
    // unit stops it from running forever if food is no longer accepted.
    const size_t before = levelUp->units().size();
    // The event is raised directly with the food's data id, without tapping the food widget.
    LayerEventMgr::RunLayerEvent(EventId::LevelUpFoodAdded, static_cast<unsigned>(kLunchBox));
    player.settle();
    ASSERT_GT(levelUp->units().size(), before);
  }
  player.tap("button_levelup");
  player.waitUntil([&] { return levelUp->units().empty(); }, 20s);
  player.settle();
  EXPECT_EQ(inventory().FindCharSvIndex(materials[0])->GetLevel(), 10);
  // The card is now at its top level, so the automatic choice must pick nothing and bring up the
  // message.
  levelUp->SetAuto();
  // Error 71's box.
  player.waitForText("This fighter is at the highest level of its grade.");
  EXPECT_TRUE(levelUp->units().empty());
}

}  // namespace

namespace {

// Takes a window size as its parameter and builds its own player, without the cards that
// ManagementEnchant deals.
class ManagementEnchantWindow : public testing::TestWithParam<engine::Size> {};

TEST_P(ManagementEnchantWindow, BothScreensFitIt) {
  Player player{Account::afterTutorial().withCash(eCashType::BlueStone, 1000).with([](server::User& user) {
                  user.bag.add(server::Pocket::Consumable, kRiceBall, 3);
                  user.cards.add(kMina, 1);
                }),
                GetParam()};
  auto& popup = dynamic_cast<GameManagementPopup&>(player.open(PopupId::Management));
  // Selects a character without a tap on the list. The panel buttons used below act on that
  // character.
  GameItem* leader = popup.setFirstSelectCharacter();
  ASSERT_NE(leader, nullptr);
  player.tap("button_level_up");
  player.settle();
  expectFits(player, *player.layer().tier(LayerTier::Popup), Placement::Centred, "management_levelup");
  // The level-up panel has to close first, so that the next tap reaches the enchant button of the
  // popup beneath it.
  player.back();
  player.settle();
  player.tap("button_inchant");
  player.settle();
  expectFits(player, *player.layer().tier(LayerTier::Popup), Placement::Centred, "management_enchant");
  // Closing the enchant panel brings the card list back.
  player.back();
  player.settle();
  EXPECT_TRUE(popup.list()->isVisible());
  EXPECT_FALSE(popup.materialList()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Windows, ManagementEnchantWindow, testing::Values(kWideWindow, kNarrowWindow), windowName);

}  // namespace
