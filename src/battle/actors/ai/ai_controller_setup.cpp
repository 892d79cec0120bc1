// How the controller gets its states and its rules.
#include <cstdlib>

#include "battle/actors/ai/ai_controller.h"
#include "battle/actors/ai/script/ai_data_mgr.h"
#include "battle/actors/ai/script/ai_events.h"
#include "battle/actors/ai/states/ai_attack.h"
#include "battle/actors/ai/states/ai_charge.h"
#include "battle/actors/ai/states/ai_compulsion.h"
#include "battle/actors/ai/states/ai_idle.h"
#include "battle/actors/ai/states/ai_jump.h"
#include "battle/actors/ai/states/ai_reactions.h"
#include "battle/actors/animation/ani_controller.h"
#include "battle/actors/fighter/character.h"
#include "battle/actors/manager/character_manager.h"
#include "battle/flow/game_mode.h"
#include "common/game_static.h"
#include "common/scene_control.h"
#include "data/records/skills.h"

using engine::Vec2;
using std::make_shared;

namespace {

constexpr float kPercent = 0.01F;
constexpr float kSchoolShowInterval = 1;
constexpr float kBattleWaitTime = 200;
/// What is left of the way to the middle after the opening rush of a computed battle.
constexpr float kOpeningRush = 0.3F;

// Gives every state the same plain function signature, which the table below needs.
template <class State>
std::unique_ptr<AiBase> AiCreate(Character& owner) {
  return std::make_unique<State>(owner);
}

/// In the order of `AiState`.
constexpr std::array<std::unique_ptr<AiBase> (*)(Character&), kAiStateCount> kStateFactories{
    AiCreate<AiIdle>,    AiCreate<AiJump>,       AiCreate<AiFall>,       AiCreate<AiMove>,   AiCreate<AiMovePos>,
    AiCreate<AiMovePos>, AiCreate<AiMoveTarget>, AiCreate<AiMoveManual>, AiCreate<AiCharge>, AiCreate<AiCompulsion>,
    AiCreate<AiAttack>,  AiCreate<AiDamage>,     AiCreate<AiDown>,       AiCreate<AiDead>,
};

GamePlayAiPtr recordOf(GameAi rule) {
  return make_shared<GamePlayAi>(make_shared<GameAi>(std::move(rule)));
}

/// The record of a rule that fires once, at the next check.
GamePlayAiPtr onceOnly(std::vector<AiEventPtr> events) {
  return recordOf({.countLimit = 1, .events = std::move(events)});
}

AiEventPtr ownLine() {
  return make_shared<AiEventNpcDialog>("Dialog");
}

}  // namespace

void AiController::CreateDefaultAi(bool vip) {
  vip_ = vip;
  // The table is indexed by the value of the state, so a change to the order of `AiState` must be
  // made there too.
  for (size_t state = 0; state < kAiStateCount; ++state) states_[state] = kStateFactories[state](owner());
  if (vip) {
    // Attack and Damage get the idling class as well, so even a direct command to attack or flinch
    // leaves a vip idle.
    for (const AiState state : {AiState::Idle, AiState::Attack, AiState::Damage}) {
      states_[static_cast<size_t>(state)] = AiCreate<AiVipIdle>(owner());
    }
  }
  FireAiClear();
  CmdIdle(true);
}

// The script's rules are installed, checked and started before the skills join, so the script has
// the first say. An unknown key leaves no script rules, but the skills are still installed.
void AiController::SetPlayAI(std::string_view key, bool fireFirstSkill) {
  PlayAiClear();
  if (const GameAiTypeData* script = NAiDataMgr::getInstancePtr()->FindAiData(key)) {
    for (const auto& rule : *script) {
      rules_.push_back(make_shared<GamePlayAi>(rule));
      // With 2000 health and a percentage of 30 the threshold is 600. It is fixed here and doesn't
      // follow later changes of the maximum.
      rules_.back()->hpThreshold = owner().maxHp() * rule->hpPercent * kPercent;
    }
    // HP rules start with their wait already over, so they can fire as soon as the health is low
    // enough.
    HpTypeSet();
  }

  // No time passes in this check; it fires a rule that is due from the start.
  AiFireCheck(0);
  const bool wasActive = active;
  if (mayRunEvent()) AiRun();
  // A first event that stops the AI must not be undone by the start of a state.
  if (active || !wasActive) AiStart();
  installSkills(fireFirstSkill);
}

// A record put into `rules_` fires by itself. One that is only made stays in `skills_`, where the
// player's commands find it.
void AiController::installSkills(bool fireFirstSkill) {
  const SceneType scene = SceneControl::m_CurrSceneType;
  const bool cardMode = scene == SceneType::CardMode;
  // Relies on the computed battles standing next to each other in `SceneType`.
  const bool computed = scene >= SceneType::BattlePlay && scene <= SceneType::ArenaPlay;

  if (!owner().isPlayerSide()) {
    if (!owner().forcedEnemy) return;
    rules_.push_back(MakePlayerAi(kFirstSkillSlot, false));
    if (cardMode) rules_.push_back(MakePlayerAi(kSecondSkillSlot, false));
  } else if (computed) {
    rules_.push_back(MakePlayerAi(kFirstSkillSlot, false));
  } else if (cardMode) {
    // The first skill stays off the list in card mode and goes off only on command, which may come
    // right below.
    MakePlayerAi(kFirstSkillSlot, true);
    rules_.push_back(MakePlayerAi(kSecondSkillSlot, false));
    autoSkills_ = true;
    if (fireFirstSkill) ManualSkill(0, true);
  } else {
    // Made but not listed; applyControlMode decides whether the skills fire by themselves.
    MakePlayerAi(kFirstSkillSlot, false);
    autoSkills_ = !CharacterManager::getInstancePtr()->manualPlay;
    applyControlMode();
  }
}

// The slot must be one of the two skill slots, since it is turned into an index. `skills_` and
// `rules_` share the record, so a change through one shows in the other.
GamePlayAiPtr AiController::MakePlayerAi(int slot, bool fireNow) {
  GamePlayAiPtr& record = skills_[slot - kFirstSkillSlot];
  // The old record has to leave the list before it is replaced, or the skill would fire from both.
  std::erase(rules_, record);

  const DataSkill* skill = owner().skill(slot);
  std::vector<AiEventPtr> events{make_shared<AiEventAttack>("Attack", slot), ownLine()};
  if (!skill) {
    // An empty record without a rule stands for a missing skill; isReady and fireByHand both check
    // for that.
    record = make_shared<GamePlayAi>();
  } else if (fireNow) {
    record = onceOnly(std::move(events));
  } else {
    const float coolTime = skill->coolTime * owner().GetAbility(AbilityType::CoolTime, true);
    record = recordOf({.time = coolTime, .events = std::move(events)});
    // Skills start half cooled. A cool time of 10 with an ability factor of 0.8 gives 8, so 4 are
    // left to wait at first.
    record->elapsed = coolTime / 2;
  }
  return record;
}

void AiController::SetSchoolAi() {
  std::erase(rules_, skills_.front());
  skills_.front() = MakeSchoolAi();
  rules_.push_back(skills_.front());
}

GamePlayAiPtr AiController::MakeSchoolAi() {
  // As an HP rule at 0 it never fires by itself, and under another name its attacks need no target.
  GameAi rule{.trigger = GameAi::Trigger::Hp, .time = kSchoolShowInterval, .events = {}};
  // One attack for each slot from 0 up to and including the first skill's.
  for (int slot = 0; slot <= kFirstSkillSlot; ++slot)
    rule.events.push_back(make_shared<AiEventAttack>("Attack1", slot));
  GamePlayAiPtr record = recordOf(std::move(rule));
  record->elapsed = kSchoolShowInterval;
  return record;
}

// The rule is also kept in `spawnRule_` so that PlayAiClear can recognise its queue and spare it.
// That helps only once it has fired; before that, a change of rules drops it with the others.
void AiController::SpawnAi(std::string_view action, Vec2 point) {
  spawnRule_ = onceOnly({ownLine(), make_shared<AiEventMovePos>("Movepos", point, true)});
  rules_.push_back(spawnRule_);
  // `atoi` needs a terminated string, which a view doesn't promise, hence the copy. Text that is
  // no number gives 0.
  if (!action.empty()) owner().AddActionEvent(std::atoi(std::string{action}.c_str()), 0, &owner().attackData, false);
}

void AiController::BattleRunAwayAi(Vec2 point) {
  // PlayAiClear would spare the queue of a spawn walk, which would then delay the flight.
  FireAiClear();
  PlayAiClear();
  runAwayRule_ = onceOnly(
      {make_shared<AiEventGhostMode>("GhostMode", true), make_shared<AiEventMovePos>("Movepos", point, false)});
  rules_.push_back(runAwayRule_);
}

void AiController::SetBattleModeAI() {
  PlayAiClear();
  manual_ = false;
  autoSkills_ = true;
  // The wait has an end, so SetBattleStartAI has to come before kBattleWaitTime is up.
  CmdCompulsion("char_idle", kBattleWaitTime, true, true, false);
  owner().ani().SetGhost(true);
}

void AiController::SetBattleStartAI() {
  owner().ani().SetGhost(false);
  attacking = false;
  // The middle is x = 0: from -400 the rush ends at -120, at the same height.
  CmdMoveposDmg({owner().position().x * kOpeningRush, owner().position().y}, 1);
  sightRange = kFullSight;
  // SetBattleModeAI has emptied `skills_`, so both records are made anew.
  for (const int slot : {kFirstSkillSlot, kSecondSkillSlot}) rules_.push_back(MakePlayerAi(slot, false));
}

void AiController::SetRemoveStrikeAi() {
  const GamePlayAiPtr& skill = skills_.front();
  // Without a record for the first skill nothing is queued, not even the cheer. A record without a
  // rule leaves the cheer alone.
  if (!skill) return;
  queue_.record = skill;
  // Events already waiting stay in front, but from here on they count towards this skill's record.
  if (skill->rule) queue_.events.insert(queue_.events.end(), skill->rule->events.begin(), skill->rule->events.end());
  queue_.events.push_back(make_shared<AiEventWinAni>("WinAni", true));
  cutToIdle();
}

void AiController::SetManual(bool on) {
  // Card mode ignores the switch, and a dead fighter can't be let go.
  if (SceneControl::m_CurrSceneType == SceneType::CardMode || (!on && owner().isDead())) return;
  manual_ = on;
  if (on) {
    // Otherwise what is left of an earlier hold would delay the first manual step.
    holdTime_ = 0;
  } else if (GameStatic::m_nControlState == GameMode::kManualControl) {
    autoSkills_ = !CharacterManager::getInstancePtr()->manualPlay;
  } else {
    CmdIdle(true);
  }
  applyControlMode();
}

void AiController::applyControlMode() {
  // In control modes above kManualControl the list is left as it is. The comparison depends on the
  // order of those modes.
  if (GameStatic::m_nControlState <= GameMode::kManualControl) Set_Mode_AllSkill(autoSkills_);
}

// Each skill is taken out before it is put back, so repeated calls leave no duplicates. It returns
// behind the script's rules. When switched off, the records remain in `skills_` and can still be
// fired by hand.
void AiController::Set_Mode_AllSkill(bool on) {
  for (const GamePlayAiPtr& skill : skills_) {
    std::erase(rules_, skill);
    if (on && skill) rules_.push_back(skill);
  }
}
