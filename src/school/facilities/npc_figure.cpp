/*
 * Makes, replaces and removes the character shown on a facility's screen and plays its animations.
 * The reference kept here is weak and may turn empty when the character goes some other way, so
 * the methods ask get() first.
 */
#include "school/facilities/npc_figure.h"

#include "battle/actors/animation/ani_controller.h"
#include "battle/actors/fighter/character.h"
#include "battle/actors/manager/character_manager.h"
#include "ui/framework/layer/base_layer.h"

namespace {
constexpr float kFigureScale = 0.7f;
}

Character* NpcFigure::get() const {
  return figure_.get();
}

void NpcFigure::show(BaseLayer* layer, engine::Node* holder, uint32_t characterId, uint32_t keepFor) {
  // Leaves before remove(), so a redraw for the same character does not restart its animation.
  if (Character* figure = get(); figure && figure->characterId() == keepFor) return;
  remove();
  // The former figure is gone by now, even if no new one can be made.
  if (!layer || !holder) return;
  Character* figure = CharacterManager::getInstancePtr()->CreateLobbyCharacter(layer->gameMode(), characterId, 1, true);
  if (!figure) return;
  figure->ani().KeySetAnimation("char_idle", true);
  figure->setScale(kFigureScale);
  holder->addChild(figure);
  figure_ = figure;
}

void NpcFigure::remove() {
  Character* figure = get();
  if (!figure) return;
  // The local pointer serves the rest of the method, since get() gives null from here on.
  figure_.reset();
  CharacterManager::getInstancePtr()->EraseContainer(figure->instanceId());
  figure->Clear();
}

bool NpcFigure::playLevelUp() {
  Character* figure = get();
  if (!figure) return false;
  figure->ani().KeySetAnimation("char_bye", false);
  figure->ani().KeyAddAnimation("char_bye", false);
  figure->ani().KeyAddAnimation("char_idle", true);
  return true;
}
