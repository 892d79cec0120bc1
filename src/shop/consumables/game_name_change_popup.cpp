/*
 * Asks for a new nickname and spends the consumable on it. SetConsumeItem must be called after
 * opening, as onUse has nothing to send without an item. A name that is refused leaves the popup
 * open with its text, so the player can correct it.
 */
#include "shop/consumables/game_name_change_popup.h"

#include "data/records/supplies.h"
#include "engine/widgets/text_field.h"
#include "events/layer_event_mgr.h"
#include "guild/model/chat_slang_filter.h"
#include "net/requests/items/network_item.h"
#include "player/items/item_consume_bag.h"
#include "ui/framework/layer/base_layer.h"

bool GameNameChangePopup::init() {
  if (!GamePopup::init()) return false;
  addCSS("ui/Popup/Lobby_popup/Inventory/Inventory_name_change.csb");
  DontTouch(get("bg_popup"), true);
  addBtnFunc("button_change", &GameNameChangePopup::onUse);
  addBtnFunc("button_cancel", &GameNameChangePopup::onClose);
  field_ = get<engine::TextField>("textfield_name");
  return true;
}

void GameNameChangePopup::setVisible(bool visible) {
  GamePopup::setVisible(visible);
  TouchInit(visible);
  // Empties the field on hiding, so the next opening does not start with the old name.
  if (!visible && field_) field_->setText("");
}

void GameNameChangePopup::SetConsumeItem(CConsumeItem* item) {
  item_ = item;
  if (item) SetItemName(item->data->consumeName);
}

void GameNameChangePopup::SetItemName(std::string_view name) {
  setText("text_item_name", name);
}

void GameNameChangePopup::onUse() {
  // The weak reference is null when no item was set or it has gone.
  if (!item_) return onClose();
  const std::string name = field_ ? field_->text() : "";
  if (name.empty()) return LayerEventMgr::RunErrorMsg(ResultCode::EmptyNickName);
  // Despite its name, IsNickSlang returns true for a name that may be used, hence the negation.
  if (!ChatSlangFilter::getInstancePtr()->IsNickSlang(name)) return LayerEventMgr::RunErrorMsg(ResultCode::BadWords);
  NNetworkItem::Comsume_Item_Use_Send(item_->data->id, 1, AccelSituation::None, name, false);
  onClose();
}

void GameNameChangePopup::onClose() {
  if (BaseLayer* layer = ownerLayer()) layer->BackClinkUI();
}
