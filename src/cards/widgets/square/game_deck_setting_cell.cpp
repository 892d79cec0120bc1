/*
 * Squares for decks, stage selection and the guild, which differ mainly in the events of a tap.
 * The deck cell draws an owned card and raises several events for it. The test for an injured card
 * stands apart in `raiseIfInjured`, so that stage selection can use it alone.
 */
#include "cards/widgets/square/game_deck_setting_cell.h"

#include "cards/widgets/base/card_icons.h"
#include "player/cards/game_item.h"

bool GameDeckSettingCell::init() {
  loadLayout(kCharacterLayout, Binding::Hooked);
  return true;
}

void GameDeckSettingCell::setGameItem(GameItem* card) {
  if (!take(card)) return;
  showCharacter(*card);
  SetReinforce(card->m_nReinforce);
  SetZodiac(false);
}

CardId GameDeckSettingCell::getSvIndex() const {
  // An empty cell gives 0.
  return card() ? card()->m_nSvIndex : 0;
}

void GameDeckSettingCell::setState(eCellParent parent) {
  // NOLINTNEXTLINE(bugprone-parent-virtual-call): squares ignore the setting, but a cell of the deck does swallow.
  CardWidget::setSwallowTouches(parent == eCellParent::Deck);
}

void GameDeckSettingCell::onButtonEnd(engine::Widget*) {
  raiseWithCard({EventId::MaterialSlotTapped, EventId::DeckSquareTapped, EventId::EnchantMaterialRemoved,
                 EventId::DeckSlotTapped});
  // Looks at the card anew after the events above, so if a handler has emptied the cell, nothing
  // more is raised.
  raiseIfInjured();
}

void GameDeckSettingCell::raiseIfInjured() const {
  if (card() && card()->m_nState == CardState::Injured) raiseWithCard({EventId::InjuredCardTapped});
}

void GameDeckSettingSlotSquare::onButtonEnd(engine::Widget*) {
  raiseWithCard({EventId::DeckSlotTapped});
}

void GameStageSelectSlotSquare::onButtonEnd(engine::Widget*) {
  // A card that is not injured raises nothing here.
  raiseIfInjured();
}

void GameArenaDeckSettingSlotSquare::onButtonEnd(engine::Widget*) {
  raiseWithCard({EventId::ArenaSlotCardTapped});
}

void GameCardCharGuildSquare::setItemData(const DataItem* row) {
  // Level and stars are hidden before the null test, so a null row loses them too, while the rest
  // of the square stays as it was.
  showPart(parts().levelBadge, false);
  parts().stars.hide();
  if (!row) return;
  const auto character = static_cast<DataId>(row->id);
  // A character without a face picture leaves the square's present face in place.
  if (!characterFace(character).empty()) showFace(character);
}
