/*
 * Adds a use button to the consumable popup and sends the use of one piece. The item, its data and
 * the situation are set by the caller after opening, and onUse copies them, closes the popup and
 * then acts by kind.
 */
#include "shop/consumables/game_item_use_popup.h"

#include "data/records/supplies.h"
#include "net/requests/items/network_item.h"
#include "player/items/item_consume_bag.h"
#include "shop/consumables/game_name_change_popup.h"
#include "ui/framework/lobby/lobby_layer.h"

bool GameItemUsePopup::init() {
  if (!build("ui/Popup/Lobby_popup/Inventory/Inventory_popup.csb")) return false;
  addBtnFunc("button_use", &GameItemUsePopup::onUse);
  return true;
}

void GameItemUsePopup::setVisible(bool visible) {
  GameItemInfoPopup::setVisible(visible);
  // Runs on showing too, so setSituation has to be called after the popup is opened.
  situation_ = AccelSituation::None;
}

void GameItemUsePopup::onUse() {
  // Read before closing, which may hand the popup to someone else.
  CConsumeItem* item = consumeItem();
  const AccelSituation situation = situation_;
  const std::string data = this->data();
  const bool numeric = isNumeric();
  onClose();
  // With no item, or one that has gone since, the touch just closes the popup.
  if (!item) return;

  const DataId id = item->data->id;
  switch (item->data->consumeKind) {
    case ConsumeType::PlayerNameChange:
      if (LobbyLayer* lobby = LobbyLayer::of(*this)) {
        // Nothing is sent here: the name popup sends the use itself once a name is entered.
        if (auto* popup = lobby->open<GameNameChangePopup>(PopupId::NameChange)) popup->SetConsumeItem(item);
      }
      return;
    case ConsumeType::Shield: NNetworkItem::Comsume_Item_Use_Send(id, 1, AccelSituation::None, "-1", true); return;
    default: NNetworkItem::Comsume_Item_Use_Send(id, 1, situation, data, numeric); return;
  }
}
