/*
 * Lets guild members shorten each other's jobs. A job that starts becomes a stored request, of
 * which the other members are told; each of them may help once, which takes time off the job and
 * earns the helper contribution. The request closes when it has enough helpers, when its job ends
 * or when its owner leaves the guild, and the guild is told of the closing.
 */
#include <algorithm>

#include "server/guild/guild_rules.h"

namespace server {
namespace {

/// No command asks for help: a member's job is offered to the guild when it starts.
struct HelpRequest {
  int id = 0;
  GuildId guild = 0;
  UserId user = 0;
  JobKind kind{};
  int slot = 0;
  int maxHelpers = 0;
  std::vector<UserId> helpers;

  // Keeps a user from helping with its own job, or twice with the same one. The guild is not
  // tested here, because `openTo` has already selected by it.
  [[nodiscard]] bool isOpenTo(const User& member) const {
    return member.id != user && std::ranges::count(helpers, member.id) == 0;
  }

  SERVER_TABLE("guild_help", id);
  SERVER_FIELDS(guild, user, kind, slot, maxHelpers, helpers);
  SERVER_INDEXES("guild", "user");
};

void offer(Game& game, const JobStarted& started) {
  User& user = started.user;
  // Relies on the order of `JobKind`: the kinds after Research are not offered.
  if (user.profile.guild == 0 || started.job.kind > JobKind::Research) return;
  // Fixed when the job starts, so a later change in the owner's bonus leaves an open request as it
  // is.
  const int maxHelpers =
      game.balance("guild.helpers").as<int>() + static_cast<int>(user.bonus(WorldAffectType::GuildSupportPlus));
  const auto& request = game.store.add(HelpRequest{game.store.nextId<HelpRequest>(), user.profile.guild, user.id,
                                                   started.job.kind, started.job.slot, maxHelpers});
  for (const Profile* member : guildMembers(game, request.guild)) {
    if (member->id == user.id) continue;
    game.push(member->id, PushType::AccelSupport, row(user.profile.nickname, request.id, request.kind, 0, user.id));
  }
  game.notify(HelpRequested{user});
}

void close(Game& game, const HelpRequest& request) {
  game.store.erase(request);
  // The guild comes from the request, because a leaver's profile has already lost its guild when
  // `GuildLeft` arrives.
  game.pushGuild(request.guild, PushType::AccelSupportDelete, row(request.id));
}

void closeEnded(Game& game, const JobEnded& ended) {
  for (const HelpRequest* request : game.store.where<HelpRequest>("user = ?", ended.user.id)) {
    if (request->kind == ended.job.kind && request->slot == ended.job.slot) close(game, *request);
  }
}

void closeLeavers(Game& game, const GuildLeft& left) {
  for (const HelpRequest* request : game.store.where<HelpRequest>("user = ?", left.user.id)) close(game, *request);
}

std::vector<HelpRequest*> openTo(User& user) {
  auto requests = user.store.where<HelpRequest>("guild = ?", guildOf(user).id);
  std::erase_if(requests, [&](const HelpRequest* request) { return !request->isOpenTo(user); });
  return requests;
}

Json::Value listRequests(User& user, const Args& /*args*/) {
  return row(rows(openTo(user), [](const HelpRequest& request) {
    return row(request.id, request.kind, request.user, static_cast<int>(request.helpers.size()));
  }));
}

/// The index 0 stands for all. A request that has closed meanwhile is passed over.
Json::Value help(User& user, const Args& args) {
  const int index = args.integer("index", 0);
  Membership& deeds = user.store.get<Membership>(user.id);
  for (HelpRequest* request : openTo(user)) {
    if (index != 0 && request->id != index) continue;
    User& member = user.game.user(request->user);
    if (Job* job = member.jobs.find(request->kind, request->slot)) {
      member.jobs.shorten(*job, user.game.balance("guild.helpSeconds").as<int>());
    }
    ++deeds.contribution;
    request->helpers.push_back(user.id);
    // The helper is recorded before the count is compared, so with `maxHelpers` at 5 the fifth
    // help closes the request.
    if (std::ssize(request->helpers) >= request->maxHelpers) close(user.game, *request);
  }
  return row(deeds.contribution);
}

}  // namespace

void addGuildHelpRules(RuleBook& rules) {
  rules.command(CommandId::AccelSupportInfo, listRequests);
  rules.command(CommandId::AccelSupport, help);
  rules.on<JobStarted>(offer);
  rules.on<JobEnded>(closeEnded);
  rules.on<GuildLeft>(closeLeavers);
}

}  // namespace server
