// What the player tells the controller to do.
#include "battle/actors/ai/ai_controller.h"
#include "battle/actors/ai/script/ai_events.h"
#include "battle/actors/ai/states/ai_move.h"
#include "battle/actors/animation/ani_controller.h"
#include "battle/actors/fighter/character.h"

using engine::Vec2;

namespace {

int slotOfSkill(int skill) {
  return skill == 0 ? kFirstSkillSlot : kSecondSkillSlot;
}

}  // namespace

// The wish to attack is stored even when no attack can start now. An automatic skill that was
// still waiting in the queue gives way to the attack.
void AiController::ManualAttack(bool on) {
  manualAttack_ = on;
  if (!on || isQueueLocked()) return;
  dropQueuedEvents(kFirstSkillSlot);
  if (currentState() == AiState::Compulsion || currentState() == AiState::Attack) return;
  CmdAttack(owner().ani().GetNextAttack());
}

void AiController::ManualSkill(int skill, bool force) {
  if (isUsingSkill() || isQueueLocked()) return;
  const int slot = slotOfSkill(skill);
  GamePlayAi* record = skillRecord(slot);
  // The skill is already queued, so a second press doesn't fire it again; it only cuts the present
  // state short.
  if (IsNextAi() && queue_.record.get() == record) return cutToIdle();

  dropQueuedEvents(slot);
  // By hand the attack starts right here. Otherwise it goes through the queue, where AiRun looks
  // for a target first.
  if (manual_ || force) {
    fireByHand(slot);
  } else if (record && record->AutoFire(queue_)) {
    cutToIdle();
  }
}

void AiController::AutoManualSkill(int skill) {
  if (isUsingSkill() || isQueueLocked()) return;
  dropQueuedEvents(kFirstSkillSlot);
  fireByHand(slotOfSkill(skill));
}

void AiController::MoveManualSkill(int skill, Vec2 point, bool faceLeft) {
  // The new walk replaces both the present state and any walk still waiting, which would otherwise
  // be carried out later and lead away from the point.
  cutToIdle();
  moveOrder_.reset();
  // Only a skill that goes off at the point is aimed; one that is not ready leaves the next attack its search.
  GamePlayAi* record = skillRecord(slotOfSkill(skill));
  moveSkill_ = record && record->AddMoveFire(queue_, point, faceLeft);
}

// Reads the record without a null check, so whoever queues events must also set `queue_.record`.
bool AiController::isQueueLocked() const {
  return IsNextAi() && (queue_.record->elapsed == 0 || queue_.record->manualFire);
}

// Without the rearming, a skill whose events are thrown away here would stay marked as fired, and
// IsTouchOnReady would go on refusing it.
void AiController::dropQueuedEvents(int slotToRearm) {
  if (!IsNextAi()) return;
  FireAiClear();
  DefaultAiFire(slotToRearm);
}

// Bypasses the queue and the search for a target. A slot without a skill has a record but no rule,
// and is refused here like one that is still cooling.
void AiController::fireByHand(int slot) {
  GamePlayAi* record = skillRecord(slot);
  if (!record || !record->rule || record->coolSeconds != 0) return;
  record->elapsed = 0;
  record->manualFire = false;
  if (record->rule->events.empty()) return;

  record->fired = true;
  // The cast drops the fraction: a time of 7.5 gives 7, and anything below 1 gives no wait at all.
  record->coolSeconds = static_cast<int>(record->rule->time);
  // Only a leading attack is run. The events after it, such as the spoken line, are left out.
  if (const auto* attack = dynamic_cast<const AiEventAttack*>(record->rule->events.front().get())) attack->Run(owner());
}

// Replaces an order that hasn't been carried out yet; carryOutMoveOrder picks it up in a later
// step.
void AiController::SetMovepos(Vec2 point, InstanceId target) {
  moveOrder_ = MoveOrder{point, target};
}

void AiController::EndPosAdd(Vec2 delta) {
  // One walk may be under way while the next is still waiting, so both ends have to shift.
  if (auto* walk = dynamic_cast<AiMovePos*>(stateObject(currentState()))) walk->shiftEndPos(delta);
  if (moveOrder_) moveOrder_->point += delta;
}

void AiController::LobbyAction() {
  GamePlayAi* show = skillRecord(kFirstSkillSlot);
  if (!IsNextAi() && show && show->AutoFire(queue_)) cutToIdle();
}

bool AiController::IsTouchOnMoveReady() const {
  return !owner().NotSearch() && !IsNextAi();
}

bool AiController::IsTouchOnReady(int slot) {
  if (owner().NotSearch()) return false;
  if (IsNextAi()) {
    // An event that is no attack has no slot and so never matches.
    if (AiEventAttack::slotOf(*queue_.events.front()) != slot) return false;
    FireAiClear();
    return true;
  }
  const GamePlayAi* skill = skillRecord(slot);
  return skill && !skill->fired && skill->coolSeconds == 0;
}

void AiController::OnWaitSkillFire(int slot) {
  // isReady refuses a waiting record, though its time goes on if it is in the list.
  if (GamePlayAi* skill = skillRecord(slot)) skill->waiting = true;
}

void AiController::UndoWaitSkillFire() {
  for (const GamePlayAiPtr& skill : skills_) {
    if (skill) skill->waiting = false;
  }
}
