/*
 * Writes the four looted amounts of a battle into their texts. The part makes no widgets of its
 * own beyond the layout, so setPostData() needs only init() before it.
 */
#include "mail/reports/muster/game_detail_muster_reward.h"

#include <array>
#include <utility>

#include "mail/model/post_detail.h"
#include "mail/reports/base/game_post_detail_popup.h"

bool GameDetailMusterReward::init() {
  addCSS("ui/Popup/Lobby_popup/Mailbox/Mail_box_list_battle_detail_1_list_3.csb")->setPosition({0, 0});
  if (const engine::Node* size = get("img_size")) setContentSize(size->contentSize());
  return true;
}

void GameDetailMusterReward::setPostData(const sPostDetailResult& result) {
  const sPostResources& loot = result.loot;
  const std::array<std::pair<const char*, int64_t>, 4> amounts{{{"num_gold", loot.gold},
                                                                {"num_redstone", loot.redStone},
                                                                {"num_bluestone", loot.blueStone},
                                                                {"num_yellowstone", loot.yellowStone}}};
  // An amount of 0 is written too, without a plus sign; skipping it would leave the figure of the
  // report shown before.
  for (const auto& [name, amount] : amounts) {
    setText(name, amount == 0 ? std::string{"0"} : GamePostDetailPopup::plusAmount(amount));
  }
}
