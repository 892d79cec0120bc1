/*
 * Runs the gift boxes and the daily attendance of a guild. giveGuildBoxes draws a prize for each
 * member who is not a rival and stores it with the box; the box commands then list, open and
 * delete those rows for the calling user, all by way of boxesOf, which drops expired rows first.
 * Attendance rests on two timestamps in Membership, which attend shifts and attendedYesterday
 * reads, and claimAttendance pays by that count.
 */
#include <algorithm>

#include "server/guild/guild_rules.h"

namespace server {
namespace {

constexpr int kDay = 86400;

/// What is in a box is drawn when it is given, and shown when it is opened.
struct RewardBox {
  UserId user = 0;
  int id = 0;
  DataId kind = 0;
  Time expires = 0;
  bool opened = false;
  Reward contents;

  SERVER_TABLE("guild_boxes", user, id);
  SERVER_FIELDS(kind, expires, opened, contents);
};

/// Those that have not expired.
std::vector<RewardBox*> boxesOf(User& user) {
  for (const RewardBox* box : user.store.all<RewardBox>(user.id)) {
    // A box whose time is exactly now is kept; it goes a second later.
    if (box->expires < user.game.now) user.store.erase(*box);
  }
  // Asked for anew, as the first list still points at the boxes just erased.
  return user.store.all<RewardBox>(user.id);
}

/// One box, or with the type 1 all of them.
std::vector<RewardBox*> namedBoxes(User& user, const Args& args) {
  auto boxes = boxesOf(user);
  if (args.integer("type", 0, 1) == 1) return boxes;
  std::erase_if(boxes, [id = args.integer("reward_uid")](const RewardBox* box) { return box->id != id; });
  return boxes;
}

Json::Value contentsRow(const RewardBox& box) {
  return row(box.contents.type, box.contents.kind, box.contents.amount);
}

Json::Value listBoxes(User& user, const Args& /*args*/) {
  return row(rows(boxesOf(user), [&](const RewardBox& box) {
    return row(box.id, box.kind, box.opened, user.game.secondsUntil(box.expires),
               box.opened ? contentsRow(box) : row());
  }));
}

Json::Value openBoxes(User& user, const Args& args) {
  Json::Value opened = row();
  for (RewardBox* box : namedBoxes(user, args)) {
    // The exchange marks the box and tells whether it was open before, so no box is granted twice.
    if (std::exchange(box->opened, true)) continue;
    user.grant(box->contents);
    opened.append(joined(row(box->id, box->kind), contentsRow(*box)));
  }
  // Empty when no box matched as well as when all of them were opened before.
  require(!opened.empty(), ResultCode::AlreadyReceivedReward);
  return row(opened);
}

/// A box that is named goes, opened or not; "all" clears the opened ones, as the client's list does.
Json::Value deleteBoxes(User& user, const Args& args) {
  const bool all = args.integer("type", 0, 1) == 1;
  for (const RewardBox* box : namedBoxes(user, args)) {
    if (!all || box->opened) user.store.erase(*box);
  }
  return row();
}

Json::Value attend(User& user, const Args& /*args*/) {
  guildOf(user);
  Membership& deeds = user.store.get<Membership>(user.id);
  require(deeds.attendedAt < user.game.dayStart(), ResultCode::AlreadyAttendedToday);
  // The older time is kept, so that attending today does not wipe out yesterday. Someone who came
  // yesterday and again this morning still counts for attendedYesterday, through attendedBefore.
  deeds.attendedBefore = std::exchange(deeds.attendedAt, user.game.now);
  user.addQuestProgress(QuestType::GuildAttend);
  return row(user.id, user.game.dateText());
}

Json::Value claimAttendance(User& user, const Args& /*args*/) {
  using enum eCashType;
  // Counts the members the guild has now. The one who claims need not have attended.
  const int attended = attendedYesterday(user.game, guildOf(user).id);
  Membership& deeds = user.store.get<Membership>(user.id);
  require(deeds.claimedAt < user.game.dayStart(), ResultCode::AlreadyAttendReward);
  // Checked before claimedAt is set, so a refusal here does not use up the day's claim.
  require(attended > 0, ResultCode::NotFoundAttendReward);
  deeds.claimedAt = user.game.now;
  user.wallet.add(Gold, attended * user.game.balance("guild.attendanceGold").as<int64_t>());
  for (const eCashType stone : {RedStone, BlueStone, YellowStone}) {
    user.wallet.add(stone, attended * user.game.balance("guild.attendanceStones").as<int64_t>());
  }
  return row(user.wallet.totals(Gold, RedStone, BlueStone, YellowStone));
}

}  // namespace

void giveGuildBoxes(Game& game, GuildId guild, DataId kind) {
  const auto prizes = Reward::listFrom(game.balance("guild.boxContents"));
  for (const Profile* member : guildMembers(game, guild)) {
    if (member->rival) continue;
    // Drawn for each member apart, so one gift can bring different prizes within a guild.
    const Reward& prize = prizes.at(game.random.integer(0, static_cast<int>(prizes.size()) - 1));
    const auto& box =
        game.store.add(RewardBox{member->id, game.store.nextId<RewardBox>(), kind, game.now + kDay, false, prize});
    game.push(member->id, PushType::GuildReward, row(box.id, kind));
  }
}

int attendedYesterday(Game& game, GuildId guild) {
  // Takes in the start of yesterday but not that of today: with today at 172800, the times 86400
  // to 172799 count.
  const auto wasYesterday = [today = game.dayStart()](Time time) { return time >= today - kDay && time < today; };
  return static_cast<int>(std::ranges::count_if(guildMembers(game, guild), [&](const Profile* member) {
    const Membership& deeds = game.store.get<Membership>(member->id);
    return wasYesterday(deeds.attendedAt) || wasYesterday(deeds.attendedBefore);
  }));
}

void addGuildRewardRules(RuleBook& rules) {
  rules.command(CommandId::GuildRewardList, listBoxes);
  rules.command(CommandId::GuildRewardReceive, openBoxes);
  rules.command(CommandId::GuildRewardDelete, deleteBoxes);
  rules.command(CommandId::GuildAttend, attend);
  rules.command(CommandId::GuildAttendReward, claimAttendance);
  rules.on<LoginQuery>([](Game& game, LoginQuery& login) {
    login.guildAttendedAt = game.store.get<Membership>(login.user.id).claimedAt;
  });
}

}  // namespace server
