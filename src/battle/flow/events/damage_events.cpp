/*
 * Turns script events into damage, healing and ordered attacks. The four plain damage events
 * differ only in the kind of hit and the Character method they hand to hurtOwner, which also adds
 * the sound, the AI's response and the hit effect. Their amount is a percentage of the damage that
 * the event carries.
 */
#include "battle/flow/events/damage_events.h"

#include "battle/actors/ai/ai_controller.h"
#include "battle/actors/fighter/character.h"
#include "battle/actors/manager/character_manager.h"
#include "battle/actors/manager/skill_effects.h"
#include "battle/flow/events/event_args.h"
#include "battle/flow/events/event_targets.h"
#include "battle/flow/game_mode.h"
#include "fx/effect_mgr.h"
#include "fx/sound_mgr.h"

namespace {

using AddDamage = void (Character::*)(HitKind, float, const sAtkProData&);

HitKind criticalOrNormal(const GameEvent& event) {
  return event.critical ? HitKind::Critical : HitKind::Normal;
}

/// Normal hits all take the same way; `addDamage` is that of the others.
void hurtOwner(const PercentEvent& event, HitKind kind, AddDamage addDamage) {
  Character* victim = event.owner();
  if (!victim) return;
  NSoundMgr::getInstancePtr()->battleSound("pc_hitdamage");
  // A normal hit ignores `addDamage`, so long-distance and chaos events differ from plain damage
  // only when they are critical.
  if (kind == HitKind::Normal) {
    victim->ActionDamage(event.amount(), event.attackData);
  } else {
    (victim->*addDamage)(kind, event.amount(), event.attackData);
  }
  victim->ai().OnDamage();
  NEffectMgr::getInstancePtr()->HitEffect(*victim, victim->GetHeight());
}

}  // namespace

void PercentEvent::SetData(EventArgs& args) {
  args.read(percent);
}

float PercentEvent::amount() const {
  // With a percent of 150 and a damage of 200 this gives 300.
  return percent * static_cast<float>(damage) * 0.01f;
}

void EventDamage::Run(GameMode* /*mode*/) {
  hurtOwner(*this, criticalOrNormal(*this), &Character::AddDamage);
}

void EventDamageLongDistance::Run(GameMode* /*mode*/) {
  hurtOwner(*this, criticalOrNormal(*this), &Character::AddDamageLongDistance);
}

void EventDamageChaos::Run(GameMode* /*mode*/) {
  hurtOwner(*this, criticalOrNormal(*this), &Character::AddDamageChaos);
}

void EventDamageThru::Run(GameMode* /*mode*/) {
  // The critical flag is never looked at here, and as the kind is not Normal, the hit goes through
  // AddDamage each time.
  hurtOwner(*this, HitKind::Through, &Character::AddDamage);
}

void EventHeal::Run(GameMode* /*mode*/) {
  for (Character* target : takeTargetsOf(owner())) {
    const float healed = target->ActionHeal(amount());
    // Credits the attacker with what ActionHeal returns, not with the amount asked for.
    CharacterManager::getInstancePtr()->CharAccumStatistics(attackData.attackerId, healed, StatisticsColumn::Healed);
  }
}

void EventDamageRect::SetData(EventArgs& args) {
  args.read(percent, halfWidth, halfHeight, hitActionId);
}

void EventDamageRect::Run(GameMode* mode) {
  if (mode) GameMode::DamageRect(*this);
}

void EventDamageRect::listEffects(SkillEffects& effects) const {
  // Reports the hit action, so that its effects can be listed without running the event.
  effects.addAction(hitActionId);
}

void EventTypeAttack::SetData(EventArgs& args) {
  args.read(characterId, slot);
}

void EventTypeAttack::Run(GameMode* /*mode*/) {
  CharacterManager::getInstancePtr()->OnCmdTypeAttack(characterId, slot);
}
