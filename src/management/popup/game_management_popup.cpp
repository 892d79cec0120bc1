/*
 * Runs the management popup by passing tapped cards between its panels. Start builds the panels,
 * showing the popup picks a focused character, and UiEvent routes list, slot and enchant taps to
 * the handlers here. The state these share lies mostly in the cards themselves: the focus, sale
 * and material marks are flags on GameItem, so lists have to be refreshed after a flag changes.
 * Setting a mode swaps the character panel and card list for the material list, or back again.
 */
#include "management/popup/game_management_popup.h"

#include <algorithm>

#include "events/layer_event_mgr.h"
#include "management/info/game_management_info.h"
#include "management/info/game_management_item_info.h"
#include "management/list/game_management_list.h"
#include "management/popup/management_panel_roles.h"
#include "management/swap/game_management_item_change.h"
#include "net/connection/net_user_info.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "registry/enums.h"
#include "ui/framework/layer/base_layer.h"

namespace {

constexpr int kMaterialLimit = 10;
// Once the target in the open enchant popup has an m_nReinforce of 5, taps on character materials
// are ignored; at 4 they still count.
constexpr int kTopEnchant = 5;

GameInventory& inventory() {
  return ItemManager::getInstancePtr()->inventory();
}

// Starts the panel before it joins the popup. The Ref ends with this call, so the raw pointer that
// comes back relies on the popup to keep its child alive.
template <class Panel>
Panel* addPanel(GameManagementPopup& popup, engine::Ref<Panel> panel, bool visible) {
  // A panel that could not be made leaves its member null, and setManagementMode then does
  // nothing.
  if (!panel) return nullptr;
  panel->Start();
  panel->setVisible(visible);
  popup.addChild(panel);
  return panel;
}

// Creates the panel on the popup's own layer, then hands it to the overload above. The extra
// arguments go on to the panel's constructor by reference, which is how a panel gets hold of this
// popup.
template <class Panel, class... Args>
Panel* addPanel(GameManagementPopup& popup, bool visible, Args&... args) {
  return addPanel<Panel>(popup, CGameUI::CreateUI<Panel>(popup.ownerLayer(), args...), visible);
}

/// Whether a material needs no question: a card that has never been raised.
bool isPlainMaterial(const GameItem& card) {
  // Level 1 with m_nReinforce 0 passes; level 2, or a single reinforcement, makes the enchant
  // handlers ask first.
  return card.GetLevel() <= 1 && card.m_nReinforce <= 0;
}

}  // namespace

// The static is made on the first call, so it can be assigned whatever the order of static
// initialisation. Start reads it, so a new maker affects only the popups started afterwards.
GameManagementPopup::MaterialListFactory& GameManagementPopup::materialListFactory() {
  static MaterialListFactory factory;
  return factory;
}

bool GameManagementPopup::init() {
  return BasePopup::init();
}

void GameManagementPopup::UiEvent() {
  onEvent(EventId::ManagementCharTapped, &GameManagementPopup::eventlistCharSelect);
  onEvent(EventId::ManagementItemTapped, &GameManagementPopup::eventlistItemSelect);
  onEvent(EventId::EnchantCharTapped, &GameManagementPopup::eventlistInchantCharSelect);
  onEvent(EventId::EnchantItemTapped, &GameManagementPopup::eventlistInchantItemSelect);
  onEvent(EventId::EnchantClosed, &GameManagementPopup::levelUpClose);
  onEvent(EventId::EquipSlotShowTapped, &GameManagementPopup::slotItemSelect);
  onEvent(EventId::EquipSlotChangeTapped, &GameManagementPopup::slotItemChange);
}

// Only the character panel and the card list begin visible. The other three wait for a mode change
// or a tap.
void GameManagementPopup::Start() {
  info_ = addPanel<GameManagementInfo>(*this, true, *this);
  list_ = addPanel<GameManagementList>(*this, true, *this);
  // An empty function gives the base ManagementMaterialList, which holds no cards, so
  // toggleMaterial finds nothing to mark in it.
  const MaterialListFactory& make = materialListFactory();
  materialList_ = addPanel<ManagementMaterialList>(
      *this, make ? make(ownerLayer()) : CGameUI::CreateUI<ManagementMaterialList>(ownerLayer()), false);
  itemChange_ = addPanel<GameManagementItemChange>(*this, false, *this);
  itemInfo_ = addPanel<GameManagementItemInfo>(*this, false, *this);
}

void GameManagementPopup::setVisible(bool visible) {
  BasePopup::setVisible(visible);
  if (!visible) {
    // Without this the old focus would survive, and the next showing would start from it instead
    // of the representative.
    setNoneSelectCharacter();
    if (info_) info_->setVisible(false);
    if (list_) list_->setVisible(false);
    return;
  }
  // May be null when the inventory has no representative; the character panel is given the result
  // either way.
  GameItem* focus = setFirstSelectCharacter();
  if (info_) info_->settingCharInfo(focus);
  if (list_) list_->setListSellMode(false);
  showItemInfoShow(false, false, 0);
  // Comes last because hiding the popup turned both main panels off, and mode 0 turns them on
  // again.
  setManagementMode(0);
}

// Modes

void GameManagementPopup::setManagementMode(int mode) {
  // A panel whose layout failed to load is missing; the popup then has no modes to switch.
  if (!info_ || !list_ || !materialList_) return;
  // A mode other than 0, 1 or 2 changes no panel, though the badges are still checked below.
  if (mode == 0) {
    info_->setVisible(true);
    list_->setVisible(true);
    materialList_->setVisible(false);
    list_->setManagementType(-1, false);
    list_->setListStateType(toInt(ManagementListState::Browse));
  } else if (mode == 1 || mode == 2) {
    info_->setVisible(false);
    list_->setVisible(false);
    materialList_->setVisible(true);
  }
  LayerEventMgr::RunLayerEventUnit(EventId::CheckBadges);
}

// Needs the list that Start makes. It changes only the tab and state, not which panels are
// visible.
void GameManagementPopup::setManagementListMode(int tab) {
  list_->setManagementType(tab, false);
  list_->setListStateType(toInt(ManagementListState::Browse));
}

// Makes the same swap as modes 1 and 2, but closes the equipment details first. The material
// list's state and kind are set separately, by InChantCardSelect.
void GameManagementPopup::showInchant() {
  showItemInfoShow(false, false, 0);
  info_->setVisible(false);
  list_->setVisible(false);
  materialList_->setVisible(true);
  LayerEventMgr::RunLayerEventUnit(EventId::CheckBadges);
}

void GameManagementPopup::InChantCardSelect(GameItem* target, int listState) {
  if (!target) return;
  CGameUI* popup = ownerLayer() ? ownerLayer()->GetPopupUI(PopupId::ManagementEnchant, false, false) : nullptr;
  const int kind = target->isEquipment() ? 1 : 0;
  // The cast also yields null for a null popup. The target goes in before the slots are laid out,
  // since the slots are laid out for that target.
  if (auto* enchant = dynamic_cast<ManagementEnchantRole*>(popup)) {
    enchant->setCardInfo(target, kind);
    enchant->slotCardSetting();
  }
  materialList_->setListStateType(listState);
  materialList_->setManagementType(kind);
}

void GameManagementPopup::levelUpClose() {
  setManagementMode(0);
}

void GameManagementPopup::slotItemDisable() {
  if (info_) info_->selectDisableItem();
}

Character* GameManagementPopup::getSelectCharacter() const {
  return info_ ? info_->figure() : nullptr;
}

void GameManagementPopup::changeItemInfoPopupMode(bool mode, int /*unused*/) {
  itemInfo_->setButtonMode(mode);
}

void GameManagementPopup::setInfoMainChar() {
  info_->settingCharInfo(setFirstSelectCharacter());
}

void GameManagementPopup::showItemInfoShow(bool show, bool fromSlot, CardId item) {
  if (!itemInfo_) return;
  itemInfo_->setVisible(show);
  if (show) itemInfo_->setItemSetting(item, fromSlot);
}

// With no card marked and a mainCardId of 7, the character with server index 7 gets the mark, and
// later calls find it through the search above.
GameItem* GameManagementPopup::setFirstSelectCharacter() {
  const CardList& characters = inventory().characters();
  const auto focused = std::ranges::find_if(characters, [](const GameItem* card) { return card->m_bSelect; });
  if (focused != characters.end()) return *focused;
  GameItem* represent = inventory().FindCharSvIndex(userInfo().mainCardId);
  if (represent) represent->m_bSelect = true;
  return represent;
}

void GameManagementPopup::setNoneSelectCharacter() {
  for (GameItem* card : inventory().characters()) card->m_bSelect = false;
}

// Taps on the list and the slots

void GameManagementPopup::toggleSale(GameItem& card) {
  // The flag flips before the event is chosen, so an unmarked card becomes marked and sends
  // SaleMarkSet with its server index.
  card.m_bSaleSelect = !card.m_bSaleSelect;
  LayerEventMgr::RunLayerEvent(card.m_bSaleSelect ? EventId::SaleMarkSet : EventId::SaleMarkCleared, card.m_nSvIndex);
}

// What a tap means depends on the list's state: selling toggles the sale mark, browsing moves the
// focus, and other states only reset the slots.
void GameManagementPopup::eventlistCharSelect(CardId id) {
  slotItemDisable();
  const int state = list_->listState();
  if (state == toInt(ManagementListState::Sell)) {
    if (GameItem* card = list_->findListed(id)) toggleSale(*card);
    list_->refreshTableView(false);
  } else if (state == toInt(ManagementListState::Browse)) {
    list_->focusListed(id);
    list_->refreshTableView(false);
  }
}

void GameManagementPopup::eventlistItemSelect(CardId id) {
  GameItem* piece = inventory().FindItemSvIndex(id);
  // An id that is not in the inventory leaves the slots and the details untouched.
  if (!piece) return;
  // Resets the slots before selectActiveItem may set them up again below; the other order would
  // undo that.
  slotItemDisable();
  const int state = list_->listState();
  if (state == toInt(ManagementListState::Sell)) {
    if (GameItem* card = list_->findListed(id)) toggleSale(*card);
    list_->refreshTableView(false);
    return;
  }
  if (state != toInt(ManagementListState::Browse)) return;
  list_->focusListed(id);
  // The piece stores the server index of its wearer. When that finds no character, the piece is
  // handled as unworn.
  GameItem* wearer = inventory().FindCharSvIndex(piece->m_nEquipSvIndex);
  if (wearer) info_->settingCharInfo(wearer);
  // For a worn piece the details open as if from a slot, beside its wearer.
  showItemInfoShow(true, wearer != nullptr, id);
  // An unworn piece may take the place of one that the character wears: its slots offer the comparison.
  if (!wearer) info_->selectActiveItem();
  list_->refreshTableView(false);
}

void GameManagementPopup::slotItemSelect(CardId item) {
  if (GameItem* card = list_->findListed(item)) card->m_bMaterialSelect = false;
  list_->refreshTableView(false);
  showItemInfoShow(true, true, item);
}

void GameManagementPopup::slotItemChange(CardId item) {
  // Read before the details panel is hidden, so the comparison does not depend on what hiding does
  // to it. The tapped slot supplies the worn piece and the details panel the candidate.
  const CardId shown = itemInfo_->shownItem();
  slotItemDisable();
  showItemInfoShow(false, false, 0);
  itemChange_->setVisible(true);
  itemChange_->setItemSetting(item, shown);
}

// Enchant materials

void GameManagementPopup::eventlistInchantCharSelect(CardId id) {
  const GameItem* card = inventory().FindCharSvIndex(id);
  if (!card) return;
  if (isPlainMaterial(*card)) return selectReinforceListChar(id);
  pendingMaterial_ = id;
  // The callback reads the member when it runs, not the id of this tap, so it acts on the card
  // most recently asked about.
  ownerLayer()->SetMsgPopup(MessageId::AskUseImprovedChar, [this] { selectReinforceListChar(pendingMaterial_); });
}

void GameManagementPopup::eventlistInchantItemSelect(CardId id) {
  const GameItem* card = inventory().FindItemSvIndex(id);
  if (!card) return;
  if (isPlainMaterial(*card)) return selectReinforceListItem(id);
  pendingMaterial_ = id;
  ownerLayer()->SetMsgPopup(MessageId::AskUseImprovedItem, [this] { selectReinforceListItem(pendingMaterial_); });
}

// Refuses characters that isEuipCharSvIndex reports, then checks the enchant target before marking
// anything.
void GameManagementPopup::selectReinforceListChar(CardId id) {
  if (inventory().isEuipCharSvIndex(id)) return;
  const CGameUI* open = ownerLayer() ? ownerLayer()->FindPopupUI(PopupId::ManagementEnchant) : nullptr;
  // The target's limit counts only while the enchant popup is visible; a hidden one does not block
  // the pick.
  if (const auto* enchant = dynamic_cast<const ManagementEnchantRole*>(open); enchant && open->isVisible()) {
    const GameItem* target = enchant->targetCard();
    if (target && target->m_nReinforce >= kTopEnchant) return;
  }
  toggleMaterial(id);
}

void GameManagementPopup::selectReinforceListItem(CardId id) {
  toggleMaterial(id);
}

// Works on the cards the material list shows, not on the whole inventory. Entries whose card is
// gone are skipped both in the count and in the search.
void GameManagementPopup::toggleMaterial(CardId id) {
  const auto& cards = materialList_->currentCards();
  const auto marked =
      std::ranges::count_if(cards, [](const engine::Weak<GameItem>& card) { return card && card->m_bMaterialSelect; });
  if (marked >= kMaterialLimit) return;
  const auto found =
      std::ranges::find_if(cards, [id](const engine::Weak<GameItem>& card) { return card && card->m_nSvIndex == id; });
  if (found == cards.end()) return;
  GameItem& card = **found;
  card.m_bMaterialSelect = !card.m_bMaterialSelect;
  // Sent after the flip, so the event tells the card's new state; the list is redrawn last to show
  // it.
  LayerEventMgr::RunLayerEvent(card.m_bMaterialSelect ? EventId::EnchantMaterialAdded : EventId::EnchantMaterialRemoved,
                               id);
  materialList_->refreshTableView();
}
