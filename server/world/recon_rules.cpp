/*
 * Answers the three scouting commands without sending a march. A handler finds the place, refuses
 * what the user may not scout, takes the gold through payScout and gives its findings to deliver,
 * which stores and pushes the report and replies with the gold that is left. The refusals come
 * before the payment. The level of the user's scouts decides how much a school reveals, while for
 * a street or a fort it only has to be high enough to scout at all.
 */
#include <algorithm>

#include "server/guild/guild.h"
#include "server/items/items.h"
#include "server/mail/mail.h"
#include "server/world/fort.h"
#include "server/world/marching.h"
#include "server/world/reports.h"
#include "server/world/world_rules.h"

// Scouting a school, a back street or a fort. A scout reports at once.
namespace server {
namespace {

constexpr int kGoldPerSecond = 10;
constexpr int kLeastSeconds = 60;

// These numbers are part of the report. Only a school can foil a scout.
enum class ScoutResult { Seen = 0, Foiled = 1 };

/// What each level of the research adds to a school's report.
enum ScoutLevel { kNames = 1, kCards, kResources, kLoot, kBonuses };

/// Returns the level of the user's scouts.
int payScout(User& user, Tile target) {
  const int level = static_cast<int>(user.bonus(WorldAffectType::ReconInfoLevel));
  require(level >= kNames, ResultCode::NotEnoughReconLv);
  // A journey of 200 seconds costs 2000 gold. One of 45 seconds is charged as 60 and costs 600,
  // the least there is. The product is made in 64 bits so that a long way cannot overflow it.
  user.wallet.pay(eCashType::Gold,
                  int64_t{kGoldPerSecond} * std::max(travelSeconds(homeOf(user), target), kLeastSeconds));
  return level;
}

/// Stores and pushes the report, and returns the command's reply.
Json::Value deliver(User& user, PushType type, ReportKind kind, ScoutResult result, const Json::Value& subject,
                    PostDetailType detail, Json::Value findings) {
  Json::Value report =
      storeReport(user, user.id, kind, row(0, result, subject), row(detail, row(result), std::move(findings)));
  // Set after storeReport has returned, so it shapes the row that is pushed.
  report[3] = toWire(result);
  // The subject may be a nickname or a numeric id, and asString turns either into text.
  user.game.push(user.id, type, row(subject.asString()), report);
  return row(row(user.wallet.amount(eCashType::Gold), 0));
}

Json::Value schoolFindings(User& target, int level) {
  Game& game = target.game;
  const Profile& profile = target.profile;
  const Party gate = gatekeepersOf(target);
  // A part above the scouts' level becomes an empty row, which keeps the later parts in their
  // places. At level 3 the cards, soldiers and resources are filled in, while loot and bonuses
  // stay empty.
  const auto from = [&](ScoutLevel needed, Json::Value part) { return level >= needed ? std::move(part) : row(); };

  // Level 1 shows which cards stand at the gate. From level 2 their grade, level and reinforcement
  // follow.
  const Json::Value deck = rows(gate.cards, [&](const Card& card) {
    return joined(row(card.dataId), from(kCards, row(card.grade, card.level, card.reinforce)));
  });
  // Totals by attribute, so squads of different soldiers with the same attribute merge into one
  // number.
  std::array<int, kAttributeCount> soldiers{};
  for (const Squad& squad : gate.soldiers) soldiers.at(toIndex(attributeOf(game, squad))) += squad.count;
  // This first row does not depend on the level, so a foiled scout still brings back the name, the
  // place and the power.
  return row(row(profile.nickname, profile.leaderDataId, guildName(game, profile.guild), profile.x, profile.y,
                 powerOf(game, gate)),
             from(kNames, deck),
             from(kResources, rows(kGoodsTypes, [&](eCashType type) { return target.wallet.amount(type); })),
             from(kLoot, toWire(plunderable(target))), from(kBonuses, bonusRows(&target)),
             from(kCards, toWire(soldiers)));
}

Json::Value scoutSchool(User& user, const Args& args) {
  Game& game = user.game;
  User& target = game.user(siteAt(game, Tile::destination(args), SiteKind::School).user);
  require(target.id != user.id, ResultCode::CanNotReconToSelf);
  require(!areAllies(user, target), ResultCode::CanNotReconSameGuild);
  require(!isShielded(target), ResultCode::DestUserIsInShield);
  const int level = payScout(user, homeOf(target));
  provoke(user);

  const Json::Value scout = row(user.profile.nickname, user.profile.x, user.profile.y);
  // The target is told even when the scout is foiled.
  game.push(target.id, PushType::UserWatched, scout, storeReport(target, user.id, ReportKind::SufferRecon, scout));
  const bool foiled = activeBuff(target, ConsumeType::ReconDef) != nullptr;
  return deliver(user, PushType::UserRecon, ReportKind::Recon, foiled ? ScoutResult::Foiled : ScoutResult::Seen,
                 target.profile.nickname, PostDetailType::Recon, schoolFindings(target, foiled ? 0 : level));
}

Json::Value defenderRows(const Game& game, const Party& party) {
  return rows(party.cards, [&](const Card& card) { return row(card.dataId, card.power(game.tables)); });
}

Json::Value scoutBackStreet(User& user, const Args& args) {
  Game& game = user.game;
  const Site& street = siteAt(game, Tile::destination(args), SiteKind::BackStreet);
  // The returned level is not needed, as a street shows the same to all who can scout it.
  payScout(user, street.tile());
  const Party gang = gangOf(game, street);
  // The one value of a scouted reward names its consumable.
  const Json::Value loot = rows(asRewards(game, backStreetLoot(game, street.level)),
                                [](const Reward& prize) { return row(prize.type, prize.kind); });
  return deliver(
      user, PushType::BackstreetRecon, ReportKind::BackStreetRecon, ScoutResult::Seen, street.dataId,
      PostDetailType::BackStreetRecon,
      row(row(street.dataId, street.level, street.x, street.y, powerOf(game, gang)), defenderRows(game, gang), loot));
}

Json::Value scoutFort(User& user, const Args& args) {
  Game& game = user.game;
  const DataOccupation& fort = require(findFort(game, Tile::destination(args)), ResultCode::NotFoundSchool);
  const Occupation* held = game.store.find<Occupation>(fort.id);
  // A fort that nobody holds can be scouted by anyone.
  require(!held || held->guild != user.profile.guild, ResultCode::CanNotReconSameGuild);
  payScout(user, Tile::destination(args));
  provoke(user);

  Json::Value cards = row();
  Json::Value soldiers = row();
  // Several parties may hold a fort. Their cards and squads run together into two flat lists that
  // do not say whose they are.
  for (const Party& party : defendersOf(game, fort)) {
    cards = joined(std::move(cards), defenderRows(game, party));
    for (const Squad& squad : party.soldiers) soldiers.append(row(squad.soldier, squad.count, powerOf(game, squad)));
  }
  const auto [x, y] = centreOf(fort);
  const Json::Value holders =
      held ? row(guildName(game, held->guild), game.user(held->leader).profile.nickname) : row("", "");
  return deliver(user, PushType::SchoolRecon, ReportKind::SchoolRecon, ScoutResult::Seen, fort.id,
                 PostDetailType::SchoolRecon, row(joined(row(fort.id, x, y), holders), cards, soldiers));
}

}  // namespace

void addReconRules(RuleBook& rules) {
  rules.command(CommandId::WorldReconUser, scoutSchool);
  rules.command(CommandId::WorldReconBackstreet, scoutBackStreet);
  // This one scouts a fort. A player's school is scouted by WorldReconUser.
  rules.command(CommandId::WorldReconSchool, scoutFort);
}

}  // namespace server
