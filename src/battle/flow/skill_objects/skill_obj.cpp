/*
 * Gives the skill objects their common services: finding the launcher and the opponents, queuing
 * hits on fighters, and running stored actions from the object's position. The launch data is
 * copied at construction and supplies the power, critical flag and attack data of hits and actions
 * alike.
 */
#include "battle/flow/skill_objects/skill_obj.h"

#include "battle/actors/fighter/character.h"
#include "battle/actors/manager/character_manager.h"
#include "battle/flow/events/game_action_manager.h"
#include "battle/flow/skill_objects/skill_obj_manager.h"
#include "data/records/skill_objects.h"

using engine::Vec2;

SkillObj::SkillObj(SkillObjManager& manager, uint32_t id, const DataSkillObj& row, const SkillLaunch& launch)
    : launch_{launch}, manager_{manager}, id_{id}, row_{row} {
  setPosition(launch.start);
}

void SkillObj::finish() {
  // Stopping the actions keeps a pending step or call from running on. The removal is only queued,
  // so the object stays valid for the rest of the caller's work.
  stopAllActions();
  manager_.RemoveSkillObj(id_);
}

Character* SkillObj::owner() const {
  // The launcher is looked up by id each time, because it may leave the field before the object
  // does.
  return CharacterManager::getInstancePtr()->GetCharacter(launch_.attackData.attackerId);
}

const CharacterList& SkillObj::opponents() const {
  // A reference is returned, so the empty list for an unlisted side must outlive the call.
  static const CharacterList kNobody;
  switch (launch_.side) {
    case TargetSide::Players: return CharacterManager::getInstancePtr()->players();
    case TargetSide::Enemies: return CharacterManager::getInstancePtr()->enemies();
  }
  return kNobody;
}

CharacterList SkillObj::findAround(Vec2 point, int range, int band) const {
  CharacterList found;
  CharacterManager::FindDisYPos(point, static_cast<float>(range), static_cast<float>(band), opponents(), found);
  return found;
}

void SkillObj::applyAction(Character& fighter, uint32_t actionId) const {
  fighter.AddActionEvent(actionId, static_cast<float>(launch_.power), &launch_.attackData, launch_.critical);
}

void SkillObj::applyAction(const CharacterList& fighters, uint32_t actionId, Vec2 hitPoint) const {
  if (actionId == 0) return;
  for (Character* fighter : fighters) {
    // The point is set before the action is queued, so that the fighter already holds it when the
    // hit arrives.
    fighter->hitPoint = hitPoint;
    applyAction(*fighter, actionId);
  }
}

void SkillObj::ObjAction(uint32_t actionId) {
  if (actionId == 0) return;
  const GameActionManager& actions = *GameActionManager::getInstancePtr();
  // One action id can hold several events. They are fetched by index from 0 and run in that order
  // until a lookup gives null.
  for (int index = 0; GameEvent* event = actions.FindGameAction(actionId, index); ++index) {
    event->critical = launch_.critical;
    event->damage = launch_.power;
    event->attackData = launch_.attackData;
    // Events that move something get the object's present position as their point, and events that
    // launch an object start there.
    if (event->IsMovePos()) static_cast<EventMovePos*>(event)->point = position();
    if (event->IsObject()) SkillAction(static_cast<LaunchEvent&>(*event));
    event->Run(manager_.mode());
  }
}

void SkillObj::SkillAction(LaunchEvent& event) const {
  event.targetSide = launch_.side;
  event.power = launch_.power;
  event.startPoint = position();
  event.targetPoint = position();
}
