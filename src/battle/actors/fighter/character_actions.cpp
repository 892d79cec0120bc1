// What a character does: the events of its skills and items, the objects that it throws, and its search for targets.

#include <algorithm>
#include <cmath>
#include <utility>

#include "battle/actors/ai/ai_controller.h"
#include "battle/actors/ai/states/ai_base.h"
#include "battle/actors/animation/ani_controller.h"
#include "battle/actors/fighter/character.h"
#include "battle/actors/manager/character_manager.h"
#include "battle/flow/events/game_action_manager.h"
#include "battle/flow/events/game_event.h"
#include "common/game_static.h"
#include "data/normal_data_mgr.h"
#include "data/records/skill_objects.h"
#include "data/records/skills.h"
#include "engine/core/random.h"
#include "engine/skeleton/skeleton_node.h"

using namespace engine;

namespace {

// Item chances are given in percent but rolled in thousandths, so RunItemAction multiplies them by
// ten before it compares.
constexpr float kPerMille = 1000;
constexpr float kPerMillePerPercent = 10;

/// How many times its reach a brawler throws.
constexpr float kShortDistanceThrowFactor = 3;

// Counts up from index 0, with the number of clones so far as the next index, until the manager
// finds no further event. An action without events therefore gives an empty list. The copies let
// each character stamp its own damage, place and owner on events without touching the shared
// originals.
GameEventList cloneAction(uint32_t actionId) {
  GameEventList clones;
  auto& actions = *GameActionManager::getInstancePtr();
  while (const GameEvent* event = actions.FindGameAction(actionId, static_cast<int>(clones.size()))) {
    clones.push_back(event->Clone());
  }
  return clones;
}

// The cast is valid because IsMovePos() is tested first; other kinds of event are left as they
// are.
void placeAt(GameEvent& event, Vec2 point) {
  if (event.IsMovePos()) static_cast<EventMovePos&>(event).point = point;
}

/// Where on the body a thrown object starts, in the skeleton's space.
Vec2 throwingHand(const SkeletonNode& skeleton) {
  // Falls back from the "fire" bone to "body", and then to the zero point, so a skeleton with
  // neither bone throws from its own origin.
  const auto hand = skeleton.bonePosition("fire");
  return hand ? *hand : skeleton.bonePosition("body").value_or(Vec2{});
}

}  // namespace

// Skills

const DataSkill* Character::skill(int slot) const {
  // Null both for a slot outside 0 to 4, such as kNoAttackSlot, and for a slot whose attack has no
  // skill row.
  return slot >= 0 && slot < kAttackSlotCount ? skills_[slot] : nullptr;
}

// Clearing destroys the old lists, so a pointer got from GetGameAction before this call must not
// be used after it.
void Character::SetGameAction() {
  skillActions_.clear();
  for (int slot = 0; slot < kAttackSlotCount; ++slot) {
    skills_[slot] = gameTables().probe<DataSkill>(attackId(slot));
    if (skills_[slot]) AddActionData(*skills_[slot]);
  }
}

// Each link of the chain is stored under its own id, not under that of the skill that leads to it.
// A link reached from two slots has one entry, which the later slot writes again.
void Character::AddActionData(const DataSkill& skill) {
  for (const DataSkill* link : gameTables().skillChain(skill.id)) {
    skillActions_[static_cast<int>(link->id)] = {cloneAction(link->actionId), cloneAction(link->subActionId)};
  }
}

// An unknown skill and an empty list both give null, so a caller that gets a pointer has at least
// one event to run.
const GameEventList* Character::GetGameAction(int skillId, bool second) const {
  const auto found = skillActions_.find(skillId);
  if (found == skillActions_.end()) return nullptr;
  const GameEventList& events = second ? found->second.second : found->second.main;
  return events.empty() ? nullptr : &events;
}

// Running events

bool Character::ActionListRun(const GameEventList& events, bool strikes, int hitActionId, int slot) {
  // Goes through the list twice. This pass aims the objects, and OnGameAction then runs every
  // event, so a launch has its target and start before it goes off. A single event with IsOnly()
  // turns the result to false, whatever the caller passed in.
  for (const auto& event : events) {
    if (!event->IsOnly()) continue;
    strikes = false;
    if (event->IsObject()) SkillAction(static_cast<LaunchEvent&>(*event), hitActionId, slot);
  }
  OnGameAction(events, slot);
  return strikes;
}

// Run gets nothing but the game mode, so the rest has to be in the event beforehand. The list is
// const but its events are not: a list that runs twice is stamped afresh each time, with the
// position and damage of that moment.
void Character::OnGameAction(const GameEventList& events, int slot) {
  for (const auto& event : events) {
    placeAt(*event, position());
    event->damage = static_cast<int>(GetDemage(event->critical, slot));
    event->attackData = attackData;
    event->SetCharacter(this);
    event->Run(gameMode());
  }
}

// At most one action takes effect. The first to pass its roll ends the search: with an action id
// its events are queued and 0 is returned, without one its hit action goes back to the caller.
int Character::RunItemAction() {
  for (const ItemAction& action : itemActions()) {
    // A chance of 25 becomes 250, so a roll of 250 passes and one of 251 moves on to the next
    // action.
    if (Random::instance().real(0, kPerMille) > action.chance * kPerMillePerPercent) continue;
    if (action.actionId == 0) return action.hitActionId;
    AddItemActionEvent(action.actionId);
    break;
  }
  return 0;
}

// Queues the events for UpdataGameEvent instead of running them. Damage and hitPoint are those of
// the moment of queuing, and the damage loses its fraction: 12.9 is stored as 12. Without attack
// data the clone keeps what it came with.
void Character::AddActionEvent(uint32_t actionId, float damage, const sAtkProData* attack, bool critical) {
  if (actionId == 0) return;
  for (auto& event : cloneAction(actionId)) {
    event->critical = critical;
    event->damage = static_cast<int>(damage);
    if (attack) event->attackData = *attack;
    event->fromSource = false;
    placeAt(*event, hitPoint);
    actionEvents_.push_back(std::move(event));
  }
}

void Character::AddItemActionEvent(uint32_t actionId) {
  if (actionId == 0) return;
  // Worked out once, so all events of the action carry the same damage.
  const auto damage = static_cast<int>(GetNormalDemage());
  for (auto& event : cloneAction(actionId)) {
    event->critical = false;
    event->damage = damage;
    event->fromSource = false;
    placeAt(*event, hitPoint);
    itemActionEvents_.push_back(std::move(event));
  }
}

void Character::UpdataGameEvent() {
  // What the events queue on this character in turn waits for the next step.
  RunGameEvent(std::exchange(actionEvents_, {}));
  // This queue is taken after the first list has run, so an item event which that list adds still
  // runs in this call.
  RunItemGameEvent(std::exchange(itemActionEvents_, {}));
}

void Character::RunGameEvent(const GameEventList& events) {
  for (const auto& event : events) {
    // The escorted character can't be moved by queued events; their other effects still reach it.
    if (event->IsMovePos() && ai_->isVip()) continue;
    event->SetCharacter(this);
    event->Run(gameMode());
  }
}

void Character::RunItemGameEvent(const GameEventList& events) {
  ActionListRun(events, true, 0, kNoAttackSlot);
}

// Skill objects

void Character::SkillAction(LaunchEvent& event, int hitActionId, int slot) {
  // Set before the row is looked up, so an event whose object has no row carries the hit action
  // all the same.
  event.oneShotActionId = hitActionId;
  const auto* object = gameTables().probe<DataSkillObj>(event.objectId);
  if (!object) return;
  using enum SkillObjKind;
  switch (object->objKind) {
    case ThrowDirect:
    case ThrowPass:
    case ThrowBoomerang:
    case ThrowExprosion:
    case ChainAttack:
    case ThrowPassExprosion: return ThrowAttack(event, *object, slot);
    case MineTimer:
    case MineEffect:
    case MoveMine:
    case TriggerMine: return MineAttack(event, *object, slot);
  }
}

Character* Character::throwTarget() {
  // The aggro target is preferred, but only while it lies on the side the character faces.
  // Otherwise the search decides, and its first result after sorting is taken without regard to
  // facing.
  if (Character* target = CharacterManager::getInstancePtr()->GetCharacter(ai_->aggroTarget)) {
    const float ahead = target->position().x - position().x;
    // Facing left at x 150, a target at x 100 is at -50 and counts as ahead. One at the same x
    // counts for both directions.
    if (ani_->IsLeft() ? ahead <= 0 : ahead >= 0) return target;
  }
  CharacterList inReach = AiBase::FindTarget(*this);
  AiBase::SortCharDis(*this, inReach);
  return inReach.empty() ? nullptr : inReach.front();
}

void Character::ThrowAttack(LaunchEvent& event, const DataSkillObj& object, int slot) {
  const Vec2 from = position();
  const float reach = GetAttackLength() * (row().attackType == 0 ? kShortDistanceThrowFactor : 1);
  event.facingLeft = ani_->IsLeft();

  if (const Character* target = throwTarget()) {
    const Vec2 toTarget = target->position() - from;
    // An exploding object ends on the target itself. The others use the target for direction alone
    // and fly their full reach: with a reach of 300 and a target 50 away, they go on 250 past it.
    const bool burstsOnTarget =
        object.objKind == SkillObjKind::ThrowExprosion || object.objKind == SkillObjKind::ThrowPassExprosion;
    event.targetPoint = burstsOnTarget ? target->position() : from + toTarget.normalized() * reach;
    // The horizontal share of the reach: 150 of 300 gives 0.5. A reach of 0 would divide by zero,
    // hence the fixed 1.
    event.arcScale = reach != 0 ? std::abs(toTarget.x) / reach : 1;
  } else {
    event.targetPoint = from + Vec2{event.facingLeft ? -reach : reach, 0};
    event.arcScale = 1;
  }
  ai_->attackTarget = event.targetPoint;

  if (const SkeletonNode* skeleton = ani_->skeleton()) {
    const Vec2 hand = throwingHand(*skeleton);
    // The bone is in the skeleton's space, so its x takes on the character's scale: an x of 20 at
    // a scale of -1 starts 20 to the left.
    event.startPoint = from + Vec2{hand.x * scaleX(), hand.y};
    event.heightOffset = static_cast<int>(hand.y);
  } else {
    event.startPoint = from;
    event.heightOffset = static_cast<int>(GetHeight() / 2);
  }
  event.power = static_cast<int>(GetDemage(event.critical, slot));
  event.targetSide = isPlayerSide() ? TargetSide::Enemies : TargetSide::Players;
}

void Character::MineAttack(LaunchEvent& event, const DataSkillObj& object, int slot) {
  // The row's child data decides, not its kind: without a DataMine the object is tried as a
  // trigger mine, and without that either, nothing is laid.
  const auto* mine = object.childAs<DataMine>();
  if (!mine) return TriggerMine(event, object, slot);
  layMine(event, {static_cast<float>(mine->mineValue1), static_cast<float>(mine->mineValue2)}, mine->mineFlag2, slot);
}

void Character::TriggerMine(LaunchEvent& event, const DataSkillObj& object, int slot) {
  const auto* trap = object.childAs<DataTriggerMine>();
  if (!trap) return;
  layMine(event, {static_cast<float>(trap->triggerValue3), static_cast<float>(trap->triggerValue4)}, trap->triggerFlag,
          slot);
}

void Character::layMine(LaunchEvent& event, Vec2 offset, bool againstOpponents, int slot) const {
  event.facingLeft = ani_->IsLeft();
  // The offset is written for facing right and mirrored for left: 30 from x 100 gives 130 or 70.
  event.startPoint = position() + Vec2{event.facingLeft ? -offset.x : offset.x, offset.y};
  event.power = static_cast<int>(GetDemage(event.critical, slot));
  // Equal flags mean enemies. A player's mine against opponents hits Enemies, an enemy's hits
  // Players, and a false flag swaps the two.
  event.targetSide = isPlayerSide() == againstOpponents ? TargetSide::Enemies : TargetSide::Players;
}

// Targets

bool Character::NotSearch() const {
  return dead_ || ani_->IsGhost() || (!isPlayerSide() && !GameStatic::NpcScreenOut(position()));
}

void Character::FindTarget(CHARACTER_FIND_TYPE kind, int max, std::vector<InstanceId>& found, bool includeSelf) const {
  const CharacterList candidates = CharacterManager::getInstancePtr()->find(kind, *this);
  std::vector<InstanceId> ids;
  for (const Character* candidate : candidates) {
    if (candidate != this) ids.push_back(candidate->instanceId());
  }
  // The seeker goes last, so the limit below drops it first. The first candidate's side tells
  // whether the search was among its own.
  if (includeSelf && !candidates.empty() && candidates.front()->GetType() == GetType()) ids.push_back(instanceId());

  if (max > 0 && std::cmp_greater(ids.size(), max)) ids.resize(max);
  // The result holds at least one id; 0 stands for nobody, and readers have to expect it.
  if (ids.empty()) ids.push_back(0);
  found.insert(found.end(), ids.begin(), ids.end());
}

void Character::ActionFindTarget(CHARACTER_FIND_TYPE kind, int max, bool includeSelf) {
  // FindTarget appends, so without this the targets of the last search would stay in the list.
  foundTargets.clear();
  FindTarget(kind, max, foundTargets, includeSelf);
}
