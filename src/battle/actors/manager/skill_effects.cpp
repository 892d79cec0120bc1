/*
 * Gathers effect names by walking the game tables, starting from the skills, the common hits or a
 * single action. An action hands this collector to each of its events, which can add names or lead
 * on to further tables; objects, buffs and shields lead back to actions in turn. Two members are
 * shared by the whole walk: seen_ stops it from entering the same row twice, and names_ holds the
 * result.
 */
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
  // The id is marked before its events are walked, so a circle ends: if action 7 sets off object 3
  // and that runs action 7 again, the second visit returns here.
  if (actionId <= 0 || !firstSight(Source::Action, actionId)) return;
  const auto& actions = *GameActionManager::getInstancePtr();
  // Events are asked for by index from 0 until there is none, so a gap in the numbering would end
  // the list.
  for (int index = 0; const GameEvent* event = actions.FindGameAction(actionId, index); ++index) {
    event->listEffects(*this);
  }
}

void SkillEffects::addObject(int32_t objectId) {
  if (objectId <= 0 || !firstSight(Source::Object, objectId)) return;
  const auto* object = gameTables().probe<DataSkillObj>(objectId);
  if (!object) return;
  // Common to all kinds of object; the branches below add what the one matching kind has of its
  // own.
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
  const auto* buff = firstRow<DataSkillBuff>(Source::Buff, buffId);
  if (!buff) return;
  addAll({&buff->buffEffect1, &buff->buffEffect2, &buff->wakeEffect}, {buff->tickActionId, buff->endActionId});
}

void SkillEffects::addShield(int32_t shieldId) {
  const auto* shield = firstRow<DataShieldBuff>(Source::Shield, shieldId);
  if (!shield) return;
  addAll({&shield->startEffect1, &shield->startEffect2, &shield->boneEffect, &shield->hitEffect, &shield->endEffect},
         {shield->startActionId, shield->startReactionId, shield->endActionId, shield->endReactionId,
          shield->tickActionId, shield->tickReactionId});
}

template <class Row>
const Row* SkillEffects::firstRow(Source source, int32_t id) {
  // An id without a row is marked as well, so the table is asked for it only once.
  if (id <= 0 || !firstSight(source, id)) return nullptr;
  return gameTables().probe<Row>(id);
}

void SkillEffects::addAll(std::initializer_list<const std::string*> effects, std::initializer_list<int32_t> actions) {
  for (const std::string* effect : effects) addEffect(*effect);
  for (const int32_t action : actions) addAction(action);
}

void SkillEffects::addEffect(std::string_view name) {
  // A linear search in place of a set keeps the order of discovery: "a", "b", "a" gives "a", "b".
  if (!name.empty() && std::ranges::find(names_, name) == names_.end()) names_.emplace_back(name);
}

bool SkillEffects::firstSight(Source source, int32_t id) {
  // The source is part of the key, because buff 5 and shield 5 are different rows.
  return seen_.emplace(source, id).second;
}
