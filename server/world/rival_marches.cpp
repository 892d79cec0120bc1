#include <algorithm>

#include "engine/core/clock.h"
#include "server/guild/guild.h"
#include "server/school/troop.h"
#include "server/world/fort.h"
#include "server/world/marching.h"
#include "server/world/world_rules.h"

// The rivals march by the same commands as players, for as long as a player has lately looked at the map.
namespace server {
namespace {

constexpr int kShortestWait = 1;

/// There is one, with the id 0.
struct Audience {
  int id = 0;
  Time until = 0;
  bool turnsRunning = false;

  SERVER_TABLE("rival_audience", id);
  SERVER_FIELDS(until, turnsRunning);
};

/// The rivals leave a player alone for a while after they have attacked.
struct Truce {
  UserId user = 0;
  Time until = 0;

  SERVER_TABLE("truces", user);
  SERVER_FIELDS(until);
};

struct RivalTurn {
  static constexpr auto kEventName = "rival marches";
  int round = 0;
  SERVER_FIELDS(round);
};

struct RivalsSupport {
  static constexpr auto kEventName = "rivals support a muster";
  MusterId muster = 0;
  SERVER_FIELDS(muster);
};

int setting(const Game& game, std::string_view key) {
  return game.balance("world.rivals")[key].as<int>();
}

/// Null for none.
template <class T>
T* anyOf(Game& game, std::vector<T>& candidates) {
  return candidates.empty() ? nullptr : &candidates[game.random.integer(0, std::ssize(candidates) - 1)];
}

/// Sends the rival's best characters and some soldiers; `body` has the command's other keys. False when it is refused.
bool send(User& rival, CommandId command, Tile target, const Args& body = {}) {
  const bool hunting = command.name == CommandId::WorldMonsterAttackMove.name;
  std::vector<CardId> cards;
  for (const Card* card : rival.cards.strongest(hunting ? Army::kMaxHunters : Army::kMaxCards))
    cards.push_back(card->id);

  Json::Value keys = body.json();
  keys["destx"] = target.x;
  keys["desty"] = target.y;
  keys["deck"] = keys["chrs"] = toWire(cards);
  if (!hunting && command.name != CommandId::WorldBackstreetMusterRequest.name) {
    const auto troops = rival.store.all<Troop>(rival.id);
    const int most = troops.empty() ? 0 : soldierLimit(rival, cards) / static_cast<int>(troops.size());
    keys["military"] =
        rows(troops, [&](const Troop& troop) { return row(troop.soldier, std::min(troop.atHome() / 2, most)); });
  }
  return rival.game.attempt([&] { rival.game.runAs(rival, command, Args::fromJson(keys)); });
}

/// To one near its school. What is of level 1 is left to new players.
bool visit(User& rival, SiteKind kind, int highestLevel, CommandId command, const Args& body = {}) {
  const int columns = setting(rival.game, "rangeColumns");
  const Area range = Area{homeOf(rival), homeOf(rival)}.grownBy(columns, 2 * columns);
  restock(rival.game, range);
  auto sites = sitesIn(rival.game, range);
  std::erase_if(sites, [&](const Site& site) {
    return site.kind != kind || site.user != 0 || site.level == 1 || site.level > highestLevel;
  });
  const Site* site = anyOf(rival.game, sites);
  return site && send(rival, command, site->tile(), body);
}

/// A player who is neither a beginner nor much weaker than the rival.
bool pickFight(User& rival, CommandId command, const Args& body) {
  Game& game = rival.game;
  const int lowest = std::max(setting(game, "hostileFromLevel"), rival.profile.level - setting(game, "levelsAbove"));
  auto players = game.store.copies<Profile>("NOT rival AND level >= ?", lowest);
  const Profile* player = anyOf(game, players);
  if (!player) return false;
  Truce& truce = game.store.get<Truce>(player->id);
  if (game.now < truce.until || !send(rival, command, {player->x, player->y}, body)) return false;
  truce.until = game.now + setting(game, "truceSeconds");
  return true;
}

const Profile* playerInGuildOf(User& rival) {
  return rival.store.first<Profile>("NOT rival AND guild = ? AND guild != 0", rival.profile.guild);
}

bool attack(User& rival) {
  return pickFight(rival, CommandId::WorldStartMove, {{"type", eWorld_Move::Attack}});
}

bool rally(User& rival) {
  return pickFight(rival, CommandId::WorldMusterAttack, {{"mustertime", kShortestWait}});
}

/// Only against a fort that a player holds.
bool siege(User& rival) {
  auto held = rival.store.copies<Occupation>("1");
  const Occupation* occupation = anyOf(rival.game, held);
  return occupation && !rival.game.user(occupation->leader).profile.rival &&
         send(rival, CommandId::WorldSchoolMusterRequest, centreOf(fortData(rival.game, occupation->fort)),
              {{"mustertime", 0}});
}

bool backStreet(User& rival) {
  return playerInGuildOf(rival) && visit(rival, SiteKind::BackStreet, rival.profile.level,
                                         CommandId::WorldBackstreetMusterRequest, {{"mustertime", kShortestWait}});
}

bool gift(User& rival) {
  const Profile* player = playerInGuildOf(rival);
  return player && send(rival, CommandId::WorldStartResourcesTransport, {},
                        {{"destuid", player->id}, {"resources", Goods{setting(rival.game, "giftGold")}}});
}

bool gather(User& rival) {
  return visit(rival, SiteKind::Field, rival.profile.level, CommandId::WorldCollectStartMove);
}

struct Plan {
  /// Of its chance in the balance file.
  std::string_view key;
  bool (*carryOut)(User& rival);
};

constexpr Plan kPlans[] = {{"attack", attack},         {"rally", rally}, {"siege", siege},
                           {"backStreet", backStreet}, {"gift", gift},   {"gather", gather}};

/// The rival earns a little, so that it stays worth plundering, and follows the first plan that works out, or hunts.
void act(User& rival) {
  Game& game = rival.game;
  const Reply income = game.balance("world.rivals.incomePerLevel");
  for (int index = 0; index < std::ssize(kGoodsTypes); ++index) {
    rival.wallet.add(kGoodsTypes[index], income[index].as<int64_t>() * rival.profile.level);
  }
  for (const Plan& plan : kPlans) {
    if (game.chance(game.balance("world.rivals.odds")[plan.key].as<double>()) && plan.carryOut(rival)) return;
  }
  visit(rival, SiteKind::Monster, highestMonsterLevel(rival) + 1, CommandId::WorldMonsterAttackMove);
}

/// Turns that were missed while the server was down are not made up for.
void scheduleTurn(Game& game, int round) {
  const Time from = std::max<Time>(game.now, engine::Clock::instance().now());
  game.schedule(from + setting(game, "turnSeconds"), RivalTurn{round});
}

void takeTurn(Game& game, const RivalTurn& turn) {
  Audience& audience = game.store.get<Audience>(0);
  audience.turnsRunning = game.now < audience.until;
  if (!audience.turnsRunning) return;
  auto rivals = game.rivals();
  if (User** rival = anyOf(game, rivals)) act(**rival);
  scheduleTurn(game, turn.round + 1);
}

void wake(Game& game, const MapViewed& /*viewed*/) {
  Audience& audience = game.store.get<Audience>(0);
  const int seconds = setting(game, "awakeSeconds");
  // Not on every look, which would make each view a write to the disk.
  if (game.secondsUntil(audience.until) < seconds / 2) audience.until = game.now + seconds;
  if (!std::exchange(audience.turnsRunning, true)) scheduleTurn(game, 0);
}

void sendHelpers(User& host, CommandId command, MusterId muster) {
  if (host.profile.guild == 0) return;
  int wanted = setting(host.game, "helpers");
  for (const Profile* member : guildMembers(host.game, host.profile.guild)) {
    if (wanted > 0 && member->rival && send(host.game.user(member->id), command, {}, {{"muster_uid", muster}}))
      --wanted;
  }
}

/// Rivals stand by their guild's musters and by a member under a rally, but do not gang up on a player.
void support(Game& game, const RivalsSupport& event) {
  const March* leader = game.store.find<March>(event.muster);
  if (!leader) return;
  User& owner = game.user(leader->owner);
  const bool rally = leader->errand == Errand::Rally;
  if (!rally || !owner.profile.rival) sendHelpers(owner, CommandId::WorldMusterAttackSupport, event.muster);
  if (rally) sendHelpers(game.user(leader->opponent), CommandId::WorldMusterDefenseSupport, event.muster);
}

}  // namespace

void addRivalMarchRules(RuleBook& rules) {
  rules.on<MapViewed>(wake);
  rules.on<MusterOpened>([](Game& game, const MusterOpened& opened) {
    game.schedule(game.now + setting(game, "answerSeconds"), RivalsSupport{opened.leader.id});
  });
  rules.whenDue<RivalTurn>(takeTurn);
  rules.whenDue<RivalsSupport>(support);
}

}  // namespace server
