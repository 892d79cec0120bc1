/*
 * Builds the arrays with which the server answers a login, a refresh and an energy request. The
 * client reads values by position, so each reply is short rows joined end to end, and the login
 * and the refresh share one run of them. The values come from the profile, wallet and bag, and
 * from a LoginQuery that listeners have filled in before the rows are built.
 */
#include "server/account/login_reply.h"

#include "server/rules.h"

namespace server {
namespace {

/// A position that the client does not use.
constexpr int kUnused = 0;

/// [amount, seconds to the next point]
Json::Value refilling(User& user, eCashType type) {
  return row(user.wallet.amount(type), user.wallet.secondsToRefill(type));
}

// A nested row counts as one position, so only the outermost level of each part is flattened.
Json::Value concatenated(std::initializer_list<Json::Value> parts) {
  Json::Value whole = row();
  for (const Json::Value& part : parts) whole = joined(std::move(whole), part);
  return whole;
}

/// Positions 2 to 18 of the login's info, which are also the start of the refresh's.
Json::Value essentials(User& user, const LoginQuery& more) {
  const Profile& profile = user.profile;
  const Json::Value defaultCostume = row(0, 0, 0, 0);
  // These parts hold 3, 2, 2, 3, 2 and 5 values, 17 in all. One more here would move everything
  // from position 19 of the login.
  return concatenated({
      row(profile.level, profile.exp, user.ability()),
      user.wallet.totals(eCashType::Gem, eCashType::Gold),
      refilling(user, eCashType::Energy),
      user.wallet.totals(eCashType::RedStone, eCashType::BlueStone, eCashType::YellowStone),
      row(defaultCostume, row(profile.x, profile.y, more.avatarState, more.avatarValue)),
      row(profile.leader, profile.leaderDataId, profile.characterSlots, profile.equipmentSlots, kUnused),
  });
}

}  // namespace

Json::Value loginReply(User& user, SessionId session) {
  Game& game = user.game;
  const Profile& profile = user.profile;
  const LoginQuery more = game.notify(LoginQuery{user});
  const Json::Value info = concatenated({
      /*  0 */ row(session, profile.nickname),
      /*  2 */ essentials(user, more),
      /* 19 */ row(row(profile.guild, profile.guildGrade, more.guildAttendedAt), profile.lastGuide),
      /* 21 */ refilling(user, kScoutTicket),
      /* 23 */ row(more.scoutPoints, more.scoutCandidates),
      /* 25 */ refilling(user, eCashType::ArenaTicket),
      /* 27 */ row(more.arenaPoints, more.arenaRankingRewards),
      /* 29 */ row(game.secondsUntil(more.freeCharacterSummonAt), game.secondsUntil(more.freeItemSummonAt)),
      /* 31 */ row(user.bag.guildMaterials(), more.highestMonsterLevel, kUnused, kUnused),
      /* 35 */ refilling(user, eCashType::WorldEnergy),
      /* 37 */ row(kUnused, kUnused, profile.createdAt, more.levelRewardsTaken),
      /* 41 */ row(row(more.firstPurchaseState, more.firstPurchaseValue), profile.pushSwitches),
  });
  return row(info, more.buffs, game.now);
}

Json::Value refreshReply(User& user) {
  // Without the two leading values of the login, the level stands at 0 here instead of 2, and
  // world energy follows at 17 and 18.
  return row(joined(essentials(user, user.game.notify(LoginQuery{user})), refilling(user, eCashType::WorldEnergy)));
}

Json::Value energyReply(User& user) {
  return row(joined(refilling(user, eCashType::Energy), refilling(user, eCashType::WorldEnergy)));
}

}  // namespace server
