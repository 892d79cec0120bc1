/*
 * Shows a card in the battle bar and passes its touches to the game mode, if that is a
 * `CardModeHost`. What a touch does depends on the type and index set beforehand: a deck card
 * reports its start, a skill card strikes at its end, and with type `None` only the touch flag
 * changes.
 */
#include "cards/widgets/battle/game_card_mode_btn.h"

#include "battle/flow/game_mode.h"
#include "cards/widgets/base/card_roles.h"
#include "player/cards/game_item.h"
#include "ui/framework/layer/base_layer.h"

using engine::TouchPhase;

bool GameCardModeBtn::init() {
  loadLayout("ui/InGame/Ingame_stage/Ingame_stage_play_char_deck.csb", Binding::Hooked);
  return true;
}

void GameCardModeBtn::setGameItem(GameItem* card) {
  // Null returns with the old picture still showing; `reset` is what hides the widget.
  remember(card);
  if (!card) return;
  showFace(card->dataId());
  SetGrade(card->m_nGrade);
  SetLevel(card->GetLevel());
  SetAttribute(row()->attribute);
  SetChoice(false);
}

void GameCardModeBtn::reset() {
  take(nullptr);
  index_ = kNoIndex;
}

void GameCardModeBtn::onSelect(engine::Widget*, TouchPhase phase) {
  using TouchState = CardModeHost::TouchState;
  auto* battle = dynamic_cast<CardModeHost*>(ownerLayer()->gameMode());
  if (!battle) return;
  switch (phase) {
    case TouchPhase::Began:
      if (type_ == CardType::Deck) battle->onCardUiClickBegan(this, index_);
      battle->setTouchFlag(TouchState::Began);
      break;
    case TouchPhase::Moved: battle->setTouchFlag(TouchState::Moved); break;
    case TouchPhase::Ended:
      // The host has the `Ended` flag before the strike runs.
      battle->setTouchFlag(TouchState::Ended);
      if (type_ == CardType::Skill) battle->PlayerStrikeSkill(index_);
      break;
    case TouchPhase::Cancelled: break;
  }
}
