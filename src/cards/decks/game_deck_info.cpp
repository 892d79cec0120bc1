/*
 * Holds the decks being edited and draws the one of the current mode. A deck exists twice, as ids
 * in the mode's working deck and as cards in the squares, and addSlotCard and subSlotCard change
 * both together. A change of mode refills the squares from the ids. Both slot arrangements are
 * built once in Start and then swapped by visibility. The selector's buttons only send events,
 * which the popup answers by calling setPopupMode here.
 */
#include "cards/decks/game_deck_info.h"

#include <algorithm>

#include "cards/decks/game_deck_popup.h"
#include "cards/widgets/square/game_deck_setting_cell.h"
#include "common/static_tables.h"
#include "data/string_table.h"
#include "engine/widgets/button.h"
#include "events/layer_event_mgr.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "registry/enums.h"
#include "ui/framework/layer/base_layer.h"

using namespace engine;

namespace {

const GameInventory& inventory() {
  return ItemManager::getInstancePtr()->inventory();
}

}  // namespace

bool GameDeckInfo::init() {
  using Step = GameDeckPopup::Step;
  addCSS("ui/Popup/Lobby_popup/Decksetup/Decksetup_left.csb");
  selectorHeader_ = addBtnFunc("button_ViewSortList", &GameDeckInfo::onSortOpen);
  selectorItems_ = get("node_deck_choices");
  for (int index = 0; index < kSavedDeckCount; ++index) {
    // The buttons are named from 1 and the decks count from 0, so "button_Sort_1" sends deck 0.
    addBtnFunc(fmt::format("button_Sort_{}", index + 1),
               [index] { LayerEventMgr::RunLayerEvent(EventId::DeckChosen, index); });
  }
  addBtnFunc("button_deck_pre", [] { LayerEventMgr::RunLayerEvent(EventId::DeckStep, Step::Previous); });
  addBtnFunc("button_deck_next", [] { LayerEventMgr::RunLayerEvent(EventId::DeckStep, Step::Next); });
  return true;
}

void GameDeckInfo::Start() {
  four_ = buildSlots("node_player_4_mode", 4);
  five_ = buildSlots("node_player_5_mode", 5);
  initTempDeck();
}

// The slot number is captured by each button's callback and also set as the tag of panel and
// button. The position in layout.slots is the same number, which lets the other methods use one
// index for the working deck, the panel and the square.
GameDeckInfo::SlotLayout GameDeckInfo::buildSlots(std::string_view rootName, int count) {
  SlotLayout layout{get(rootName), {}};
  for (int slot = 0; slot < count; ++slot) {
    Node* holder = get(fmt::format("node_slot_{}", slot + 1), layout.root);
    const Ref<Node> panel = getCSS("ui/Popup/Lobby_popup/Decksetup/Decksetup_slot.csb");
    panel->setTag(slot);
    holder->addChild(panel);
    const auto select = [this, slot] { SelectDeckSlot(slot); };
    addBtnFunc("char_deck_slot", select, panel)->setTag(slot);

    auto* square = addUI<GameDeckSettingSlotSquare>(holder);
    square->setGameItem(nullptr);
    square->setState(GameDeckSettingCell::eCellParent::Deck);
    layout.slots.push_back({panel, square});
  }
  return layout;
}

void GameDeckInfo::setVisible(bool visible) {
  CGameUI::setVisible(visible);
  // Start also fills the working decks, but they are read again at each showing, so that they
  // begin from what the inventory holds now.
  if (visible) initTempDeck();
}

void GameDeckInfo::initTempDeck() {
  for (int index = 0; index < kDeckSettingTypeCount; ++index) {
    const auto mode = toEnum<eDeckSettingType>(index);
    std::vector<CardId>& working = workingDecks_[index];
    working.clear();
    for (const GameItem* card : inventory().deck(mode)) working.push_back(card ? card->m_nSvIndex : 0);
    // Every working deck gets the exact slot count of its mode, which the loops over slots rely
    // on. A stored deck of three cards in a mode with five slots ends in two zeros.
    working.resize(deckSetting(mode).slotCount);
  }
}

// Modes

void GameDeckInfo::setPopupMode(eDeckSettingType mode) {
  mode_ = mode;
  showSelector(false);
  setDeckTitle();
  setDeckOpen();
  setDeckSetting();
  setBattlePoint();
  setNodeVisible("node_saved_deck", popup_.isSavedKind());
}

void GameDeckInfo::setDeckTitle() {
  // Modes that come after WorldGathering in the enum leave the header's text as it was.
  if (mode_ > eDeckSettingType::WorldGathering) return;
  setText("text", localText(deckSetting(mode_).titleKey), selectorHeader_);
}

void GameDeckInfo::setDeckOpen() {
  four_.root->setVisible(usesFourSlots());
  five_.root->setVisible(!usesFourSlots());
}

void GameDeckInfo::setDeckSetting() {
  // This clears both arrangements, so no card of the former mode stays behind in the one that is
  // now hidden.
  ResetDeck();
  for (size_t slot = 0; slot < deck().size(); ++slot) {
    slots()[slot].square->setGameItem(inventory().GetInvenCharSvIndex(deck()[slot]));
  }
}

void GameDeckInfo::onSortOpen() {
  showSelector(!selectorItems_->isVisible());
}

void GameDeckInfo::showSelector(bool open) {
  selectorItems_->setVisible(open);
}

// Slots

bool GameDeckInfo::usesFourSlots() const {
  using enum eDeckSettingType;
  return mode_ == Stage || mode_ == Boss || mode_ == Monster;
}

const std::vector<GameDeckInfo::Slot>& GameDeckInfo::slots() const {
  return usesFourSlots() ? four_.slots : five_.slots;
}

std::vector<CardId>& GameDeckInfo::deck() {
  return workingDecks_[toIndex(mode_)];
}

const std::vector<CardId>& GameDeckInfo::workingDeck(eDeckSettingType mode) const {
  return workingDecks_[toIndex(mode)];
}

Node* GameDeckInfo::slotPanel(int slot) const {
  return slot >= 0 && slot < std::ssize(slots()) ? slots()[slot].panel : nullptr;
}

// Searches the squares, not the ids, so the squares must have been filled for the current mode.
// With 0 it looks for the first empty slot.
std::optional<int> GameDeckInfo::findSlot(CardId card) const {
  for (int slot = 0; slot < std::ssize(workingDeck(mode_)); ++slot) {
    if (slots()[slot].square->getSvIndex() == card) return slot;
  }
  return std::nullopt;
}

bool GameDeckInfo::isCheckSlotCard() const {
  return std::ranges::any_of(slots(), [](const Slot& slot) { return slot.square->card() != nullptr; });
}

void GameDeckInfo::addSlotCard(int slot, GameItem& card) {
  // The limit is the working deck's length: in a mode with four slots, slot 4 is refused before
  // the square or the id is touched.
  if (slot >= std::ssize(deck())) return LayerEventMgr::RunErrorMsg(ResultCode::OverOccupationSupport);
  slots()[slot].square->setGameItem(&card);
  deck()[slot] = card.m_nSvIndex;
  popup_.setListCardSelect(nullptr);
  setBattlePoint();
  // Comes last because the list answers this event by reading the working deck to dim its cards,
  // and must find the new id there.
  LayerEventMgr::RunLayerEvent(EventId::DeckSlotFilled);
}

void GameDeckInfo::subSlotCard(CardId card) {
  // A card that is not in the deck changes nothing here, so callers need not check first.
  if (const auto found = std::ranges::find(deck(), card); found != deck().end()) {
    slots()[found - deck().begin()].square->setGameItem(nullptr);
    *found = 0;
  }
  setBattlePoint();
}

void GameDeckInfo::ResetDeck() {
  for (const SlotLayout* layout : {&four_, &five_}) {
    for (const Slot& slot : layout->slots) slot.square->setGameItem(nullptr);
  }
}

void GameDeckInfo::setBattlePoint() {
  float sum = 0;
  for (const CardId id : deck()) {
    // An id without a card adds nothing. The sum is cut to a whole number only at the end: 10.6
    // and 10.6 show as 21, not 20.
    if (const GameItem* card = inventory().FindCharSvIndex(id)) sum += card->m_fBattlePoint;
  }
  setTextMoney("num_battle_point", static_cast<int64_t>(sum));
}

void GameDeckInfo::SelectDeckSlot(int slot) {
  GameItem* chosen = popup_.chosenCard();
  if (!chosen) return;
  if (isSlotCheck(*chosen)) addSlotCard(slot, *chosen);
  // addSlotCard has already dropped the choice when it took the card; this call drops it after a
  // refusal too.
  popup_.setListCardSelect(nullptr);
}

bool GameDeckInfo::isSlotCheck(const GameItem& card) {
  if (GameDeckPopup::isCheckOverlapType(deck(), card)) {
    ownerLayer()->SetMsgPopup(MessageId::SameCharacterInDeck);
    return false;
  }
  // A refusal here shows no message from this method, unlike the other two.
  if (!ownerLayer()->IsInjuryCheck(&card)) return false;
  if (GameDeckPopup::isCheckNormal(card)) return true;
  ownerLayer()->SetMsgPopup(MessageId::CardNotAvailable);
  return false;
}
