/*
 * Shows the reward boxes from the community's listReward and sends the requests that open or
 * delete all of them. Showing the screen and GuildRewardsChanged both lead to ReLoadData, which
 * also serves the end of a row's countdown. It uses list_ unchecked, so init must have run first.
 */
#include "guild/rewards/game_guild_reward_ui.h"

#include <iterator>

#include "guild/rewards/game_guild_reward_cell.h"
#include "net/requests/guild/network_community.h"

namespace {

/// What the screen shows as the most boxes that can be held.
constexpr int kShownMaximum = 100;

NNetworkCommunity& community() {
  return *NNetworkCommunity::getInstancePtr();
}

}  // namespace

bool GameGuildRewardUI::init() {
  addCSS("ui/Popup/Lobby_popup/Guild/Guild_reward.csb");
  addBtnFunc("button_all_delete", &GameGuildRewardUI::onAllDelete);
  addBtnFunc("button_all_open", &GameGuildRewardUI::onAllOpen);
  list_ = GuildRow::makeTable<GameGuildRewardCell>(*this, "list_view", [](GameGuildRewardCell& row, int index) {
    const auto& boxes = community().guildInfo().listReward;
    // The list may have shrunk since the table was given its count; such a row is left unfilled.
    if (index < std::ssize(boxes)) row.SetRewardInfo(*std::next(boxes.begin(), index));
  });
  return true;
}

void GameGuildRewardUI::UiEvent() {
  onEvent(EventId::GuildRewardsChanged, &GameGuildRewardUI::refreshList);
}

void GameGuildRewardUI::setVisible(bool visible) {
  CGameUI::setVisible(visible);
  if (visible) ReLoadData();
}

void GameGuildRewardUI::ReLoadData() {
  Guild_Info& guild = community().guildInfo();
  // Expired boxes go first, so that the number shown, the empty text and the row count below all
  // agree.
  guild.TimeRemoveGuildReward();
  setRewardCount();
  setNodeVisible("text_empty", guild.listReward.empty());
  list_->SetTableViewCount(static_cast<int>(guild.listReward.size()));
  list_->ReLoadData();
}

void GameGuildRewardUI::setRewardCount() {
  setText("num_reward_max", kShownMaximum);
  setText("num_reward_now", community().guildInfo().listReward.size());
}

void GameGuildRewardUI::onAllOpen() {
  // Id 0 names no single box here; Boxes::All carries the meaning.
  community().Guild_Reward_Receive_Send(0, NNetworkCommunity::Boxes::All);
}

void GameGuildRewardUI::onAllDelete() {
  // Closed boxes stay.
  community().guildInfo().clearAllGuildRewardList();
  community().Guild_Reward_Delete_Send(0, NNetworkCommunity::Boxes::All);
}
