/*
 * Stands a temporary character, made from a card, in a holder node and clears it when another card
 * or holder replaces it. The figure is held by a weak reference, so its users must expect null.
 */
#include "management/widgets/card_figure.h"

#include "battle/actors/animation/ani_controller.h"
#include "battle/actors/fighter/character.h"
#include "battle/actors/manager/character_manager.h"
#include "player/cards/game_item.h"

void CardFigure::show(GameItem* card, engine::Node* holder) {
  // The number in `card_` can outlast the weakly held figure, so a matching number alone does not
  // prove that a figure still stands there.
  if (card && holder && figure() && card_ == card->m_nSvIndex && figure()->parent() == holder) return;
  remove();
  if (!card || !holder) return;
  Character* figure = CharacterManager::getInstancePtr()->CreateTempCharacter(card);
  if (!figure) return;
  if (!figure->ani().KeySetAnimation("char_stand", true)) figure->SetAniState(AniState::Idle);
  figure->setScale(1);
  holder->addChild(figure);
  figure_ = figure;
  card_ = card->m_nSvIndex;
}

void CardFigure::remove() {
  if (Character* figure = figure_.get()) figure->Clear();
  figure_.reset();
  card_ = 0;
}

bool CardFigure::isShown() const {
  return figure() != nullptr;
}

Character* CardFigure::figure() const {
  return figure_.get();
}
