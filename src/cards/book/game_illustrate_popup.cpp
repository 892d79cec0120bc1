/*
 * Ties the collection list to the two card pages and routes layer events to them. A choice of card
 * arrives as an event, and its handler shows the right page, fills it and then marks the card in
 * the list. The handlers and `reOpenMode` use the children directly, so `Start` must have run
 * first.
 */
#include "cards/book/game_illustrate_popup.h"

#include "cards/book/game_illustrate_char_info.h"
#include "cards/book/game_illustrate_item_info.h"
#include "cards/book/game_illustrate_list.h"
#include "common/game_static.h"

namespace {

constexpr int kItems = 2;
constexpr int kByGrade = 0;

}  // namespace

bool GameIllustratePopup::init() {
  // The override below ignores a call that matches the current state, so starting hidden lets the
  // first show go through.
  CGameUI::setVisible(false);
  return BasePopup::init();
}

void GameIllustratePopup::UiEvent() {
  onEvent(EventId::ShowCollectionTab, [this](int kind, int category) { list_->setMode(kind, category); });
  onEvent(EventId::ShowCollectionChar, &GameIllustratePopup::showCharacter);
  onEvent(EventId::ShowCollectionItem, &GameIllustratePopup::showItem);
  onEvent(EventId::CollectionChanged, [this] {
    // Also raised as a card arrives, which may complete a collection while the book is open: the counts follow.
    if (isVisible()) list_->setMode(list_->shownKind(), list_->shownCategory());
    list_->refreshList();
  });
}

void GameIllustratePopup::Start() {
  addCSS("ui/Popup/Popup_bg_1.csb");
  list_ = addUI<GameIllustrateList>();
  characterPage_ = addUI<GameIllustrateCharInfo>();
  itemPage_ = addUI<GameIllustrateItemInfo>();
  itemPage_->setVisible(false);
}

void GameIllustratePopup::setVisible(bool visible) {
  // A repeated show would send the list back to the characters by card.
  if (visible == isVisible()) return;
  CGameUI::setVisible(visible);
  if (!list_) return;
  list_->setVisible(visible);
  characterPage_->setVisible(visible);
  itemPage_->setVisible(visible);
  // One page at a time, that of the list's kind, even when the list's choice of a card waits for the way back from
  // a preview that never came.
  if (visible) showPage(list_->shownKind() != kItems);
}

void GameIllustratePopup::showPage(bool character) {
  characterPage_->setVisible(character);
  itemPage_->setVisible(!character);
}

void GameIllustratePopup::showCharacter(int dataId, int grade, bool scroll) {
  showPage(true);
  characterPage_->setInitUI(static_cast<DataId>(dataId), grade);
  list_->setSelectCard(static_cast<DataId>(dataId), grade, scroll);
}

void GameIllustratePopup::showItem(int dataId, int grade, bool scroll) {
  showPage(false);
  // Switches before the marking, because a rebuild clears the chosen card and `setSelectCard`
  // searches the new rows.
  if (list_->shownKind() != kItems) list_->setMode(kItems, kByGrade);
  itemPage_->setInitUI(static_cast<DataId>(dataId), grade);
  list_->setSelectCard(static_cast<DataId>(dataId), grade, scroll);
}

// Call it once the book is shown, since showing puts the list back on characters. The offset
// follows `setMode`, which may reload the rows, and the card is marked without scrolling so that
// the offset stays.
void GameIllustratePopup::reOpenMode() {
  if (GameStatic::m_nCollactionTapType == -1) return;
  list_->setMode(GameStatic::m_nCollactionTapType, GameStatic::m_nCollactionCategoryType);
  list_->setTableViewOffset(GameStatic::m_nCollactionScrollOffest);
  const auto card = static_cast<DataId>(GameStatic::m_nCollactionUid);
  const bool character = GameStatic::m_nCollactionTapType != kItems;
  showPage(character);
  if (character) {
    characterPage_->setInitUI(card, GameStatic::m_nCollactionGrade);
  } else {
    itemPage_->setInitUI(card, GameStatic::m_nCollactionGrade);
  }
  list_->setSelectCard(card, GameStatic::m_nCollactionGrade, false);
  // Cleared last: from here the list may choose a first character again, and another call does
  // nothing.
  GameStatic::m_nCollactionTapType = -1;
}
