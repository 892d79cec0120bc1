/*
 * Shows the icons of the report's rewards by passing their ids on, in the order of the report, to
 * showRewardIcons.
 */
#include "mail/reports/backstreet/game_back_street_battle_reward.h"

#include <vector>

#include "mail/model/post_detail.h"
#include "mail/reports/backstreet/alley_faces.h"
bool GameBackStreetBattleReward::init() {
  loadRow("ui/Popup/Lobby_popup/Mailbox/Mail_box_list_battle_detail_9_list_3.csb");
  return true;
}

void GameBackStreetBattleReward::setPostData(const PostBackStreetDetailAttack& report) {
  std::vector<int> ids;
  // Only the id is taken, because the row shows no amounts.
  for (const sPostReward& reward : report.rewards) ids.push_back(reward.id);
  showRewardIcons(*this, ids);
}
