/*
 * Fills the warehouse popup with one safe box per kind and passes events on to the boxes. `init`
 * finds the anchor nodes, and `Start` then creates the boxes and hangs them there, so it needs the
 * anchors in place. The kind serves as the index of both arrays and as the number each box is
 * given.
 */
#include "school/facilities/warehouse/game_warehouse_bellturi.h"

#include <fmt/format.h>

#include "engine/widgets/button.h"
#include "school/facilities/warehouse/npc_bellturi_inventory.h"
#include "ui/framework/layer/base_layer.h"

bool GameWarehouseBellturi::init() {
  if (!GameSchoolPopup::init()) return false;
  addCSS("ui/Popup/Npc_popup/Npc_bellturi/Npc_bellturi_function.csb");
  for (std::size_t kind = 0; kind < anchors_.size(); ++kind)
    anchors_[kind] = get(fmt::format("node_safe_{}", kind + 1));
  return true;
}

void GameWarehouseBellturi::Start() {
  GameSchoolPopup::Start();
  for (std::size_t kind = 0; kind < boxes_.size(); ++kind) {
    const engine::Ref<NpcBellturiInventory> box = CreateUI<NpcBellturiInventory>(ownerLayer());
    // A skipped kind keeps its null entry in `boxes_`, which is why the other methods test a box
    // before using it.
    if (!box || !anchors_[kind]) continue;
    box->setInvenType(static_cast<int>(kind));
    anchors_[kind]->addChild(box);
    boxes_[kind] = box.get();
  }
}

void GameWarehouseBellturi::UiEvent() {
  onEvent(EventId::WarehouseChanged, &GameWarehouseBellturi::inventoryRefresh);
  onEvent(EventId::GuideFocusWarehouse, &GameWarehouseBellturi::eventInventoryLevelUpFocusing);
}

void GameWarehouseBellturi::setVisible(bool visible) {
  GameSchoolPopup::setVisible(visible);
  if (visible) {
    // Giving a box its own kind again makes it look up its job and redraw in full, so a reopened
    // popup shows the current records.
    for (NpcBellturiInventory* box : boxes_) {
      if (box) box->setInvenType(box->kind());
    }
  }
  setAddNodeBackSprite("ui_board_storage_0.png", "node_bg_img");
}

NpcBellturiInventory* GameWarehouseBellturi::box(int kind) const {
  return kind >= 0 && kind < NpcBellturiInventory::kKindCount ? boxes_[static_cast<std::size_t>(kind)] : nullptr;
}

void GameWarehouseBellturi::inventoryRefresh() {
  for (NpcBellturiInventory* box : boxes_) {
    if (box) box->inventoryRefresh();
  }
}

void GameWarehouseBellturi::eventInventoryLevelUpFocusing(int kind) {
  NpcBellturiInventory* target = box(kind);
  if (target && ownerLayer()) ownerLayer()->AttachGuideEffect(target->levelUpButton(), false, false);
}
