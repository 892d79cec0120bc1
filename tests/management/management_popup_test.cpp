#include <gtest/gtest.h>

#include "events/layer_event_mgr.h"
#include "management/info/game_management_info.h"
#include "management/list/game_management_list.h"
#include "management/popup/game_management_popup.h"
#include "management/screens.h"
#include "net/connection/net_user_info.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "support/lobby_driver.h"
#include "ui/framework/lobby/lobby_screens.h"

namespace {

constexpr DataId kJun = 10101;

class ManagementPopup : public testing::Test {
 protected:
  LobbyDriver ui{{1280, 720}, [] { registerManagementScreens(lobbyScreens()); }};
};

}  // namespace

TEST_F(ManagementPopup, WithoutAFocusOrARepresentativeThePanelShowsNoCardAndItsButtonsDoNothing) {
  ItemManager::getInstancePtr()->CreateItemReward(5, kJun, 1, 1, false);
  userInfo().mainCardId = 99;
  auto& popup = ui.open<GameManagementPopup>(PopupId::Management);
  EXPECT_FALSE(popup.info()->card());
  EXPECT_EQ(popup.list()->currentCards().size(), 1U);
  for (const char* button : {"button_main_char_select", "button_lock", "button_level_up", "button_inchant"}) {
    ui.tap(button);
    ui.step(2);
  }
  for (const MessageId message : {MessageId::AskSetRepresentChar, MessageId::AlreadyRepresentChar}) {
    EXPECT_FALSE(ui.lobby().IsOpenMsgPopup(message));
  }
  EXPECT_TRUE(popup.list()->isVisible());
}

TEST_F(ManagementPopup, ATabEventOutsideTheTwoTabsDoesNothing) {
  auto& popup = ui.open<GameManagementPopup>(PopupId::Management);
  LayerEventMgr::RunLayerEvent(EventId::SelectManagementTab, 7);
  ui.step(2);
  EXPECT_EQ(popup.list()->tab(), 0);
  LayerEventMgr::RunLayerEvent(EventId::SelectManagementTab, 1);
  ui.step(2);
  EXPECT_EQ(popup.list()->tab(), 1);
}

TEST_F(ManagementPopup, HidingClearsTheFocusSoTheNextShowingStartsFromTheRepresentative) {
  GameItem& first = *ItemManager::getInstancePtr()->CreateItemReward(5, kJun, 1, 1, false);
  GameItem& leader = *ItemManager::getInstancePtr()->CreateItemReward(6, kJun, 2, 1, false);
  userInfo().mainCardId = 6;
  first.m_bSelect = true;
  auto& popup = ui.open<GameManagementPopup>(PopupId::Management);
  EXPECT_EQ(popup.info()->card(), &first);
  popup.setVisible(false);
  EXPECT_FALSE(first.m_bSelect);
  popup.setVisible(true);
  ui.step();
  EXPECT_EQ(popup.info()->card(), &leader);
}
