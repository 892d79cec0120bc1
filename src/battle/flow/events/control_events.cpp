/*
 * Reads the arguments of the script events that steer a battle and carries them out. SetData fills
 * an event's fields in the order in which the script lists them, and Run applies them to the
 * owner, the mode or a shared manager, doing nothing when the one it needs is absent. Events of
 * one owner work together through foundTargets: FindTarget fills it, and later events such as
 * Teleport and SetAggro use it.
 */
#include "battle/flow/events/control_events.h"

#include <utility>

#include "battle/actors/ai/ai_controller.h"
#include "battle/actors/animation/ani_controller.h"
#include "battle/actors/fighter/character.h"
#include "battle/actors/manager/character_manager.h"
#include "battle/flow/events/event_args.h"
#include "battle/flow/events/event_targets.h"
#include "battle/flow/game_mode.h"
#include "battle/flow/play/game_play_manager.h"
#include "battle/flow/replay/battle_mode_manager.h"
#include "common/game_share.h"
#include "events/layer_event_mgr.h"
#include "fx/effect_mgr.h"
#include "fx/re_skeleton_animation.h"
#include "registry/string_to_enum.h"
#include "ui/framework/layer/base_layer.h"

using engine::Vec2;

namespace {

constexpr float kTauntSeconds = 5;

CharacterManager& characters() {
  return *CharacterManager::getInstancePtr();
}

}  // namespace

// The owner

void EventBerserker::Run(GameMode* /*mode*/) {
  if (Character* fighter = owner()) fighter->ani().ActionBerserker();
}

void EventDead::Run(GameMode* /*mode*/) {
  // Death comes from setting the hit points to 0, with no hit and no attacker passed along.
  if (Character* fighter = owner()) fighter->SetAbility(AbilityType::ThisHp, 0);
}

void EventCharErase::Run(GameMode* /*mode*/) {
  if (const Character* fighter = owner()) characters().RemoveCharacter(fighter->instanceId());
}

void EventChangeAbility::SetData(EventArgs& args) {
  ability = enumNamed<AbilityType>(args.next<std::string>());
  args.read(value);
}

void EventChangeAbility::Run(GameMode* /*mode*/) {
  Character* fighter = owner();
  if (!fighter) return;
  switch (ability) {
    // Sight, attack length and super armour are not set as stats: they go to the AI or to the
    // fighter's own override. For super armour, any value but 0 switches it on.
    case AbilityType::Look: fighter->ai().sightRange = value; break;
    case AbilityType::AtkLength: fighter->attackLengthOverride = value; break;
    case AbilityType::SuperArmor: fighter->ai().SetActionSuperArmor(value != 0); break;
    default:
      // Abilities beyond the plain stats are ignored, so a script that names one changes nothing.
      if (toIndex(ability) < kAbilityStatCount) fighter->SetAbility(ability, value);
  }
}

// The owner's targets

void EventFindTarget::SetData(EventArgs& args) {
  args.read(finder, count);
  args.readOptional(withOwner);
}

void EventFindTarget::Run(GameMode* /*mode*/) {
  // A finder outside the known range leaves the targets found earlier as they are.
  if (finder < CHARACTER_FIND_TYPE::FindAlly || finder > CHARACTER_FIND_TYPE::FindVip) return;
  if (Character* seeker = owner()) seeker->ActionFindTarget(finder, count, withOwner);
}

void EventTeleport::SetData(EventArgs& args) {
  args.read(offset.x, offset.y);
  args.readOptional(swap);
}

void EventTeleport::Run(GameMode* /*mode*/) {
  Character* fighter = owner();
  if (!fighter) return;
  const Vec2 from = fighter->position();
  // The list is emptied even if the teleport then fails, so later events do not reuse these
  // targets.
  const std::vector<InstanceId> targets = std::exchange(fighter->foundTargets, {});
  if (targets.empty()) return fighter->setPosition(from + offset);

  Character* target = characters().GetCharacter(targets.front());
  // Only the first target is tried. If it has gone, the owner stays where it is.
  if (!target) return;
  const Vec2 there = target->position();
  if (swap) {
    fighter->setPosition(there);
    target->setPosition(from);
  } else {
    // The offset points back to the side the owner came from. With a target at x 300 and an offset
    // of 40, an owner from 100 lands at 260 and one from 500 at 340. The y offset changes sign
    // along with it.
    fighter->setPosition(from.x < there.x ? there - offset : there + offset);
  }
}

void EventSetAggro::SetData(EventArgs& args) {
  args.read(taunt);
}

void EventSetAggro::Run(GameMode* /*mode*/) {
  Character* fighter = owner();
  if (!fighter || fighter->foundTargets.empty()) return;
  // Copied before takeTargetsOf is called, so that the aggro target does not depend on what that
  // leaves in the list.
  const InstanceId first = fighter->foundTargets.front();
  for (Character* target : takeTargetsOf(fighter)) {
    if (taunt) target->ai().taunt(fighter->instanceId(), kTauntSeconds);
  }
  fighter->ai().aggroTarget = first;
}

// The battle

void EventUiNextWave::Run(GameMode* mode) {
  if (mode) mode->UiNextWave(true);
}

void EventGameScenario::SetData(EventArgs& args) {
  args.read(scenario);
  args.readOptional(always);
}

void EventGameScenario::Run(GameMode* /*mode*/) {
  LayerEventMgr::RunLayerEvent(EventId::StartScenario, scenario, always);
}

void EventGameTuto::SetData(EventArgs& args) {
  args.read(tutorial);
}

void EventGameTuto::Run(GameMode* /*mode*/) {
  LayerEventMgr::RunLayerEvent(EventId::StartStageTutorial, tutorial);
}

void EventGameStateChange::SetData(EventArgs& args) {
  state = enumNamed<eGame_Play_Type>(args.next<std::string>());
}

void EventGameStateChange::Run(GameMode* mode) {
  GamePlayManager* play = mode ? mode->playManager() : nullptr;
  // A misspelt state name must not reach the play manager, so the unknown value is dropped here.
  if (play && toInt(state) != NStringToEnum::kUnknown) play->ChagneState(state);
}

void EventGlobalGhost::SetData(EventArgs& args) {
  args.read(on);
}

void EventGlobalGhost::Run(GameMode* /*mode*/) {
  characters().globalGhost = on;
}

void EventLimitTimer::SetData(EventArgs& args) {
  args.read(endWins, seconds);
}

void EventLimitTimer::Run(GameMode* mode) {
  if (mode) mode->LimitTimer(*this);
}

void EventActionShake::SetData(EventArgs& args) {
  args.read(duration, strength.x, strength.y, count);
}

void EventActionShake::Run(GameMode* mode) {
  const Character* attacker = characters().GetCharacter(attackData.attackerId);
  BaseLayer* layer = mode ? mode->GetLayer() : nullptr;
  // The attacker is looked up when the event runs, so there is no shake if it has left the battle
  // by then.
  if (layer && attacker && attacker->isPlayerSide()) layer->ActionShake(duration, strength.x, strength.y, count);
}

// Replays

void EventBattleStart::SetData(EventArgs& args) {
  args.read(row);
}

void EventBattleStart::Run(GameMode* /*mode*/) {
  BattleModeManager& replay = *BattleModeManager::getInstancePtr();
  // The value -1 stands for the soldiers; any other number is passed on as a row of characters.
  if (row == kSoldiers) {
    replay.BattleStartSoldier();
  } else {
    replay.BattleStartCharacter(row);
  }
}

void EventBattleClear::SetData(EventArgs& args) {
  args.read(playerTeam, won);
}

void EventBattleClear::Run(GameMode* mode) {
  if (!mode) return;
  BattleModeManager::BattleClear(playerTeam, won);
  const BaseLayer* layer = mode->GetLayer();
  // Both teams may get this event, but only the player's shows a banner, so that `won` is read
  // from the player's side.
  if (!playerTeam || !layer) return;
  engine::Node* banner =
      NEffectMgr::getInstancePtr()->CreateUIEffectAuto(won ? "end_win01" : "end_lose01", layer->tier(LayerTier::Ui));
  if (banner) banner->setScale(CGameShare::getInstancePtr()->GetLayerBackScale());
}
