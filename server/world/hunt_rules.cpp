/*
 * Sends armies against monsters and bosses and settles the fights when they arrive. huntMonster
 * and raidBoss check the user's right to attack, take the energy and start the march; fightMonster
 * and fightBoss then make sure that a matching enemy is still there, work out the result and pass
 * it to concludeHunt, which pays, reports and sends the army home. The enemy's amount is its
 * health and has to be brought up to date before concludeHunt, since spoilsOf reads a zero there
 * as a kill.
 */
#include <algorithm>

#include "server/guild/guild.h"
#include "server/school/school.h"
#include "server/world/march_rows.h"
#include "server/world/marching.h"
#include "server/world/reports.h"
#include "server/world/world_rules.h"

// Monsters, which fall in one fight or not at all, and bosses, which are worn down.
namespace server {
namespace {

/// Up to this level the monsters are beaten in turn; after it all are open.
constexpr int kLastGatedLevel = 15;
constexpr int kMaxBlows = 1000;

// Kept per user. A victory over a stronger monster raises highestLevel and nothing here lowers it;
// huntMonster bounds the next monster by it.
struct Hunter {
  UserId user = 0;
  int highestLevel = 0;

  SERVER_TABLE("hunters", user);
  SERVER_FIELDS(highestLevel);
};

Json::Value energyValues(User& user) {
  return row(user.wallet.amount(eCashType::WorldEnergy), user.wallet.secondsToRefill(eCashType::WorldEnergy));
}

March& sendHunters(User& user, Errand errand, const Args& args, const Site& enemy) {
  March& march = newMarch(user, errand, enlist(user, args, "deck", Army::kMaxHunters), enemy);
  setOut(user.game, march);
  return march;
}

Json::Value huntMonster(User& user, const Args& args) {
  Game& game = user.game;
  const Site& monster =
      require(findSite(game, Tile::destination(args), SiteKind::Monster), ResultCode::NotFoundMonster);
  const int highest = highestMonsterLevel(user);
  // With a highest level of 4, a monster of level 5 is open and one of 6 is refused. From 15 on
  // the test lets every level through.
  require(monster.level <= highest + 1 || highest >= kLastGatedLevel, ResultCode::NotEnoughMonsterGrade);
  user.wallet.pay(eCashType::WorldEnergy, game.constant("WorldMobAtkEnergy").as<int>() +
                                              (monster.level - 1) * game.constant("WorldMobAtkEnergyAdded").as<int>());
  const March& march = sendHunters(user, Errand::Hunt, args, monster);
  return joined(row(startRow(game, march), 0), energyValues(user));
}

Json::Value raidBoss(User& user, const Args& args) {
  Game& game = user.game;
  const Site& boss = siteAt(game, Tile::destination(args), SiteKind::Boss);
  require(user.profile.guild != 0, ResultCode::FirstJoinTheGuild);
  require(boss.level <= user.bonus(WorldAffectType::RaidAtkEnableLevel), ResultCode::ExceedsTheRaidAttackLevel);
  const int blows = args.count("attackcount", kMaxBlows);
  // A boss stronger than the price list pays the list's last price, as the client shows it.
  const Reply prices = game.constant("WorldBossAttackEnergy");
  // The level itself is the index: in a list of 10 prices, a boss of level 12 takes entry 9. The
  // inner max keeps the upper bound at 0 for an empty list, since clamp needs its bounds in order.
  const int price = prices[std::clamp(boss.level, 0, std::max(prices.size() - 1, 0))].as<int>();
  user.wallet.pay(eCashType::WorldEnergy,
                  int64_t{blows} * reducedBy(user, WorldAffectType::RaidEnergyDecreasePlus, price));
  March& march = sendHunters(user, Errand::Raid, args, boss);
  // For a raid the quota holds the number of blows, which fightBoss reads on arrival.
  march.quota = blows;
  return joined(energyValues(user), row(startRow(game, march)));
}

/// Null when it has gone, even if another has taken its tile.
Site* quarryOf(Game& game, const March& march, SiteKind kind) {
  Site* site = findSite(game, march.target, kind);
  return site && site->dataId == march.subject && site->level == march.level ? site : nullptr;
}

/// Gems and resources come by `share`, in ten-thousandths; things go only to whoever finishes the enemy.
std::vector<Reward> spoilsOf(const Game& game, const Site& enemy, int share) {
  std::vector<Reward> spoils;
  for (const DataBossReward& entry : game.tables.GetMultData<DataBossReward>(enemy.dataId)) {
    if (entry.bossLevel != enemy.level) continue;
    if (entry.rewardType <= eReward::YellowStone) {
      // A parameter of 5000 at a share of 2500 gives 1250. The product is taken in 64 bits, and a
      // share that rounds down to 0 leaves no entry.
      const auto amount = static_cast<int>(int64_t{entry.rewardParam1} * share / Site::kFullHealth);
      if (amount > 0) spoils.push_back({entry.rewardType, 0, amount});
    } else if (enemy.amount == 0) {
      spoils.push_back({entry.rewardType, static_cast<int>(entry.rewardParam1), 1});
    }
  }
  return spoils;
}

/// Pays and reports a fight in which the enemy lost `damage`, sends the hunters home and tells their owner.
void concludeHunt(const Party& hunters, Site& enemy, int damage, Outcome outcome, PushType type, Json::Value about) {
  User& user = *hunters.user;
  Game& game = user.game;
  March& march = *hunters.march;
  march.army.exp += enemy.level * game.balance("world.huntExpPerLevel").as<int>();
  const auto spoils = spoilsOf(game, enemy, damage);
  const Json::Value report = reportHunt(hunters, enemy, outcome, spoils);
  headHome(game, march, isWin(outcome) ? Leg::Won : Leg::Lost);
  game.push(user.id, type, std::move(about), report, legRow(game, march), user.grantAll(spoils));
}

}  // namespace

int highestMonsterLevel(User& user) {
  return user.store.get<Hunter>(user.id).highestLevel;
}

void fightMonster(Game& game, March& march) {
  Site* monster = quarryOf(game, march, SiteKind::Monster);
  if (!monster) return turnBack(game, march);

  const Party hunters = forceOf(game, {&march}).front();
  User& user = *hunters.user;
  const Outcome outcome = outcomeOf(measureUp(game, hunters, *monster));
  user.addQuestProgress(QuestType::WorldMonsterAttack);
  if (isWin(outcome)) {
    // Set to 0 before concludeHunt, so that the damage is the full 10000 and things are paid.
    // After a defeat the monster keeps its amount, and at full health the damage is 0, which
    // leaves no spoils.
    monster->amount = 0;
    removeSite(game, *monster, SiteChange::Beaten);
    user.addQuestProgress(QuestType::WorldMonsterKill);
    int& highest = game.store.get<Hunter>(user.id).highestLevel;
    highest = std::max(highest, monster->level);
  }
  using std::to_string;
  concludeHunt(hunters, *monster, Site::kFullHealth - monster->amount, outcome, PushType::MonsterAttack,
               row(to_string(monster->dataId), to_string(monster->level), to_string(monster->x), to_string(monster->y),
                   monster->amount));
}

void fightBoss(Game& game, March& march) {
  Site* boss = quarryOf(game, march, SiteKind::Boss);
  if (!boss) return turnBack(game, march);

  const Party hunters = forceOf(game, {&march}).front();
  User& user = *hunters.user;
  // The first blow counts once and each further one with the bonus: at 20 percent, 3 blows count 1
  // + 2 * 1.2 = 3.4. A measure of 0.01 then deals 340 of 10000.
  const double followUp = 1 + user.bonus(WorldAffectType::RaidAddAtkDamagePlus) / 100;
  const double dealt = measureUp(game, hunters, *boss) * (1 + (march.quota - 1) * followUp) * Site::kFullHealth;
  // A raid takes at least 1 and never more than is left, so the amount ends at exactly 0 on a
  // kill.
  const auto damage = static_cast<int>(std::clamp<double>(dealt, 1, boss->amount));
  boss->amount -= damage;
  announceSite(game, *boss, SiteChange::Altered);
  user.addQuestProgress(QuestType::WorldRaidAttack);
  if (boss->amount == 0) {
    removeSite(game, *boss, SiteChange::Beaten);
    user.addQuestProgress(QuestType::WorldRaidKill);
    // raidBoss demands a guild, but the user can have left it on the way.
    if (user.profile.guild != 0) giveGuildBoxes(game, user.profile.guild, boss->dataId);
  }
  // The client takes the outcome 1, and no other victory, for a kill.
  concludeHunt(hunters, *boss, damage, boss->amount == 0 ? Outcome::Victory : Outcome::Defeat, PushType::BossRaidAttack,
               row(boss->dataId, boss->level, boss->x, boss->y));
}

// A rival's account starts with its profile's level as the highest beaten; other accounts get no
// Hunter record at this point.
void addHuntRules(RuleBook& rules) {
  rules.command(CommandId::WorldMonsterAttackMove, huntMonster);
  rules.command(CommandId::WorldRaidAttackMove, raidBoss);
  rules.on<LoginQuery>([](Game&, LoginQuery& query) { query.highestMonsterLevel = highestMonsterLevel(query.user); });
  rules.on<AccountCreated>([](Game& game, const AccountCreated& created) {
    const Profile& profile = created.user.profile;
    if (profile.rival) game.store.add(Hunter{profile.id, profile.level});
  });
}

}  // namespace server
