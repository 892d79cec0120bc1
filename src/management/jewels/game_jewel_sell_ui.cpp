/*
 * Lets the player choose a number of one jewel and sends the sale. SetJewelUID loads price,
 * picture and limit, the slider reports its number to showCount, and onSell reads the final number
 * from the slider.
 */
#include "management/jewels/game_jewel_sell_ui.h"

#include "data/records/supplies.h"
#include "net/requests/items/network_item.h"
#include "player/item_manager.h"
#include "player/items/jewel_manager.h"
#include "school/facilities/jewels/jewel_btn.h"
#include "ui/framework/layer/base_layer.h"

bool GameJewelSellUI::init() {
  if (!GamePopup::init()) return false;
  addCSS("ui/Popup/Lobby_popup/Playerinfo/Playerinfo_jewel_sell_popup.csb");
  count_.bind(*this, "slidebar", "button_minus", "button_plus", [this](int count) { showCount(count); });
  addBtnFunc("button_sell", [this] { onSell(); });
  addBtnClosePopup("button_exit");
  addBtnClosePopup("button_cancel");
  return true;
}

void GameJewelSellUI::Start() {
  button_ = addUI<JewelBtn>(get("node_jewel_card"));
  if (button_) {
    button_->ButtonEnable(false);
    button_->SetCount(0);
  }
}

void GameJewelSellUI::SetJewelUID(uint32_t jewel) {
  jewel_ = jewel;
  const JewelItem* item = ItemManager::getInstancePtr()->jewels().FindJewelItem(jewel);
  if (!item || !item->data) return;
  // The price is set before the slider is reset, so that a count reported from then on is
  // multiplied by this jewel's price.
  goldPerUnit_ = item->data->sellGold;
  if (button_) button_->SetImg(item->data->jewelImage);
  showJewelName(item->data->jewelName);
  setText("num_max", item->GetCheckCount());
  count_.reset(0, item->GetCheckCount());
}

void GameJewelSellUI::showJewelName(std::string_view name) {
  setText("text_jewel_name", name);
}

void GameJewelSellUI::showCount(int count) {
  setText("num_now", count);
  // The product is made in 64 bits: 100000 jewels at 30000 gold give 3000000000, which a 32-bit
  // int cannot hold.
  setTextMoney("num_gold", int64_t{count} * goldPerUnit_);
}

void GameJewelSellUI::onSell() {
  NNetworkItem::Jewel_Sell_Send({static_cast<DataId>(jewel_)}, {count_.count()});
  if (ownerLayer()) ownerLayer()->BackClinkUI();
}
