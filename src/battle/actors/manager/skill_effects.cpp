#include "battle/actors/manager/skill_effects.h"

#include <algorithm>

#include "battle/actors/ai/states/ai_attack.h"
#include "battle/actors/animation/hero_ani_controller.h"
#include "battle/flow/events/game_action_manager.h"
#include "battle/flow/events/game_event.h"
#include "battle/screens/widgets/game_upper_number.h"
#include "data/normal_data_mgr.h"
#include "data/records/skill_objects.h"
#include "data/records/skills.h"
#include "fx/effect_mgr.h"

void SkillEffects::addHits() {
  for (const std::string_view effect : {NEffectMgr::kHitEffect, NEffectMgr::kHitAddEffect, AiAttack::kAwakeningEffect,
                                        HeroAniController::kDustEffect}) {
    addEffect(effect);
  }
  for (const std::string& burst : GameUpperNumber::burstEffects()) addEffect(burst);
}

void SkillEffects::addSkill(const DataSkill& skill) {
  for (const DataSkill* link : gameTables().skillChain(skill.id)) {
    addEffect(link->skillEffect1);
    addEffect(link->skillEffect2);
    for (const int32_t action : {link->actionId, link->subActionId, link->targetActionId}) addAction(action);
  }
}

void SkillEffects::addAction(int32_t actionId) {
  if (actionId <= 0 || !firstSight(Source::Action, actionId)) return;
  const auto& actions = *GameActionManager::getInstancePtr();
  for (int index = 0; const GameEvent* event = actions.FindGameAction(actionId, index); ++index) {
    event->listEffects(*this);
  }
}

void SkillEffects::addObject(int32_t objectId) {
  if (objectId <= 0 || !firstSight(Source::Object, objectId)) return;
  const auto* object = gameTables().probe<DataSkillObj>(objectId);
  if (!object) return;
  addAction(object->objActionId);
  if (const auto* thrown = object->childAs<DataSkillThrow>()) {
    // A flying object that no effect is named for is a picture.
    if (NEffectMgr::getInstancePtr()->EffectInfo(thrown->objEffect)) addEffect(thrown->objEffect);
    addEffect(thrown->fireEffect);
  } else if (const auto* mine = object->childAs<DataMine>()) {
    addEffect(mine->mineEffect);
    addAction(mine->mineSubActionId);
    addAction(mine->mineEndActionId);
  } else if (const auto* chain = object->childAs<DataChainAttack>()) {
    // Or a particle file, which is no effect.
    if (NEffectMgr::getInstancePtr()->EffectInfo(chain->chainEffect)) addEffect(chain->chainEffect);
    addEffect(chain->chainFireEffect);
  } else if (const auto* trap = object->childAs<DataTriggerMine>()) {
    addEffect(trap->triggerEffect);
    addAction(trap->triggerActionId);
  }
}

void SkillEffects::addBuff(int32_t buffId) {
  if (buffId <= 0 || !firstSight(Source::Buff, buffId)) return;
  const auto* buff = gameTables().probe<DataSkillBuff>(buffId);
  if (!buff) return;
  for (const std::string* effect : {&buff->buffEffect1, &buff->buffEffect2, &buff->wakeEffect}) addEffect(*effect);
  addAction(buff->tickActionId);
  addAction(buff->endActionId);
}

void SkillEffects::addShield(int32_t shieldId) {
  if (shieldId <= 0 || !firstSight(Source::Shield, shieldId)) return;
  const auto* shield = gameTables().probe<DataShieldBuff>(shieldId);
  if (!shield) return;
  for (const std::string* effect :
       {&shield->startEffect1, &shield->startEffect2, &shield->boneEffect, &shield->hitEffect, &shield->endEffect}) {
    addEffect(*effect);
  }
  for (const int32_t action : {shield->startActionId, shield->startReactionId, shield->endActionId,
                               shield->endReactionId, shield->tickActionId, shield->tickReactionId}) {
    addAction(action);
  }
}

void SkillEffects::addEffect(std::string_view name) {
  if (!name.empty() && std::ranges::find(names_, name) == names_.end()) names_.emplace_back(name);
}

bool SkillEffects::firstSight(Source source, int32_t id) {
  return seen_.emplace(source, id).second;
}
