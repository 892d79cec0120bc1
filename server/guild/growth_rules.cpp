/*
 * Grows a guild along two lines: its own level, paid for with experience from gem or gold
 * donations, and the levels of its skills, paid for with donated materials. In both, a start
 * command spends what has gathered and sets an end time, and a complete command, refused before
 * that time, raises the level and clears the timer. The passing of time alone raises nothing.
 * Higher guild levels unlock more skills, whose completed levels feed the members' bonuses until
 * the guild disbands and its skill rows are erased.
 */
#include <algorithm>

#include "data/records/guild.h"
#include "data/table_set.h"
#include "server/guild/guild_rules.h"

namespace server {
namespace {

enum class Goods { Gem = 1, Gold = 2 };
enum class SkillState { Collecting = 0, LevellingUp = 1, Finished = 2 };

// What a guild has reached in one skill. `materials` counts what has been given towards the next
// level, and `end` tells the state: 0 while collecting, otherwise the moment from which the
// level-up may be completed.
struct GuildSkill {
  GuildId guild = 0;
  int skill = 0;
  int level = 0;
  std::vector<int> materials = std::vector<int>(kGuildMaterialCount);
  /// Both 0 unless a level-up has been started.
  int period = 0;
  Time end = 0;

  SERVER_TABLE("guild_skills", guild, skill);
  SERVER_FIELDS(level, materials, period, end);
};

const DataGuild& levelRow(Game& game, int level) {
  return require(game.tables.probe<DataGuild>(level), ResultCode::GuildLvMax);
}

// Gathers the unlocks of every level from 1 up to the guild's own, as each table row holds only
// those of its level. A guild at level 3 has the skills of rows 1, 2 and 3.
std::vector<int> openSkills(Game& game, const Guild& guild) {
  std::vector<int> skills;
  for (int level = 1; level <= guild.level; ++level) {
    for (const int skill : levelRow(game, level).unlockSkills) {
      if (skill != DataGuild::kNoSkill) skills.push_back(skill);
    }
  }
  return skills;
}

GuildSkill& skillOf(Game& game, const Guild& guild, const Args& args) {
  const int skill = args.integer("skill_uid");
  require(std::ranges::count(openSkills(game, guild), skill) > 0, ResultCode::NotFoundGuildSkill);
  return game.store.get<GuildSkill>(guild.id, skill);
}

/// The row that prices the next level of a skill that is collecting for it.
const DataGuildSkillLv& nextStep(Game& game, const GuildSkill& skill) {
  require(skill.end == 0, ResultCode::GuildSkillNotNormal);
  // The current level's row holds the price, but the row after it must exist too. At level 3 the
  // materials are those of row 3, and without a row 4 the skill can go no higher.
  require(game.tables.GetGuildSkillLvData(skill.skill, skill.level + 1) != nullptr, ResultCode::CanNotGuildSkillToLvUp);
  return require(game.tables.GetGuildSkillLvData(skill.skill, skill.level), ResultCode::NotFoundGuildSkill);
}

// The state is derived from `end` and the clock. With `now` at 1000, an `end` of 0 reads
// Collecting, 1200 reads LevellingUp, and 1000 or 900 reads Finished, which lasts until the
// level-up is completed.
Json::Value skillTimes(Game& game, const GuildSkill& skill) {
  const auto started = skill.end > game.now ? SkillState::LevellingUp : SkillState::Finished;
  return row(skill.end == 0 ? SkillState::Collecting : started, skill.period, game.secondsUntil(skill.end));
}

Json::Value startLevelUp(User& user, const Args& /*args*/) {
  Guild& guild = guildOf(user, kSubMasterGrade);
  const DataGuild& step = levelRow(user.game, guild.level);
  // Called only for its refusal: without a row for the next level, no experience may be taken.
  levelRow(user.game, guild.level + 1);
  require(guild.levelUpEnd == 0, ResultCode::GuildStateNotNormal);
  require(guild.exp >= step.guildExp, ResultCode::NotEnoughGuildExp);
  guild.exp -= step.guildExp;
  guild.levelUpPeriod = step.levelUpSeconds;
  guild.levelUpEnd = user.game.now + step.levelUpSeconds;
  announce(user, PushType::GuildLvUpStart, "started the guild's level-up.");
  return row(guild.level, guild.exp, guild.level, guild.levelUpPeriod);
}

Json::Value completeLevelUp(User& user, const Args& /*args*/) {
  Guild& guild = guildOf(user, kSubMasterGrade);
  require(guild.levelUpEnd != 0, ResultCode::GuildNotLvUp);
  require(guild.levelUpEnd <= user.game.now, ResultCode::NotEnoughTime);
  ++guild.level;
  guild.levelUpPeriod = 0;
  guild.levelUpEnd = 0;
  announce(user, PushType::GuildLvUpComplete, "raised the guild's level.");
  return row(guild.id, guild.level, 0, 0);
}

/// The balance file lists [goods, amount, experience] for each donation that the popup offers.
int donationExp(Game& game, Goods goods, int amount) {
  for (const Reply offer : game.balance("guild.donations")) {
    if (offer[0].as<Goods>() == goods && offer[1].as<int>() == amount) return offer[2].as<int>();
  }
  refuse(ResultCode::InvalidParameter);
}

Json::Value donateGoods(User& user, const Args& args) {
  Guild& guild = guildOf(user);
  const Goods goods = args.choice("type", Goods::Gem, Goods::Gold);
  const int amount = args.count("amount");
  const int exp = donationExp(user.game, goods, amount);
  const int donations = donationsToday(user);
  require(donations < user.game.balance("guild.donationsPerDay").as<int>(), ResultCode::AlreadyComplete);
  user.wallet.pay(goods == Goods::Gem ? eCashType::Gem : eCashType::Gold, amount);

  Membership& deeds = user.store.get<Membership>(user.id);
  // The day is written along with the count, which is valid for that day alone. After two
  // donations yesterday, `donations` was read as 0 above, and 1 is stored for today.
  deeds.donationDay = user.game.dayStart();
  deeds.donations = donations + 1;
  deeds.contribution += exp;
  guild.exp += exp;
  user.addQuestProgress(QuestType::GuildContribute);
  announce(user, PushType::GuildGoodsContribute, "made a donation.", row(guild.exp), Audience::Others);
  return joined(row(guild.exp, deeds.contribution), user.wallet.totals(eCashType::Gem, eCashType::Gold));
}

Json::Value donateMaterials(User& user, const Args& args) {
  GuildSkill& skill = skillOf(user.game, guildOf(user), args);
  const DataGuildSkillLv& step = nextStep(user.game, skill);
  const std::vector<int> offered = args.integers("material");
  // The size is tested first, so that `min` never sees an empty list and the loop below stays
  // within it.
  require(offered.size() == kGuildMaterialCount && std::ranges::min(offered) >= 0, ResultCode::InvalidParameter);

  // Only what is still needed is taken: another member may have given some meanwhile.
  int given = 0;
  for (int material = 0; material < kGuildMaterialCount; ++material) {
    // With 10 needed, 7 given already and 5 offered, 3 are taken. A kind that is complete or not
    // offered gives 0 and is skipped.
    const int amount = std::min(offered[material], step.materials[material] - skill.materials[material]);
    if (amount <= 0) continue;
    user.bag.take(Pocket::GuildMaterial, material, amount);
    skill.materials[material] += amount;
    given += amount;
  }
  require(given > 0, ResultCode::InvalidParameter);
  Membership& deeds = user.store.get<Membership>(user.id);
  deeds.contribution += given;
  user.addQuestProgress(QuestType::GuildSkillContribute);
  announce(user, PushType::GuildMaterialContribute, "gave materials for a skill.", row(skill.skill, skill.materials),
           Audience::Others);
  return row(deeds.contribution, user.bag.guildMaterials(), skill.skill, skill.materials);
}

Json::Value startSkillLevelUp(User& user, const Args& args) {
  const Guild& guild = guildOf(user, kMasterGrade);
  GuildSkill& skill = skillOf(user.game, guild, args);
  const DataGuildSkillLv& step = nextStep(user.game, skill);
  require(guild.level >= step.needGuildLevel, ResultCode::CanNotGuildSkillToLvUp);
  // Compares kind by kind: each must reach its own price, and plenty of one does not make up for
  // another.
  require(std::ranges::equal(skill.materials, step.materials, std::greater_equal{}),
          ResultCode::NotEnoughGuildSkillMaterial);
  std::ranges::fill(skill.materials, 0);
  // The table gives minutes here, unlike the seconds of the guild's own level-up: 30 becomes a
  // period of 1800.
  skill.period = step.levelUpTime * 60;
  skill.end = user.game.now + skill.period;
  announce(user, PushType::GuildSkillLvUpStart, "started a skill's level-up.", row(skill.skill));
  return row(skill.skill, skill.materials, skill.period);
}

Json::Value completeSkillLevelUp(User& user, const Args& args) {
  GuildSkill& skill = skillOf(user.game, guildOf(user, kMasterGrade), args);
  require(skill.end != 0, ResultCode::GuildSkillNotLvUp);
  require(skill.end <= user.game.now, ResultCode::NotEnoughTime);
  ++skill.level;
  skill.period = 0;
  skill.end = 0;
  // The notice adds a level, which the reply has given the master already.
  announce(user, PushType::GuildSkillLvUpComplete, "raised a guild skill.", row(skill.skill), Audience::Others);
  return joined(row(skill.skill, skill.level), skillTimes(user.game, skill));
}

// Adds the guild's skills to a bonus that is being summed. A skill that is levelling up still
// gives its old level's value, since the level rises only on completion; a level without a table
// row gives nothing.
void addSkillBonus(Game& game, BonusQuery& query) {
  if (query.user.profile.guild == 0) return;
  for (const GuildSkill* skill : game.store.all<GuildSkill>(query.user.profile.guild)) {
    const auto* bonus = game.tables.GetGuildSkillLvData(skill->skill, skill->level);
    if (bonus && bonus->affectKind == query.type) query.total += bonus->affectValue;
  }
}

void forgetSkills(Game& game, const GuildDisbanded& disbanded) {
  for (const GuildSkill* skill : game.store.all<GuildSkill>(disbanded.guild)) game.store.erase(*skill);
}

}  // namespace

Json::Value skillRows(Game& game, const Guild& guild) {
  return rows(openSkills(game, guild), [&](int id) {
    const GuildSkill& skill = game.store.get<GuildSkill>(guild.id, id);
    return joined(row(skill.skill, skill.level, skill.materials), skillTimes(game, skill));
  });
}

// Reads the counter without resetting it: a count from an earlier day is taken as 0, and
// `donateGoods` overwrites it at the next donation.
int donationsToday(User& user) {
  const Membership& deeds = user.store.get<Membership>(user.id);
  return deeds.donationDay == user.game.dayStart() ? deeds.donations : 0;
}

void addGuildGrowthRules(RuleBook& rules) {
  rules.command(CommandId::GuildLvUpStart, startLevelUp);
  rules.command(CommandId::GuildLvUpComplete, completeLevelUp);
  rules.command(CommandId::GuildGoodsContribute, donateGoods);
  rules.command(CommandId::GuildMaterialContribute, donateMaterials);
  rules.command(CommandId::GuildSkillLvUpStart, startSkillLevelUp);
  rules.command(CommandId::GuildSkillLvUpComplete, completeSkillLevelUp);
  rules.on<BonusQuery>(addSkillBonus);
  rules.on<GuildDisbanded>(forgetSkills);
}

}  // namespace server
