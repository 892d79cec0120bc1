/*
 * Moves users into, through and out of guilds. A user either enters an open guild at once or
 * leaves an application, which the master accepts or turns down. Entries go through `enrol` and
 * exits through `withdraw`, which keep the profile and the notices to the guild in step. Commands
 * that manage others first check the caller's grade with `guildOf`, and grades change in such a
 * way that the master's can only be handed over or end with the guild.
 */
#include <fmt/format.h>

#include "data/records/guild.h"
#include "data/table_set.h"
#include "server/guild/guild_rules.h"

namespace server {
namespace {

enum class JoinResult { Joined = 1, Applied = 2 };

Json::Value foundRow(Game& game, const Guild& guild) {
  const auto members = static_cast<int>(guildMembers(game, guild.id).size());
  return joined(guildHead(guild), row(guild.description, members, guildAbility(game, guild.id)));
}

// The emblem's numbers stand in the row one by one rather than as a nested array, hence `joined`.
// With three layers they take positions 5 to 7, and the cloth follows at 8.
Json::Value appliedRow(const Guild& guild) {
  return joined(joined(row(guild.id, guild.name, guild.level, guild.joinType, guild.joinLevel), toWire(guild.emblem)),
                row(guild.cloth, guild.description));
}

Json::Value applicantRow(const Profile& applicant, Game& game) {
  constexpr int kHour = 3600;
  // Whole hours, rounded down: 5400 seconds away gives "1 h ago", and less than 3600 reads "Just
  // now".
  const Time hoursAway = applicant.rival ? 0 : (game.now - applicant.lastLogin) / kHour;
  return row(applicant.id, applicant.nickname, applicant.ability, applicant.level, applicant.leaderDataId, applicant.x,
             applicant.y, hoursAway == 0 ? "Just now" : fmt::format("{} h ago", hoursAway));
}

void requireRoom(Game& game, const Guild& guild) {
  const auto& level = require(game.tables.probe<DataGuild>(guild.level), ResultCode::NotFoundGuild);
  // The newcomer is not counted yet: with room for 20, a guild of 19 passes and one of 20 is full.
  require(std::ssize(guildMembers(game, guild.id)) < level.maxMembers, ResultCode::GuildMemberFull);
}

/// Another member of the user's guild.
User& memberOf(User& user, const Args& args) {
  User& member = user.game.user(args.id("opp_uid"));
  // Callers check first that the user has a guild; without that, two users who have none would
  // match on 0.
  require(member.id != user.id && member.profile.guild == user.profile.guild, ResultCode::NotSameGuild);
  return member;
}

// The notice goes out first, because `announce` finds the guild in the profile. Listeners are told
// last and are handed the old guild, since the profile no longer names it.
void withdraw(User& user, std::string_view deed) {
  announce(user, PushType::GuildLeave, deed, row(), Audience::Others);
  const GuildId guild = std::exchange(user.profile.guild, 0);
  user.profile.guildGrade = 0;
  user.game.notify(GuildLeft{user, guild});
}

Json::Value search(User& user, const Args& args) {
  const std::string tag = args.text("tag", user.game.balance("guild.maxTextLength").as<int>());
  const auto found = user.store.copies<Guild>("instr(lower(name), lower(?)) > 0 OR ? = ''", tag, tag);
  // The limit applies to what the query has already copied, so it shortens the reply and not the
  // search.
  return row(rows(found | std::views::take(user.game.balance("guild.searchResults").as<int>()),
                  [&](const Guild& guild) { return foundRow(user.game, guild); }));
}

void apply(User& user, const Guild& guild) {
  // Applying again to the same guild changes nothing, tells nobody and is not held against the
  // limit below.
  if (user.store.find<Application>(guild.id, user.id)) return;
  require(user.store.count<Application>("user = ?", user.id) < user.game.balance("guild.maxApplications").as<int>(),
          ResultCode::MaxGuildJoinRequestCount);
  const Application& application = user.store.add(Application{guild.id, user.id, user.game.now});
  for (const Profile* member : guildMembers(user.game, guild.id)) {
    if (member->guildGrade != kMasterGrade) continue;
    user.game.push(member->id, PushType::GuildJoinRequest, row(user.profile.nickname),
                   applicantRow(user.profile, user.game));
  }
  user.game.notify(ApplicationMade{application});
}

Json::Value join(User& user, const Args& args) {
  require(user.profile.guild == 0, ResultCode::AlreadyHaveGuild);
  const Guild& guild = require(user.store.find<Guild>(args.id("guild_uid")), ResultCode::NotFoundGuild);
  require(user.profile.level >= guild.joinLevel, ResultCode::InvalidGuildJoinLv);
  requireRoom(user.game, guild);
  const JoinResult result = guild.joinType == 0 ? JoinResult::Joined : JoinResult::Applied;
  result == JoinResult::Joined ? enrol(user, guild, 0) : apply(user, guild);
  // Built after the entry, so a user who joined is already counted among the members and finds its
  // new guild and grade here.
  return row(foundRow(user.game, guild), row(user.profile.guild, user.profile.guildGrade, result));
}

Json::Value cancelApplication(User& user, const Args& args) {
  const GuildId guild = args.id("guild_uid");
  if (const auto* application = user.store.find<Application>(guild, user.id)) user.store.erase(*application);
  return row(guild);
}

Json::Value listOwnApplications(User& user, const Args& /*args*/) {
  // Each guild can be fetched without a check for its absence, as `breakUp` erases a guild's
  // applications along with it.
  return row(rows(user.store.where<Application>("user = ?", user.id),
                  [&](const Application& made) { return appliedRow(user.store.get<Guild>(made.guild)); }));
}

Json::Value listApplicants(User& user, const Args& /*args*/) {
  return row(rows(user.store.all<Application>(guildOf(user, kMasterGrade).id),
                  [&](const Application& made) { return applicantRow(user.game.user(made.user).profile, user.game); }));
}

/// Takes the application that the command names off the master's list.
User& takeApplicant(User& master, const Args& args) {
  const GuildId guild = guildOf(master, kMasterGrade).id;
  const auto& application = require(master.store.find<Application>(guild, args.id("opp_uid")), ResultCode::NotFound);
  master.store.erase(application);
  return master.game.user(application.user);
}

Json::Value accept(User& user, const Args& args) {
  User& applicant = takeApplicant(user, args);
  const Guild& guild = guildOf(user);
  // The guild may have filled up since the application was made.
  requireRoom(user.game, guild);
  enrol(applicant, guild, 0);
  return row(guild.id, applicant.id);
}

Json::Value turnDown(User& user, const Args& args) {
  const User& applicant = takeApplicant(user, args);
  user.game.push(applicant.id, PushType::GuildRefuse, row(user.profile.guild));
  return row(applicant.id);
}

Json::Value expel(User& user, const Args& args) {
  guildOf(user, kMasterGrade);
  User& member = memberOf(user, args);
  withdraw(member, "was expelled.");
  return row(member.id);
}

Json::Value leave(User& user, const Args& /*args*/) {
  guildOf(user);
  // A master has to hand the guild over or break it up, or nobody would be left with the grade to
  // manage it.
  require(user.profile.guildGrade != kMasterGrade, ResultCode::CantLeaveGuild);
  withdraw(user, "left the guild.");
  return row();
}

Json::Value breakUp(User& user, const Args& /*args*/) {
  const Guild& guild = guildOf(user, kMasterGrade);
  // The master itself is the one member allowed, so the withdrawal below leaves the guild empty
  // before its row is erased.
  require(guildMembers(user.game, guild.id).size() == 1, ResultCode::IsStillAGuildMember);
  withdraw(user, "closed the guild.");
  for (const Application* application : user.store.all<Application>(guild.id)) {
    user.game.push(application->user, PushType::GuildRefuse, row(guild.id));
    user.store.erase(*application);
  }
  user.store.erase(guild);
  user.game.notify(GuildDisbanded{guild.id});
  return row();
}

Json::Value changeGrade(User& user, const Args& args) {
  const Guild& guild = guildOf(user, kMasterGrade);
  Profile& member = memberOf(user, args).profile;
  // The range ends at sub-master, so this cannot make a second master. Nor can the master step
  // down here, since `memberOf` refuses the caller.
  member.guildGrade = args.integer("grade", 0, kSubMasterGrade);
  announce(user, PushType::GuildGradeManage, fmt::format("gave {} a new rank.", member.nickname),
           row(member.nickname, member.guildGrade), Audience::Others);
  return row(guild.id, member.id, member.guildGrade);
}

Json::Value delegate(User& user, const Args& args) {
  guildOf(user, kMasterGrade);
  User& heir = memberOf(user, args);
  require(heir.profile.guildGrade == kSubMasterGrade, ResultCode::InvalidParameter);
  // Both grades change before the announcement, which carries the heir's new one. The former
  // master falls to 0, not to sub-master.
  user.profile.guildGrade = 0;
  heir.profile.guildGrade = kMasterGrade;
  announce(heir, PushType::GuildMasterDelegate, "is the new guild master.");
  return row();
}

}  // namespace

void enrol(User& user, const Guild& guild, int grade) {
  // Applications to all guilds go, not just to this one, so that no other master can accept a user
  // who has already joined.
  for (const auto* application : user.store.where<Application>("user = ?", user.id)) user.store.erase(*application);
  user.profile.guild = guild.id;
  user.profile.guildGrade = grade;
  // Contribution starts afresh in each guild. The day's donation count is left alone, or a change
  // of guild would renew the daily limit.
  user.store.get<Membership>(user.id).contribution = 0;
  user.ability();
  announce(user, PushType::GuildJoin, "joined the guild.", row(0), Audience::Others);
}

void addGuildMemberRules(RuleBook& rules) {
  rules.command(CommandId::GuildSearch, search, Access::UserIdOnly);
  rules.command(CommandId::GuildJoin, join);
  rules.command(CommandId::GuildCancel, cancelApplication);
  rules.command(CommandId::GuildRequestInfo, listOwnApplications);
  rules.command(CommandId::GuildRequestUserInfo, listApplicants);
  rules.command(CommandId::GuildAccept, accept);
  rules.command(CommandId::GuildRefuse, turnDown);
  rules.command(CommandId::GuildDeport, expel);
  rules.command(CommandId::GuildLeave, leave);
  rules.command(CommandId::GuildBreakup, breakUp);
  rules.command(CommandId::GuildGradeManage, changeGrade);
  rules.command(CommandId::GuildDelegate, delegate);
}

}  // namespace server
