/*
 * Sells a chosen number of one consumable for gems. SetDataConsume stores the row and resets the
 * slider, whose callback redraws the count and the gem figures. onBuy checks the gems and asks a
 * question, and buy sends the request only from that question's callback. Every price shown or
 * checked comes from totalPrice, which reads the slider and the row.
 */
#include "shop/consumables/game_buy_chain_popup.h"

#include <fmt/format.h>

#include "common/util/numbers.h"
#include "common/util/text.h"
#include "data/records/supplies.h"
#include "data/string_table.h"
#include "net/requests/items/network_item.h"
#include "player/item_manager.h"
#include "shop/cells/game_consume_item.h"
#include "shop/consumables/chain_count.h"
#include "ui/framework/layer/base_layer.h"
#include "ui/framework/messages/game_msg_popup.h"

using namespace engine;

namespace {

int64_t gems() {
  return ItemManager::getInstancePtr()->GetCash(eCashType::Gem);
}

}  // namespace

bool GameBuyChainPopup::init() {
  if (!GamePopup::init()) return false;
  addCSS("ui/Popup/Lobby_popup/Inventory/Inventory_purchase_popup.csb");
  DontTouch(get("bg_popup"), true);
  addBtnFunc("button_purchase", &GameBuyChainPopup::onBuy);
  addBtnFunc("button_cancel", &GameBuyChainPopup::onClose);
  slider_.bind(*this, "slidebar", "button_minus", "button_plus", [this](int count) { SetSliderBar(count); });
  return true;
}

void GameBuyChainPopup::setVisible(bool visible) {
  GamePopup::setVisible(visible);
  TouchInit(visible);
  // Without a row totalPrice is 0, and neither onBuy nor buy does anything with the server.
  if (!visible) row_ = nullptr;
}

void GameBuyChainPopup::SetDataConsume(const DataConsumeItem* row) {
  // Stored before the slider is reset, because the redraw takes its price from this row.
  row_ = row;
  if (!row) return;
  setText("text_item_name", row->consumeName);
  Node* holder = get("node_consumeitem");
  if (holder) holder->removeAllChildren();
  if (auto* icon = addUI<GameConsumeItem>(holder)) icon->SetDataConsume(row);
  // The slider starts at 0 and ends at what the gems pay for: 1050 gems at a price of 100 allow
  // 10.
  slider_.reset(0, buyChainMaximum(gems(), row->consumePrice));
}

int64_t GameBuyChainPopup::totalPrice() const {
  return row_ ? static_cast<int64_t>(slider_.count()) * row_->consumePrice : 0;
}

void GameBuyChainPopup::SetSliderBar(int count) {
  setText("num_now", "");
  setText("text_center", "");
  setText("num_max", fmt::format("{}/{}", count, slider_.maximum()));
  SetUpdateCash(count);
}

// The parameter is not needed, as totalPrice takes the count from the slider itself.
void GameBuyChainPopup::SetUpdateCash(int /*count*/) {
  setTextMoney("num_gem_now", gems());
  setTextMoney("num_gem_next", gems() - totalPrice());
  setText("num_gem", numberSymbol(totalPrice()));
  setAddNodeSpriteFrame("ui_icon_gem.png", get("node_icon"));
}

void GameBuyChainPopup::onBuy() {
  BaseLayer* layer = ownerLayer();
  if (!layer || !row_) return;
  // The question names, and the check counts, the whole price: the button shows it only in short.
  const int64_t price = totalPrice();
  // A failed check ends the purchase before the question is asked.
  if (!layer->UsedGemCheck(static_cast<int>(price))) return;
  GameMsgPopup* box = layer->SetMsgPopup(MessageId::AskUseGems, {this, [this] { buy(); }});
  if (!box) return;
  box->SetMsgText(fillText(localText("STRING_USED_JAM"), commify(price)));
  box->SetPrice(commify(price));
}

void GameBuyChainPopup::buy() {
  // The row is tested again because this runs later, from the message box, and hiding the popup in
  // between clears it.
  if (row_) NNetworkItem::Comsume_Item_Buy_Send(row_->id, slider_.count());
  onClose();
}

void GameBuyChainPopup::onClose() {
  if (BaseLayer* layer = ownerLayer()) layer->BackClinkUI();
}
