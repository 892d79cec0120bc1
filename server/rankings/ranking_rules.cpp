/*
 * Answers the commands that rank players and guilds by ability and show one of either. Players are
 * ranked by queries over the ability saved in their profiles, while the guilds' abilities are
 * gathered for each request and sorted in memory. Both lists are cut off at `kPlacesListed`, but
 * the asker's own place is given even beyond it.
 */
#include "server/guild/guild.h"
#include "server/rankings/rankings.h"
#include "server/rules.h"

namespace server {
namespace {

constexpr int kPlacesListed = 100;

struct RankedGuild {
  const Guild* guild;
  int64_t ability;
};

// Empty when no profile in the guild has the master's grade.
std::string masterName(Game& game, GuildId guild) {
  const Profile* master = game.store.first<Profile>("guild = ? AND guildGrade = ?", guild, kMasterGrade);
  return master ? master->nickname : "";
}

/// Of two with the same ability, the older ranks higher, here and below.
Json::Value rankPlayers(User& user, const Args& /*args*/) {
  const int64_t ability = user.ability();
  // Follows the same order as the query below. With abilities 900, 700 and 700, the 700 with the
  // lower id has one player ahead and is second, the other is third.
  const int ahead = user.store.count<Profile>("ability > ? OR (ability = ? AND id < ?)", ability, ability, user.id);
  const auto best = user.store.copies<Profile>("TRUE ORDER BY ability DESC, id LIMIT ?", kPlacesListed);
  return row(row(ahead + 1, ability), rows(best, [&](const Profile& player) {
               return row(player.id, player.level, player.leaderDataId, player.nickname,
                          guildName(user.game, player.guild), player.ability);
             }));
}

Json::Value rankGuilds(User& user, const Args& /*args*/) {
  Game& game = user.game;
  user.ability();
  std::vector<RankedGuild> ranking;
  for (const Guild* guild : game.store.all<Guild>()) ranking.push_back({guild, guildAbility(game, guild->id)});
  // Stable, so guilds of equal ability keep the order in which the store lists them.
  std::ranges::stable_sort(ranking, std::greater{}, &RankedGuild::ability);

  // Stays all zeros for a player whose guild is not in the ranking.
  Json::Value own = row(0, 0, 0, 0, 0);
  Json::Value best = row();
  for (int place = 1; const auto& [guild, ability] : ranking) {
    const Json::Value emblem = toWire(guild->emblem);
    if (guild->id == user.profile.guild) own = joined(row(place, ability), emblem);
    // No `break` here, since the asker's guild may come later. Place 100 is still listed; place
    // 101 can only fill `own`.
    if (place++ > kPlacesListed) continue;
    best.append(
        joined(joined(row(guild->id, guild->level, masterName(game, guild->id), guild->name), emblem), row(ability)));
  }
  return row(own, best);
}

Json::Value showPlayer(User& user, const Args& args) {
  const auto shown = user.game.notify(ShowcaseQuery{user.game.user(args.id("target_uid"))});
  return row(shown.cards, rows(shown.jewels, [](DataId jewel) { return row(jewel); }));
}

Json::Value showGuild(User& user, const Args& args) {
  Game& game = user.game;
  const Guild& guild = require(game.store.find<Guild>(args.id("guild_uid")), ResultCode::NotFoundGuild);
  return row(row(row(guild.name, guildAbility(game, guild.id), guild.level, masterName(game, guild.id),
                     guildMembers(game, guild.id).size())));
}

}  // namespace

void addRankingRules(RuleBook& rules) {
  rules.command(CommandId::PlayerRanking, rankPlayers);
  rules.command(CommandId::GuildRanking, rankGuilds);
  rules.command(CommandId::PlayerDetail, showPlayer);
  rules.command(CommandId::GuildRankingDetail, showGuild);
}

}  // namespace server
