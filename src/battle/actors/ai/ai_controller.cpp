// The controller's frame: rules fire, events run and states step.
#include "battle/actors/ai/ai_controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "battle/actors/ai/script/ai_events.h"
#include "battle/actors/ai/states/ai_compulsion.h"
#include "battle/actors/ai/states/ai_move.h"
#include "battle/actors/animation/ani_controller.h"
#include "battle/actors/fighter/character.h"
#include "battle/actors/manager/character_manager.h"
#include "common/game_static.h"
#include "common/scene_control.h"
#include "data/records/skills.h"

namespace {

// After a walk order, ManualUpdate gives the state its ordinary update for this long before it
// goes back to manual steps.
constexpr float kMoveOrderHoldTime = 0.5F;
constexpr float kReturnInterval = 5;
constexpr float kReturnDistance = 150;
constexpr float kReturnDegrees = 60;
constexpr float kReportSeconds = 3;

}  // namespace

void AiController::Start() {
  DefaultSuperArmor();
}

// With the states gone, `update` returns at its first check until CreateDefaultAi makes them
// again. The queue is emptied outright because PlayAiClear on its own spares one that came from
// the spawn or run-away rule.
void AiController::Clear() {
  states_ = {};
  spawnRule_.reset();
  runAwayRule_.reset();
  FireAiClear();
  PlayAiClear();
}

void AiController::update(float dt) {
  if (!stateObject(currentState())) return;
  // Rules and states follow the speed of the skeleton, so at a time scale of 0.5 a frame of 0.02
  // counts as 0.01 and cool times last twice as long. Aggro alone runs on unscaled time.
  const float scaled = dt * owner().ani().GetSpineTimeScale();
  AggroUpdate(dt);
  if (manual_ || (isSteered() && owner().isPlayerSide())) {
    ManualUpdate(scaled);
  } else {
    AutoUpdate(scaled);
  }
}

void AiController::AutoUpdate(float dt) {
  // While the AI is stopped, Down is the one state that still steps. Rules go on ageing but none
  // fires, and a hit taken meanwhile is forgotten instead of causing a flinch later.
  if (!active) {
    if (currentState() == AiState::Down) stateObject(AiState::Down)->update(dt);
    AiCoolDownUpdate(dt);
    damagePending_ = false;
    return;
  }
  if (currentState() != AiState::Dead) LiveUpdate(dt);
  AniDamageCheck();
  stateObject(currentState())->update(dt);
}

// Under manual control no rule fires and no queued event runs from here; attacks and skills start
// from the command methods instead.
void AiController::ManualUpdate(float dt) {
  if (!active) {
    if (currentState() == AiState::Down) stateObject(AiState::Down)->manualUpdate(dt);
    return;
  }
  holdTime_ = std::max(holdTime_ - dt, 0.0F);
  manualAttackPause_ -= dt;
  // Until the hold is over nothing below happens, so a new walk order has to wait as well.
  if (holdTime_ > 0) return stateObject(currentState())->update(dt);

  carryOutMoveOrder();
  DefaultAiUpdate(dt, false);
  if (pendingState() != AiState::None) AiStart();
  AniDamageCheck();
  stateObject(currentState())->manualUpdate(dt);
}

// Tries to fire a rule and, if its event may run, runs it in the same step. An event that may not
// run yet stays queued, and NextAiUpdate tries it again whenever another state is pending.
void AiController::LiveUpdate(float dt) {
  if (!AiFireCheck(dt)) {
    NpcScreenOutAI();
  } else if (mayRunEvent()) {
    AiRun();
    // An event that has stopped the AI, or left it to cheer, must not be undone by the start of a state.
    if (!active) return;
    AiStart();
    return stateObject(currentState())->update(dt);
  }

  carryOutMoveOrder();
  NextAiUpdate();

  // A hit during a compulsion turns what is left of it into a flinch of the same length: with 1.2
  // left, it becomes CmdDamage(1.2).
  if (damagePending_ && !superArmor_ && currentState() == AiState::Compulsion) {
    const float timeLeft = static_cast<AiCompulsion*>(stateObject(AiState::Compulsion))->timeLeft();
    if (timeLeft > 0) CmdDamage(timeLeft);
  }
  damagePending_ = false;

  // The key is taken out as it is used, so the change happens once. It comes last because
  // SetPlayAI replaces the very rules and queue that the steps above work on.
  if (!pendingKey_.empty()) {
    FireAiClear();
    SetPlayAI(std::exchange(pendingKey_, {}), true);
  }
}

void AiController::NextAiUpdate() {
  if (pendingState() == AiState::None) return;
  if (mayRunEvent()) AiRun();
  // AiRun may have stopped the AI, so `active` has to be read after it.
  if (active) AiStart();
}

// An order that can't be carried out yet is kept and tried again at each later step. It waits for
// a skill the player has fired, for the end of an attack and for getting up. A target takes
// precedence over the point.
void AiController::carryOutMoveOrder() {
  if (!moveOrder_ || (IsNextAi() && queue_.record->manualFire)) return;
  if (currentState() == AiState::Attack || currentState() == AiState::Down) return;

  if (moveOrder_->target != 0) {
    CmdMoveTarget(moveOrder_->target);
  } else {
    CmdMovepos(moveOrder_->point, 1, true, 0);
  }
  moveOrder_.reset();
  holdTime_ = kMoveOrderHoldTime;
}

// Sends an enemy back that has strayed, at most once per kReturnInterval on the animation clock.
// As `lastReturnTime_` starts at 0, nothing happens before that clock reads 5. A true result from
// NpcScreenOut means that the spot needs no return.
void AiController::NpcScreenOutAI() {
  const AniController& ani = owner().ani();
  if (owner().isPlayerSide() || ani.clock - lastReturnTime_ < kReturnInterval || ani.IsGhost()) return;
  const engine::Vec2 here = owner().position();
  if (GameStatic::NpcScreenOut(here)) return;
  const float edge = GameStatic::m_Move_Max_Npc_X;
  const float past = std::abs(here.x) - edge;
  // This case is for a fighter slightly past the side edge whose height is fine, which is tested
  // by putting x on the edge. With an edge of 500 and an arrival range of 20, x = -510 is 10 past,
  // and the walk goes to -460.
  if (past > 0 && past < AiMove::kArrivalRange && GameStatic::NpcScreenOut({std::copysign(edge, here.x), here.y})) {
    // Circling its target would end on the edge, too near to take a step, and leave it out of reach for good. A walk
    // ends once it is that near, so it aims twice as far in to stand clear of the edge.
    CmdMovepos({std::copysign(edge - 2 * AiMove::kArrivalRange, here.x), here.y}, 1, true, 0);
  } else {
    RunAround(kReturnDistance, kReturnDegrees, true, past <= 0);
  }
  lastReturnTime_ = ani.clock;
}

// Only notes the hit; the next step decides whether it shows. A player's fighter in the middle of
// a skill doesn't even note it.
void AiController::OnDamage() {
  if (!owner().isPlayerSide() || !isUsingSkill()) damagePending_ = true;
}

void AiController::AniDamageCheck() {
  // The note is cleared even when armour or a skill prevents the flinch, so an old hit can't cause
  // one after the armour ends.
  if (!std::exchange(damagePending_, false) || superArmor_ || isUsingSkill()) return;
  // Heroes with queued events don't flinch, since mayRunEvent holds events back while Damage is
  // pending.
  const bool heroOnItsWay = IsNextAi() && (owner().isPlayerSide() || owner().forcedEnemy);
  if (!heroOnItsWay) CmdDamage(0);
}

// Overwrites what SetSuperArmor has set, but leaves the armour of an action alone.
void AiController::DefaultSuperArmor() {
  superArmor_ = owner().row().superArmor;
}

void AiController::ShowAccDmg() {
  sAtkDamage& hits = owner().hits;
  if (owner().row().side != DataCharacter::Side::Npc || hits.total == 0) return;
  const auto text = fmt::format("count damage : {}, accrue damage : {} ", hits.hitCount, static_cast<int>(hits.total));
  owner().ani().ShowNpcDialog(text, kReportSeconds, 1);
  hits.hitCount = 0;
  hits.total = 0;
}

void AiController::AniEvent(std::span<const std::string> names, std::span<const std::string> values) {
  AiBase* state = stateObject(currentState());
  if (active && state) state->AniEvent(names, values);
}

// Ages the rules in every case, then returns false for an action ghost so that AiFireCheck fires
// nothing. Only records in `rules_` age here; a skill taken off the list stands still.
bool AiController::AiCoolDownUpdate(float dt) {
  for (const GamePlayAiPtr& record : rules_) record->elapsed += dt;
  if (owner().ani().GetActionGhost()) return false;

  const CharacterManager& manager = *CharacterManager::getInstancePtr();
  DefaultAiUpdate(dt, owner().instanceId() == manager.mainPlayerId || !manager.manualPlay);
  return true;
}

// Nothing fires while events are queued, so the queue holds the events of one rule at a time.
// Among several due rules the first in the list wins.
bool AiController::AiFireCheck(float dt) {
  if (!AiCoolDownUpdate(dt) || IsNextAi()) return false;
  const auto due = std::ranges::find_if(rules_, [this](const GamePlayAiPtr& record) { return isReady(*record); });
  if (due == rules_.end()) return false;
  // The rule stays due and is tried again at the next step.
  if (owner().isPlayerSide() && CharacterManager::getInstancePtr()->IsNextChar(owner())) return false;

  // This copy keeps the record alive, as the erase below may drop the list's hold on it.
  const GamePlayAiPtr record = *due;
  record->fire(queue_);
  ++record->firedCount;
  // To the back of the line, so that due rules take turns.
  rules_.erase(due);
  // A limit of 0 means no limit. With a limit of 2, the rule returns to the list after its first
  // firing (1 < 2) and stays out after its second.
  const int limit = record->rule->countLimit;
  if (limit == 0 || record->firedCount < limit) rules_.push_back(record);
  RunPcCoolLate();
  return true;
}

// An HP rule needs both: health at or below its threshold, and its time elapsed. On the player's
// side the automatic delay comes on top, so a time of 8 with a delay of 0.5 is ready at 8.5; a vip
// is spared that.
bool AiController::isReady(const GamePlayAi& record) const {
  if (!record.rule || record.waiting) return false;
  if (record.rule->trigger == GameAi::Trigger::Hp && owner().hp() > record.hpThreshold) return false;
  const float delay = owner().isPlayerSide() && !vip_ ? CharacterManager::getInstancePtr()->autoSkillDelay : 0;
  return record.elapsed >= record.rule->time + delay;
}

void AiController::RunPcCoolLate() {
  // Enemies hold back their team's skills only in the arena.
  if (!owner().isPlayerSide() && SceneControl::m_CurrSceneType != SceneType::ArenaPlay) return;
  CharacterManager::PcCoolLate(owner(), CharacterManager::getInstancePtr()->team(owner().GetType()));
}

void AiController::HpTypeSet() {
  for (const GamePlayAiPtr& record : rules_) {
    // This ends only the wait. isReady still compares the health with the threshold.
    if (record->rule && record->rule->trigger == GameAi::Trigger::Hp) record->elapsed = record->rule->time;
  }
}

// Clears the mark that makes IsTouchOnReady refuse the skill.
void AiController::DefaultAiFire(int slot) {
  if (GamePlayAi* skill = skillRecord(slot)) skill->fired = false;
}

// Orders to walk, flinches and falls that are already pending go before any event, which stays in
// the queue meanwhile.
bool AiController::mayRunEvent() const {
  const AiState next = pendingState();
  const bool goesFirst =
      next == AiState::MovePos || next == AiState::MoveTarget || next == AiState::Damage || next == AiState::Down;
  return IsNextAi() && !attacking && !goesFirst;
}

void AiController::AiRun() {
  if (!IsNextAi()) return;
  if (const auto slot = AiEventAttack::slotOf(*queue_.events.front())) {
    const DataSkill* skill = owner().skill(*slot);
    // The aim is spent on the first attack after it, even one that needs no target anyway.
    const bool aimed = std::exchange(moveSkill_, false);
    const bool needsNoTarget = aimed || (skill && skill->skillFlag12) || !autoSkills_;
    // The event stays at the front of the queue while the fighter walks up to its target, and is
    // tried again later.
    if (!needsNoTarget && !findAttackTarget()) return;
  }
  AiRunCmd();
}

bool AiController::findAttackTarget() {
  if (const CharacterList inReach = AiBase::FindDisTarget(owner()); !inReach.empty()) {
    attackTarget = inReach.front()->position();
    return true;
  }
  if (const Character* target = AiBase::Find(owner())) {
    // Out of reach, so it walks towards the target. Without any target it renews its idling, but
    // only if Idle was to come next, so that no other pending state is replaced.
    CmdMove(target->position());
  } else if (pendingState() == AiState::Idle) {
    CmdIdle(true);
  }
  return false;
}

// Runs one event, and goes on in the same step until one of them is a command. The rest wait in
// the queue for a later step.
void AiController::AiRunCmd() {
  if (owner().isDead()) return;
  // Both are held by copy: the event leaves the queue before it runs, and the record is still
  // needed after the calls below.
  const GamePlayAiPtr record = queue_.record;
  const AiEventPtr event = queue_.events.front();
  queue_.events.pop_front();
  event->Run(owner());
  if (!event->IsCmd()) AiRun();

  const bool isDone = !IsNextAi() && record->isDue();
  // The cool time starts again at an attack, after any event of an enemy, or once a due record has
  // run out of events.
  if (AiEventAttack::slotOf(*event) || !owner().isPlayerSide() || isDone) {
    record->manualFire = false;
    record->elapsed = 0;
  }
}

void AiController::PlayAiClear() {
  // The walk of a spawning or fleeing fighter must survive a change of rules, so its queue is kept
  // although the rule itself leaves the list.
  if (queue_.record != spawnRule_ && queue_.record != runAwayRule_) FireAiClear();
  rules_.clear();
  skills_ = {};
}
