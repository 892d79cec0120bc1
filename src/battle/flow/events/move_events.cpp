/*
 * Turns script arguments into events that launch skill objects or move fighters. SetData takes the
 * arguments in script order and keeps them in fields, and Run later acts on those fields. The two
 * launching events hand themselves to the mode and do nothing without one. The others ignore the
 * mode: most pass their numbers to an action of the owner and are skipped when there is no owner,
 * while the move of all players goes through the character manager.
 */
#include "battle/flow/events/move_events.h"

#include "battle/actors/ai/ai_controller.h"
#include "battle/actors/fighter/character.h"
#include "battle/actors/manager/character_manager.h"
#include "battle/actors/manager/skill_effects.h"
#include "battle/flow/events/event_args.h"
#include "battle/flow/game_mode.h"
#include "common/game_static.h"

namespace {

constexpr float kGatherRadius = 70;

}  // namespace

// Skill objects

void EventThrow::SetData(EventArgs& args) {
  args.read(objectId, from.x, from.y, to.x, to.y, targetSide, power, heightOffset);
}

void EventThrow::Run(GameMode* mode) {
  if (mode) mode->EventThrow(*this);
}

// Reports the object that Run will launch, so that the collector knows it without running the
// event.
void EventThrow::listEffects(SkillEffects& effects) const {
  effects.addObject(static_cast<int32_t>(objectId));
}

void EventSkillObject::SetData(EventArgs& args) {
  args.read(objectId, startPoint.x, startPoint.y, power);
  // Power is read twice: a sixth value replaces the fourth. With arguments 7, 0, 50, 10, 3, 25 the
  // power is first 10, then 25, and the extra action is 3. With only the first four it stays 10.
  args.readOptional(extraActionId, power);
}

void EventSkillObject::Run(GameMode* mode) {
  if (mode) mode->SkillObject(*this);
}

void EventSkillObject::listEffects(SkillEffects& effects) const {
  effects.addObject(static_cast<int32_t>(objectId));
  effects.addAction(static_cast<int32_t>(extraActionId));
}

// Moves

void EventNuckBack::SetData(EventArgs& args) {
  args.read(distance);
}

void EventNuckBack::Run(GameMode* /*mode*/) {
  if (Character* fighter = owner()) fighter->ActionNuckBack(static_cast<float>(distance));
}

void EventMove::SetData(EventArgs& args) {
  offset = args.wholePoint();
  // Duration comes last in the script but first in the call to ActionMove, and stays 0 when the
  // script leaves it out.
  args.readOptional(duration);
}

void EventMove::Run(GameMode* /*mode*/) {
  if (Character* fighter = owner()) fighter->ActionMove(duration, offset);
}

void EventJump::SetData(EventArgs& args) {
  args.read(distance, duration, height);
}

void EventJump::Run(GameMode* /*mode*/) {
  if (Character* fighter = owner()) fighter->ActionJump(distance, duration, height);
}

void EventMoveTarget::SetData(EventArgs& args) {
  args.read(duration, distance);
}

void EventMoveTarget::Run(GameMode* /*mode*/) {
  if (Character* fighter = owner()) fighter->ActionMoveTarget(duration, distance);
}

void EventMoveAttacker::SetData(EventArgs& args) {
  args.read(duration, amount);
  args.readOptional(manner);
}

void EventMoveAttacker::Run(GameMode* /*mode*/) {
  if (Character* fighter = owner()) fighter->ActionMovePos(point, duration, amount, manner);
}

void EventMoveTurn::SetData(EventArgs& args) {
  args.read(duration, distanceFactor);
  // Without a third argument the height factor keeps its default of -0.3, which is not neutral
  // like the zeros of the other fields.
  args.readOptional(heightFactor);
}

void EventMoveTurn::Run(GameMode* /*mode*/) {
  if (Character* fighter = owner()) fighter->ActionMoveTurn(point, duration, distanceFactor, heightFactor);
}

void EventMoveIn::SetData(EventArgs& args) {
  args.read(duration);
}

void EventMoveIn::Run(GameMode* /*mode*/) {
  if (Character* fighter = owner()) fighter->ActionMoveIn(duration);
}

void EventMoveOut::SetData(EventArgs& args) {
  args.read(duration);
}

void EventMoveOut::Run(GameMode* /*mode*/) {
  if (Character* fighter = owner()) fighter->ActionMoveOut(duration);
}

void EventMoveAllPlayer::SetData(EventArgs& args) {
  args.read(spread);
  destination = args.wholePoint();
}

void EventMoveAllPlayer::Run(GameMode* /*mode*/) {
  const CharacterManager& characters = *CharacterManager::getInstancePtr();
  // The players are idled before the move is ordered, so the move is the last command they get.
  // Neither a mode nor an owner is consulted.
  CharacterManager::IdlePlayers(characters.players());
  characters.MovePlayers(characters.players(), destination, spread, true);
}

void EventGethering::Run(GameMode* /*mode*/) {
  // The event has no SetData of its own, so the point is the one held by its base. The owner is
  // sent to a place derived from it with the gather radius, not to the point itself.
  const engine::Vec2 place = GameStatic::RePoint(point, kGatherRadius);
  if (Character* fighter = owner()) fighter->ai().CmdMovepos(place, 1, true, 0);
}

void EventKnockDown::SetData(EventArgs& args) {
  args.read(downTime);
  // Optional values are taken by position: a height can only be given after a flight time and a
  // distance. Those left out stay 0.
  args.readOptional(flightTime, distance, height);
}

void EventKnockDown::Run(GameMode* /*mode*/) {
  if (Character* fighter = owner()) fighter->ActionNuckDown(point, downTime, flightTime, distance, height);
}
