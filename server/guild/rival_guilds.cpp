/*
 * Plays the guilds of the rival users. When the world is created the rivals are sorted into
 * guilds, and from then on each RivalsMeet event schedules the next, with one rival doing chores
 * in every guild that mixes rivals and players. A RivalsAnswer event follows an application or a
 * player's call for help. Both events carry just a number, and their handlers read members and
 * applications when they fall due.
 */
#include <algorithm>

#include "engine/core/clock.h"
#include "registry/school_npc.h"
#include "server/account/chat.h"
#include "server/guild/guild_rules.h"

// The rivals found guilds and live in them, by the same commands as players.
namespace server {
namespace {

struct RivalsMeet {
  static constexpr auto kEventName = "rival guilds meet";
  // Goes up by one each meeting and picks by remainder who acts: with three rivals, rounds 0 to 3
  // pick the first, second, third and first again.
  int round = 0;
  SERVER_FIELDS(round);
};

/// The rivals of a guild see to what a player has asked of them.
struct RivalsAnswer {
  static constexpr auto kEventName = "rival guild answers";
  GuildId guild = 0;
  SERVER_FIELDS(guild);
};

// Run inside attempt because callers do not check first whether a command applies; doChores, for
// one, attends at every meeting.
void tryCommand(User& rival, CommandId command, const Args& args = {}) {
  rival.game.attempt([&] { rival.game.runAs(rival, command, args); });
}

/// Rounds that were missed while the server was down are not made up for.
void scheduleMeeting(Game& game, int round) {
  // Counts from the later of the two times. If the game stands at 1000 and the clock at 5000, an
  // interval of 600 gives 5600 and not 1600.
  const Time from = std::max<Time>(game.now, engine::Clock::instance().now());
  game.schedule(from + game.balance("guild.rivals.meetingSeconds").as<int>(), RivalsMeet{round});
}

/// The strongest rivals found the guilds, and the next fill them. The weakest stay free, to apply to a player's guild.
void foundGuilds(Game& game, const WorldCreated& /*created*/) {
  auto rivals = game.rivals();
  // Stable, so rivals of the same level keep the order they came in.
  std::ranges::stable_sort(rivals, std::greater{}, [](const User* rival) { return rival->profile.level; });
  const Reply plans = game.balance("guild.rivals.guilds");
  // Three plans of four members ask for 12 places; with ten rivals only 10 are filled.
  const int members =
      std::min<int>(plans.size() * game.balance("guild.rivals.membersEach").as<int>(), std::ssize(rivals));
  std::vector<Guild*> guilds;
  for (int place = 0; place < members; ++place) {
    // The first places each found a guild, so the list is complete before anyone joins. The rest
    // are dealt out in turn: with three guilds, place 3 joins the first and place 4 the second.
    if (place >= plans.size()) {
      enrol(*rivals[place], *guilds[place % guilds.size()], 0);
      continue;
    }
    Guild guild{.id = static_cast<GuildId>(game.store.nextId<Guild>()), .emblem = {place, place, place}};
    plans[place].readInto(guild.name, guild.level, guild.joinType, guild.description, guild.notice);
    guilds.push_back(&game.store.add(guild));
    enrol(*rivals[place], guild, kMasterGrade);
  }
  scheduleMeeting(game, 0);
}

void answerSoon(Game& game, GuildId guild) {
  game.schedule(game.now + game.balance("guild.rivals.answerSeconds").as<int>(), RivalsAnswer{guild});
}

void answer(Game& game, const RivalsAnswer& event) {
  for (const Profile* member : guildMembers(game, event.guild)) {
    if (!member->rival) continue;
    User& rival = game.user(member->id);
    tryCommand(rival, CommandId::AccelSupport, {{"index", 0}});
    // All rivals of the guild help, but only a master goes on to the applications.
    if (member->guildGrade != kMasterGrade) continue;
    // Loops over copies, so that it does not depend on rows the accept command may change.
    for (const Application& application : game.store.copies<Application>("guild = ?", event.guild)) {
      tryCommand(rival, CommandId::GuildAccept, {{"opp_uid", application.user}});
    }
  }
}

void doChores(User& rival, int round) {
  tryCommand(rival, CommandId::GuildAttend);
  tryCommand(rival, CommandId::GuildGoodsContribute, {{"type", 2}, {"amount", 1000}});
  // A level-up gives the others something to help with.
  const Args president{{"npc", SchoolNpc::President}, {"type", 1}};
  // Completing comes before starting, so that a level-up that is done makes way for the next.
  tryCommand(rival, CommandId::NpcLvUpComplete, president);
  tryCommand(rival, CommandId::NpcLvUpStart, president);
  const Reply lines = rival.game.balance("guild.rivals.chatter");
  postChat(rival, ChatChannel::Guild, lines[round % lines.size()].as<std::string>(), "");
}

void runGuild(User& master, const Guild& guild) {
  tryCommand(master, CommandId::GuildLvUpComplete);
  tryCommand(master, CommandId::GuildLvUpStart);
  const Json::Value skills = skillRows(master.game, guild);
  for (const Reply skill : Reply{skills}) {
    const Args which{{"skill_uid", skill[0].as<int>()}};
    tryCommand(master, CommandId::GuildSkillLvUpComplete, which);
    tryCommand(master, CommandId::GuildSkillLvUpStart, which);
  }
}

/// Only a guild with a player in it is worth acting out.
void meetIn(Game& game, const Guild& guild, int round) {
  const auto members = guildMembers(game, guild.id);
  // Also true of a guild without members, which is passed over too.
  if (std::ranges::all_of(members, &Profile::rival)) return;
  std::vector<User*> rivals;
  for (const Profile* member : members) {
    if (member->rival) rivals.push_back(&game.user(member->id));
  }
  if (!rivals.empty()) doChores(*rivals[round % rivals.size()], round);

  const auto master =
      std::ranges::find(rivals, kMasterGrade, [](const User* rival) { return rival->profile.guildGrade; });
  // A rival master runs the guild. If the master is no rival, a free rival asks to join instead, a
  // different one each round while several are free; with none free nothing happens.
  if (master != rivals.end()) {
    runGuild(**master, guild);
  } else if (const auto free = game.store.where<Profile>("rival = 1 AND guild = 0"); !free.empty()) {
    tryCommand(game.user(free[round % free.size()]->id), CommandId::GuildJoin, {{"guild_uid", guild.id}});
  }
}

void meet(Game& game, const RivalsMeet& event) {
  for (const Guild& guild : game.store.copies<Guild>("1")) meetIn(game, guild, event.round);
  // Keeps the chain going; without it this would be the last meeting.
  scheduleMeeting(game, event.round + 1);
}

}  // namespace

void addRivalGuildRules(RuleBook& rules) {
  rules.on<WorldCreated>(foundGuilds);
  rules.on<ApplicationMade>([](Game& game, const ApplicationMade& made) { answerSoon(game, made.application.guild); });
  rules.on<HelpRequested>([](Game& game, const HelpRequested& asked) {
    // Calls for help from rivals, as their own chores may cause, schedule no answer.
    if (!asked.user.profile.rival) answerSoon(game, asked.user.profile.guild);
  });
  rules.whenDue<RivalsAnswer>(answer);
  rules.whenDue<RivalsMeet>(meet);
}

}  // namespace server
