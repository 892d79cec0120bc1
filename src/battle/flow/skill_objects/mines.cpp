/*
 * Implements the ground objects: blasts on a clock, blasts on animation events, a walking variant
 * of the latter, and a trap. Each is started once by MineStart and then stepped by update. The
 * blasting kinds look for fighters anew at each hit and pass them to MineFire; the trap does its
 * own search. All end through finish, which leaves the removal to the manager.
 */
#include "battle/flow/skill_objects/mines.h"

#include <algorithm>
#include <utility>

#include "battle/actors/animation/ani_controller.h"
#include "battle/actors/fighter/character.h"
#include "data/records/skill_objects.h"
#include "engine/actions/actions.h"
#include "fx/effect_mgr.h"
#include "fx/re_skeleton_animation.h"
#include "fx/sound_mgr.h"

using namespace engine;

// Mine

Mine::Mine(SkillObjManager& manager, uint32_t id, const DataSkillObj& row, const SkillLaunch& launch)
    : SkillObj{manager, id, row, launch}, mine_{*row.childAs<DataMine>()} {}

Vec2 Mine::hitPoint() const {
  // Taking the lead off again gives the launch point when the mine was placed ahead. Launched left
  // from x 500 with a range of 200, it lies at 300 and its hits come from 500.
  return position() - lead();
}

Vec2 Mine::lead() const {
  return {mine_.placeAhead ? direction() * static_cast<float>(mine_.fireRange) : 0, 0};
}

Character* Mine::effectWearer() const {
  return mine_.fromCaster ? owner() : nullptr;
}

CharacterList Mine::FindExprosion() const {
  return findAround(position(), mine_.fireRange, mine_.fireBand);
}

void Mine::MineFire(const CharacterList& fighters, uint32_t actionId) const {
  applyAction(fighters, actionId, hitPoint());
}

void Mine::blast(uint32_t actionId) const {
  // Both actions use the same list, so the extra one reaches the same fighters as the first.
  const CharacterList fighters = FindExprosion();
  MineFire(fighters, actionId);
  MineFire(fighters, launch_.extraActionId);
}

// MineTimer

MineTimer::MineTimer(SkillObjManager& manager, uint32_t id, const DataSkillObj& row, const SkillLaunch& launch)
    : Mine{manager, id, row, launch}, data_{*row.childAs<DataSkillMine>()}, sinceBlast_{data_.fireInterval} {}

void MineTimer::MineStart() {
  setPosition(position() + lead());
  if (data_.effectAtStart) FireEffect();
}

void MineTimer::update(float dt) {
  age_ += dt;
  // sinceBlast_ starts at a full interval, so the first blast comes on the first frame that
  // reaches armTime.
  if (age_ < data_.armTime) return;
  sinceBlast_ += dt;
  sinceTick_ += dt;

  // The ticks split the interval evenly. With an interval of 1.2 and two sub-hits, a tick is due
  // every 0.4: blast at 0, ticks at 0.4 and 0.8, next blast at 1.2.
  const float tickInterval = data_.fireInterval / static_cast<float>(data_.subHits + 1);
  // The blast is tested first, so it wins over a tick that is due in the same frame.
  if (sinceBlast_ >= data_.fireInterval) {
    sinceBlast_ = 0;
    sinceTick_ = 0;
    ticksLeft_ = data_.subHits;
    Collision();
  } else if (sinceTick_ >= tickInterval && ticksLeft_ > 0) {
    --ticksLeft_;
    sinceTick_ = 0;
    SubCollision();
  }
}

Vec2 MineTimer::hitPoint() const {
  const Character* wearer = effectWearer();
  // A worn effect moves with the launcher, so the hits come from where the launcher is now. If the
  // launcher is gone, the launch point serves.
  return wearer ? wearer->position() : Mine::hitPoint();
}

void MineTimer::Collision() {
  const bool last = ++blasts_ >= data_.fireCount;
  // The last blast uses the end action if the row has one. A fireCount of 3 gives two normal
  // blasts and then that one.
  blast(last && data_.mineEndActionId != 0 ? data_.mineEndActionId : row().objActionId);
  NSoundMgr::getInstancePtr()->battleSound(data_.mineSound);
  if (!data_.effectAtStart) FireEffect();
  if (last) finish();
}

void MineTimer::SubCollision() const {
  // A tick applies just the sub-action; the launch's extra action goes with full blasts.
  MineFire(FindExprosion(), data_.mineSubActionId);
}

void MineTimer::FireEffect() {
  Character* wearer = effectWearer();
  ReSkeletonAnimation* effect = wearer ? wearer->ani().RunEffect(data_.mineEffect, false)
                                       : NEffectMgr::getInstancePtr()->RunEffect(data_.mineEffect, position());
  // A loop has to be stopped. Any other effect plays to its end, also that of the last blast.
  effect_.release();
  if (effect && effect->isKept()) effect_ = HeldEffect{effect};
}

// MineEffect

void MineEffect::update(float /*dt*/) {
  // An effect that went with its wearer, or was taken for another use, will never say that it has completed.
  if (!effects_.empty() && !effects_.front().get()) endOldestEffect();
}

void MineEffect::Clear() {
  for (HeldEffect& effect : std::exchange(effects_, {})) effect.release();
}

ReSkeletonAnimation* MineEffect::CreateEffect() {
  Character* wearer = effectWearer();
  ReSkeletonAnimation* effect = wearer ? wearer->ani().RunEffect(mine_.mineEffect, false)
                                       : NEffectMgr::getInstancePtr()->CreateSkillEffect(mine_.mineEffect, position());
  if (!effect) {
    finish();
    return nullptr;
  }
  effects_.emplace_back(effect);
  effect->setKeep(true);
  // The effect may outlive the mine, so its listeners hold a weak reference and do nothing once
  // the mine is gone.
  const Weak<MineEffect> self{this};
  effect->setEventListener([self](const TrackEntry&, const SkeletonEvent& event) {
    if (self) self->MineEffectEvent(event.name);
  });
  effect->setCompleteListener([self](const TrackEntry&) {
    // The listener does not say which effect completed. Taking the front one relies on effects
    // completing in the order they were started.
    if (self) self->endOldestEffect();
  });
  return effect;
}

void MineEffect::MineEffectEvent(std::string_view event) const {
  // The text before the first comma is the kind, so "subaction,2" reads as "subaction". Without a
  // comma the whole name counts.
  const std::string_view kind = event.substr(0, event.find(','));
  int actionId = 0;
  if (kind == "subaction") {
    actionId = mine_.mineSubActionId;
  } else if (kind == "action" || kind == "attack") {
    actionId = row().objActionId;
    NSoundMgr::getInstancePtr()->battleSound(mine_.mineSound);
  }
  // Without an action there is no blast at all, so the extra action is skipped as well.
  if (actionId != 0) blast(actionId);
}

void MineEffect::endOldestEffect() {
  if (effects_.empty()) return;
  effects_.front().release();
  // The entry goes before the completion hook runs, so the hook sees only effects that are still
  // playing.
  effects_.erase(effects_.begin());
  MineEffectComplete();
}

void MineEffect::MineEffectComplete() {
  MineFire(FindExprosion(), mine_.mineEndActionId);
  finish();
}

// MoveMine

MoveMine::MoveMine(SkillObjManager& manager, uint32_t id, const DataSkillObj& row, const SkillLaunch& launch)
    : MineEffect{manager, id, row, launch}, data_{*row.childAs<DataSkillMoveMine>()} {}

void MoveMine::MineStart() {
  // The number of completions to wait for is summed while the walk is built. With fireAtStart,
  // three steps and a way back it is 1 + 3 + 3 = 7.
  effectsLeft_ = data_.fireAtStart ? 1 : 0;
  std::vector<act::Timed> walk{act::delay(data_.moveDelay)};
  const auto addSteps = [&](float length, float duration) {
    for (int step = 0; step < data_.moveSteps; ++step, ++effectsLeft_) {
      walk.push_back(act::moveBy(duration, {length, 0}));
      // A following effect is created once and carried along, so its steps fire nothing.
      if (!data_.followEffect) walk.push_back(act::call([this] { MoveMineFire(); }));
    }
  };
  const float stride = direction() * data_.stepLength;
  const bool comesBack = data_.placeAhead;
  addSteps(stride, data_.stepTime);
  if (comesBack) addSteps(-stride, data_.returnStepTime);
  // The walk has to be running before the first effect is made: if that effect is missing,
  // CreateEffect calls finish, which stops the walk too.
  runAction(act::sequence(std::move(walk)));
  MoveMineFire();
}

void MoveMine::update(float dt) {
  MineEffect::update(dt);
  // An effect worn by the launcher is not moved here, since it plays on the launcher and not at
  // the mine.
  if (!data_.followEffect || effects_.empty() || effectWearer()) return;
  if (Node* effect = effects_.front().get()) effect->setPosition(position());
}

void MoveMine::MoveMineFire() {
  // Multiplying keeps the effect's own size and mirrors it for a launch to the left: 1.5 becomes
  // -1.5.
  if (Node* effect = CreateEffect()) effect->setScaleX(direction() * effect->scaleX());
}

void MoveMine::MineEffectComplete() {
  // A following effect is the only one, so its completion ends the mine whatever the count says.
  if (--effectsLeft_ <= 0 || data_.followEffect) finish();
}

// TriggerMine

TriggerMine::TriggerMine(SkillObjManager& manager, uint32_t id, const DataSkillObj& row, const SkillLaunch& launch)
    : SkillObj{manager, id, row, launch}, data_{*row.childAs<DataTriggerMine>()} {}

void TriggerMine::MineStart() {
  effect_ = HeldEffect{NEffectMgr::getInstancePtr()->RunEffect(data_.triggerEffect, position())};
}

void TriggerMine::update(float /*dt*/) {
  if (!TriggerUpdate()) return;
  ObjAction(data_.triggerActionId);
  finish();
}

bool TriggerMine::TriggerUpdate() const {
  const CharacterList fighters = findAround(position(), data_.triggerRange, data_.triggerBand);
  if (data_.triggerCharId == 0) {
    // With no fighter in reach this loops over nothing, so the trap keeps waiting. Otherwise
    // everyone in reach is hit at once.
    applyAction(fighters, row().objActionId, position());
    return !fighters.empty();
  }
  const auto prey = std::ranges::find(fighters, static_cast<uint32_t>(data_.triggerCharId), &Character::characterId);
  if (prey == fighters.end()) return false;
  // Only the named fighter is hit, even when others stand in reach.
  applyAction(**prey, row().objActionId);
  return true;
}
