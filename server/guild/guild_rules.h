#pragma once

#include "server/guild/guild.h"
#include "server/rules.h"

// What the guild's files of rules share.
namespace server {

void addGuildMemberRules(RuleBook& rules);
void addGuildGrowthRules(RuleBook& rules);
void addGuildRewardRules(RuleBook& rules);
void addGuildHelpRules(RuleBook& rules);
void addRivalGuildRules(RuleBook& rules);

/// What a user has done for its guilds. The daily limits outlast a change of guild.
struct Membership {
  UserId user = 0;
  int contribution = 0;
  Time donationDay = 0;
  int donations = 0;
  /// The last two attendances, and the last claim of their reward.
  Time attendedAt = 0;
  Time attendedBefore = 0;
  Time claimedAt = 0;

  SERVER_TABLE("guild_memberships", user);
  SERVER_FIELDS(contribution, donationDay, donations, attendedAt, attendedBefore, claimedAt);
};

struct Application {
  GuildId guild = 0;
  UserId user = 0;
  Time madeAt = 0;

  SERVER_TABLE("guild_applications", guild, user);
  SERVER_FIELDS(madeAt);
  SERVER_INDEXES("user");
};

struct ApplicationMade {
  const Application& application;
};

struct HelpRequested {
  User& user;
};

/// The user's guild, or a refusal when it has none or its grade is too low.
Guild& guildOf(User& user, int leastGrade = 0);
void enrol(User& user, const Guild& guild, int grade);

/// The first ten places of a guild's row.
[[nodiscard]] Json::Value guildHead(const Guild& guild);
[[nodiscard]] Json::Value skillRows(Game& game, const Guild& guild);
[[nodiscard]] int attendedYesterday(Game& game, GuildId guild);
[[nodiscard]] int donationsToday(User& user);

enum class Audience { Everyone, Others };
/// A line in the guild's chat, "<nickname> <deed>", with a notice that the members' clients act on.
void announce(User& user, PushType type, std::string_view deed, const Json::Value& arguments = row(),
              Audience audience = Audience::Everyone);

}  // namespace server
