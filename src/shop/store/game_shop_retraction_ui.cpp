/*
 * Loads the shop's information popup, binds its exit button, and switches touch handling along
 * with its visibility.
 */
#include "shop/store/game_shop_retraction_ui.h"

bool GameShopRetractionUI::init() {
  addCSS("ui/Popup/Lobby_popup/Shop/Shop_popup_info.csb", SCREEN_RANGE::Center, 10);
  addBtnClosePopup("button_exit");
  return true;
}

void GameShopRetractionUI::setVisible(bool visible) {
  CGameUI::setVisible(visible);
  TouchInit(visible);
}
