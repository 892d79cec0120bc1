/*
 * Shows one application to the guild and sends the answer to it. Filling the row stores the
 * applicant's id, and both buttons send that id. The row does not change itself after a tap.
 */
#include "guild/members/game_guild_member_join_cell.h"

#include "net/requests/guild/network_community.h"

bool GameGuildMemberJoinCell::init() {
  addCSS("ui/Popup/Lobby_popup/Guild/Guild_request_list.csb");
  addBtnFunc("button_accept", &GameGuildMemberJoinCell::onAcceptance);
  addBtnFunc("button_refuse", &GameGuildMemberJoinCell::onRefusal);
  return true;
}

void GameGuildMemberJoinCell::SetGuildMemberInfo(const Guild_Request& request) {
  // The buttons act on this id, so a reused row must be filled again before it can stand for
  // another applicant.
  applicant_ = request.nUid;
  setPlayer(static_cast<DataId>(request.nRepresentChar), request.nLevel, request.strNickName,
            static_cast<int64_t>(request.nAbility), "node_request_char_img");
  setText("num_request_date", request.strLoginTime);
  setTextPos("num_request_pos", {static_cast<float>(request.nPosX), static_cast<float>(request.nPosY)}, true);
}

void GameGuildMemberJoinCell::onAcceptance() {
  NNetworkCommunity::getInstancePtr()->Guild_Accept_Send(applicant_);
}

void GameGuildMemberJoinCell::onRefusal() {
  NNetworkCommunity::getInstancePtr()->Guild_Refuse_Send(applicant_);
}
