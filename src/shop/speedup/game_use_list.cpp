/*
 * One row of the consumables popups: it shows an item and sends its use. The table hands it an
 * owner and an item, and may hand it another item later, so SetConsumeItem has to set or clear
 * what the last one left. A single use goes straight to the network and closes the owner, while a
 * chain use opens a popup of its own. The owner supplies the situation and the slot or march that
 * the use is for.
 */
#include "shop/speedup/game_use_list.h"

#include "data/cells.h"
#include "data/records/supplies.h"
#include "engine/widgets/button.h"
#include "net/requests/items/network_item.h"
#include "player/items/item_consume_bag.h"
#include "shop/cells/game_consume_item.h"
#include "shop/consumables/game_accel_chain_popup.h"
#include "shop/speedup/game_accel_popup.h"
#include "shop/speedup/game_use_consume_popup.h"
#include "ui/framework/lobby/lobby_layer.h"
#include "ui/framework/lobby/lobby_screens.h"

bool GameUseList::init() {
  addCSS("ui/Popup/Lobby_popup/Inventory/Inventory_mini_popup_list.csb");
  addBtnFunc("button_chain_use", [this] { onChainUse(); });
  addBtnFunc("button_use", [this] { onUse(); });
  return true;
}

void GameUseList::Start() {
  icon_ = addUI<GameConsumeAccelItem>(get("node_consumeitem"));
}

void GameUseList::SetConsumeItem(CConsumeItem* item) {
  item_ = item;
  // The icon is made in Start, so it can still be missing here.
  if (icon_) icon_->SetConsumeItem(item);
  const DataConsumeItem* row = item ? item->data : nullptr;
  if (!row) {
    setText("text_item_name", "");
    setText("text_item_info_1", "");
    setText("text_item_info_2", "");
    setNodeVisible("button_chain_use", false);
    return;
  }
  // "Adds time<br>One hour" fills both info lines; text without a break fills the first and hides
  // the second.
  const std::vector<std::string> lines = cell::split(row->consumeInfo, "<br>");
  setText("text_item_name", row->consumeName);
  setText("text_item_info_1", lines.empty() ? std::string{} : lines[0]);
  setText("text_item_info_2", lines.size() > 1 ? lines[1] : std::string{});
  setNodeVisible("text_item_info_2", lines.size() > 1);
  // March speed-ups are used one at a time.
  setNodeVisible("button_chain_use", row->consumeKind != ConsumeType::MoveAccel);
}

void GameUseList::onUse() {
  CConsumeItem* item = item_;
  GameUseConsumePopup* owner = owner_;
  if (!item || !owner) return;
  const AccelSituation situation = owner->GetSituation();
  const DataId id = item->data->consumeId;
  // A job's situation sends its slot text. Without one, a march speed-up still names its march and
  // sets the last flag, and a plain resource item names nothing.
  if (situation != AccelSituation::None) {
    NNetworkItem::Comsume_Item_Use_Send(id, 1, situation, owner->jobText(), false);
  } else if (item->data->consumeKind == ConsumeType::MoveAccel) {
    NNetworkItem::Comsume_Item_Use_Send(id, 1, situation, owner->jobText(), true);
  } else {
    NNetworkItem::Comsume_Item_Use_Send(id, 1, situation, "", false);
  }
  // Closes without waiting for the reply; the values needed from the owner have been read by now.
  owner->PopupClose();
}

void GameUseList::onChainUse() {
  CConsumeItem* item = item_;
  auto* lobby = dynamic_cast<LobbyLayer*>(ownerLayer());
  // The count is checked here because the speed-up lists, unlike the resource list, do not drop
  // items with a count of 0.
  if (!item || item->count < 1 || !lobby) return;
  // The chain use has a popup of its own; without one registered the button opens nothing.
  if (!lobbyScreens().popups.contains(PopupId::AccelChain)) return;
  auto* chain = lobby->open<GameAccelChainPopup>(PopupId::AccelChain);
  if (!chain) return;
  // Speeding up a job, the chain counts down to the job's end and names its slot as a single use does.
  if (const auto* accel = dynamic_cast<const GameAccelPopup*>(owner_.get())) {
    chain->SetAccelData(item, accel->endTime());
    chain->setSituation(accel->GetSituation());
    chain->setJobText(accel->jobText());
  } else {
    // With any other owner the chain gets the item alone, with no end time or slot.
    chain->SetConsumeData(item);
  }
}
