/*
 * Fills the member page from the community's shared guild record and switches between two tables,
 * one of members and one of applications. Start wires the buttons and builds the tables; becoming
 * visible returns to the members and refills everything, while events refill the page or just the
 * list in view. Check-in and reward buttons only send requests, and the page follows when an event
 * arrives. The pointer to the player's own record is renewed before the parts that read it.
 */
#include "guild/members/game_guild_member_ui.h"

#include <algorithm>
#include <iterator>

#include "data/normal_data_mgr.h"
#include "data/records/guild.h"
#include "engine/core/clock.h"
#include "engine/widgets/button.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text.h"
#include "guild/members/game_guild_member_cell.h"
#include "guild/members/game_guild_member_join_cell.h"
#include "net/requests/guild/network_community.h"
#include "ui/framework/layer/base_layer.h"

namespace {

enum class JoinType { Anyone = 0, Approval = 1 };

NNetworkCommunity& community() {
  return *NNetworkCommunity::getInstancePtr();
}

Guild_Info& guild() {
  return community().guildInfo();
}

}  // namespace

// One day is taken off at most once: 90000 becomes 3600, while 86400 stays as it is. Timers up to
// 172800 therefore end within one day.
int GameGuildMemberUI::attendanceSeconds(int timer) {
  return timer > kDaySeconds ? timer - kDaySeconds : timer;
}

void GameGuildMemberUI::Start() {
  addCSS("ui/Popup/Lobby_popup/Guild/Guild_member.csb");
  addBtnFunc("button_check", &GameGuildMemberUI::onAttendance);
  addBtnFunc("button_reward", &GameGuildMemberUI::onReward);
  addBtnFunc("button_reward_info", &GameGuildMemberUI::onRewardInfo);
  addBtnFunc("button_request", &GameGuildMemberUI::onJoinRequestList);
  addBtnFunc("button_member_list", &GameGuildMemberUI::onMemberList);
  // The popup's way out of the guild shares the layout.
  setNodeVisible("button_secession", false);
  // Both tables take their place from the same "list_view" node, and setList shows one while
  // hiding the other. The callbacks read the guild's lists at the moment a row is filled, so they
  // hold no record between loads.
  members_ = GuildRow::makeTable<GameGuildMemberCell>(*this, "list_view", [this](GameGuildMemberCell& row, int index) {
    const auto& members = guild().listMember;
    // The list can be shorter than the count last given to the table; a row past its end is left
    // as it was.
    if (index >= std::ssize(members)) return;
    // Without a record of the player, the rows are the plain ones.
    const bool master = me_ && me_->nGrade == GuildGrade::Master;
    row.setGuildGradeUI(master ? GameGuildMemberCell::Mode::Master : GameGuildMemberCell::Mode::Normal,
                        *std::next(members.begin(), index));
  });
  requests_ =
      GuildRow::makeTable<GameGuildMemberJoinCell>(*this, "list_view", [](GameGuildMemberJoinCell& row, int index) {
        const auto& requests = guild().listRequest;
        if (index < std::ssize(requests)) row.SetGuildMemberInfo(*std::next(requests.begin(), index));
      });
}

// A change of members redraws the list in view, while a change of attendance refills the whole
// page.
void GameGuildMemberUI::UiEvent() {
  onEvent(EventId::GuildMembersChanged, &GameGuildMemberUI::refreshList);
  onEvent(EventId::GuildAttendanceChanged, &GameGuildMemberUI::refreshUI);
}

void GameGuildMemberUI::setVisible(bool visible) {
  CGameUI::setVisible(visible);
  if (!visible) return;
  // The main page shows this page again at every fill of its own, also after the guild popup was closed and opened.
  mode_ = ListMode::Members;
  setGuildMemberUI();
}

void GameGuildMemberUI::SetMyMemberInfo() {
  me_ = community().GetMyGuildMemberInfo();
}

void GameGuildMemberUI::setGuildMemberUI() {
  // The tables exist only after Start, so an earlier call does nothing.
  if (!members_) return;
  // This comes first, because the check-in, the reward and the member rows all read me_.
  SetMyMemberInfo();
  setAttendance();
  setMemberCount();
  setAttendanceTimeUI();
  setDayCheck();
  setReward();
  // This must run before setList, since it can put the mode back to the members, and the mode
  // decides which table shows.
  setJoinConditionUI();
  setList();
}

void GameGuildMemberUI::setAttendance() {
  setText("num_yesterday_check", std::to_string(guild().nAttendCount));
  setText("num_today_check", std::to_string(guild().attendedToday()));
}

void GameGuildMemberUI::setMemberCount() {
  setText("num_guild_member_now", guild().nMemberCount);
  const auto* level = gameTables().probe<DataGuild>(static_cast<RowId>(guild().nLevel));
  // A guild level without a data row leaves the maximum blank.
  setText("num_guild_member_max", level ? std::to_string(level->maxMembers) : std::string{});
}

void GameGuildMemberUI::setAttendanceTimeUI() {
  // The page is filled anew after every donation and check-in; the countdown goes on from the time of the load.
  const int64_t passed = engine::Clock::instance().now() - guild().attendLoadedAt;
  // With a timer of 90000 and 600 seconds passed since the load, 3600 - 600 leaves 3000. When more
  // time has passed than the timer held, the result stops at 0.
  const int seconds = static_cast<int>(std::max<int64_t>(0, attendanceSeconds(guild().nAttendTime) - passed));
  RemainTimeAction(get<engine::Text>("num_check_time"), seconds);
  RemainTimeProgress(get<engine::LoadingBar>("check_progressbar"), seconds, kDaySeconds);
}

void GameGuildMemberUI::setDayCheck() {
  if (!me_) return;
  // Once the player has checked in, the button takes no more touches and the dark layer covers it.
  if (auto* button = get<engine::Button>("button_check")) button->setTouchEnabled(!me_->bAttend);
  setNodeVisible("blacklayer_check", me_->bAttend);
}

void GameGuildMemberUI::setReward() {
  if (!me_) return;
  // The flag works the other way round from the check-in's: the button takes touches while
  // bAttendReward is set, and the dark layer shows while it is not.
  if (auto* button = get<engine::Button>("button_reward")) button->setTouchEnabled(me_->bAttendReward);
  setNodeVisible("blacklayer_reward", !me_->bAttendReward);
}

void GameGuildMemberUI::setJoinConditionUI() {
  const auto type = static_cast<JoinType>(guild().nJoinType);
  // A join type outside the two known values leaves the buttons and the mode as they are.
  if (type != JoinType::Approval && type != JoinType::Anyone) return;
  // A guild that anyone may join has no applications to answer, so a page that was showing them
  // falls back to the members. The mode is corrected before the buttons are worked out from it.
  if (type == JoinType::Anyone) mode_ = ListMode::Members;
  // A refill while the applications show keeps the way back to the members.
  const bool requests = mode_ == ListMode::JoinRequests;
  setNodeVisible("button_request", type == JoinType::Approval && !requests);
  setNodeVisible("button_member_list", requests);
}

void GameGuildMemberUI::setList() {
  const bool requests = mode_ == ListMode::JoinRequests;
  requests_->setVisible(requests);
  members_->setVisible(!requests);
  GameTableViewUI* shown = requests ? requests_ : members_;
  // The count comes from the same list that the shown table's callback indexes.
  shown->SetTableViewCount(static_cast<int>(requests ? guild().listRequest.size() : guild().listMember.size()));
  shown->ReLoadData();
}

// Unlike setGuildMemberUI, this leaves the mode, the buttons and the countdown alone. The player's
// record is still renewed, because a changed grade decides which kind of row the members get.
void GameGuildMemberUI::refreshList() {
  if (!members_) return;
  SetMyMemberInfo();
  const bool requests = mode_ == ListMode::JoinRequests;
  GameTableViewUI* shown = requests ? requests_ : members_;
  shown->SetTableViewCount(static_cast<int>(requests ? guild().listRequest.size() : guild().listMember.size()));
  shown->ViewReLoadData();
}

// The two buttons swap with the list, so the one on view always leads to the other list.
void GameGuildMemberUI::showList(ListMode mode) {
  mode_ = mode;
  const bool requests = mode == ListMode::JoinRequests;
  setNodeVisible("button_request", !requests);
  setNodeVisible("button_member_list", requests);
  setList();
}

void GameGuildMemberUI::onAttendance() {
  community().Guild_Attend_Send();
}

void GameGuildMemberUI::onReward() {
  community().Guild_Attend_Reward_Send();
}

void GameGuildMemberUI::onRewardInfo() {
  if (BaseLayer* layer = ownerLayer()) layer->GetPopupUI(PopupId::GuildAttendRewardInfo, false, false);
}

void GameGuildMemberUI::onJoinRequestList() {
  showList(ListMode::JoinRequests);
}

void GameGuildMemberUI::onMemberList() {
  showList(ListMode::Members);
}
