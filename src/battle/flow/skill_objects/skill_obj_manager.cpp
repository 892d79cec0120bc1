/*
 * Owns the skill objects of a mode from creation to removal. A create call finds the row, turns
 * the event into a SkillLaunch, and enters the object in the map before starting it. Each update
 * first drops what was queued for removal and then steps the rest by rising id. Removal by id is
 * deferred, so an object can ask for it during its own step.
 */
#include "battle/flow/skill_objects/skill_obj_manager.h"

#include <utility>

#include "battle/flow/events/move_events.h"
#include "battle/flow/skill_objects/chain_attack.h"
#include "battle/flow/skill_objects/mines.h"
#include "battle/flow/skill_objects/thrown_objects.h"
#include "data/normal_data_mgr.h"
#include "data/records/skill_objects.h"

SkillObjManager::SkillObjManager(GameMode* mode) : mode_{mode} {}

SkillObjManager::~SkillObjManager() {
  Clear();
}

// Making

SkillObj* SkillObjManager::CreateSkillObject(const EventSkillObject& event) {
  const auto* row = gameTables().GetNormalData<DataSkillObj>(event.objectId);
  if (!row) return nullptr;
  return create(*row, {.start = event.startPoint,
                       .target = event.targetPoint,
                       .heightOffset = static_cast<float>(event.heightOffset),
                       .arcScale = event.arcScale,
                       .facingLeft = event.facingLeft,
                       .side = event.targetSide,
                       .power = event.power,
                       .critical = event.critical,
                       .attackData = event.attackData,
                       .extraActionId = event.extraActionId,
                       .oneShotActionId = static_cast<uint32_t>(event.oneShotActionId)});
}

SkillObj* SkillObjManager::CreateThrowObj(const EventThrow& event) {
  const auto* row = gameTables().GetNormalData<DataSkillObj>(event.objectId);
  // The kind is chosen from the row later, and the thrown kinds read this child record without a
  // check, so it has to be there. Other rows are refused here.
  if (!row || !row->childAs<DataSkillThrow>()) return nullptr;
  // Facing, critical flag and extra actions are not passed on, so they keep the defaults of
  // SkillLaunch.
  return create(*row, {.start = event.from,
                       .target = event.to,
                       .heightOffset = static_cast<float>(event.heightOffset),
                       .side = event.targetSide,
                       .power = event.power,
                       .attackData = event.attackData});
}

SkillObj* SkillObjManager::create(const DataSkillObj& row, const SkillLaunch& launch) {
  switch (row.objKind) {
    case SkillObjKind::ThrowDirect: return CreateThrowAttack<ThrowDirect>(row, launch);
    case SkillObjKind::ThrowPass: return CreateThrowAttack<ThrowPass>(row, launch);
    case SkillObjKind::ThrowBoomerang: return CreateThrowAttack<ThrowBoomerang>(row, launch);
    case SkillObjKind::ThrowExprosion: return CreateThrowAttack<ThrowExprosion>(row, launch);
    case SkillObjKind::ThrowPassExprosion: return CreateThrowAttack<ThrowPassExprosion>(row, launch);
    case SkillObjKind::MineTimer: return CreateMine<MineTimer>(row, launch);
    case SkillObjKind::MineEffect: return CreateMine<MineEffect>(row, launch);
    case SkillObjKind::MoveMine: return CreateMine<MoveMine>(row, launch);
    case SkillObjKind::TriggerMine: return CreateMine<TriggerMine>(row, launch);
    case SkillObjKind::ChainAttack: return CreateChainAttack(row, launch);
  }
  // Reached when the row holds a kind that is not listed above; nothing has been entered by then.
  return nullptr;
}

template <class Kind>
Kind* SkillObjManager::enter(const DataSkillObj& row, const SkillLaunch& launch) {
  const auto object = engine::make<Kind>(*this, nextId_, row, launch);
  // The object was built with the same number, so its own id and its key agree. The increment
  // comes after both uses.
  objects_[nextId_++] = object;
  return object;
}

template <class Kind>
SkillObj* SkillObjManager::CreateThrowAttack(const DataSkillObj& row, const SkillLaunch& launch) {
  // An object without forward speed is refused before it is entered, so no id is used up.
  if (row.childAs<DataSkillThrow>()->speed <= 0) return nullptr;
  Kind* object = enter<Kind>(row, launch);
  object->ThrowStart();
  return object;
}

template <class Kind>
SkillObj* SkillObjManager::CreateMine(const DataSkillObj& row, const SkillLaunch& launch) {
  Kind* mine = enter<Kind>(row, launch);
  // A mine may already finish in here, as MineEffect does without its effect. The pointer is still
  // good to return, since the removal waits for the next update.
  mine->MineStart();
  return mine;
}

SkillObj* SkillObjManager::CreateChainAttack(const DataSkillObj& row, const SkillLaunch& launch) {
  auto* chain = enter<ChainAttack>(row, launch);
  chain->ChainStart();
  return chain;
}

// The frame

void SkillObjManager::update(float dt) {
  // Removals come first, so an object that finished since the last update is not stepped again.
  PendingRemoveSkillObj();
  // An object's actions may make more objects, or clear them all, so no iterator is kept across its step.
  for (auto next = objects_.begin(); next != objects_.end();) {
    const uint32_t id = next->first;
    // This reference keeps the object alive through its own step, even if that step clears the
    // map.
    const engine::Ref<SkillObj> object = next->second;
    if (object->isTornDown()) {
      // An object torn down from outside is not stepped; its entry goes at the start of the next
      // update.
      RemoveSkillObj(id);
    } else {
      object->update(dt * timeScale_);
    }
    // The search works on the id alone. After 5 in a map of 3, 5 and 8 it finds 8, or the end if
    // the map was cleared. New objects have higher ids, so they are still stepped in this pass.
    next = objects_.upper_bound(id);
  }
}

void SkillObjManager::PendingRemoveSkillObj() {
  // The list is swapped out first, so a removal queued during this loop waits in a fresh list for
  // the next round.
  for (const uint32_t id : std::exchange(pendingRemovals_, {})) {
    // An object may have asked twice. The second extract finds nothing and is passed over.
    if (const auto entry = objects_.extract(id)) entry.mapped()->removeFromParent();
  }
}

void SkillObjManager::Clear() {
  pendingRemovals_.clear();
  // The map is already empty while the objects are taken off, so nothing reached from there finds
  // them in it.
  for (const auto& [id, object] : std::exchange(objects_, {})) object->removeFromParent();
}
