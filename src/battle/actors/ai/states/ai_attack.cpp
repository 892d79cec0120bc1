/*
 * Plays one blow or skill, from the order to the choice of what comes next. An order passes
 * through Init and AttackIndex, which looks up skill_, and Start sets the animation going. The
 * animation's events reach AniEvent, where Action runs the stored actions and settles fires_;
 * AiThink then reads that flag and strikes through TargetAttack and hit. The end of the animation
 * leads to NextAi or NextManual, which try a follow-up skill first and otherwise go on to idling,
 * moving or the next blow.
 */
#include "battle/actors/ai/states/ai_attack.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "battle/actors/ai/ai_controller.h"
#include "battle/actors/animation/ani_controller.h"
#include "battle/actors/fighter/character.h"
#include "battle/actors/manager/character_manager.h"
#include "common/game_static.h"
#include "common/scene_control.h"
#include "data/normal_data_mgr.h"
#include "data/records/grades.h"
#include "data/records/skills.h"
#include "engine/core/random.h"
#include "fx/effect_mgr.h"
#include "fx/re_skeleton_animation.h"
#include "fx/sound_mgr.h"
#include "player/game_db/data_default.h"

using engine::Vec2;

namespace {

constexpr int kLastComboSlot = kFirstSkillSlot - 1;
// Puts the roll on the scale of UniquePer, which counts in thousandths: with an even roll, 250
// wins one time in four.
constexpr float kPerMille = 1000;
constexpr float kSteerUnitsPerSecond = 700;
constexpr float kAwakenFadeStart = 0.5F;
constexpr float kAwakenFadeEnd = 0.75F;
constexpr float kCircleDistance = 200;
constexpr float kCircleDegrees = 90;

void playSound(std::string_view name) {
  NSoundMgr& sounds = *NSoundMgr::getInstancePtr();
  sounds.effectSound(name, sounds.restartsEffects());
}

bool playsSkillSounds() {
  const SceneType scene = SceneControl::m_CurrSceneType;
  return scene == SceneType::NormalPlay || scene == SceneType::ArenaPlay || scene == SceneType::TestPlay;
}

int rollUniqueAction(const Character& attacker) {
  const int actionId = attacker.gradeRow() ? attacker.gradeRow()->hitActionId : 0;
  if (actionId == 0) return 0;
  const float roll = engine::Random::instance().unit() * kPerMille;
  return roll < attacker.GetAbility(AbilityType::UniquePer, true) ? actionId : 0;
}

}  // namespace

// Steering has to be allowed anew by a "move" event in each run.
bool AiAttack::Init() {
  mayMove_ = false;
  return AiBase::Init();
}

// Only chain() sets chaining_, so an order from anywhere else empties the list and starts a new
// run of follow-ups, while a follow-up adds its id to it.
void AiAttack::AttackIndex(int slot, int attackId) {
  if (!chaining_) chainIds_.clear();
  chainIds_.push_back(attackId);
  slot_ = slot;
  attackId_ = attackId;
  ai().DefaultAiFire(slot);
  skill_ = gameTables().GetNormalData<DataSkill>(attackId);
  if (!skill_) ai().RunAround(kCircleDistance, kCircleDegrees, true, true);
}

void AiAttack::Start() {
  if (!skill_) return;
  SetScaleUpdate();
  ani().SetStateAttack(slot_, attackId_);
  fires_ = false;
  // Rolled once per run, so every target of this attack gets the same result.
  uniqueActionId_ = rollUniqueAction(owner());
  if (slot_ == kFirstSkillSlot) ani().resetCombo();
  awakeningTime_ = 0;
  ai().SetSuperArmor(skill_->superArmor);
  ani().SetGhost(false);
}

void AiAttack::update(float dt) {
  // Without a row there is no animation whose end would get it out of here.
  if (!skill_ && ai().pendingState() == AiState::None) return ai().CmdIdle(false);

  // The clock runs from Start. The colour goes from 0 to 1 between 0.5 and 0.75 seconds: at 0.6 it
  // is 0.1 / 0.25 = 0.4.
  awakeningTime_ += dt;
  if (awakeningTime_ > kAwakenFadeEnd) {
    ani().SetAwakenShader(false);
  } else if (awakeningTime_ > kAwakenFadeStart) {
    ani().SkillAwakenColor((awakeningTime_ - kAwakenFadeStart) / (kAwakenFadeEnd - kAwakenFadeStart));
  }
}

void AiAttack::manualUpdate(float dt) {
  update(dt);
  if (!mayMove_ || !ai().isSteered()) return;
  // The direction is normalized, so only its angle counts. With a move speed of 1 and a dt of 0.02
  // the step is 14 units.
  const Vec2 step = ai().manualDirection().normalized() * (moveSpeed() * dt * kSteerUnitsPerSecond);
  owner().setPosition(GameStatic::MoveRePoint(owner().position() + step));
  // The position is read again after the move, so the fighter turns to a point one step further
  // on.
  owner().MoveArrow(owner().position() + step);
}

void AiAttack::AniEvent(std::span<const std::string> names, std::span<const std::string> values) {
  if (!skill_ || names.empty()) return;
  const std::string& name = names.front();
  if (name == "fire" || name == "attack") {
    // Only attack type 0 hits by itself here. For other types a hit depends on what the stored
    // action returns.
    const bool melee = owner().row().attackType == 0;
    Action(melee, melee && IsSubAction());
    AiThink();
  } else if (name == "action") {
    Action(false, false);
    AiThink();
  } else if (name == "subaction") {
    Action(false, true);
  } else if (name == "move") {
    mayMove_ = true;
  } else if (name == "attack_next_action") {
    AiAttackNextAction();
  } else if (name == "skill_effect01") {
    runSkillEffect(skill_->skillEffect1, values);
  } else if (name == "skill_effect02") {
    runSkillEffect(skill_->skillEffect2, values);
  } else if (name == "skill_awakening") {
    awaken();
  }
}

void AiAttack::runSkillEffect(const std::string& name, std::span<const std::string> values) {
  if (name.empty()) return;
  // The effect goes on the layer unless the first value is "char"; no values at all also means the
  // layer.
  const bool onLayer = values.empty() || values.front() != "char";
  if (auto* effect = ani().RunEffect(name, onLayer)) effect->setTimeScale(ani().GetSpineTimeScale());
}

void AiAttack::awaken() {
  ani().RunEffect(kAwakeningEffect, true);
  ani().SetAwakenShader(true);
  if (!playsSkillSounds()) return;
  playSound(skill_->skillSound1);
  playSound(skill_->skillSound2);
}

void AiAttack::Action(bool fire, bool sub) {
  // TargetAttack skips whoever has blow data, so without this a later hit of the same animation
  // would pass over those already struck.
  ai().clearBlowData();
  fires_ = fire;
  itemActionId_ = owner().RunItemAction();
  if (const GameEventList* events = owner().GetGameAction(attackId_, sub)) {
    // The stored action has the last word on whether the attack still hits by itself; without one,
    // `fire` stands.
    fires_ = owner().ActionListRun(*events, fire, itemActionId_, slot_);
  }
}

bool AiAttack::IsSubAction() const {
  return ani().GetComboModAttack() == kLastComboSlot;
}

// Must come after Action, which sets fires_. The swing is heard even when nobody is in reach.
void AiAttack::AiThink() {
  if (!fires_) return;
  playSwing();
  TargetAttack(FindTarget(owner()));
}

void AiAttack::AiAttackNextAction() {
  playSwing();
  CharacterList inFront = FindTarget(owner());
  if (inFront.empty()) return;
  SortCharDis(owner(), inFront);
  // Strikes only the nearest, and before Action, which would replace the item action and clear the
  // blow data that this strike goes by.
  TargetAttack({inFront.front()});
  Action(false, false);
}

void AiAttack::playSwing() const {
  const bool isMainPlayer = owner().instanceId() == CharacterManager::getInstancePtr()->mainPlayerId;
  if (slot_ < kFirstSkillSlot && owner().isPlayerSide() && isMainPlayer) playSound("pc_swing");
}

void AiAttack::TargetAttack(const CharacterList& targets) {
  float dealt = 0;
  bool struck = false;
  for (Character* target : targets) {
    if (ai().FindBlowData(target->instanceId())) continue;
    dealt += hit(*target);
    struck = true;
  }
  if (!struck) return;

  playSound(owner().isPlayerSide() ? fmt::format("pc_attack{}", slot_ + 1) : "pc_hit");
  // Passes on the average and not the sum: blows of 30, 60 and 30 on three targets give 40.
  owner().HpSteal(dealt / static_cast<float>(targets.size()));
  // Puts the effect at the far end of the reach: at x 500 with a length of 100, facing left, it
  // appears at 400.
  const float reach = ani().IsLeft() ? -owner().GetAttackLength() : owner().GetAttackLength();
  NEffectMgr::getInstancePtr()->HitAddEffect(owner().position() + Vec2{reach, owner().GetAttackYDis()});
}

float AiAttack::hit(Character& target) {
  bool critical = false;
  const float damage = owner().GetDemage(critical, slot_);
  dealDamage(target, damage, critical);
  // Marks the target as struck, so that TargetAttack leaves it alone until Action clears the data.
  ai().PushBlowData(target.instanceId(), damage);

  for (const int actionId : {skill_->targetActionId, uniqueActionId_}) {
    if (actionId != 0) target.AddActionEvent(actionId, std::trunc(damage), &owner().attackData, critical);
  }
  // The exchange sets the id to 0, so later targets get nothing until Action fetches a new one.
  if (itemActionId_ != 0) target.AddActionEvent(std::exchange(itemActionId_, 0), std::trunc(damage), nullptr, false);
  return damage;
}

void AiAttack::NextAi() {
  ani().SetAwakenShader(false);
  if (!skill_) return ai().CmdIdle(false);
  if (chain()) return;

  // Reached only when no follow-up starts, so super armor and the attacking flag last through the
  // whole chain.
  ai().DefaultSuperArmor();
  ai().attacking = false;
  if (fightsLikeHero()) return HeroNextAi();

  // Attack speed shortens the rest of ordinary fighters but not of a boss: a constant of 2 at
  // speed 1.25 gives 1.6 seconds, or 3.2 after the last combo blow.
  const float rest = isBoss() ? gameConstants().atkIdleTimeBoss : gameConstants().atkIdleTimeNpc / attackSpeed();
  standIdle(slot_ == kLastComboSlot ? 2 * rest : rest);
}

void AiAttack::HeroNextAi() {
  if (isSkillPending()) return;
  const float rest = gameConstants().atkIdleTimePc;
  if (slot_ == kLastComboSlot) return standIdle(rest);

  // Looked up before the next line clears the id. Clearing it lets Find below choose by distance
  // instead of returning the old target.
  const Character* marked = aggroTarget();
  ai().aggroTarget = 0;
  if (ai().IsNextAi()) return ai().CmdIdle(false);
  BaseAttackMove();

  if (marked && !marked->NotSearch()) {
    if (!BaseTargetAttack(*marked)) ai().CmdMove(approachPoint(*marked));
  } else if (const Character* target = Find(owner())) {
    if (!BaseAttack(*target)) standIdle(rest);
  } else {
    ai().CmdIdle(false);
  }
}

void AiAttack::NextManual() {
  ani().SetAwakenShader(false);
  if (chain() || isSkillPending()) return;

  if (slot_ == kLastComboSlot) {
    // No return here: new blows are held back for a while, but the player can still walk or stand.
    ai().pauseManualAttack(gameConstants().atkIdleTimePc / attackSpeed());
  } else if (ai().IsManualAttack()) {
    return ai().CmdAttack(ani().GetNextAttack());
  }

  if (!ai().isSteered()) return ai().CmdIdle(false);
  ai().CmdMoveManual(ai().steeringPoint());
  ai().attackTarget = ai().steeringPoint();
}

bool AiAttack::chain() {
  if (!skill_ || skill_->nextSkillId == 0) return false;
  // Follow-ups that lead back to one of the skills would go on for ever: the attack ends at the repeat instead.
  if (std::ranges::find(chainIds_, skill_->nextSkillId) != chainIds_.end()) return false;
  // The flag is up only during the order, which calls AttackIndex in that time. The slot stays the
  // same, so a follow-up is still judged as the blow or skill that began the chain.
  chaining_ = true;
  ai().CmdAttack(slot_, skill_->nextSkillId);
  chaining_ = false;
  return true;
}

bool AiAttack::isSkillPending() const {
  // AttackIndex has already stored the slot of the pending order, so this tells a waiting skill
  // from a waiting basic blow.
  return ai().pendingState() == AiState::Attack && slot_ >= kFirstSkillSlot;
}

float AiAttack::attackSpeed() const {
  return owner().GetAbility(AbilityType::AtkSpeed, true);
}
