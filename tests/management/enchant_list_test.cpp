/*
 * Checks which cards the enchant screen offers as material and how its list sorts and lays them
 * out. Each test puts cards into the inventory, sends the event that names the target and the
 * type, and steps the screen once before reading the list. The event rebuilds the list, so cards
 * added later appear only after it is sent again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cards/widgets/full/char_select_cards.h"
#include "events/layer_event_mgr.h"
#include "management/enchant/game_management_inchant_list.h"
#include "management/enchant/management_inchant_add_ui.h"
#include "management_table.h"
#include "net/connection/net_user_info.h"
#include "player/cards/game_inventory.h"
#include "player/item_manager.h"
#include "support/shown_widgets.h"
#include "ui/framework/lists/game_table_view_ui.h"

namespace {

using testing::ElementsAre;

class EnchantList : public ManagementTable {
 protected:
  GameManagementInchantList& open(const GameItem& target, int type) {
    // The list is shown before the event is sent, and showing it also sets the sort back to
    // ascending. The type is 0 for a character target and 1 for equipment.
    auto& list = ui.open<GameManagementInchantList>();
    list.setVisible(true);
    LayerEventMgr::RunLayerEvent(EventId::ListEnchantMaterials, target.m_nSvIndex, type);
    ui.step();
    return list;
  }

  static std::vector<const GameItem*> listed(const GameManagementInchantList& list) {
    return {list.shownCards().begin(), list.shownCards().end()};
  }

  /// The levels of the cards that each row in view shows, from the top, left to right.
  static std::vector<std::vector<int>> rowLevels(GameManagementInchantList& list) {
    std::vector<std::vector<int>> rows;
    for (ManagementInchantAddUI* row : shownWidgets<ManagementInchantAddUI>(list)) {
      auto& levels = rows.emplace_back();
      for (const auto* place : shownWidgets<GameManagementInchantCharCard>(*row)) {
        // The last row may have places without a card; they are skipped, so a short row gives a
        // short list.
        if (const GameItem* card = place->card()) levels.push_back(card->GetLevel());
      }
    }
    return rows;
  }
};

TEST_F(EnchantList, OnlyCardsThatMayBeUsedUpAreOffered) {
  GameItem& target = card(kJun, 3);
  // Each card below differs from this one in a single respect, so whichever turns up in the list
  // names the rule that failed.
  GameItem& plain = card(kMina, 2);
  GameItem& locked = card(kMina, 2);
  locked.m_bLock = true;
  GameItem& injured = card(kMina, 2);
  injured.m_nState = CardState::Injured;
  GameItem& shown = card(kMina, 2);
  shown.m_bSelect = true;
  GameItem& leader = card(kMina, 2);
  userInfo().mainCardId = leader.m_nSvIndex;
  GameItem& inDeck = card(kMina, 2);
  ItemManager::getInstancePtr()->inventory().setDeck(eDeckSettingType::Stage, {&inDeck});
  // Ticked beforehand, so that the rebuild has something to clear.
  plain.m_bMaterialSelect = true;

  auto& list = open(target, 0);
  EXPECT_THAT(listed(list), testing::ElementsAre(&plain));
  EXPECT_FALSE(plain.m_bMaterialSelect) << "a rebuild clears the ticks";
  EXPECT_FALSE(ui.sees("notice"));

  // With an equipment target the characters drop out and so does the piece being worn. The spare
  // is of another kind than the target and is still offered.
  GameItem& piece = card(kPencil, 2);
  GameItem& worn = card(kPencil, 1);
  ItemManager::getInstancePtr()->inventory().setWearer(worn, target.m_nSvIndex, 0);
  GameItem& spare = card(kBlazer, 1);
  LayerEventMgr::RunLayerEvent(EventId::ListEnchantMaterials, piece.m_nSvIndex, 1);
  ui.step();
  EXPECT_THAT(listed(list), testing::ElementsAre(&spare));
}

TEST_F(EnchantList, RowsHoldFourCardsAndAnEmptyListSaysSo) {
  GameItem& target = card(kJun, 3);
  auto& empty = open(target, 0);
  EXPECT_TRUE(empty.shownCards().empty());
  EXPECT_TRUE(ui.sees("notice"));
  // The levels 1 to 9 all differ, so sorting by level has just one right answer.
  for (int index = 0; index < 9; ++index) card(kMina, 1 + index % 3, 1 + index);
  LayerEventMgr::RunLayerEvent(EventId::ListEnchantMaterials, target.m_nSvIndex, 0);
  ui.step();
  auto& list = empty;
  EXPECT_EQ(list.shownCards().size(), 9U);
  EXPECT_FALSE(ui.sees("notice"));
  EXPECT_FALSE(list.isDescending()) << "showing sorts in ascending order";
  // Ascending by power; the third sort button sorts by level.
  ui.tap("button_ViewSortList");
  ui.tap("button_Sort_3");
  // The kinds count from 0 and the buttons from 1, so button 3 gives 2.
  EXPECT_EQ(list.sortKind(), 2);
  EXPECT_EQ(ui.text("button_ViewSortList"), "Level");
  EXPECT_FALSE(ui.sees("button_Sort_1"));
  // Nine cards make three rows, of which two are in view.
  EXPECT_EQ(shownWidgets<GameTableViewUI>(list).front()->rowCount(), 3);
  EXPECT_THAT(rowLevels(list), ElementsAre(ElementsAre(1, 2, 3, 4), ElementsAre(5, 6, 7, 8)));
  ui.tap("button_sort_array");
  // Reversing turns the whole order round, not each row: 9 comes first and 1 falls into the third
  // row, out of view.
  EXPECT_THAT(rowLevels(list), ElementsAre(ElementsAre(9, 8, 7, 6), ElementsAre(5, 4, 3, 2)));
  EXPECT_TRUE(list.isDescending());
  EXPECT_TRUE(ui.sees("array_down"));
  EXPECT_FALSE(ui.sees("array_up"));
  ui.screenshot("management_enchant_list");
}

}  // namespace
