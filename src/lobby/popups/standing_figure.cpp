/*
 * Keeps at most one posing character under a holder, through a weak reference, so a call to show
 * first takes the former figure away.
 */
#include "lobby/popups/standing_figure.h"

#include "battle/actors/animation/ani_controller.h"
#include "battle/actors/fighter/character.h"
#include "battle/actors/manager/character_manager.h"

void StandingFigure::show(DataId character, engine::Node* holder) {
  remove();
  Character* figure = holder ? CharacterManager::getInstancePtr()->CreateTempCharacter(character, 1) : nullptr;
  if (!figure) return;
  // Where char_stand cannot be set, the idle state takes its place.
  if (!figure->ani().KeySetAnimation("char_stand", true)) figure->SetAniState(AniState::Idle);
  figure->setScale(1);
  holder->addChild(figure);
  figure_ = figure;
}

void StandingFigure::remove() {
  if (figure_) figure_->removeFromParent();
  figure_.reset();
}

bool StandingFigure::isShown() const {
  return figure_ != nullptr;
}
