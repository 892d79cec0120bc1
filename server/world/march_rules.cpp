/*
 * Decides what follows when a march's leg ends, and lets owners speed up, call back or mark a
 * march. LegEnds leads to endLeg, which chooses by leg; an outbound march goes on to arrive, which
 * chooses by errand and hands over to that errand's function. Item use comes in as MarchItemUsed,
 * and useItem writes the new times back into that event for its sender.
 */
#include "server/items/items.h"
#include "server/world/marching.h"
#include "server/world/world_rules.h"

// What all marches share: the ends of their legs, speed-ups, recalls and emoticons.
namespace server {
namespace {

void arrive(Game& game, March& march) {
  switch (march.errand) {
    case Errand::Attack:
    case Errand::Rally: return stormSchool(game, march);
    case Errand::Gather: return reachField(game, march);
    case Errand::Raid: return fightBoss(game, march);
    case Errand::Hunt: return fightMonster(game, march);
    case Errand::Transport: return deliverGoods(game, march);
    case Errand::BackStreet: return stormBackStreet(game, march);
    case Errand::Siege: return stormFort(game, march);
    case Errand::Garrison: return joinGarrison(game, march);
    // With the errands spelt out and no default, a compiler that checks enum switches can point
    // out a new one that lacks a case.
    case Errand::Reinforce: throw std::logic_error{"Reinforcements only join and wait"};
  }
}

void waitForLeader(Game& game, March& supporter) {
  const March& leader = require(game.store.find<March>(supporter.muster), ResultCode::NotFoundMuster);
  // A leader with 120 seconds left gives a wait of 120. The Waiting leg sets no timer, so the
  // supporter stays until something else moves it on.
  stay(game, supporter, Leg::Waiting, game.secondsUntil(leader.end));
  refreshMarches(game, supporter.owner);
}

void endLeg(Game& game, const LegEnds& event) {
  March& march = require(game.store.find<March>(event.march), ResultCode::NotFound);
  switch (march.leg) {
    case Leg::Mustering: return departMuster(game, march);
    case Leg::Joining: return waitForLeader(game, march);
    case Leg::Outbound: return arrive(game, march);
    case Leg::Staying: return finishGathering(game, march);
    default:
      // Has to come before comeHome, which erases the march.
      if (march.errand == Errand::Transport && march.leg == Leg::Recalled) returnGoods(game, march);
      return comeHome(game, march);
  }
}

March& ownMarch(User& user, MarchId id) {
  March* march = user.store.find<March>(id);
  // Another user's march is refused just like an id that does not exist.
  require(march && march->owner == user.id, ResultCode::NotFound);
  return *march;
}

/// Both times shrink, so that the march keeps its place on the way. A muster speeds up as one.
void speedUp(Game& game, March& march, int percent) {
  require(march.isMoving(), ResultCode::NotAvailableMoveType);
  const bool inMuster = march.leg == Leg::Outbound && march.muster != 0;
  // The column is taken from the leader, so an item used on a supporter's march speeds up the
  // whole muster.
  const auto column = inMuster ? columnOf(game, *game.store.find<March>(march.muster)) : std::vector{&march};
  // At 50 percent, 200 seconds with 80 left become 100 with 40 left. Fractions are cut off: 25
  // percent off 90 gives 67.
  const auto shortened = [&](int seconds) { return seconds * (100 - percent) / 100; };
  for (March* member : column) {
    beginLeg(game, *member, member->leg, member->from, member->to, shortened(member->seconds),
             shortened(game.secondsUntil(member->end)));
    if (member != &march) refreshMarches(game, member->owner);
  }
}

void callBack(Game& game, March& march) {
  // Lets through just the Joining and Outbound legs; a muster that has not departed is refused
  // here.
  require(march.isMoving() && !march.isHomeward(), ResultCode::NotAvailableMoveType);
  require(!march.follows(), ResultCode::IsNotMusterer);
  if (march.leadsMuster()) return disbandMuster(game, march);
  if (march.leg == Leg::Joining) return withdraw(game, march);
  recall(game, march);
}

void useItem(Game& game, MarchItemUsed& use) {
  March& march = ownMarch(use.user, use.march);
  if (use.kind == ConsumeType::MoveRollback) {
    callBack(game, march);
    // The reply alone leaves the client's job with the old end, at which it would give the march up for lost.
    refreshMarches(game, march.owner);
  } else {
    speedUp(game, march, use.percent);
  }
  use.handled = true;
  // Reads the march after the change, so callBack must leave it in the store. Recall erases a
  // march in its Mustering leg, which callBack refuses.
  use.totalSeconds = march.seconds;
  use.secondsLeft = game.secondsUntil(march.end);
}

Json::Value showEmoticon(User& user, const Args& args) {
  March& march = ownMarch(user, args.id("index"));
  march.emoticon = args.integer("emoticon");
  require(user.game.tables.probe<DataEmoticon>(march.emoticon) != nullptr, ResultCode::InvalidParameter);
  announceMarch(user.game, march);
  return row(row(user.id, march.id, march.kind(), march.emoticon));
}

}  // namespace

void addMarchRules(RuleBook& rules) {
  rules.whenDue<LegEnds>(endLeg);
  rules.on<MarchItemUsed>(useItem);
  rules.command(CommandId::WorldMoveEmoticon, showEmoticon);
}

}  // namespace server
