/*
 * Shows one star box of a chapter and asks the server for its prize. setChapterReward has to run
 * before a claim, because it stores the chapter and the star goal that claim checks and sends. The
 * goal also serves as the key to the prize's table row and to the record of boxes already taken.
 */
#include "battle/screens/selection/game_chapter_reward_btn.h"

#include <algorithm>

#include "battle/screens/selection/chapter_progress.h"
#include "common/game_static.h"
#include "common/static_tables.h"
#include "data/normal_data_mgr.h"
#include "data/records/stages.h"
#include "data/records/supplies.h"
#include "engine/render/sprite.h"
#include "engine/widgets/button.h"
#include "events/layer_event_mgr.h"
#include "net/requests/stages/network_stage.h"
#include "player/game_db_mgr.h"
#include "player/rewards/reward_mgr.h"
#include "registry/result_code.h"

namespace {

constexpr int kStarsForEachBox = 10;
constexpr float kConsumableScale = 0.3f;

}  // namespace

bool GameChapterRewardBtn::init() {
  addCSS("ui/Stage/Stage_select_chapter_reward.csb");
  button_ = addBtnFunc("button_reward_bg", &GameChapterRewardBtn::claim);
  // Without its button the widget fails to initialise, which is why later code uses the button
  // unchecked.
  return button_ != nullptr;
}

void GameChapterRewardBtn::setChapterReward(int chapter, int box) {
  chapter_ = chapter;
  // Box 1 gives (1 + 1) * 10 = 20 stars.
  goal_ = (box + 1) * kStarsForEachBox;
  setVisible(true);

  const int mode = GameStatic::m_nStageMode;
  // The table only tells mode 0 from all the others.
  const auto prizes = gameTables().chapterRewards(mode != 0);
  const auto prize = std::ranges::find_if(prizes, [this](const DataChapterReward& row) {
    // The id and the chapter may differ in signedness; cmp_equal compares their true values
    // without converting either.
    return std::cmp_equal(row.id, chapter_) && row.rewardIndex == goal_;
  });
  if (prize == prizes.end()) return;
  showPrize(*prize);

  const bool taken = NGameDbMgr::getInstancePtr()->isChapterRewardTaken(mode, chapter_, goal_);
  setNodeVisible("node_reward_get", taken);
  button_->setTouchEnabled(!taken);
}

void GameChapterRewardBtn::showPrize(const DataChapterReward& prize) {
  const bool isCard = prize.rewardType == eReward::Character || prize.rewardType == eReward::Item;
  Node* card = setNodeVisible("node_type_card", isCard);
  Node* resource = setNodeVisible("node_type_resource", !isCard);
  // The icon is looked up inside the branch that was just made visible, card or resource.
  Node* iconHolder = get("node_icon", isCard ? card : resource);

  if (prize.rewardType == eReward::ConsumeItem) {
    // The parameters change meaning with the type: a consumable has its id in the first and its
    // amount in the second, a card has its grade in the second, and other resources have their
    // amount in the first.
    const auto* consumable = gameTables().probe<DataConsumeItem>(prize.rewardParam1);
    if (!consumable) return;
    setText("num_reward", prize.rewardParam2);
    if (Node* icon = setAddNodeSpriteFrame(consumable->consumeIcon, iconHolder)) icon->setScale(kConsumableScale);
    return;
  }
  if (isCard) {
    setText("num_grade", prize.rewardParam2);
  } else {
    setText("num_reward", prize.rewardParam1);
  }
  setAddNodeSpriteFrame(chapterRewardIcon(prize.rewardType), iconHolder);
}

void GameChapterRewardBtn::claim() {
  // Stars are counted at the press, not when the box is shown: 17 stars against a goal of 20 only
  // bring up the error message.
  if (chapterStars(chapter_) < goal_) {
    LayerEventMgr::RunErrorMsg(ResultCode::NotCompliteCondition);
    return;
  }
  NRewardMgr& rewards = *NRewardMgr::getInstancePtr();
  // The position and the emptied reward list have to be in place before the request goes out.
  rewards.m_RewardPos = LayerPos(button_);
  rewards.ClearReward();
  NNetworkStage::Chapter_Reward_Send(chapter_, goal_);
}
