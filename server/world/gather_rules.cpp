/*
 * Handles a field from the march's departure to its way home. sendGatherers starts the march,
 * reachField decides on arrival whether it turns back, fights or gathers, and startGathering fixes
 * the quota and the time that it takes. However the stay ends here, by time, by command or by
 * defeat, leaveField settles it: it loads the share gathered, frees the field and takes that share
 * from it. field.user and the march that stays on the tile have to agree, since gatherersIn finds
 * the one through the other.
 */
#include <algorithm>
#include <cmath>

#include "server/world/march_rows.h"
#include "server/world/marching.h"
#include "server/world/reports.h"
#include "server/world/world_rules.h"

// Resource fields: gathering in them, and driving others out.
namespace server {
namespace {

constexpr int kSecondsPerHour = 3600;

/// Null for a free field.
March* gatherersIn(Game& game, const Site& field) {
  // A user may have armies staying in several places, so the owner and leg alone do not settle it
  // and the target tile is compared.
  for (March* march : game.store.where<March>("owner = ? AND leg = ?", field.user, Leg::Staying)) {
    if (march->target == field.tile()) return march;
  }
  return nullptr;
}

void startGathering(Game& game, March& march, Site& field) {
  User& owner = game.user(march.owner);
  // Bonuses are percentages: 1000 with a bonus of 20 becomes 1200.
  const auto raised = [&](WorldAffectType bonus, double value) { return value * (1 + owner.bonus(bonus) / 100); };
  const double capacity =
      raised(WorldAffectType::ResourceCollectMaxPlus, capacityOf(owner, march.army)[goodsIndex(field.dataId)]);
  const double perHour =
      raised(WorldAffectType::ResourceCollectSpeedPlus, fieldData(game, field.dataId, field.level).resourceValue7);

  // The quota is what the army can carry or what the field still holds, whichever is less. At 1000
  // an hour a quota of 500 takes 1800 seconds, rounded up where it does not come out even.
  march.quota = std::min(static_cast<int>(capacity), field.amount);
  field.user = owner.id;
  announceSite(game, field, SiteChange::Altered);
  stay(game, march, Leg::Staying,
       static_cast<int>(std::ceil(kSecondsPerHour * static_cast<double>(march.quota) / perHour)));
  game.push(owner.id, PushType::CollectStart, siteRow(game, field), legRow(game, march));
  refreshMarches(game, owner.id);  // Only the list says how much the march means to gather.
}

/// Loads what has been gathered so far and heads home. A field that is used up leaves the map.
const Site& leaveField(Game& game, March& march, Leg leg) {
  Site& field = siteAt(game, march.target, SiteKind::Field);
  // Worked out before headHome puts the march on its way back. With a quota of 500 over 1800
  // seconds and 600 still to go, 1200 are worked and 500 * 1200 / 1800 gives 333.
  const int64_t worked = march.seconds - game.secondsUntil(march.end);
  const auto amount = static_cast<int>(march.quota * worked / march.seconds);
  march.load[goodsIndex(field.dataId)] = amount;
  march.army.exp += static_cast<int>(worked * game.balance("world.gatherExpPerHour").as<int>() / kSecondsPerHour);
  headHome(game, march, leg);

  field.amount -= amount;
  field.user = 0;
  if (field.amount > 0) {
    announceSite(game, field, SiteChange::Altered);
  } else {
    removeSite(game, field, SiteChange::Vanished);
  }
  return field;
}

/// The winners gather; the losers go home with what they have.
void fightOverField(Game& game, March& march, March& gatherers, Site& field) {
  Battle battle{forceOf(game, {&march}), forceOf(game, {&gatherers})};
  battle.outcome = fight(game, battle.attackers, battle.defenders);
  const bool won = isWin(battle.outcome);
  if (won) {
    leaveField(game, gatherers, Leg::Lost);
  } else {
    headHome(game, march, Leg::Lost);
  }

  const auto tell = [&](const March& side, Role role, PushType type) {
    using std::to_string;
    const Json::Value place =
        row(march.targetName, to_string(field.dataId), to_string(field.level), to_string(field.x), to_string(field.y));
    game.push(side.owner, type, place, reportBattle(game.user(side.owner), role, battle, march),
              side.isHomeward() ? legRow(game, side) : row());
  };
  // Both are told before the winner starts gathering: a side that is not homeward gets an empty
  // row here, and a winning attacker's row follows with CollectStart.
  tell(march, Role::Attacked, PushType::CollectingAttack);
  tell(gatherers, Role::Defended, PushType::CollectingDefence);
  if (won) startGathering(game, march, field);
}

Json::Value sendGatherers(User& user, const Args& args) {
  const Site& field = siteAt(user.game, Tile::destination(args), SiteKind::Field);
  if (field.user != 0) {
    requireFoe(user, user.game.user(field.user));
    provoke(user);
  }
  March& march = newMarch(user, Errand::Gather, enlist(user, args, "deck"), field);
  setOut(user.game, march);
  return row(startRow(user.game, march));
}

Json::Value stopGathering(User& user, const Args& args) {
  March* march = user.store.find<March>(args.id("index"));
  require(march && march->owner == user.id, ResultCode::NotFound);
  require(march->kind() == eWorld_Move::Collecting, ResultCode::NotAvailableMoveType);
  leaveField(user.game, *march, Leg::Won);
  return row(startRow(user.game, *march));
}

}  // namespace

void reachField(Game& game, March& march) {
  Site* field = findSite(game, march.target, SiteKind::Field);
  // Another field may have taken the tile since the march set out, so resource and level are
  // compared too.
  if (!field || field->dataId != march.subject || field->level != march.level) return turnBack(game, march);
  // Nobody is attacked without a warning: those who got there first in the meantime keep the field.
  March* gatherers = gatherersIn(game, *field);
  if (gatherers && gatherers->owner != march.opponent) return turnBack(game, march);

  // Pushed even if the opponent has left the field by now; the army then gathers without a fight.
  if (march.opponent != 0) game.push(march.opponent, PushType::MoveRollback, row(march.id));
  if (gatherers) return fightOverField(game, march, *gatherers, *field);
  startGathering(game, march, *field);
}

void finishGathering(Game& game, March& march) {
  const Site& field = leaveField(game, march, Leg::Won);
  game.push(march.owner, PushType::CollectComplete, row(field.dataId, field.level, field.x, field.y, field.amount),
            legRow(game, march));
}

void addGatherRules(RuleBook& rules) {
  rules.command(CommandId::WorldCollectStartMove, sendGatherers);
  rules.command(CommandId::WorldCollectCancel, stopGathering);
}

}  // namespace server
