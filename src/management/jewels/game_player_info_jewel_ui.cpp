/*
 * Edits the player's jewel deck in a local copy, deck_, and sends it to the server on completion.
 * Taps on the list, on filled slots and on empty slots change deck_, listSelection_ or
 * selectedSlot_, and refresh then redraws slots, list, details and summary from these three.
 * SetSlot loads the saved deck and draws nothing, so a ReLoadData has to follow it. Swaps go
 * through the change popup, which answers with an event that ends in SlotChange.
 */
#include "management/jewels/game_player_info_jewel_ui.h"

#include <fmt/format.h>

#include "data/normal_data_mgr.h"
#include "data/records/supplies.h"
#include "data/string_table.h"
#include "engine/widgets/button.h"
#include "events/layer_event_mgr.h"
#include "management/jewels/game_jewel_change_ui.h"
#include "management/jewels/game_jewel_sell_ui.h"
#include "management/jewels/game_player_info_jewel_cell.h"
#include "net/connection/network_mgr.h"
#include "net/requests/items/network_item.h"
#include "player/cards/game_deck_manager.h"
#include "player/cards/game_inventory.h"
#include "player/item_manager.h"
#include "player/items/jewel_manager.h"
#include "school/facilities/jewels/jewel_btn.h"
#include "ui/framework/layer/base_layer.h"
#include "ui/framework/lists/game_table_view_ui.h"

using namespace engine;

namespace {

// The jewel selected in the list when the popup is loaded in full.
constexpr uint32_t kFirstJewel = 1001;

int playerLevel() {
  return NNetworkMgr::getInstancePtr()->userInfo().level;
}

const DataJewelTable* jewelRow(uint32_t jewel) {
  // Zero marks an empty slot, so it never reaches the table.
  return jewel != 0 ? gameTables().probe<DataJewelTable>(jewel) : nullptr;
}

}  // namespace

GamePlayerInfoJewelUI::GamePlayerInfoJewelUI() : deck_(ItemManager::getInstancePtr()->jewels()) {}

bool GamePlayerInfoJewelUI::init() {
  if (!BasePopup::init()) return false;
  Node* left = addCSS("ui/Popup/Lobby_popup/Playerinfo/Playerinfo_juwel_left.csb");
  Node* right = addCSS("ui/Popup/Lobby_popup/Playerinfo/Playerinfo_juwel_right.csb");
  CreateRight(right);
  CreateLeft(left);
  return true;
}

void GamePlayerInfoJewelUI::CreateLeft(Node* root) {
  figureHolder_ = get("node_char_spine", root);
  for (int slot = 0; slot < JewelDeckEdit::kSlotCount; ++slot) {
    JewelBtn* jewel = addUI<JewelBtn>(get(fmt::format("node_card_type_{}", slot + 1), root));
    if (jewel) {
      jewel->setVisible(false);
      jewel->setSwallowTouches(true);
      jewel->SetCount(0);
      jewel->setSlot(slot);
    }
    slotJewels_[slot] = jewel;
  }
  for (int slot = 0; slot < JewelDeckEdit::kSlotCount; ++slot) {
    // The buttons are kept by slot index, because the shared handler onChangeSlot receives the
    // tapped widget alone and finds the slot by its position here.
    emptySlots_[slot] =
        addBtnFunc(fmt::format("empty_slot_type_{}", slot + 1), &GamePlayerInfoJewelUI::onChangeSlot, root);
    highlights_[slot] = get(fmt::format("sellect_slot_{}", slot + 1), root);
  }
  summary_.bind(*this, root);
}

void GamePlayerInfoJewelUI::CreateRight(Node* root) {
  shownJewel_ = addUI<JewelBtn>(get("node_jewel", root));
  if (shownJewel_) shownJewel_->ButtonEnable(false);
  setNodeVisible("text_equip", false, root);
  affect_.SetChild(root, "icon_jewel_status_", "text_jewel_status_");
  list_ = GameTableViewUI::createIn(*this, "listview", root);
  // The cells read deck_ at the time they are drawn, so a change shows after the rows are drawn
  // again, which refresh does.
  list_->setCells<GamePlayerInfoJewelCell>(
      GamePlayerInfoJewelCell::kSize, [this](GamePlayerInfoJewelCell& cell, int row) { cell.SetType(deck_, row); });
  addBtnFunc("button_sell", &GamePlayerInfoJewelUI::onSell, root);
  addBtnFunc("button_reset", &GamePlayerInfoJewelUI::onReset, root);
  addBtnFunc("button_auto", &GamePlayerInfoJewelUI::setAuto, root);
  addBtnFunc("button_complete", &GamePlayerInfoJewelUI::onComplete, root);
}

void GamePlayerInfoJewelUI::UiEvent() {
  onEvent(EventId::JewelSlotChanged, &GamePlayerInfoJewelUI::SlotChange);
  onEvent(EventId::JewelsChanged, &GamePlayerInfoJewelUI::Reflash);
  onEvent(EventId::JewelSlotTapped, &GamePlayerInfoJewelUI::SlotCardSelect);
  onEvent(EventId::JewelTapped, &GamePlayerInfoJewelUI::ListCardSelect);
}

void GamePlayerInfoJewelUI::clear() {
  figure_.remove();
  BasePopup::clear();
}

void GamePlayerInfoJewelUI::setVisible(bool visible) {
  BasePopup::setVisible(visible);
  // The figure lives only while the popup is visible. It is built anew at each showing, so a
  // change of main character is picked up then.
  if (!visible) {
    figure_.remove();
    return;
  }
  figure_.show(
      ItemManager::getInstancePtr()->inventory().FindCharSvIndex(NNetworkMgr::getInstancePtr()->userInfo().mainCardId),
      figureHolder_);
}

void GamePlayerInfoJewelUI::SetSlot() {
  deck_.load(GameDeckManager::getInstancePtr()->getDeckList(eDeckType::Jewel));
}

void GamePlayerInfoJewelUI::ReLoadData(bool full) {
  // A full load resets the selection and sets one list row for each jewel type; otherwise the
  // selection stays and only the contents are redrawn.
  if (full) {
    listSelection_ = kFirstJewel;
    selectedSlot_ = -1;
    list_->SetTableViewCount(JewelDeckEdit::kSlotCount);
    list_->ReLoadData();
  }
  refresh();
}

void GamePlayerInfoJewelUI::refresh() {
  list_->showRows(JewelDeckEdit::kSlotCount);
  SetSlotJewel();
  SetSelectJewel();
  summary_.show(deck_.bonus());
}

void GamePlayerInfoJewelUI::SetSlotJewel() {
  for (int slot = 0; slot < JewelDeckEdit::kSlotCount; ++slot) {
    JewelBtn* shown = slotJewels_[slot];
    // A slot whose button already matches the deck in both id and visibility is left alone, so a
    // refresh after one change does not set the other pictures again.
    if (!shown || (shown->jewelId() == deck_.at(slot) && shown->isVisible() == (deck_.at(slot) != 0))) continue;
    const DataJewelTable* row = jewelRow(deck_.at(slot));
    // A jewel without a table row is treated like an empty slot: the button gets id 0 and is
    // hidden.
    shown->setJewelId(row ? deck_.at(slot) : 0);
    if (row) shown->SetImg(row->jewelImage);
    shown->setVisible(row != nullptr);
  }
}

void GamePlayerInfoJewelUI::SetSelectJewel() {
  // A selected slot that holds a jewel wins over the list selection; an empty or absent one falls
  // back to the list.
  const bool fromSlot = JewelDeckEdit::holds(selectedSlot_) && deck_.at(selectedSlot_) != 0;
  const uint32_t id = fromSlot ? deck_.at(selectedSlot_) : listSelection_;
  const DataJewelTable* row = jewelRow(id);
  // With nothing to show, as when both selections are empty, the details and inspected_ keep the
  // last jewel.
  if (!row) return;
  setNodeVisible("text_equip", deck_.inUse(id) > 0);
  inspected_ = id;
  if (shownJewel_) {
    shownJewel_->SetCount(0);
    shownJewel_->SetImg(row->jewelImage);
    shownJewel_->setJewelId(id);
  }
  setText("num_equip_limit_level", fmt::format("Lv.{} {}", row->equipLevel, localText("STRING_OVER")));
  setText("text_jewel_name", row->jewelName);
  setText("text_slot_type", jewelTypeName(row->jewelLevel));
  affect_.SetAffect(row);
  for (int slot = 0; slot < JewelDeckEdit::kSlotCount; ++slot) {
    // The marker shows where a jewel picked in the list would go. jewelLevel serves as its slot
    // index, so a jewel with 2 lights the third slot.
    if (highlights_[slot]) highlights_[slot]->setVisible(id == listSelection_ && slot == row->jewelLevel);
  }
}

bool GamePlayerInfoJewelUI::IsEquipCheck(uint32_t jewel) const {
  // The check reports its own error, so callers simply stop when it gives false.
  const ResultCode code = deck_.equipCheck(jewel, playerLevel());
  if (code != ResultCode::Ok) LayerEventMgr::RunErrorMsg(code);
  return code == ResultCode::Ok;
}

void GamePlayerInfoJewelUI::SlotChange(uint32_t jewel, int slot) {
  if (!JewelDeckEdit::holds(slot)) return;
  // This is the end of a confirmed swap; until the event comes, the deck still holds the old
  // jewel.
  deck_.set(slot, jewel);
  refresh();
}

void GamePlayerInfoJewelUI::Reflash() {
  // The deck is loaded again from the saved one, so unsaved edits give way to it.
  deck_.load(GameDeckManager::getInstancePtr()->getDeckList(eDeckType::Jewel));
  refresh();
}

void GamePlayerInfoJewelUI::ListCardSelect(uint32_t jewel) {
  listSelection_ = jewel;
  // Letting go of the slot is needed for the details to follow the list, because a selected slot
  // takes precedence.
  selectedSlot_ = -1;
  refresh();
}

void GamePlayerInfoJewelUI::onChangeSlot(Widget* sender) {
  const auto found = std::ranges::find_if(emptySlots_, [sender](const Widget* button) { return button == sender; });
  if (found == emptySlots_.end()) return;
  const int slot = static_cast<int>(found - emptySlots_.begin());
  if (!IsEquipCheck(listSelection_)) return;
  const DataJewelTable* row = jewelRow(listSelection_);
  // A jewel fits just the slot whose index equals its jewelLevel; a tap on another empty slot is
  // ignored without a message.
  if (!row || row->jewelLevel != slot) return;
  deck_.set(slot, listSelection_);
  // The selection moves from the list to the slot. The details stay on the same jewel, and the
  // next tap on a slot does not try to place it again.
  selectedSlot_ = slot;
  listSelection_ = 0;
  refresh();
}

void GamePlayerInfoJewelUI::SlotCardSelect(uint32_t jewel, int slot) {
  if (!JewelDeckEdit::holds(slot)) return;
  // A second tap on the selected slot takes its jewel out and makes it the list selection, so a
  // tap on the empty slot can put it straight back. With slot 2 selected, tapping it leaves slot 2
  // at 0, no slot selected and the jewel picked in the list.
  if (slot == selectedSlot_) {
    deck_.set(slot, 0);
    selectedSlot_ = -1;
    listSelection_ = jewel;
    refresh();
    return;
  }
  selectedSlot_ = slot;
  if (listSelection_ != 0) {
    // A jewel cannot replace itself. The slot is selected by now, so one more tap takes the jewel
    // out.
    if (listSelection_ == jewel) return;
    JewelSlotChange(slot, jewel, listSelection_);
    // Both selections are dropped whether the change popup opened or the swap was refused.
    selectedSlot_ = -1;
    listSelection_ = 0;
  }
  refresh();
}

void GamePlayerInfoJewelUI::JewelSlotChange(int slot, uint32_t oldJewel, uint32_t newJewel) {
  if (!IsEquipCheck(newJewel)) return;
  const DataJewelTable* row = jewelRow(newJewel);
  if (!row) return;
  // Unlike a tap on an empty slot, a swap into a slot of another type is answered with an error.
  if (row->jewelLevel != slot) {
    LayerEventMgr::RunErrorMsg(ResultCode::CannotBeEquippedDeckSlot);
    return;
  }
  if (auto* change = ownerLayer()->open<GameJewelChangeUI>(PopupId::JewelChange)) {
    change->SetChangeInfo(slot, static_cast<int>(oldJewel), static_cast<int>(newJewel));
  }
}

void GamePlayerInfoJewelUI::onReset() {
  deck_.clear();
  refresh();
}

void GamePlayerInfoJewelUI::setAuto() {
  deck_.autoFill(playerLevel());
  refresh();
}

void GamePlayerInfoJewelUI::onComplete() {
  if (!deck_.changed()) {
    LayerEventMgr::RunPopupMsg(MessageId::NothingChanged);
    return;
  }
  // The whole deck is sent, not just the changed slots.
  NNetworkItem::Jewel_Deck_Send({deck_.slots().begin(), deck_.slots().end()});
}

void GamePlayerInfoJewelUI::onSell() {
  const JewelItem* item = ItemManager::getInstancePtr()->jewels().FindJewelItem(inspected_);
  // Placed in the way of a sale with no free jewels, which would leave the slider nothing to
  // choose from.
  if (!item || item->GetCheckCount() <= 0) return;
  if (deck_.changed()) {
    ownerLayer()->SetMsgPopup(MessageId::AskSellWithUnsavedJewels, {this, [this] { onSellPopup(); }});
  } else {
    onSellPopup();
  }
}

void GamePlayerInfoJewelUI::onSellPopup() {
  // Unsaved edits are dropped before the sale, which is what the question in onSell asks about; an
  // unchanged deck has nothing to lose.
  deck_.revert();
  refresh();
  if (auto* sell = ownerLayer()->open<GameJewelSellUI>(PopupId::JewelSell)) {
    sell->SetJewelUID(inspected_);
  }
}

bool GamePlayerInfoJewelUI::BackClinkQuestion() {
  // False means there is nothing to ask and the caller can go on closing. True means the question
  // is up and its answer does the closing.
  if (!deck_.changed()) return false;
  ownerLayer()->DeckDontSave({this, [this] {
                                // The deck is compared again when the answer comes, since Reflash
                                // may have loaded the saved one in the meantime. The popup closes
                                // in either case.
                                if (deck_.changed()) {
                                  NNetworkItem::Jewel_Deck_Send({deck_.slots().begin(), deck_.slots().end()});
                                }
                                if (ownerLayer()) ownerLayer()->BackHistoryClose();
                              }});
  return true;
}
