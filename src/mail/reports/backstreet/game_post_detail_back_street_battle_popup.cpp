/*
 * Shows a back-street battle as a list of rows that are made once and filled again for each
 * report. Start creates the rows, and fill takes them out of the list, writes the current report
 * into them and puts back those that are needed. The order in the list is leader, member rows,
 * experience, rewards. The popup holds references to its rows, so they outlive the list's items
 * until clear lets go of them.
 */
#include "mail/reports/backstreet/game_post_detail_back_street_battle_popup.h"

#include <algorithm>

#include "engine/widgets/list_view.h"
#include "mail/model/post_detail.h"
#include "mail/reports/backstreet/game_back_street_battle_card.h"
#include "mail/reports/backstreet/game_back_street_battle_exp.h"
#include "mail/reports/backstreet/game_back_street_battle_player.h"
#include "mail/reports/backstreet/game_back_street_battle_reward.h"

namespace {

constexpr int kLine = 5;

template <class Row>
engine::Ref<Row> makeRow(BaseLayer* owner) {
  engine::Ref<Row> row = CGameUI::CreateUI<Row>(owner);
  // Start gathers the widgets of the experience and member rows, so it has to run before their
  // first setPostData.
  if (row) row->Start();
  return row;
}

}  // namespace

int GamePostDetailBackStreetBattlePopup::memberRows(int supporters, int gangCards) {
  // The division rounds up, so a part of a line gets a row too: 12 cards leave 7 after the first
  // line, and (7 + 4) / 5 gives 2. With one supporter the result is then 2 rows.
  const int furtherLines = gangCards > kLine ? (gangCards - kLine + kLine - 1) / kLine : 0;
  return std::min(std::max(supporters, furtherLines), kMostMemberRows);
}

bool GamePostDetailBackStreetBattlePopup::init() {
  GamePostDetailPopup::init();
  loadReport("ui/Popup/Lobby_popup/Mailbox/Mail_box_list_battle_detail_9.csb");
  list_ = get<engine::ListView>("listview_info");
  if (list_) list_->setScrollBarEnabled(false);
  return true;
}

void GamePostDetailBackStreetBattlePopup::Start() {
  player_ = makeRow<GameBackStreetBattlePlayer>(ownerLayer());
  reward_ = makeRow<GameBackStreetBattleReward>(ownerLayer());
  exp_ = makeRow<GameBackStreetBattleExp>(ownerLayer());
  // Three member rows are made ahead; fill adds more when a report needs them.
  for (int i = 0; i < 3; ++i) members_.push_back(makeRow<GameBackStreetBattleCard>(ownerLayer()));
}

void GamePostDetailBackStreetBattlePopup::setVisible(bool visible) {
  if (!visible && player_) player_->setVisible(false);
  GamePostDetailPopup::setVisible(visible);
}

void GamePostDetailBackStreetBattlePopup::fill() {
  if (!list_) return;
  // The rows live on from one showing to the next; only their wrappers go.
  for (const auto& item : list_->items()) {
    // The children are copied first, because detaching a row changes the list that is being
    // walked.
    const auto rows = item->children();
    for (const auto& row : rows) row->detach();
  }
  list_->removeAllItems();
  const auto* report = currentReport<PostBackStreetDetailAttack>();
  if (report && player_) {
    // The row may still be hidden from the last time the popup closed, so it is shown again before
    // it is filled.
    player_->setVisible(true);
    player_->setPostData(*report);
    InsertWidget(player_);
    const int rows = memberRows(static_cast<int>(report->attacker.supporters.size()),
                                static_cast<int>(report->backStreet.cards.size()));
    while (std::ssize(members_) < rows) members_.push_back(makeRow<GameBackStreetBattleCard>(ownerLayer()));
    for (int row = 0; row < rows; ++row) {
      members_[static_cast<size_t>(row)]->setPostData(*report, row);
      InsertWidget(members_[static_cast<size_t>(row)]);
    }
    if (exp_) {
      exp_->setPostData(*report);
      InsertWidget(exp_);
    }
    // A report without rewards gets no reward row at all.
    if (reward_ && !report->rewards.empty()) {
      reward_->setPostData(*report);
      InsertWidget(reward_);
    }
  }
  list_->jumpToTop();
}

void GamePostDetailBackStreetBattlePopup::InsertWidget(engine::Node* row) {
  if (row) AddListView(row, list_);
}

void GamePostDetailBackStreetBattlePopup::clear() {
  player_ = nullptr;
  exp_ = nullptr;
  reward_ = nullptr;
  for (const auto& member : members_) {
    if (member) member->removeFromParent();
  }
  members_.clear();
  GamePostDetailPopup::clear();
}
