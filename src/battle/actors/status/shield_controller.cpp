/*
 * Holds one shield at most and destroys it in the call that ends it, or in the update that finds
 * it ended.
 */
#include "battle/actors/status/shield_controller.h"

void ShieldController::SetShieldBuff(const DataShieldBuff& row) {
  RemoveShield();
  shield_.emplace(owner(), row).ShildStart();
}

void ShieldController::update(float dt) {
  if (!shield_) return;
  shield_->update(dt);
  if (shield_->IsRemove()) shield_.reset();
}

void ShieldController::BrackShield() {
  if (shield_) shield_->BrackEffect();
  shield_.reset();
}

void ShieldController::RemoveShield() {
  if (shield_) shield_->RemoveShield();
  shield_.reset();
}
