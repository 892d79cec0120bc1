/*
 * Carries a fighter's shield from its first effects and actions through periodic ticks and hits to
 * its end by time, lost points or command. A hit never ends the shield by itself: the break waits
 * for the next update, and hits that come before it are still handled by kind. Once ended_ is set,
 * hits pass whole and updates do nothing.
 */
#include "battle/actors/status/shield_buff.h"

#include <algorithm>

#include "battle/actors/fighter/character.h"
#include "battle/actors/manager/character_manager.h"
#include "data/records/skills.h"

ShieldBuff::ShieldBuff(Character& owner, const DataShieldBuff& row)
    : CharNode{owner},
      row_{row},
      startingPoints_{row.hitPoints(owner.maxHp())},
      points_{startingPoints_},
      firstEffect_{owner},
      secondEffect_{owner},
      loopEffect_{owner},
      hitEffect_{owner},
      endEffect_{owner} {}

ShieldKind ShieldBuff::GetShieldType() const {
  return ended_ ? ShieldKind::None : toEnum<ShieldKind>(row_.shieldKind);
}

void ShieldBuff::ShildStart() {
  StartEffect();
  RunAction(row_.startActionId);
  RunReAction(row_.startReactionId);
}

void ShieldBuff::update(float dt) {
  if (ended_) return;
  updateTick(dt);
  if (row_.duration != 0) updateTimeShield(dt);
  if (!ended_) ShieldBreakCheck();
  loopEffect_.followBuffBone();
}

void ShieldBuff::updateTick(float dt) {
  sinceTick_ += dt;
  if (row_.tickTime == 0 || sinceTick_ < row_.tickTime) return;
  // The remainder is dropped, and one update gives one tick at most: with a tick time of 1 and
  // steps of 0.3, ticks come at 1.2 and 2.4.
  sinceTick_ = 0;
  RunAction(row_.tickActionId);
  RunReAction(row_.tickReactionId);
}

void ShieldBuff::updateTimeShield(float dt) {
  elapsed_ += dt;
  if (elapsed_ >= row_.duration) {
    RemoveShield();
  } else if (effectsOn_ && elapsed_ >= row_.effectTime) {
    // Runs once, because EndEffect clears effectsOn_. The shield fades from view but still takes
    // hits until its duration is over.
    EndEffect();
  }
}

void ShieldBuff::ShieldBreakCheck() {
  if (startingPoints_ == 0 || points_ > 0) return;
  if (effectsOn_) {
    BrackEffect();
  } else {
    // It was fading already, so it runs out in the next step, with its end actions.
    elapsed_ += row_.duration;
  }
}

void ShieldBuff::RemoveShield() {
  if (ended_) return;
  RunAction(row_.endActionId);
  RunReAction(row_.endReactionId);
  for (WornEffect* effect : {&firstEffect_, &secondEffect_, &loopEffect_, &hitEffect_, &endEffect_}) effect->stop();
  // Set last, so that the end action and reaction start while the shield still reports its kind.
  ended_ = true;
}

void ShieldBuff::BrackEffect() {
  if (ended_) return;
  // The end effect is left playing, whereas RemoveShield stops all five.
  EndEffect();
  ended_ = true;
}

float ShieldBuff::AddDamage(float damage) {
  return ended_ ? damage : TypsDamage(damage);
}

float ShieldBuff::TypsDamage(float damage) {
  switch (GetShieldType()) {
    case ShieldKind::Absorbing:
    case ShieldKind::AbsorbingLongDistance:
    case ShieldKind::AbsorbingChaos:
      points_ = std::max(points_ - damage, 0.0F);
      if (points_ > 0) ShotEffect();
      return 0;
    case ShieldKind::Unshakable:
      points_ = std::max(points_ - damage, 0.0F);
      if (points_ == 0) ShotEffect();
      return 0;
    case ShieldKind::LastStand: {
      ShotEffect();
      // Damage waiting in `hits` counts as lost already. With 100 HP and 30 waiting, 70 are left:
      // a hit of 50 passes whole, and one of 90 is cut to 69.
      const float hpLeft = owner().hp() - owner().hits.waiting();
      return damage < hpLeft ? damage : std::max(hpLeft - 1, 0.0F);
    }
    default: return 0;
  }
}

void ShieldBuff::RunAction(int actionId) {
  owner().AddItemActionEvent(actionId);
}

void ShieldBuff::RunReAction(int reactionId) {
  if (reactionId == 0) return;
  const engine::Vec2 centre = owner().position();
  const FighterSide side = row_.reactOnAlly ? owner().GetType() : opposite(owner().GetType());
  CharacterList around;
  CharacterManager::FindDis(centre, row_.reactRange, CharacterManager::getInstancePtr()->team(side), around);

  const sAtkProData nobody;
  for (Character* fighter : around) {
    // Set before the action is added, so that the reaction finds the shield's centre as its point
    // of impact.
    fighter->hitPoint = centre;
    fighter->AddActionEvent(reactionId, 0, &nobody, false);
  }
}

// Effects

void ShieldBuff::StartEffect() {
  firstEffect_.play(row_.startEffect1);
  secondEffect_.play(row_.startEffect2);
  loopEffect_.play(row_.boneEffect);
}

void ShieldBuff::ShotEffect() {
  hitEffect_.play(row_.hitEffect);
}

void ShieldBuff::EndEffect() {
  effectsOn_ = false;
  loopEffect_.stop();
  endEffect_.play(row_.endEffect);
}
