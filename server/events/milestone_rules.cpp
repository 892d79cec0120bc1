/*
 * Pays rewards for guide steps and for player levels, each once. Guides are tracked by the highest
 * number claimed and granted directly, while levels are tracked in a list and paid as a stored
 * gift. Login reports that list to the client.
 */
#include "data/records/events.h"
#include "data/records/quests.h"
#include "data/table_set.h"
#include "server/events/events.h"
#include "server/mail/mail.h"
#include "server/rules.h"
#include "server/school/school.h"

namespace server {
namespace {

struct LevelRewards {
  UserId user = 0;
  std::vector<int> taken;

  SERVER_TABLE("level_rewards", user);
  SERVER_FIELDS(taken);
};

// Falls back on the first default reward when the guide's own type is `None`, so the default list
// must not be empty.
Reward rewardOf(const Game& game, const DataGuide& guide) {
  const Reward own = Reward::fromTable(toEnum<eReward>(guide.guideValue6), guide.guideValue7, guide.guideValue8);
  return own.type != eReward::None ? own : Reward::listFrom(game.balance("guide.defaultReward")).at(0);
}

/// Only the client can tell whether a guide has been followed. The server sees to it that each pays once.
Json::Value claimGuide(User& user, const Args& args) {
  const int number = args.integer("guide_uid");
  const auto& guide = require(user.game.tables.probe<DataGuide>(number), ResultCode::NotFoundReward);
  // Numbers can only rise: after guide 7, both 7 and an unclaimed 5 are refused.
  require(number > user.profile.lastGuide, ResultCode::AlreadyReceivedReward);

  user.profile.lastGuide = number;
  user.gainExp(user.game.balance("guide.exp").as<int>());
  const Json::Value entry = user.grant(rewardOf(user.game, guide));
  return row(joined(joined(row(number), levelBlock(user)), row(entry)));
}

Json::Value claimLevel(User& user, const Args& args) {
  const int level = args.integer("lv");
  Gift gift{GiftKind::Level, {}, level};
  for (const DataLevelUpEvent& prize : user.game.tables.all<DataLevelUpEvent>()) {
    // A level may have several rows, and all of them go into one gift.
    if (prize.level != level) continue;
    gift.goods.push_back(
        Reward::fromTable(toEnum<eReward>(prize.levelEventValue2), prize.levelEventValue3, prize.levelEventValue4));
  }
  // No goods means that the table has no prize for this level.
  require(!gift.goods.empty(), ResultCode::NotFoundReward);
  require(user.profile.level >= level, ResultCode::NotEnoughCondition);

  std::vector<int>& taken = user.store.get<LevelRewards>(user.id).taken;
  // Levels can be claimed in any order, so 10 may come before 5.
  require(std::ranges::count(taken, level) == 0, ResultCode::AlreadyReceivedReward);
  taken.push_back(level);
  return row(storeGift(user, std::move(gift)));
}

}  // namespace

void addMilestoneRules(RuleBook& rules) {
  rules.command(CommandId::GuideReward, claimGuide);
  rules.command(CommandId::UserLvUpEventReward, claimLevel);

  rules.on<LoginQuery>([](Game& game, LoginQuery& login) {
    login.levelRewardsTaken = game.store.get<LevelRewards>(login.user.id).taken;
  });
}

}  // namespace server
