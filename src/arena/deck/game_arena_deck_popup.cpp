/*
 * Carries out the player's moves between the card list and the slots, and holds the one piece of
 * state both depend on, the chosen card. Taps arrive as events from either half; each handler
 * changes the slots through deck_, then refreshes the list's marks and the battle point. Nothing
 * reaches ArenaManager's saved team until ArenaDeckSaved comes back from the server. The handlers
 * for taps expect both halves to exist, which Start ensures by setting the two pointers together
 * or not at all.
 */
#include "arena/deck/game_arena_deck_popup.h"

#include "arena/deck/game_arena_deck_info.h"
#include "arena/deck/game_arena_deck_list.h"
#include "arena/model/arena_manager.h"
#include "arena/ranking/game_arena_rank_ui.h"
#include "events/layer_event_mgr.h"
#include "net/requests/arena/network_arena.h"
#include "player/item_manager.h"
#include "ui/framework/layer/base_layer.h"

namespace {

ArenaManager& arena() {
  return *ArenaManager::getInstancePtr();
}

/// Five slots for a beginner, or before the grade is known; ten for an expert; all for a master.
int openSlotsOf(ArenaGrade grade) {
  switch (grade) {
    case ArenaGrade::Master: return GameArenaDeckInfo::kSlotCount;
    case ArenaGrade::Expert: return 10;
    default: return 5;
  }
}

}  // namespace

void GameArenaDeckPopup::Start() {
  const engine::Ref<GameArenaDeckList> list = CreateUI<GameArenaDeckList>(ownerLayer(), *this);
  const engine::Ref<GameArenaDeckInfo> deck = CreateUI<GameArenaDeckInfo>(ownerLayer());
  if (!list || !deck) return;
  for (CGameUI* half : {static_cast<CGameUI*>(list.get()), static_cast<CGameUI*>(deck.get())}) {
    // Each half is started before it is added. The local references hold both until then, and
    // afterwards the raw pointers rely on their being children of the popup.
    half->Start();
    addChild(half);
  }
  list_ = list;
  deck_ = deck;
}

void GameArenaDeckPopup::UiEvent() {
  onEvent(EventId::ArenaInfoChanged, &GameArenaDeckPopup::eventInfoUpdate);
  onEvent(EventId::ArenaCardTapped, &GameArenaDeckPopup::eventlistCharSelect);
  onEvent(EventId::ArenaSlotCardTapped, &GameArenaDeckPopup::eventlistCharSub);
  onEvent(EventId::ArenaSlotTapped, &GameArenaDeckPopup::eventSlotSelect);
  onEvent(EventId::ArenaDeckSaved, &GameArenaDeckPopup::eventArenaDeckSetting);
}

void GameArenaDeckPopup::setVisible(bool visible) {
  BasePopup::setVisible(visible);
  if (!visible) {
    // The list's marks need no clearing here, because the next showing clears them in setListType.
    selected_.reset();
    return;
  }
  if (!deck_ || !list_) return;
  deck_->setVisible(true);
  // The saved team is loaded before the list appears, since the rows ask the slots which cards to
  // dim.
  deck_->setUI();
  list_->setVisible(true);
  // Worked out at each showing, as the grade may have changed since the last. Until the first
  // showing it is 0.
  openSlots_ = openSlotsOf(arena().matchGrade());
  list_->refreshTableView();
  setBattlePoint();
}

// The week's star signs and timer came anew. They leave the team as it is: loading the saved team here would throw
// away the moves that the player has not saved yet.

void GameArenaDeckPopup::eventInfoUpdate() {
  if (!deck_ || !list_) return;
  if (list_->isVisible()) list_->refreshTableView();
  if (deck_->isVisible()) deck_->refreshInfo();
  BaseLayer* layer = ownerLayer();
  auto* ranking = layer ? dynamic_cast<GameArenaRankUI*>(layer->FindPopupUI(PopupId::ArenaRank)) : nullptr;
  if (ranking && ranking->isVisible()) ranking->setRewardUI();
}

// Touches

void GameArenaDeckPopup::eventlistCharSelect(CardId card) {
  // Tapping 7, then 9, only moves the choice to 9; tapping 9 again acts on it. With nothing chosen
  // the empty optional differs from every card.
  if (selected_ != card) {
    selected_ = card;
    list_->markSelected(card);
    return;
  }
  if (deck_->isInUISlot(card)) return SubSlotDeck(card);
  doubleTouchCard(card);
  // The choice goes even when the card could not be placed, so the next tap starts afresh.
  clearSelection();
}

void GameArenaDeckPopup::doubleTouchCard(CardId card) {
  const std::optional<int> slot = deck_->findEmptySlot();
  // With all fifteen slots filled there is nowhere to go, and the tap passes without a message.
  if (!slot) return;
  if (deck_->isCheckOverlapCardType(card)) {
    ownerLayer()->SetMsgPopup(MessageId::SameCharacterInDeck);
  } else if (*slot < openSlots_) {
    deck_->setSlotCard(*slot, card);
    list_->refreshTableView();
    setBattlePoint();
  } else {
    LayerEventMgr::RunErrorMsg(ResultCode::ArenaNotOpenSlot);
  }
}

void GameArenaDeckPopup::eventlistCharSub(CardId card) {
  // A filled slot sends this event first and ArenaSlotTapped after it. With a card chosen, the
  // second event handles the exchange; with none, the card leaves here and the second event finds
  // nothing to do.
  if (!selected_) SubSlotDeck(card);
}

void GameArenaDeckPopup::SubSlotDeck(CardId card) {
  // 0 stands for an empty slot, so searching for it could find one; the test keeps it from
  // counting as a card.
  if (const auto slot = deck_->slots().find(card); slot && card != 0) deck_->emptySlot(*slot);
  clearSelection();
  setBattlePoint();
}

void GameArenaDeckPopup::eventSlotSelect(int slot) {
  if (!selected_) return;
  const CardId card = *selected_;
  if (deck_->isCheckOverlapCardType(card)) {
    ownerLayer()->SetMsgPopup(MessageId::SameCharacterInDeck);
    clearSelection();
    return;
  }
  // Shut slots are not tested here; setRatingUI in the deck half disables their buttons.
  if (deck_->isCheckSlotIndexEmpty(slot)) {
    deck_->setSlotCard(slot, card);
    list_->setSelectInit();
    clearSelection();
    setBattlePoint();
    return;
  }
  // Card and slot travel with the message in the order of cardChangeMsgPopup's parameters. The
  // choice is kept until that callback runs.
  ownerLayer()->SetMsgPopup(MessageId::AskSwapDeckCard, simple::mem_ostream::of(card, slot),
                            {this, &GameArenaDeckPopup::cardChangeMsgPopup});
}

void GameArenaDeckPopup::cardChangeMsgPopup(CardId card, int slot) {
  deck_->setSlotCard(slot, card);
  list_->refreshTableView();
  list_->setSelectInit();
  selected_.reset();
  setBattlePoint();
}

void GameArenaDeckPopup::clearSelection() {
  selected_.reset();
  // This refills the rows as well, so a card just taken out of the team loses its dimming.
  list_->setSelectInit();
}

void GameArenaDeckPopup::setBattlePoint() {
  deck_->setBattlePoint();
}

// The buttons

void GameArenaDeckPopup::setSlotAutoSelect() {
  // Asks for as many cards as the grade opens slots, ten for an expert, so that none is meant for
  // a shut slot.
  const CardList best = ItemManager::getInstancePtr()->GetAutoDeckList(openSlotsOf(arena().matchGrade()), false);
  deck_->fillFirst(best);
  selected_.reset();
  list_->refreshTableView();
  list_->setSelectInit();
  setBattlePoint();
}

void GameArenaDeckPopup::initSlot() {
  // Only the shown slots are emptied; the saved team stays until a save is confirmed.
  deck_->initSlot();
  list_->refreshTableView();
  setBattlePoint();
}

void GameArenaDeckPopup::deckSettingComplite() {
  // Before the first showing openSlots_ is 0, and the empty list then leads to the message instead
  // of a request.
  const std::vector<CardId> deck = openSlots_ > 0 ? deck_->slots().toSave(openSlots_) : std::vector<CardId>{};
  if (deck.empty()) {
    ownerLayer()->SetMsgPopup(MessageId::ArenaDeckEmpty);
    return;
  }
  NNetworkArena::Arena_deck_Send(deck);
}

void GameArenaDeckPopup::eventArenaDeckSetting() {
  const auto& shown = deck_->slots().all();
  // The saved team is updated before leaving, because BackClinkQuestion compares the slots with it
  // and would still find a difference.
  arena().m_ArenaDeck.assign(shown.begin(), shown.end());
  ownerLayer()->SetMsgPopup(MessageId::DeckSaved);
  ownerLayer()->BackClinkUI();
}

// Leaving

bool GameArenaDeckPopup::BackClinkQuestion() {
  // False means there is nothing to ask, either because the halves were never made or because the
  // slots equal the saved team.
  if (!deck_ || !deck_->slots().differsFrom(arena().m_ArenaDeck)) return false;
  ownerLayer()->DeckDontSave({this, &GameArenaDeckPopup::deckSettingComplite});
  return true;
}
