/*
 * Shows one consumable and remembers it, together with the data a use would send, for popups built
 * on this one. A caller hands over a held item or a table row, and the setters spread its fields
 * over the layout. The item is held weakly, so consumeItem can turn null while the popup is open.
 */
#include "shop/consumables/game_item_info_popup.h"

#include "common/node_search.h"
#include "common/util/text.h"
#include "data/records/supplies.h"
#include "player/items/item_consume_bag.h"
#include "ui/framework/layer/base_layer.h"

bool GameItemInfoPopup::init() {
  return build("ui/Popup/Lobby_popup/Inventory/Inventory_popup_info.csb");
}

// Common setup for this popup and those derived from it, which pass a layout of their own. It must
// succeed before they bind further buttons, since the nodes come from that layout.
bool GameItemInfoPopup::build(std::string_view layout) {
  if (!GamePopup::init()) return false;
  addCSS(layout);
  DontTouch(get("bg_popup_mini"), true);
  addBtnFunc("button_cancel", &GameItemInfoPopup::onClose);
  icon_ = get("node_consumeitem_img");
  if (engine::Node* remove = getChildByName_Tarvo("node_delete", this)) remove->setVisible(false);
  return true;
}

void GameItemInfoPopup::setVisible(bool visible) {
  GamePopup::setVisible(visible);
  TouchInit(visible);
}

void GameItemInfoPopup::SetConsumeItem(CConsumeItem* item) {
  // Stored before the null check: passing null drops the remembered item, while the texts and the
  // data stay.
  item_ = item;
  if (!item) return;
  // Clears data left from an earlier item, which would otherwise be sent with this one.
  SetData(false, "");
  SetItemName(item->data->consumeName);
  SetIcon(item->data->consumeIcon);
  SetInfo(item->data->consumeInfo);
  SetCount(item->count);
}

void GameItemInfoPopup::SetData(bool numeric, std::string data) {
  numeric_ = numeric;
  data_ = std::move(data);
}

void GameItemInfoPopup::SetDataConsume(const DataConsumeItem* row) {
  SetData(false, "");
  if (!row) return;
  SetItemName(row->consumeName);
  SetIcon(row->consumeIcon);
  SetInfo(row->consumeInfo);
}

CConsumeItem* GameItemInfoPopup::consumeItem() const {
  return item_.get();
}

void GameItemInfoPopup::SetItemName(std::string_view name) {
  setText("text_item_name", name);
}

void GameItemInfoPopup::SetIcon(std::string_view picture) {
  setAddNodeSpriteFrame(picture, icon_);
}

void GameItemInfoPopup::SetCount(int count) {
  setText("num", count);
}

void GameItemInfoPopup::SetInfo(std::string_view description) {
  std::vector<std::string> parts;
  StrSplit(description, parts, "<br>");
  setText("text_info_1", parts.empty() ? "" : parts[0]);
  // Without a second part the second line is hidden, so text from the previous consumable does not
  // remain.
  setNodeVisible("text_info_2", parts.size() >= 2);
  if (parts.size() >= 2) setText("text_info_2", parts[1]);
}

void GameItemInfoPopup::onClose() {
  if (BaseLayer* layer = ownerLayer()) layer->BackClinkUI();
}
