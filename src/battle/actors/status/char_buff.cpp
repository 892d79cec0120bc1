/*
 * Runs one buff on its owner from BuffStart to RemoveBuff. In between, update counts the time,
 * renews the tint and calls BuffAction at each tick; what that does depends on the kind: damage, a
 * change of a stat, an action or the release of a charm. When the time is up, the end action runs
 * and the buff ends itself. An ended buff only carries a mark and ignores further calls of update
 * and RemoveBuff, until its holder drops it.
 */
#include "battle/actors/status/char_buff.h"

#include <optional>

#include "battle/actors/ai/ai_controller.h"
#include "battle/actors/animation/ani_controller.h"
#include "battle/actors/fighter/character.h"
#include "battle/actors/manager/character_manager.h"
#include "battle/screens/widgets/hp_gauge.h"
#include "data/records/skills.h"
#include "registry/shader_index.h"

namespace {

constexpr float kPercent = 0.01F;

/// The icon blinks for the last seconds of a buff that is long enough.
constexpr float kBlinkTime = 1.5F;
// With these values a buff of 5 seconds blinks once 3.5 have passed, one of 1.2 from its first
// update, and one of 0.8 not at all.
constexpr float kShortestBlinkingBuff = 1;

std::optional<ShaderIndex> tintOf(BuffKind kind) {
  switch (kind) {
    case BuffKind::Burn: return ShaderIndex::Fire;
    case BuffKind::Freeze: return ShaderIndex::Ice;
    case BuffKind::Poison: return ShaderIndex::Poison;
    default: return std::nullopt;
  }
}

bool stuns(BuffKind kind) {
  return kind == BuffKind::Stun || kind == BuffKind::SureStun;
}

bool resetsStat(BuffKind kind) {
  return kind == BuffKind::Poison || kind == BuffKind::StatChange || kind == BuffKind::PeriodicAction;
}

}  // namespace

CharBuff::CharBuff(Character& owner, const DataSkillBuff& row, float value, const sAtkProData& attack)
    : CharNode{owner}, row_{row}, value_{value}, attack_{attack}, firstEffect_{owner}, secondEffect_{owner} {}

void CharBuff::BuffStart() {
  if (row_.buffKind == BuffKind::Freeze) {
    // A frozen fighter stops both its skeleton and its AI; a stunned one keeps its skeleton
    // running, so that it can still be animated.
    setMoving(false, false);
  } else if (stuns(row_.buffKind)) {
    setMoving(true, false);
    owner().ai().CmdStun();
  } else if (row_.buffKind == BuffKind::Charm) {
    CharacterManager::getInstancePtr()->AddCharmed(owner().instanceId());
  }
  applyShader();
  StartEffect();
  if (row_.startTick) BuffAction();
  AddBuffIcon();
}

void CharBuff::update(float dt) {
  if (ended_) return;
  elapsed_ += dt;
  sinceTick_ += dt;
  undateBuffEffect();
  // Checked before the tick, so a tick that falls due in the last update gives way to the end
  // action: with a duration of 3 and a tick each second, BuffAction runs at 1 and 2.
  if (elapsed_ >= row_.duration) {
    RunAction(row_.endActionId);
    RemoveBuff();
    return;
  }
  // Again, since the flash of a hit replaces it.
  applyShader();
  blinkIconNearEnd();
  if (row_.tickTime != 0 && sinceTick_ >= row_.tickTime) {
    // The surplus is dropped, so ticks keep to whole updates: a tick time of 0.5 with steps of 0.2
    // runs at about 0.6 and 1.2.
    sinceTick_ = 0;
    BuffAction();
  }
}

void CharBuff::RemoveBuff() {
  if (ended_) return;
  // Set before anything else, so that a call coming back here from the steps below returns at
  // once.
  ended_ = true;
  const BuffKind kind = row_.buffKind;
  if (row_.isAilment()) {
    setMoving(true, true);
    owner().ani().SetThisShader();
  }
  // Clears the buff sum of this stat as a whole; it does not subtract what the ticks added.
  if (resetsStat(kind)) setStat(0);
  // A fighter that lies down stays in that state and is not pulled up into idling.
  if ((kind == BuffKind::Freeze || stuns(kind)) && owner().ai().currentState() != AiState::Down) {
    owner().ai().CmdIdle(false);
  }
  if (kind == BuffKind::Charm) CharacterManager::getInstancePtr()->RemoveCharmed(owner().instanceId());
  RemoveEffect();
  // Uses the first effect's slot again, so it must follow RemoveEffect, which would stop it.
  WakeEffect();
  RemoveBuffIcon();
}

void CharBuff::BuffAction() {
  if (row_.isAilment()) {
    owner().AddDamage(HitKind::OverTime, damage(), attack_);
  } else if (row_.buffKind == BuffKind::StatChange) {
    // Grows with each tick: an affectValue of 10 makes 10, 20, 30 when the sum starts at 0.
    setStat(owner().affects.buff.get(row_.affectType) + row_.affectValue);
  } else if (row_.buffKind == BuffKind::PeriodicAction) {
    RunAction(row_.tickActionId);
  } else if (row_.buffKind == BuffKind::Charm) {
    CharacterManager::getInstancePtr()->RemoveCharmed(owner().instanceId());
  }
}

void CharBuff::RunAction(int actionId) {
  const engine::Vec2 centre = owner().position();
  CharacterList targets;
  if (row_.actOnSelf) {
    targets.push_back(&owner());
  } else {
    const FighterSide side = row_.areaOnEnemy ? opposite(owner().GetType()) : owner().GetType();
    CharacterManager::FindDis(centre, static_cast<float>(row_.areaRange),
                              CharacterManager::getInstancePtr()->team(side), targets);
  }
  // The targets were gathered in a list of their own, so a team that changes through the damage
  // does not disturb this loop. The centre was copied for a like reason: it stays the same for
  // all, even if the owner moves.
  for (Character* target : targets) {
    target->AddDamage(HitKind::OverTime, damage(), attack_);
    target->hitPoint = centre;
    target->AddActionEvent(actionId, damage(), nullptr, false);
  }
}

float CharBuff::damage() const {
  // The rate is in percent: a value of 200 at a rate of 50 makes 100.
  return value_ * row_.damageRate * kPercent;
}

void CharBuff::setStat(float value) {
  // A type that DataAffect does not hold is passed over, and the fighter's values are not worked
  // out again.
  if (!DataAffect::holds(row_.affectType)) return;
  owner().affects.buff.set(row_.affectType, value);
  owner().UpdateDataAffect(false);
}

void CharBuff::setMoving(bool skeleton, bool mind) {
  owner().ani().SetBuffTimeScale(skeleton ? 1 : 0);
  owner().ai().active = mind;
}

void CharBuff::applyShader() {
  if (const auto tint = tintOf(row_.buffKind)) owner().ani().SetGLProgramState(*tint);
}

// Effects

void CharBuff::StartEffect() {
  firstEffect_.play(row_.buffEffect1);
  secondEffect_.play(row_.buffEffect2);
}

void CharBuff::undateBuffEffect() {
  firstEffect_.followBuffBone();
}

void CharBuff::RemoveEffect() {
  firstEffect_.stop();
  secondEffect_.stop();
}

void CharBuff::WakeEffect() {
  firstEffect_.play(row_.wakeEffect);
}

// The icon on the HP gauge

void CharBuff::AddBuffIcon() {
  if (GamePlayerHPGaugeUI* gauge = owner().ani().hpGauge()) gauge->AddBuff(row_);
}

void CharBuff::blinkIconNearEnd() {
  // blinked_ lets the gauge be told only once, though this runs at every update.
  if (blinked_ || row_.duration < kShortestBlinkingBuff || row_.duration - elapsed_ >= kBlinkTime) return;
  blinked_ = true;
  if (GamePlayerHPGaugeUI* gauge = owner().ani().hpGauge()) gauge->Blink(row_.id);
}

void CharBuff::RemoveBuffIcon() {
  if (GamePlayerHPGaugeUI* gauge = owner().ani().hpGauge()) gauge->RemoveBuff(row_.id);
}
