/*
 * Starts, advances and ends the buffs of one fighter. Ending only marks a buff, and dropEnded
 * removes the marked ones after the loop, so that no loop here erases what it is walking over.
 */
#include "battle/actors/status/buff_controller.h"

#include "battle/actors/fighter/character.h"
#include "data/records/skills.h"

bool BuffController::SetSkillBuff(const DataSkillBuff& row, float value, const sAtkProData& attack) {
  if (resists(row)) return false;
  for (CharBuff& buff : buffs_) {
    const bool same = buff.row().id == row.id;
    if (same && !row.replaceSame) return false;
    if (row.replaceSame && (same || buff.row().isAilment())) buff.RemoveBuff();
  }
  dropEnded();
  // Starts after the replaced ones have ended, because their end gives back the movement and the
  // shader that this one may take.
  buffs_.emplace_back(owner(), row, value, attack).BuffStart();
  return true;
}

void BuffController::update(float dt) {
  for (CharBuff& buff : buffs_) buff.update(dt);
  dropEnded();
}

void BuffController::RemoveBuff() {
  for (CharBuff& buff : buffs_) buff.RemoveBuff();
  dropEnded();
}

bool BuffController::resists(const DataSkillBuff& row) const {
  switch (row.buffKind) {
    case BuffKind::Burn: return owner().BuffImmune(AbilityType::BurnRegPer);
    case BuffKind::Poison: return owner().BuffImmune(AbilityType::PoisonRegPer);
    case BuffKind::Stun: return owner().BuffImmune(AbilityType::StunRegPer);
    // SureStun and Freeze end up here, so no immunity stops them.
    default: return false;
  }
}

void BuffController::dropEnded() {
  buffs_.remove_if([](const CharBuff& buff) { return buff.IsRemove(); });
}
