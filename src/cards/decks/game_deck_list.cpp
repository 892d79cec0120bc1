/*
 * Lists the player's characters in rows of four and completes the edited deck. order_ supplies the
 * sorted cards, cards_ keeps weak references to them, and the table calls fillRow for the rows it
 * needs. Which cards are chosen or dimmed is kept as flags in the cards themselves, so a change of
 * flags shows only once the rows are refilled. The working deck belongs to the other half and is
 * reached through the popup.
 */
#include "cards/decks/game_deck_list.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include "cards/decks/deck_setting_add_ui.h"
#include "cards/decks/game_deck_popup.h"
#include "engine/widgets/button.h"
#include "events/layer_event_mgr.h"
#include "net/requests/items/network_item.h"
#include "net/requests/world/network_world.h"
#include "net/requests/world_move_soldier.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "registry/enums.h"
#include "ui/framework/layer/base_layer.h"
#include "ui/framework/lists/game_table_view_ui.h"
#include "world/map/model/soldier_rules.h"

namespace {

constexpr int kColumns = DeckSettingAddUI::kColumns;
const GameInventory& inventory() {
  return ItemManager::getInstancePtr()->inventory();
}

/// The event by which the opener gets its deck.
std::optional<EventId> pickedEvent(eDeckSettingType mode) {
  using enum eDeckSettingType;
  switch (mode) {
    case WorldAttack: return EventId::AttackDeckPicked;
    case WorldGathering: return EventId::MusterDeckPicked;
    case Boss: return EventId::BossDeckPicked;
    case Monster: return EventId::MonsterDeckPicked;
    case OccupationAttack:
    case OccupationGathering: return EventId::FortDeckPicked;
    case WorldSupport:
    case OccupationSupport1:
    case OccupationSupport2:
    case OccupationSupport3:
    case OccupationSupport4:
    case OccupationSupport5: return EventId::SupportDeckPicked;
    // Modes without an opener's event, such as the saved ones, give nothing, and compliteEvent
    // then does nothing.
    default: return std::nullopt;
  }
}

}  // namespace

bool GameDeckList::init() {
  addCSS("ui/Popup/Lobby_popup/Decksetup/Decksetup_right.csb");
  order_.bind(*this, [this] { rearrange(); });
  addBtnFunc("button_auto_select", &GameDeckList::setSlotAutoSelect);
  addBtnFunc("button_cancel", &GameDeckList::onInitDeck);
  addBtnFunc("button_ok", &GameDeckList::setDeckComplite);
  return true;
}

void GameDeckList::UiEvent() {
  // Sent by the other half after each card it places, so the dimming follows the deck without a
  // direct call.
  onEvent(EventId::DeckSlotFilled, &GameDeckList::SlotDeckSetting);
}

void GameDeckList::Start() {
  order_.showDirection();
  table_ = GameTableViewUI::createIn(*this, "list_view_char");
  table_->setName("deck_card_list");
  table_->setCells<DeckSettingAddUI>(DeckSettingAddUI::kSize,
                                     [this](DeckSettingAddUI& cell, int row) { fillRow(cell, row); });
}

void GameDeckList::setVisible(bool visible) {
  CGameUI::setVisible(visible);
  if (!visible) {
    // The flags sit in the card objects and would outlast this list, so hiding takes them off.
    clearMarks();
    refreshTableView();
    return;
  }
  // This leaves the cards without marks. The popup calls setPopupMode after showing both halves,
  // and that dims the deck's cards again.
  setListType();
  order_.closeMenus();
  setCardCount();
}

void GameDeckList::setCardCount() {
  setText("num_char_now", inventory().characters().size());
  setText("num_char_max", ItemManager::getInstancePtr()->m_nCharInvenMax);
}

// The list

void GameDeckList::setListType() {
  CardList cards = order_.cards();
  // The cards arrive in the chosen order; this sort runs last, so its criterion takes precedence
  // over the player's.
  GameInventory::SortItemList(cards, Char_CardSlot_Sort::SortPublicStateDesc);

  // Must come before cards_ is replaced: markChosen walks the old list, so a card that the new
  // filter leaves out still loses its selection.
  popup_.setListCardSelect(nullptr);
  cards_.assign(cards.begin(), cards.end());
  setListData();
}

void GameDeckList::setListData() {
  clearMarks();
  // Rounds up to full rows: 9 cards give (9 + 3) / 4 = 3 rows, 8 give 2, and none give 0.
  table_->SetTableViewCount((static_cast<int>(cards_.size()) + kColumns - 1) / kColumns);
  table_->ReLoadData();
}

void GameDeckList::fillRow(DeckSettingAddUI& cell, int row) const {
  for (int column = 0; column < kColumns; ++column) {
    const int index = row * kColumns + column;
    // Columns past the last card are emptied explicitly. With 9 cards, row 2 covers indexes 8 to
    // 11 and only its first column gets a card.
    cell.AddCharCard(index < std::ssize(cards_) ? cards_[index].get() : nullptr, column);
  }
}

/// The rows are refilled where they are: reloading them would end a touch on one of their cards.
void GameDeckList::refreshTableView() {
  for (int row = 0; row < table_->rowCount(); ++row) {
    if (auto* cell = dynamic_cast<DeckSettingAddUI*>(table_->contentAt(row))) fillRow(*cell, row);
  }
}

engine::Node* GameDeckList::firstCardButton() const {
  const auto* row = dynamic_cast<DeckSettingAddUI*>(table_->contentAt(0));
  return row ? row->cardButton(0) : nullptr;
}

void GameDeckList::rearrange() {
  setListType();
  // setListType clears all marks on the new cards, so the dimming has to be worked out again
  // afterwards.
  SlotDeckSetting();
}

// Marks

void GameDeckList::clearMarks() {
  for (GameItem* card : cards_) {
    // The references are weak, so a card that has gone meanwhile reads as null and is skipped.
    if (card) card->m_bSelect = card->m_bSaleSelect = card->m_bMaterialSelect = card->m_bMark = false;
  }
}

void GameDeckList::SlotDeckSetting() {
  const std::vector<CardId>& deck = popup_.getSlotList();
  for (GameItem* card : cards_) {
    if (card) card->m_bMark = std::ranges::count(deck, card->m_nSvIndex) > 0 || !GameDeckPopup::isCheckNormal(*card);
  }
  refreshTableView();
}

void GameDeckList::subSlotCard(CardId id) {
  if (GameItem* card = inventory().FindCharSvIndex(id)) card->m_bMark = false;
  refreshTableView();
}

void GameDeckList::markChosen(const GameItem* chosen) {
  bool changed = false;
  for (GameItem* card : cards_) {
    if (!card || card->m_bSelect == (card == chosen)) continue;
    card->m_bSelect = card == chosen;
    // Rows are refilled only if some flag really changed, which keeps repeated calls with the same
    // card cheap.
    changed = true;
  }
  if (changed) refreshTableView();
}

// The deck

void GameDeckList::setSlotAutoSelect() {
  // A copy, because subSlotCard and addSlotCard below write to the deck that getSlotList refers
  // to.
  const std::vector<CardId> before = popup_.getSlotList();
  const bool onlyReady = popup_.popupMode() != eDeckSettingType::ArenaAttack;
  const CardList best = ItemManager::getInstancePtr()->GetAutoDeckList(static_cast<int>(before.size()), onlyReady);
  if (best.empty()) {
    ownerLayer()->SetMsgPopup(MessageId::NoCardForAutoDeck);
    return;
  }

  // The slots that are left over keep their cards, unless that would put a character into the deck twice.
  for (const CardId id : std::span{before}.subspan(best.size())) {
    const GameItem* kept = inventory().FindCharSvIndex(id);
    if (kept && std::ranges::count(best, kept->dataId(), &GameItem::dataId) > 0) popup_.subSlotCard(id);
  }
  // Runs after the removals, and each placement sends DeckSlotFilled, which also brings the marks
  // up to date.
  for (int slot = 0; slot < std::ssize(best); ++slot) popup_.addSlotCard(slot, *best[slot]);
}

void GameDeckList::onInitDeck() {
  // The loop runs over a copy, since each call sets an entry of the real deck to 0. The popup's
  // subSlotCard changes only the deck half, so the marks are redone once at the end.
  for (const CardId id : std::vector{popup_.getSlotList()}) popup_.subSlotCard(id);
  SlotDeckSetting();
}

bool GameDeckList::deckEditCheck(eDeckSettingType mode) const {
  const std::vector<CardId>& working = popup_.getSlotList(mode);
  const CardList& stored = inventory().deck(mode);
  // Compares slot by slot, so the same cards in another order count as a change. A stored deck
  // that is shorter counts as empty at its end: working 7, 0 equals stored 7.
  for (size_t slot = 0; slot < working.size(); ++slot) {
    const GameItem* card = slot < stored.size() ? stored[slot] : nullptr;
    if (working[slot] != (card ? card->m_nSvIndex : 0)) return true;
  }
  return false;
}

void GameDeckList::setDeckComplite() {
  const eDeckSettingType mode = popup_.popupMode();
  // Decks of the other kinds are not stored from here; they go straight to the opener.
  if (!popup_.isSavedKind()) return compliteEvent();
  if (!deckEditCheck(mode)) {
    ownerLayer()->BackClinkUI();
    return;
  }

  sWorldMoveSoldier deck;
  deck.vecCard = popup_.getSlotList();
  if (mode == eDeckSettingType::WorldDefence) setDefSoldierDeck(deck);
  // The popup is not closed here. That is left to the popup's eventSave, which runs on DeckSaved.
  NNetworkItem::CharCard_Deck_Send(mode, {deck});
}

/// The posted soldiers stay only if the new deck can lead them all.
void GameDeckList::setDefSoldierDeck(sWorldMoveSoldier& defence) {
  const NNetworkWorld& world = *NNetworkWorld::getInstancePtr();
  const int posted = std::accumulate(world.m_vecDefSoldierCount.begin(), world.m_vecDefSoldierCount.end(), 0);
  // On return the soldier lists stay unset. With 500 posted, a limit of 400 sends the deck without
  // soldiers, while a limit of exactly 500 keeps them.
  if (posted > soldierLimit(gradeSum(defence.vecCard), WorldAffectType::SoldierDefNumPlus)) return;
  defence.vecSoldierId = world.m_vecDefSoldierId;
  defence.vecSoldierCount = world.m_vecDefSoldierCount;
}

void GameDeckList::compliteEvent() {
  const std::optional<EventId> event = pickedEvent(popup_.popupMode());
  if (!event) return;
  // Copied before the popup is left, so the event carries the deck as it was at the tap.
  const std::vector<CardId> deck = popup_.getSlotList();
  ownerLayer()->BackClinkUI();
  LayerEventMgr::RunLayerEvent(Delivery::Wait, *event, deck);
}
