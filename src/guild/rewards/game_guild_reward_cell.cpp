/*
 * Fills one row of the reward list and acts on its two buttons. SetRewardInfo swaps the open and
 * delete nodes by the box's state and hands the box to the setters for that state. A closed box
 * runs a countdown whose end raises GuildRewardsChanged, which makes the list drop what has
 * expired. The buttons work from the stored boxId_, so the row needs no reference to the box after
 * it is filled.
 */
#include "guild/rewards/game_guild_reward_cell.h"

#include <algorithm>

#include "common/util/calendar.h"
#include "data/normal_data_mgr.h"
#include "data/records/cards.h"
#include "data/records/supplies.h"
#include "engine/render/sprite.h"
#include "engine/widgets/text.h"
#include "events/layer_event_mgr.h"
#include "net/requests/guild/network_community.h"
#include "player/item_manager.h"
#include "shop/cells/game_consume_item.h"

namespace {

constexpr float kIconSide = 80;

NNetworkCommunity& community() {
  return *NNetworkCommunity::getInstancePtr();
}

// Null when the reward kind has no consume item row; the icon slot and the text are then left
// empty.
const DataConsumeItem* rewardRow(const Guild_Reward& box) {
  return gameTables().probe<DataConsumeItem>(static_cast<RowId>(box.nRewardKind));
}

}  // namespace

bool GameGuildRewardCell::init() {
  addCSS("ui/Popup/Lobby_popup/Guild/Guild_reward_list.csb");
  addBtnFunc("button_reward_open", &GameGuildRewardCell::onOpen);
  addBtnFunc("button_delete", &GameGuildRewardCell::onDelete);
  return true;
}

// With an expiry of 1000, now 990 gives 11, now 1000 gives 1, and 1001 or later gives 0 rather
// than a negative count.
int64_t GameGuildRewardCell::countdownSeconds(int64_t expiry, int64_t now) {
  return std::max<int64_t>(expiry + 1 - now, 0);
}

void GameGuildRewardCell::SetRewardInfo(const Guild_Reward& box) {
  boxId_ = box.nRewardUid;
  const bool opened = box.nState == Guild_Reward::State::Opened;
  setNodeVisible("node_reward_open", !opened);
  setNodeVisible("node_reward_delete", opened);
  setBoxName(box);
  if (opened) {
    setRewardIcon(box);
    setRewardInfo(box);
  } else {
    setBoxIcon(box);
    setBoxTime(box);
  }
}

void GameGuildRewardCell::setBoxIcon(const Guild_Reward& box) {
  engine::Node* holder = get("node_reward_icon");
  setAddNodeSpriteFrame("", holder);
  const DataItem* item = ItemManager::getDataItem(static_cast<DataId>(box.nKind));
  // A box is named after what the guild beat, whose picture is larger than the slot.
  engine::Sprite* picture = item ? setAddNodeSpriteFrame(item->picture, holder) : nullptr;
  // One factor for both sides keeps the proportions: 160 by 100 gives min(0.5, 0.8) = 0.5, so 80
  // by 50. A picture smaller than the slot is enlarged. The size test keeps the division away from
  // zero.
  if (picture && picture->contentSize().width > 0 && picture->contentSize().height > 0) {
    const engine::Size size = picture->contentSize();
    picture->setScale(std::min(kIconSide / size.width, kIconSide / size.height));
  }
  // What another box held does not stay on a closed one.
  setText("text_reward_info", "");
}

void GameGuildRewardCell::setBoxName(const Guild_Reward& box) {
  const DataItem* item = ItemManager::getDataItem(static_cast<DataId>(box.nKind));
  setText("text_player_name", item ? item->name : std::string{});
}

void GameGuildRewardCell::setBoxTime(const Guild_Reward& box) {
  RemainTimeAction(get<engine::Text>("num_time"), countdownSeconds(box.nEndTime, getClock()), true,
                   [this] { setEndFunc(); });
}

void GameGuildRewardCell::setRewardIcon(const Guild_Reward& box) {
  engine::Node* holder = get("node_reward_icon");
  // Emptied before the lookup, so a missing row leaves a blank slot instead of the previous box's
  // picture.
  setAddNodeSpriteFrame("", holder);
  const DataConsumeItem* row = rewardRow(box);
  if (!row) return;
  if (auto* item = addUI<GameConsumeItem>(holder)) {
    item->SetIcon(row->consumeIcon);
    item->SetCount(GameConsumeItem::kNoCount);
  }
}

void GameGuildRewardCell::setRewardInfo(const Guild_Reward& box) {
  const DataConsumeItem* row = rewardRow(box);
  setText("text_reward_info", row ? row->consumeName : std::string{});
  // Another box's countdown would end in a refresh of the list.
  if (auto* time = get<engine::Text>("num_time")) {
    time->stopAllActions();
    time->setText("");
  }
}

void GameGuildRewardCell::setEndFunc() {
  LayerEventMgr::RunLayerEvent(EventId::GuildRewardsChanged);
}

void GameGuildRewardCell::onOpen() {
  community().Guild_Reward_Receive_Send(static_cast<int>(boxId_), NNetworkCommunity::Boxes::One);
}

void GameGuildRewardCell::onDelete() {
  // Taken off the local list without waiting for a reply.
  community().guildInfo().clearGuildRewardList(boxId_);
  community().Guild_Reward_Delete_Send(static_cast<int>(boxId_), NNetworkCommunity::Boxes::One);
}
