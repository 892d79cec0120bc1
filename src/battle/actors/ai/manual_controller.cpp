/*
 * Switches a character between its states in two steps. An order marks a state as pending and
 * prepares its object, then hands over the arguments; `AiStart` later makes that state current and
 * starts it. Stun, knock-down and death do both steps in one call. The player's stick turns into
 * the same orders, while skill cool-downs and the taunt run on timers of their own beside the
 * states.
 */
#include "battle/actors/ai/manual_controller.h"

#include <cmath>

#include "battle/actors/ai/states/ai_charge.h"
#include "battle/actors/ai/states/ai_compulsion.h"
#include "battle/actors/ai/states/ai_jump.h"
#include "battle/actors/ai/states/ai_move.h"
#include "battle/actors/ai/states/ai_reactions.h"
#include "battle/actors/animation/ani_controller.h"
#include "battle/actors/fighter/character.h"
#include "battle/actors/manager/character_manager.h"
#include "common/game_static.h"
#include "common/scene_control.h"

using engine::Vec2;

namespace {

constexpr float kSteeringStep = 50;
constexpr float kStandTime = 10000;
constexpr float kStunTime = 100;  ///< The buff ends it long before.
constexpr float kStageDelayShare = 0.3F;
constexpr float kOtherDelayShare = 0.5F;

bool runsSkill(const AiBase* state) {
  return state && state->GetAttackIndex() >= kFirstSkillSlot;
}

// Turns from the x axis towards the y axis: (1, 0) by a quarter turn becomes (0, 1).
Vec2 rotated(Vec2 vector, float radians) {
  const float cosine = std::cos(radians);
  const float sine = std::sin(radians);
  return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

}  // namespace

ManualController::ManualController(Character& owner) : CharNode{owner} {}

// Defined here because the header only declares `AiBase`, and destroying `states_` needs the
// complete type.
ManualController::~ManualController() = default;

AiBase* ManualController::stateObject(AiState state) const {
  // `None` is 10000, far outside the array, so it must be caught before the index is used.
  return state == AiState::None ? nullptr : states_[static_cast<size_t>(state)].get();
}

bool ManualController::isUsingSkill() const {
  return runsSkill(stateObject(current_));
}

void ManualController::AiStart() {
  AiBase* next = stateObject(pending_ == AiState::None ? AiState::Idle : pending_);
  if (!next || current_ == AiState::Dead) return;

  // `current_` is still the state being left, so this must come before the switch. Leaving a
  // knock-down, or falling back to idle with nothing pending, turns the AI on again and ends ghost
  // mode.
  if (current_ == AiState::Down || pending_ == AiState::None) {
    active = true;
    owner().ani().SetGhost(false);
  }
  current_ = pending_ == AiState::None ? AiState::Idle : pending_;
  attacking = current_ == AiState::Attack;
  // Attack speed applies to basic attacks only; skills and the other states play at normal speed.
  const bool basicAttack = attacking && !runsSkill(next);
  owner().ani().SetTimeScale(basicAttack ? owner().GetAbility(AbilityType::AtkSpeed, true) : 1);

  next->Start();
  // Cleared after `Start`, so an order that is given while `Start` runs does not stay pending.
  pending_ = AiState::None;
}

void ManualController::CmdNext() {
  if (AiBase* state = stateObject(current_)) state->NextAi();
}

void ManualController::CmdManual() {
  AiBase* state = stateObject(current_);
  if (!state || owner().isDead()) return;
  if (holdTime_ > 0) {
    state->NextAi();
  } else {
    state->NextManual();
  }
}

// `State` must be the class stored under that state: if the cast fails the caller gets null,
// although the state is already pending. `Init` runs before the caller sets the arguments, so
// these come on top of a prepared object.
template <class State>
State* ManualController::order(AiState state) {
  AiBase* object = stateObject(state);
  if (!object || current_ == AiState::Dead) return nullptr;
  pending_ = state;
  object->Init();
  return dynamic_cast<State*>(object);
}

void ManualController::cutToIdle() {
  if (current_ != AiState::Dead) pending_ = AiState::Idle;
}

void ManualController::CmdIdle(bool soft) {
  const bool busy =
      isUsingSkill() || runsSkill(stateObject(pending_)) || isOrWillBe(AiState::Damage) || pending_ == AiState::Down;
  // While the hold lasts, even a soft order goes through in spite of a skill or a hit.
  if (!soft || holdTime_ > 0 || !busy) order(AiState::Idle);
}

void ManualController::CmdMove(Vec2 point) {
  if (auto* move = order<AiMove>(AiState::Move)) move->SetPosion(move->RePosionAreaCheck(point));
}

void ManualController::CmdMovepos(Vec2 point, float speed, bool free, float wait) {
  if (auto* move = order<AiMovePos>(AiState::MovePos)) move->setGoal(point, speed, free, wait);
}

void ManualController::CmdMoveposDmg(Vec2 point, float speed) {
  // Looks at the current state only, so a skill that is merely pending is replaced.
  if (isUsingSkill()) return;
  if (auto* move = order<AiMovePos>(AiState::MovePosDmg)) move->setGoal(point, speed, false, 0);
}

void ManualController::CmdMoveManual(Vec2 point) {
  if (AiBase* move = order(AiState::MoveManual)) move->SetPosion(point);
}

void ManualController::CmdMoveTarget(InstanceId target) {
  if (auto* chase = order<AiMoveTarget>(AiState::MoveTarget)) chase->SetTarget(target);
}

// The new point lies on a circle around the target, measured from the line between the two. With
// the target at (0, 0), the owner at (100, 0), a distance of 200 and 90 degrees to the left, it is
// (0, 200) before `MoveRePoint`. Without a target the character gets a soft idle order instead.
void ManualController::RunAround(float distance, float degrees, bool turnLeft, bool damageMove) {
  const Character* target = AiBase::Find(owner());
  if (!target) return CmdIdle(true);

  const Vec2 outwards = (owner().position() - target->position()).normalized();
  const Vec2 offset = rotated(outwards, engine::toRadians(turnLeft ? degrees : -degrees)) * distance;
  const Vec2 point = GameStatic::MoveRePoint(target->position() + offset);
  if (damageMove) {
    CmdMoveposDmg(point, 1);
  } else {
    CmdMovepos(point, 1, true, 0);
  }
}

void ManualController::CmdCompulsion(std::string_view animation, float time, bool loop, bool ghost, bool stand) {
  if (auto* held = order<AiCompulsion>(AiState::Compulsion)) held->SetCompulsion(animation, time, loop, ghost, stand);
}

void ManualController::CmdStand() {
  CmdCompulsion("char_stand", kStandTime, true, false, true);
}

void ManualController::CmdStun() {
  // A jump or knock-down that is only pending counts too, since the stun would take its place.
  if (isOrWillBe(AiState::Jump) || isOrWillBe(AiState::Down)) return;
  CmdCompulsion("char_stun", kStunTime, true, false, false);
  AiStart();
}

void ManualController::CmdAttack(int slot) {
  // An id of 0 stands for an empty slot. The overload with an id makes no such test.
  if (const int attackId = owner().attackId(slot)) CmdAttack(slot, attackId);
}

void ManualController::CmdAttack(int slot, int attackId) {
  if (AiBase* attack = order(AiState::Attack)) attack->AttackIndex(slot, attackId);
}

void ManualController::CmdCharge(float distance, float speed, bool homing, int startActionId, int hitActionId) {
  if (auto* charge = order<AiCharge>(AiState::Charge)) {
    charge->setPlan({distance, speed, homing, startActionId, hitActionId});
  }
}

void ManualController::CmdJump(float range, float duration, float height, bool towardTarget, bool attack,
                               int selfActionId, int hitActionId) {
  if (auto* jump = order<AiJump>(AiState::Jump)) {
    jump->setPlan({.range = range,
                   .duration = duration,
                   .height = height,
                   .towardTarget = towardTarget,
                   .attack = attack,
                   .selfActionId = selfActionId,
                   .hitActionId = hitActionId});
  }
}

void ManualController::CmdJumpPos(Vec2 point, float duration, float height, bool absolute) {
  if (auto* jump = order<AiJump>(AiState::Jump)) {
    jump->setPlan({.point = point, .absolute = absolute, .duration = duration, .height = height});
  }
}

void ManualController::CmdFall(float duration, float height) {
  if (auto* fall = order<AiFall>(AiState::Fall)) fall->setPlan({.duration = duration, .height = height});
}

void ManualController::CmdDamage(float wait) {
  if (isOrWillBe(AiState::Down)) return;
  if (auto* flinch = order<AiDamage>(AiState::Damage)) flinch->setWait(wait);
  // Outside the test above, so the combo also resets when the flinch is refused, though not during
  // a knock-down.
  owner().ani().resetCombo();
}

void ManualController::CmdNuckDown(float endTime, float ghostTime) {
  auto* down = order<AiDown>(AiState::Down);
  if (!down) return;
  // Both times must be set before `AiStart`, which starts the state.
  down->SetEndTime(endTime);
  down->setGhostTime(ghostTime);
  AiStart();
}

void ManualController::CmdDead() {
  // Null for a character that is dead already, so the death state starts just once.
  AiBase* dead = order(AiState::Dead);
  if (!dead) return;
  // Set here without `AiStart`. From now on `order` and `AiStart` refuse to leave this state.
  current_ = AiState::Dead;
  dead->Start();
  owner().ani().InitTimeScale();
}

// A steered character leaves idle for a manual move, and one that is let go returns to idle
// softly. In other states a held stick is only remembered.
void ManualController::ManualMove(Vec2 direction) {
  manualDirection_ = direction;
  const bool idle = current_ == AiState::Idle;
  if (idle && isSteered()) CmdMoveManual(steeringPoint());
  if (!idle && !isSteered()) CmdIdle(true);
}

// How far the stick is pushed makes no difference: from (100, 100), both (0, 0.5) and (0, 1) give
// (100, 150).
Vec2 ManualController::steeringPoint() const {
  return owner().position() + manualDirection_.normalized() * kSteeringStep;
}

GamePlayAi* ManualController::skillRecord(int slot) const {
  if (slot != kFirstSkillSlot && slot != kSecondSkillSlot) return nullptr;
  return skills_[slot - kFirstSkillSlot].get();
}

const GamePlayAi& ManualController::shownSkill(int slot) const {
  // Its zeros are what the buttons show for a missing skill or a dead character. It is static
  // because a reference to it is returned.
  static const GamePlayAi kNone;
  const GamePlayAi* skill = skillRecord(slot);
  return skill && !owner().isDead() ? *skill : kNone;
}

float ManualController::GetFirstCoolPer() const {
  return shownSkill(kFirstSkillSlot).coolPercent;
}

int ManualController::GetFirstCoolTime() const {
  return shownSkill(kFirstSkillSlot).coolSeconds;
}

float ManualController::GetSecondCoolPer() const {
  return shownSkill(kSecondSkillSlot).coolPercent;
}

int ManualController::GetSecondCoolTime() const {
  return shownSkill(kSecondSkillSlot).coolSeconds;
}

void ManualController::InitSkillCoolTime(int slot) {
  GamePlayAi* skill = skillRecord(slot);
  // This makes `isDue` true; the button's numbers follow at the next `refreshCoolDown`.
  if (skill && skill->rule) skill->elapsed = skill->rule->time;
}

void ManualController::DefaultAiUpdate(float dt, bool frozen) {
  for (const GamePlayAiPtr& skill : skills_) {
    if (!skill || !skill->rule) continue;
    if (!frozen) skill->elapsed += dt;
    // Refreshed even when frozen, because `elapsed` may have been moved on elsewhere.
    skill->refreshCoolDown();
  }
}

void ManualController::PcCoolTimeLate() {
  const bool inStage = SceneControl::m_CurrSceneType == SceneType::NormalPlay;
  const float share = inStage ? kStageDelayShare : kOtherDelayShare;
  // An `autoSkillDelay` of 10 gives 3 in normal play and 5 elsewhere.
  const float delay = CharacterManager::getInstancePtr()->autoSkillDelay * share;
  for (const GamePlayAiPtr& skill : skills_) {
    // With a rule time of 10 and a delay of 3, an elapsed time of 14 becomes 11, while 12 stays as
    // it is.
    if (skill && skill->rule && skill->fired && skill->elapsed >= skill->rule->time + delay) skill->elapsed -= delay;
  }
}

void ManualController::taunt(InstanceId by, float seconds) {
  aggroTarget = by;
  taunted_ = true;
  tauntTime_ = seconds;
}

void ManualController::AggroUpdate(float dt) {
  // Without this test, a target set by other means than `taunt` would be cleared here.
  if (!taunted_) return;
  tauntTime_ -= dt;
  if (tauntTime_ >= 0) return;
  taunted_ = false;
  aggroTarget = 0;
}
