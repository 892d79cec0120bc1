/*
 * Shows two jewels side by side, the one in the slot and its replacement, and on confirmation
 * raises an event instead of touching a deck. Start builds the two buttons and binds the stat
 * lines that SetChangeInfo fills, so it has to run first.
 */
#include "management/jewels/game_jewel_change_ui.h"

#include "data/normal_data_mgr.h"
#include "data/records/supplies.h"
#include "events/layer_event_mgr.h"
#include "school/facilities/jewels/jewel_btn.h"
#include "ui/framework/layer/base_layer.h"

bool GameJewelChangeUI::init() {
  if (!GamePopup::init()) return false;
  addCSS("ui/Popup/Lobby_popup/Playerinfo/Playerinfo_jewel_change.csb");
  addBtnClosePopup("button_exit");
  addBtnClosePopup("button_close");
  addBtnFunc("button_change", [this] { onChange(); });
  return true;
}

void GameJewelChangeUI::Start() {
  const auto make = [this](std::string_view holder) {
    JewelBtn* button = addUI<JewelBtn>(get(holder));
    if (button) {
      // The buttons serve as pictures here, so they are disabled and given no count.
      button->ButtonEnable(false);
      button->SetCount(0);
    }
    return button;
  };
  currentButton_ = make("node_jewel_pre");
  nextButton_ = make("node_jewel_next");
  currentAffect_.SetChild(this, "icon_jewel_status_pre_", "text_jewel_status_pre_");
  nextAffect_.SetChild(this, "icon_jewel_status_next_", "text_jewel_status_next_");
}

void GameJewelChangeUI::SetChangeInfo(int slot, int currentJewel, int newJewel) {
  slot_ = slot;
  current_ = currentJewel;
  next_ = newJewel;
  const auto fill = [](int jewel, JewelBtn* button, JewelAffect& affect) {
    const auto* row = gameTables().probe<DataJewelTable>(jewel);
    if (!row) return;
    if (button) button->SetImg(row->jewelImage);
    affect.SetAffect(row);
  };
  fill(currentJewel, currentButton_, currentAffect_);
  fill(newJewel, nextButton_, nextAffect_);
}

void GameJewelChangeUI::onChange() {
  if (ownerLayer()) ownerLayer()->BackClinkUI();
  // The arguments go in the order in which SlotChange of the jewel popup takes them: the new
  // jewel, then the slot.
  LayerEventMgr::RunLayerEvent(EventId::JewelSlotChanged, static_cast<uint32_t>(next_), slot_);
}
