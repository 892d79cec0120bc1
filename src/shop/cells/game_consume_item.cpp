/*
 * Shows a consumable as a picture with an optional count, and opens a popup for it on use. Both
 * setters end in show, which hides the cell for a null row. Only SetConsumeItem stores the held
 * item that onUse needs.
 */
#include "shop/cells/game_consume_item.h"

#include "data/records/supplies.h"
#include "engine/widgets/button.h"
#include "player/items/item_consume_bag.h"
#include "shop/consumables/game_item_info_popup.h"
#include "ui/framework/layer/base_layer.h"

namespace {

/// These are used from the job that they speed up.
bool speedsUpJobs(ConsumeType type) {
  return type == ConsumeType::AllTimeAccel || type == ConsumeType::CureTimeAccel ||
         type == ConsumeType::ResearchTimeAccel;
}

}  // namespace

bool GameConsumeItem::init() {
  addCSS("ui/Popup/Lobby_popup/Inventory/Inventory_consumeitem.csb");
  // Touches on the frame also reach what lies beneath it.
  if (auto* frame = get<engine::Button>("base_frame")) frame->setSwallowTouches(false);
  return true;
}

void GameConsumeItem::SetConsumeItem(CConsumeItem* item) {
  held_ = item;
  show(item ? item->data : nullptr, item ? item->count : kNoCount);
}

void GameConsumeItem::SetDataConsume(const DataConsumeItem* row) {
  show(row, kNoCount);
}

void GameConsumeItem::show(const DataConsumeItem* row, int count) {
  setVisible(row != nullptr);
  if (!row) return;
  SetIcon(row->consumeIcon);
  SetCount(count);
}

void GameConsumeItem::onUse() {
  // The item is held weakly, so it may be gone by the time of the tap.
  if (!held_ || !ownerLayer()) return;
  const PopupId id = speedsUpJobs(held_->data->consumeKind) ? PopupId::ItemInfo : PopupId::ItemUse;
  if (auto* popup = ownerLayer()->open<GameItemInfoPopup>(id)) popup->SetConsumeItem(held_.get());
}

void GameConsumeItem::SetIcon(std::string_view picture) {
  setAddNodeSpriteFrame(picture, get("node_consumeitem_img"));
}

void GameConsumeItem::SetCount(int count) {
  // A count of 0 is written as "0"; only kNoCount blanks the text.
  setText("num", count == kNoCount ? "" : std::to_string(count));
}
