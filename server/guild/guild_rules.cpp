#include "server/guild/guild_rules.h"

#include <fmt/format.h>
#include <json/writer.h>

#include <algorithm>
#include <ranges>

#include "data/table_set.h"
#include "server/frame/given_text.h"

namespace server {
namespace {

constexpr int kNoticeLine = 2;
constexpr int kEmblemLayers = 3;

/// One line of a guild's chat, as it went out.
struct ChatLine {
  GuildId guild = 0;
  int id = 0;
  std::string line;

  SERVER_TABLE("guild_chat", guild, id);
  SERVER_FIELDS(line);
};

/// The page offers no uniform, and sends this.
constexpr int kNoCloth = 0;

/// The founding and management pages step the join level from 1 to this, and wrap around.
constexpr int kHighestJoinLevel = 99;

/// Read whole before any of it is kept, so that a refused value changes nothing.
void readSettings(Game& game, const Args& args, Guild& guild) {
  Guild read = guild;
  read.emblem = args.integers("icons");
  require(read.emblem.size() == kEmblemLayers, ResultCode::InvalidParameter);
  for (int layer = 0; layer < kEmblemLayers; ++layer) {
    require(static_cast<size_t>(read.emblem[layer]) < game.tables.guildMarkParts(layer).size(),
            ResultCode::InvalidParameter);
  }
  const int maxText = game.balance("guild.maxTextLength").as<int>();
  read.cloth = args.integer("cloth", kNoCloth, kNoCloth);
  read.joinType = args.integer("jointype", 0, 1);
  // 0, as a new page holds it, lets any level in, as 1 does.
  read.joinLevel = args.integer("joinlv", 0, kHighestJoinLevel);
  read.description = withoutInvisibles(args.text("desc", maxText), Lines::Several);
  read.notice = withoutInvisibles(args.text("notice", maxText), Lines::Several);
  guild = std::move(read);
}

Json::Value createGuild(User& user, const Args& args) {
  require(user.profile.guild == 0, ResultCode::AlreadyHaveGuild);
  Guild guild{.name = args.text("name", Args::kMaxCount)};
  require(!guild.name.empty(), ResultCode::EmptyData);
  require(isPlainName(guild.name, user.game.balance("guild.maxNameLength").as<int>()), ResultCode::BadWords);
  // Names that read alike, also in another case or with a look-alike letter, would pass for each other.
  require(!readsAsTaken<Guild>(user.store, guild.name), ResultCode::AlreadyExistsName);
  readSettings(user.game, args, guild);
  user.wallet.pay(eCashType::Gold, user.game.balance("guild.foundingGold").as<int64_t>());
  guild.id = user.store.nextId<Guild>();
  enrol(user, user.store.add(guild), kMasterGrade);
  return row(row(user.wallet.amount(eCashType::Gold), guild.id));
}

Json::Value updateGuild(User& user, const Args& args) {
  readSettings(user.game, args, guildOf(user, kMasterGrade));
  return row();
}

Json::Value memberRow(User& user) {
  const Profile& member = user.profile;
  const Membership& deeds = user.store.get<Membership>(user.id);
  // Rival schools, which the server plays itself, are always online.
  const bool online = member.rival || (user.game.online && user.game.online(member.id));
  const Time sinceLogin = online ? 0 : user.game.now - member.lastLogin;
  return row(member.id, member.leaderDataId, member.guildGrade, member.level, member.nickname, member.ability,
             deeds.contribution, sinceLogin, deeds.attendedAt >= user.game.dayStart(), donationsToday(user));
}

Json::Value describeGuild(Game& game, const Args& args) {
  const Guild& guild = require(game.store.find<Guild>(args.id("guild_uid")), ResultCode::NotFoundGuild);
  const auto members = guildMembers(game, guild.id);
  const Profile& master = **std::ranges::max_element(members, {}, &Profile::guildGrade);
  const auto rest = row(guild.description, guild.notice, guildAbility(game, guild.id), guild.level, guild.levelUpPeriod,
                        game.secondsUntil(guild.levelUpEnd), attendedYesterday(game, guild.id));
  return row(joined(guildHead(guild), rest),
             rows(members, [&](const Profile& member) { return memberRow(game.user(member.id)); }),
             skillRows(game, guild), game.secondsUntil(game.dayEnd()), row(master.x, master.y));
}

Json::Value listPositions(User& user, const Args& /*args*/) {
  // The city map asks whenever it opens, also for a player without a guild.
  if (user.profile.guild == 0) return row(Json::Value{Json::arrayValue});
  return row(rows(guildMembers(user.game, guildOf(user).id),
                  [](const Profile& member) { return row(member.id, member.guildGrade, member.x, member.y); }));
}

void keepChatLine(Game& game, const ChatPosted& posted) {
  if (posted.guild == 0) return;
  game.store.add(ChatLine{posted.guild, game.store.nextId<ChatLine>(),
                          Json::writeString(Json::StreamWriterBuilder{}, posted.line)});
  const auto lines = game.store.all<ChatLine>(posted.guild);
  if (std::ssize(lines) > game.balance("guild.chatHistory").as<int>()) game.store.erase(*lines.front());
}

/// Newest first. "start" counts the entries of the client's window, which begins with ten blank ones.
/// The body names only the guild, so the reader is the holder of the caller's ticket, and must be a member.
/// How many lines, from `first` on, make one entry of the phone's chat: a player's lines in a row, at most five, or a
/// notice alone.
size_t chatEntryLength(const std::vector<Json::Value>& lines, size_t first) {
  constexpr size_t kMostLines = 5;
  const auto playerLine = [](const Json::Value& line) {
    return line.isArray() && line[1].isIntegral() && line[1].asInt() >= 0 && line[1].asInt() <= 1;
  };
  if (!playerLine(lines[first])) return 1;
  const Json::Value& sender = lines[first][0];
  size_t length = 1;
  while (first + length < lines.size() && length < kMostLines && playerLine(lines[first + length]) &&
         lines[first + length][0] == sender) {
    ++length;
  }
  return length;
}

Json::Value listChat(Game& game, const Args& args) {
  constexpr int kBlankEntries = 10;
  constexpr int kPageLength = 20;
  const GuildId guild = args.id("guild_uid");
  const User* reader = game.findUser(ticketHolder(game.store, game.caller.ticket, game.now));
  require(guild != 0 && reader && reader->profile.guild == guild, ResultCode::HaveNotGuild);
  // The phone counts entries, each up to five lines of one sender in a row, as it groups them; so does the skip.
  const int skippedEntries = std::max(0, args.integer("start", 0) - kBlankEntries);
  const auto lines = game.store.all<ChatLine>(guild);
  std::vector<Json::Value> newestFirst;
  for (const ChatLine* kept : lines | std::views::reverse)
    newestFirst.push_back(parseJson(kept->line).value_or(Json::Value{}));
  size_t first = 0;
  for (int entries = 0; entries < skippedEntries && first < newestFirst.size(); ++entries) {
    first += chatEntryLength(newestFirst, first);
  }
  // A page ends with a whole entry, or the next page would skip the rest of it.
  Json::Value page{Json::arrayValue};
  for (size_t at = first; at < newestFirst.size() && static_cast<int>(page.size()) < kPageLength;) {
    const size_t length = chatEntryLength(newestFirst, at);
    for (const size_t end = at + length; at < end; ++at) page.append(newestFirst[at]);
  }
  return row(page);
}

void forgetChat(Game& game, const GuildDisbanded& disbanded) {
  for (const ChatLine* line : game.store.all<ChatLine>(disbanded.guild)) game.store.erase(*line);
}

}  // namespace

void Guild::derive() {
  nameKey = server::nameKey(name);
  shapeKey = server::shapeKey(name);
}

std::string guildName(Game& game, GuildId guild) {
  const Guild* found = guild == 0 ? nullptr : game.store.find<Guild>(guild);
  return found ? found->name : std::string{};
}

std::vector<Profile*> guildMembers(Game& game, GuildId guild) {
  return guild == 0 ? std::vector<Profile*>{} : game.store.where<Profile>("guild = ?", guild);
}

int64_t guildAbility(Game& game, GuildId guild) {
  int64_t total = 0;
  for (const Profile* member : guildMembers(game, guild)) total += member->ability;
  return total;
}

void announceSchoolMoved(User& user) {
  if (user.profile.guild == 0 || user.profile.guildGrade != kMasterGrade) return;
  announce(user, PushType::GuildMasterReposition, "moved the guild's school.", row(user.profile.x, user.profile.y));
}

Guild& guildOf(User& user, int leastGrade) {
  Guild& guild = require(user.store.find<Guild>(user.profile.guild), ResultCode::HaveNotGuild);
  require(user.profile.guildGrade >= leastGrade, ResultCode::NotGuildMaster);
  return guild;
}

Json::Value guildHead(const Guild& guild) {
  return joined(
      joined(row(guild.id, guild.name, guild.level, guild.exp, guild.joinType, guild.joinLevel), toWire(guild.emblem)),
      row(guild.cloth));
}

void announce(User& user, PushType type, std::string_view deed, const Json::Value& arguments, Audience audience) {
  const Profile& actor = user.profile;
  const auto line =
      row(actor.id, kNoticeLine, actor.guild, actor.nickname, actor.leaderDataId, actor.guildGrade, actor.ability,
          actor.level, fmt::format("{} {}", actor.nickname, deed), "", user.game.dateText());
  for (const Profile* member : guildMembers(user.game, actor.guild)) {
    if (audience == Audience::Others && member->id == user.id) continue;
    user.game.emit(member->id, kChatEvent, row(Status::Ok, line, row(type, arguments)));
  }
}

void addGuildRules(RuleBook& rules) {
  rules.command(CommandId::GuildCreate, createGuild);
  rules.command(CommandId::GuildInfoUpdate, updateGuild);
  rules.command(CommandId::WorldMapInfo, listPositions);
  rules.openCommand(CommandId::GuildInfo, describeGuild);
  rules.openCommand(CommandId::GuildChatList, listChat);
  rules.on<ChatPosted>(keepChatLine);
  rules.on<GuildDisbanded>(forgetChat);
  rules.on<ServerStarted>([](Game& game, ServerStarted&) { renewNameKeys<Guild>(game.store); });

  addGuildMemberRules(rules);
  addGuildGrowthRules(rules);
  addGuildRewardRules(rules);
  addGuildHelpRules(rules);
  addRivalGuildRules(rules);
}

}  // namespace server
