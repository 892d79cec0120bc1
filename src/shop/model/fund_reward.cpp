/*
 * Turns a fund step into a picture and a count. Cards and consumables are looked up by
 * rewardParam1, while for gems and the remaining types that same field is already the amount.
 */
#include "shop/model/fund_reward.h"

#include "data/normal_data_mgr.h"
#include "data/records/cards.h"
#include "data/records/shop.h"
#include "data/records/supplies.h"
#include "player/rewards/game_reward.h"

namespace {

constexpr int kMissingRow = -1;

}  // namespace

sFundRewardLook fundRewardLook(const DataFundPackage& step) {
  switch (step.rewardType) {
    case eReward::Character:
    case eReward::Item:
      if (const auto* item = gameTables().probe<DataItem>(step.rewardParam1)) return {item->picture, 1};
      return {{}, kMissingRow};
    // The amount sits in rewardParam2: id 12 with 5 there shows row 12's icon and 5.
    case eReward::ConsumeItem:
      if (const auto* row = gameTables().probe<DataConsumeItem>(step.rewardParam1)) {
        return {row->consumeIcon, step.rewardParam2};
      }
      return {{}, kMissingRow};
    case eReward::Gem: return {"gem_normal.png", step.rewardParam1};
    default: {
      const RewardTypeInfo* info = rewardTypeInfo(step.rewardType);
      return {info ? std::string{info->icon} : std::string{}, step.rewardParam1};
    }
  }
}
