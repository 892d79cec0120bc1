/*
 * Connects the card list with the deck slots and decides what a tap on either means. The popup
 * owns the mode and the chosen card, while the working decks live in the deck half and the dimming
 * in the list half. Taps arrive as events, get checked here, and are passed on to both halves so
 * that slots and marks agree. Start must create the halves before any other method runs, since
 * nearly all of them reach through list_ or deck_.
 */
#include "cards/decks/game_deck_popup.h"

#include <algorithm>

#include "cards/decks/game_deck_info.h"
#include "cards/decks/game_deck_list.h"
#include "common/static_tables.h"
#include "lobby/model/guide_manager.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "registry/enums.h"
#include "ui/framework/layer/base_layer.h"

namespace {

GameItem* findCard(CardId id) {
  return ItemManager::getInstancePtr()->inventory().FindCharSvIndex(id);
}

template <class Panel>
Panel* addPanel(GameDeckPopup& popup) {
  // The local Ref holds the panel until addChild has made it a child of the popup; the raw pointer
  // returned relies on that parent afterwards.
  const engine::Ref<Panel> panel = CGameUI::CreateUI<Panel>(popup.ownerLayer(), popup);
  panel->Start();
  popup.addChild(panel);
  return panel;
}

}  // namespace

GameDeckPopup* GameDeckPopup::open(BaseLayer& layer, eDeckSettingType mode, bool hidePrevious) {
  return dynamic_cast<GameDeckPopup*>(layer.GetDeckPopupUI(mode, hidePrevious));
}

void GameDeckPopup::UiEvent() {
  onEvent(EventId::DeckCardTapped, &GameDeckPopup::eventlistCharSelect);
  onEvent(EventId::DeckStep, &GameDeckPopup::eventNextDeck);
  onEvent(EventId::DeckChosen, &GameDeckPopup::eventChoiceDeck);
  onEvent(EventId::DeckSlotTapped, &GameDeckPopup::eventChoiceSub);
  onEvent(EventId::DeckSaved, &GameDeckPopup::eventSave);
  onEvent(EventId::GuideFocusDeckList, &GameDeckPopup::eventDeckListFocusing);
  onEvent(EventId::GuideFocusDeckSlot, &GameDeckPopup::eventDeckSlotFocusing);
}

void GameDeckPopup::Start() {
  list_ = addPanel<GameDeckList>(*this);
  deck_ = addPanel<GameDeckInfo>(*this);
}

void GameDeckPopup::setVisible(bool visible) {
  BasePopup::setVisible(visible);
  if (!visible) return;
  list_->setVisible(true);
  deck_->setVisible(true);
  // Has to follow both calls above: showing the deck half reloads the working decks, and showing
  // the list clears its marks. This fills the squares and dims the cards from the fresh data.
  setPopupMode(mode_);
}

// Modes and decks

void GameDeckPopup::setPopupMode(eDeckSettingType mode) {
  // Set first, because the deck half asks isSavedKind() during its own change of mode, and the
  // answer depends on mode_.
  mode_ = mode;
  deck_->setPopupMode(mode);
  list_->SlotDeckSetting();
}

bool GameDeckPopup::isSavedKind() const {
  // Relies on the saved decks being the first values of the enum, which also lets eventChoiceDeck
  // turn an index straight into a mode.
  return toInt(mode_) < kSavedDeckCount;
}

void GameDeckPopup::eventNextDeck(Step step) {
  constexpr int kLast = kSavedDeckCount - 1;
  // A mode that is not saved counts as -1, so Previous leads to the last saved deck and Next to
  // deck 0. From the last deck, Next wraps round to 0.
  const int index = isSavedKind() ? toInt(mode_) : -1;
  if (step == Step::Previous) {
    eventChoiceDeck(index <= 0 ? kLast : index - 1);
  } else {
    eventChoiceDeck(index == kLast ? 0 : index + 1);
  }
}

void GameDeckPopup::eventChoiceDeck(int savedDeck) {
  setListCardSelect(nullptr);
  setPopupMode(toEnum<eDeckSettingType>(savedDeck));
}

void GameDeckPopup::setSlotDeck(std::span<const CardId> cards) {
  deck_->ResetDeck();
  for (int slot = 0; slot < std::ssize(cards); ++slot) {
    // Slot numbers follow the position in the input: if the second of three ids finds no card, the
    // third still goes into slot 2.
    if (GameItem* card = findCard(cards[slot])) addSlotCard(slot, *card);
  }
  list_->SlotDeckSetting();
}

const std::vector<CardId>& GameDeckPopup::getSlotList(eDeckSettingType mode) const {
  return deck_->workingDeck(mode);
}

void GameDeckPopup::addSlotCard(int slot, GameItem& card) {
  deck_->addSlotCard(slot, card);
}

void GameDeckPopup::subSlotCard(CardId card) {
  deck_->subSlotCard(card);
}

void GameDeckPopup::setBattlePoint() {
  deck_->setBattlePoint();
}

// Choosing

GameItem* GameDeckPopup::chosenCard() const {
  return chosen_.get();
}

void GameDeckPopup::setListCardSelect(GameItem* card) {
  chosen_ = card;
  list_->markChosen(card);
}

// Compares dataId, not the card's own id, so two separate copies of one character count as the
// same. Slots whose id finds no card are passed over.
bool GameDeckPopup::isCheckOverlapType(std::span<const CardId> deck, const GameItem& card) {
  return std::ranges::any_of(deck, [&](CardId id) {
    const GameItem* member = findCard(id);
    return member && member->dataId() == card.dataId();
  });
}

bool GameDeckPopup::isCheckNormal(const GameItem& card) {
  return card.m_nState == CardState::Ready;
}

void GameDeckPopup::eventlistCharSelect(CardId id) {
  GameItem* card = findCard(id);
  // The first tap only chooses the card; a second tap on the same card goes on below, taking it
  // out of the deck or putting it in. An id without a card clears the choice.
  if (!card || card != chosenCard()) return setListCardSelect(card);

  if (deck_->findSlot(id)) {
    takeOut(id);
  } else {
    doubleTouchCard(*card);
  }
  setListCardSelect(nullptr);
}

void GameDeckPopup::doubleTouchCard(GameItem& card) {
  const std::optional<int> slot = deck_->findEmptySlot();
  // With no empty slot left the tap changes nothing in the deck, and the caller then drops the
  // choice.
  if (!slot) return;
  if (isCheckOverlapType(getSlotList(), card)) {
    ownerLayer()->SetMsgPopup(MessageId::SameCharacterInDeck);
  } else {
    addSlotCard(*slot, card);
  }
}

void GameDeckPopup::eventChoiceSub(CardId inSlot) {
  const GameItem* chosen = chosenCard();
  // Without another card waiting to go in, a tap on a filled slot means removal.
  if (!chosen || chosen->m_nSvIndex == inSlot) return takeOut(inSlot);
  const std::optional<int> slot = deck_->findSlot(inSlot);
  if (!slot) return;

  // The check covers the whole deck, including the card to be replaced, so another copy of that
  // same character is refused too.
  const bool isTwin = isCheckOverlapType(getSlotList(), *chosen);
  if (isTwin || !isCheckNormal(*chosen)) {
    ownerLayer()->SetMsgPopup(isTwin ? MessageId::SameCharacterInDeck : MessageId::CardNotAvailable);
    setListCardSelect(nullptr);
    return;
  }
  // The chosen card's id and the slot travel with the question and come back as the arguments of
  // cardChangeMsgPopup, so the swap does not depend on the choice still being set.
  ownerLayer()->SetMsgPopup(MessageId::AskSwapDeckCard, simple::mem_ostream::of(chosen->m_nSvIndex, *slot),
                            {this, &GameDeckPopup::cardChangeMsgPopup});
}

void GameDeckPopup::cardChangeMsgPopup(CardId id, int slot) {
  takeOut(id);
  // Looked up again by id, since the card may have gone while the question was open. addSlotCard
  // overwrites the old card, and its event brings the dimming up to date.
  if (GameItem* card = findCard(id)) addSlotCard(slot, *card);
}

void GameDeckPopup::takeOut(CardId card) {
  list_->subSlotCard(card);
  deck_->subSlotCard(card);
}

// Leaving

bool GameDeckPopup::BackClinkQuestion() {
  // Looks at every saved deck, not just the one on show, because edits outlast a change of mode.
  // The first difference asks the question and returns true; false means there was nothing to ask.
  for (int index = 0; index < kSavedDeckCount; ++index) {
    if (!list_->deckEditCheck(toEnum<eDeckSettingType>(index))) continue;
    ownerLayer()->DeckDontSave({this, &GameDeckPopup::questionPopupClose});
    return true;
  }
  return false;
}

void GameDeckPopup::questionPopupClose() {
  list_->setDeckComplite();
  // setDeckComplite may already have left the popup, so going back is done only if it still shows.
  if (isVisible()) ownerLayer()->BackHistoryClose();
}

void GameDeckPopup::eventSave() {
  ownerLayer()->SetMsgPopup(MessageId::DeckSaved);
  ownerLayer()->BackClinkUI();
}

// The guide, which only has something to teach while the deck is empty

void GameDeckPopup::eventDeckListFocusing() {
  if (deck_->isCheckSlotCard()) {
    guideManager().passProcess(1);
    ownerLayer()->OffBlackLayerUI();
  } else if (Node* button = list_->firstCardButton()) {
    // firstCardButton gives null when the first row is out of view; the guide's layer is then
    // taken away instead of pointing at nothing.
    ownerLayer()->AttachGuideEffect(button);
  } else {
    ownerLayer()->OffBlackLayerUI();
  }
}

void GameDeckPopup::eventDeckSlotFocusing(int slot) {
  // A filled deck and a slot number out of range both end as null here, and both take the guide's
  // layer away.
  if (Node* panel = deck_->isCheckSlotCard() ? nullptr : deck_->slotPanel(slot)) {
    ownerLayer()->AttachGuideEffect(panel);
  } else {
    ownerLayer()->OffBlackLayerUI();
  }
}
