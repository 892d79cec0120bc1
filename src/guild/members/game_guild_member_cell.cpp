/*
 * Fills one table row from a member record and sends the actions taken on it. Both layouts are
 * loaded once, and the mode decides which of them is visible and filled, so a reused row can
 * change between the two. The row keeps the member's id instead of the record; a tap looks the
 * record up again and does nothing when the member is no longer found.
 */
#include "guild/members/game_guild_member_cell.h"

#include "data/string_table.h"
#include "guild/found/game_guild_grade_edit_popup.h"
#include "guild/members/guild_grade_names.h"
#include "net/connection/network_mgr.h"
#include "net/requests/account/network_common.h"
#include "net/requests/guild/network_community.h"
#include "ui/framework/actions/time_text.h"
#include "ui/framework/layer/base_layer.h"

namespace {

NNetworkCommunity& community() {
  return *NNetworkCommunity::getInstancePtr();
}

}  // namespace

bool GameGuildMemberCell::init() {
  normal_ = addCSS("ui/Popup/Lobby_popup/Guild/Guild_member_list.csb");
  master_ = addCSS("ui/Popup/Lobby_popup/Guild/Guild_member_list_manager.csb");
  // Both layouts hold a button of this name, so each is searched within its own tree.
  for (engine::Node* layout : {normal_, master_}) {
    addBtnFunc("button_guild_member_info", &GameGuildMemberCell::onMember, layout);
  }
  addBtnFunc("button_grade_change", &GameGuildMemberCell::onGuildGradeChange, master_);
  addBtnFunc("button_guild_out", &GameGuildMemberCell::onGuildOut, master_);
  // The popup's grade name shares the plain layout.
  setText("text_guild_grade", "", normal_);
  return true;
}

void GameGuildMemberCell::setGuildGradeUI(Mode mode, const Guild_Member& member) {
  // Set before the fill, because shown() reads it to choose the layout that receives the texts.
  mode_ = mode;
  normal_->setVisible(mode != Mode::Master);
  master_->setVisible(mode == Mode::Master);
  SetGuildMemberInfo(member);
}

engine::Node* GameGuildMemberCell::shown() const {
  return mode_ == Mode::Master ? master_ : normal_;
}

// The pointer belongs to the community's data and may be null, so callers test it at each use and
// do not keep it.
Guild_Member* GameGuildMemberCell::member() const {
  return community().GetGuildMemberInfo(member_);
}

bool GameGuildMemberCell::isOwnRow() const {
  return member_ == NNetworkMgr::getInstancePtr()->userInfo().userId;
}

void GameGuildMemberCell::SetGuildMemberInfo(const Guild_Member& member) {
  member_ = member.nUid;
  engine::Node* layout = shown();
  setPlayer(static_cast<DataId>(member.nRepresentChar), member.nLevel, member.strNickName,
            static_cast<int64_t>(member.nAbility), "node_member_char_img", layout);
  // No time since the last sign-in, or the player's own row: signed in now.
  const bool online = member.nLoginTime == 0 || isOwnRow();
  setText("text_connect_date", online ? localText("STRING_GUILD_CONNECT") : timeText(member.nLoginTime), layout);
  setText("text_player_guild_rank", guildGradeName(member.nGrade), layout);
  setTextMoney("num_contribution", member.nContribute, layout);
  // The dark layer covers a member whose bAttend is not set.
  setNodeVisible("blacklayer_accept", !member.bAttend, layout);
}

void GameGuildMemberCell::onMember() {
  const Guild_Member* shownMember = member();
  if (!shownMember) return;
  NNetworkCommon::Other_Player_Info_Send(
      member_, {static_cast<DataId>(shownMember->nRepresentChar), static_cast<int64_t>(shownMember->nAbility),
                shownMember->strNickName, community().guildInfo().strGuildName});
}

void GameGuildMemberCell::onGuildGradeChange() {
  BaseLayer* layer = ownerLayer();
  const Guild_Member* shownMember = member();
  if (!layer || !shownMember) return;
  // Checked before the popup opens, so the player gets a message instead of an editor for their
  // own grade.
  if (isOwnRow()) {
    layer->SetMsgPopup(MessageId::CannotChangeOwnGrade);
    return;
  }
  const Guild_Member* me = community().GetMyGuildMemberInfo();
  auto* popup = layer->open<GameGuildGradeEditPopup>(PopupId::GuildGradeEdit);
  if (popup && me) popup->setGuildGradeUI(me->nGrade, *shownMember);
}

void GameGuildMemberCell::onGuildOut() {
  BaseLayer* layer = ownerLayer();
  // The lookup only makes sure that the member is still known; the request itself needs just the
  // id.
  if (!layer || !member()) return;
  if (isOwnRow()) {
    layer->SetMsgPopup(MessageId::CannotExpelSelf);
    return;
  }
  // Deporting asks nothing.
  community().Guild_Deport_Send(member_);
}
