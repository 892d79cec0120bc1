/*
 * Lists the consumables that give one resource and shows how much of it is held; the speed-up
 * popups reuse this flow with their own overrides. Showing the popup fills the amount, the title
 * and the list, so the type has to be set beforehand. Each reload goes through the virtual
 * LoadList, then sorts, toggles the empty notice and tells the table its row count. The rows read
 * `items_` by index when they are filled.
 */
#include "shop/speedup/game_use_consume_popup.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "common/node_search.h"
#include "data/records/supplies.h"
#include "events/layer_event_mgr.h"
#include "player/item_manager.h"
#include "player/items/item_consume_bag.h"
#include "registry/cash_type.h"
#include "registry/consume_type.h"
#include "shop/speedup/game_use_list.h"
#include "ui/framework/lists/game_table_view_ui.h"
#include "ui/framework/lobby/lobby_layer.h"

namespace {

/// Arena tickets are not among the currencies with an icon; this popup shows them with the arena energy's.
std::string_view heldIcon(eCashType currency) {
  return currency == eCashType::ArenaTicket ? "ui_icon_arenaenergy.png" : cashIcon(currency);
}

}  // namespace

bool GameUseConsumePopup::init() {
  if (!GamePopup::init()) return false;
  // Called from init and not from a constructor, so a derived class's layoutFile is the one that
  // loads.
  addCSS(layoutFile(), SCREEN_RANGE::Center);
  addBtnFunc("button_cancel", [this] { PopupClose(); });
  // The shop button goes by either name depending on the layout, so each is bound only if found.
  for (const char* shop : {"Button_1", "button_shop"}) {
    if (getChildByName_Tarvo(shop, this)) addBtnFunc(shop, [this] { onShop(); });
  }
  return true;
}

void GameUseConsumePopup::UiEvent() {
  onEvent(EventId::UseConsumeListChanged, [this] { reloadList(); });
}

void GameUseConsumePopup::Start() {
  CreateTabelView();
}

void GameUseConsumePopup::CreateTabelView() {
  list_ = GameTableViewUI::createIn(*this, "listview");
  list_->setCells<GameUseList>(kRowSize, [this](GameUseList& row, int index) {
    row.setOwner(this);
    // The analyzer takes the captured screen for null; the list lives inside it, so it is never.
    // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage)
    row.SetConsumeItem(index < static_cast<int>(items_.size()) ? items_[index] : nullptr);
  });
}

void GameUseConsumePopup::setVisible(bool visible) {
  GamePopup::setVisible(visible);
  TouchInit(visible);
  if (!visible) return;
  SetHaveCash();
  SetTitle();
  reloadList();
}

void GameUseConsumePopup::SetReflash() {
  SetHaveCash();
  reloadList();
}

void GameUseConsumePopup::SetHaveCash() {
  const std::optional<eCashType> held = resourceCash(type_);
  // A type that stands for no currency gets an empty amount.
  if (!held) {
    setText("num", "");
    return;
  }
  setTextMoney("num", ItemManager::getInstancePtr()->GetCash(*held));
  setAddNodeSpriteFrame(heldIcon(*held), get("node_icon"));
}

void GameUseConsumePopup::LoadList() {
  items_.clear();
  for (CConsumeItem* item : ItemManager::getInstancePtr()->consumeBag().GetConsumeList(ConsumeCategory::Resource)) {
    if (item->data->consumeKind == type_ && item->count != 0) items_.push_back(item);
  }
}

void GameUseConsumePopup::reloadList() {
  LoadList();
  // Stable, so items that SortUID ranks equal keep the order LoadList gave them.
  std::ranges::stable_sort(items_, ItemConsumeBag::SortUID);
  setNodeVisible("notice", items_.empty());
  // The table is made in Start; a reload before that still fills `items_`.
  if (list_) list_->showRows(items_.size());
}

void GameUseConsumePopup::PopupClose() {
  if (auto* lobby = dynamic_cast<LobbyLayer*>(ownerLayer())) lobby->BackClinkUI();
}

void GameUseConsumePopup::onShop() {
  // The lobby is fetched before closing, as the popup may no longer have an owner layer
  // afterwards.
  auto* lobby = dynamic_cast<LobbyLayer*>(ownerLayer());
  PopupClose();
  if (!lobby) return;
  const auto& history = lobby->history();
  // The history is read after the close, so its last entry is the screen now on top; if that is
  // already the consumables screen, it is not opened again.
  if (history.empty() || history.back() != PopupId::Consume) lobby->GetPopupUI(PopupId::Consume);
  // Sent last, so that the screen is there to receive it.
  LayerEventMgr::RunLayerEvent(EventId::SelectConsumeTab, 1, 1);
}
