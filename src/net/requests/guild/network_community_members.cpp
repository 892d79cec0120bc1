/*
 * Handles joining, leaving and ranks, both for a player looking for a guild and for those who run
 * one. Three lists take part: m_listSearch holds found guilds, m_listApply the player's own
 * applications, and guild_.listRequest the applications to the player's guild. List replies
 * replace a whole list, while most other replies change or remove a single entry. Joining and
 * handing over the guild load it again through Guild_Info_Send, and leaving or disbanding goes
 * through resetMyGuildInfo.
 */
#include <algorithm>

#include "events/layer_event_mgr.h"
#include "lobby/model/guide_manager.h"
#include "net/connection/network_mgr.h"
#include "net/requests/guild/network_community.h"
#include "net/requests/request.h"
#include "net/requests/world/network_world.h"
#include "world/map/model/world_obj_mgr.h"

namespace {

// What came of a request to join: the player is in at once, or an application now waits for an
// answer.
enum class JoinResult { None = 0, Joined = 1, Applied = 2 };

/// The guild popup's page for players without a guild.
constexpr int kNoGuildPage = 1;

// Starts a command aimed at another player; accepting, refusing, expelling, grading and delegating
// all use it.
Request about(CommandId command, UserId user) {
  return Request{command}.set("opp_uid", user);
}

}  // namespace

bool NNetworkCommunity::Guild_Search_Send(const std::string& tag) {
  return Request{CommandId::GuildSearch, SessionKeys::UidOnly}
      .set("tag", tag)
      .send(this, &NNetworkCommunity::Guild_Search_Resurt);
}

void NNetworkCommunity::Guild_Search_Resurt(Reply reply) {
  // Pointers to earlier results dangle from here on.
  m_listSearch.clear();
  for (const Reply row : reply[2]) AddSerarchList(row);
  LayerEventMgr::RunLayerEvent(EventId::GuildListChanged);
}

bool NNetworkCommunity::Guild_Join_Send(GuildId guild) {
  return Request{CommandId::GuildJoin}.set("guild_uid", guild).send(this, &NNetworkCommunity::Guild_Join_Resurt);
}

// Joined and Applied both end by refreshing the names on the map; None leaves everything
// untouched.
void NNetworkCommunity::Guild_Join_Resurt(Reply reply) {
  const auto [guild, grade, result] = reply[3].as<GuildId, uint32_t, JoinResult>();
  if (result == JoinResult::None) return;
  if (result == JoinResult::Joined) {
    sNetUserInfo& session = NNetworkMgr::getInstancePtr()->userInfo();
    // The session must have the id before Guild_Info_Send below, which reads it there and sends
    // nothing for 0.
    session.guildId = guild;
    session.guildGrade = grade;
    // Gives guild_ its basic values at once; the members and skills follow with the full reply.
    guild_.SetGuildInfo(reply[2]);
    Guild_Info_Send();
    NNetworkWorld::World_School_Occupy_Info_Send();
    NNetworkWorld::World_School_Occupy_List_Send();
    GuideManager& guide = guideManager();
    guide.runGuide(GuideType::ConditionGuildJoin);
    if (guide.currentGuide() > guide.locks().guildMaster) LayerEventMgr::RunLayerEvent(EventId::AskGoToGuildMaster);
  }
  // Loads the applications again, so that the new one comes with its guild's details.
  if (result == JoinResult::Applied) Guild_Request_Info_Send();
  NWorldObjMgr::getInstancePtr()->ReSetNameChange();
}

bool NNetworkCommunity::Guild_Cancel_Send(GuildId guild) {
  return Request{CommandId::GuildCancel}.set("guild_uid", guild).send(this, &NNetworkCommunity::Guild_Cancel_Resurt);
}

// Takes the one guild off the list without loading it again. The name that comes back is not
// needed here.
void NNetworkCommunity::Guild_Cancel_Resurt(Reply reply) {
  removeApplyGuild(reply[2].as<GuildId>());
  LayerEventMgr::RunLayerEvent(EventId::GuildListChanged);
}

bool NNetworkCommunity::Guild_Request_Info_Send() {
  return Request{CommandId::GuildRequestInfo}.send(this, &NNetworkCommunity::Guild_Request_Info_Resurt);
}

void NNetworkCommunity::Guild_Request_Info_Resurt(Reply reply) {
  m_listApply.clear();
  for (const Reply row : reply[2]) AddRequestApplyList(row);
  LayerEventMgr::RunLayerEvent(EventId::GuildListChanged);
}

bool NNetworkCommunity::Guild_Request_User_Info_Send() {
  return Request{CommandId::GuildRequestUserInfo}.send(this, &NNetworkCommunity::Guild_Request_User_Info_Resurt);
}

// These applications are part of guild_, so resetMyGuildInfo drops them too. Guild_Info_Resurt
// asks for them when the player is the master.
void NNetworkCommunity::Guild_Request_User_Info_Resurt(Reply reply) {
  guild_.listRequest.clear();
  for (const Reply row : reply[2]) AddJoinRequestList(row);
  LayerEventMgr::RunLayerEvent(EventId::GuildMembersChanged);
}

bool NNetworkCommunity::Guild_Accept_Send(UserId applicant) {
  return about(CommandId::GuildAccept, applicant).send(this, &NNetworkCommunity::Guild_Accept_Resurt);
}

// The new member arrives by a notice.
void NNetworkCommunity::Guild_Accept_Resurt(Reply reply) {
  removeJoinRequest(reply[3].as<UserId>());
}

bool NNetworkCommunity::Guild_Refuse_Send(UserId applicant) {
  return about(CommandId::GuildRefuse, applicant).send(this, &NNetworkCommunity::Guild_Refuse_Resurt);
}

// The applicant's id is in place 2 here, but in place 3 of the reply to an acceptance.
void NNetworkCommunity::Guild_Refuse_Resurt(Reply reply) {
  removeJoinRequest(reply[2].as<UserId>());
}

bool NNetworkCommunity::Guild_Deport_Send(UserId member) {
  return about(CommandId::GuildDeport, member).send(this, &NNetworkCommunity::Guild_Deport_Resurt);
}

void NNetworkCommunity::Guild_Deport_Resurt(Reply reply) {
  // Pointers to this member's record are no longer good after the removal.
  guild_.RemoveMember(reply[2].as<UserId>());
  LayerEventMgr::RunPopupMsg(MessageId::GuildMemberExpelled);
  LayerEventMgr::RunLayerEvent(EventId::GuildMembersChanged);
}

bool NNetworkCommunity::Guild_Leave_Send() {
  return Request{CommandId::GuildLeave}.send(this, &NNetworkCommunity::Guild_Leave_Resurt);
}

// The guild is cleared before the events go out, so their listeners already find the player
// without one.
void NNetworkCommunity::Guild_Leave_Resurt(Reply /*reply*/) {
  resetMyGuildInfo();
  LayerEventMgr::RunLayerEvent(Delivery::Force, EventId::GuildChanged);
  raiseEvents({EventId::SchoolGuildMembersChanged, EventId::OccupationChanged});
  LayerEventMgr::RunLayerEvent(EventId::WorldObjectsChanged, 1);
}

bool NNetworkCommunity::Guild_Breakup_Send() {
  return Request{CommandId::GuildBreakup}.send(this, &NNetworkCommunity::Guild_Breakup_Resurt);
}

void NNetworkCommunity::Guild_Breakup_Resurt(Reply /*reply*/) {
  LayerEventMgr::RunPopupMsg(MessageId::GuildDisbanded);
  // Must come before the page change, so that the page for players without a guild finds none.
  resetMyGuildInfo();
  LayerEventMgr::RunLayerEvent(EventId::ShowGuildPage, kNoGuildPage, true);
}

bool NNetworkCommunity::Guild_Grade_Manage_Send(GuildGrade grade, UserId member) {
  return about(CommandId::GuildGradeManage, member)
      .set("grade", grade)
      .send(this, &NNetworkCommunity::Guild_Grade_Manage_Resurt);
}

void NNetworkCommunity::Guild_Grade_Manage_Resurt(Reply reply) {
  // The member may have left the list by the time the reply comes. The grade is then dropped, but
  // the popup and the events still follow.
  if (Guild_Member* member = guild_.findMember(reply[3].as<UserId>())) member->nGrade = reply[4].as<GuildGrade>();
  LayerEventMgr::RunPopupMsg(MessageId::GuildGradeChanged);
  raiseEvents({EventId::SchoolGuildMembersChanged, EventId::GuildMembersChanged});
}

bool NNetworkCommunity::Guild_Delegate_Send(UserId member) {
  return about(CommandId::GuildDelegate, member).send(this, &NNetworkCommunity::Guild_Delegate_Resurt);
}

// Changes no grade itself. The reload brings the members with their new grades.
void NNetworkCommunity::Guild_Delegate_Resurt(Reply /*reply*/) {
  LayerEventMgr::RunPopupMsg(MessageId::GuildGradeChanged);
  Guild_Info_Send();
}

void NNetworkCommunity::AddRequestApplyList(Reply row) {
  // The reference is good only until the vector grows again, so it must not be kept.
  Guild_Info& guild = m_listApply.emplace_back();
  guild.SetJoinReqeustGuildInfo(row);
  guild.bApplied = true;
}

std::string NNetworkCommunity::removeApplyGuild(GuildId guild) {
  const auto applied = std::ranges::find(m_listApply, guild, &Guild_Info::nGuildUid);
  if (applied == m_listApply.end()) return {};
  // The name is moved out before the erase, which destroys or overwrites the record that holds it.
  std::string name = std::move(applied->strGuildName);
  m_listApply.erase(applied);
  return name;
}

// An applicant who is not listed is ignored, as erasing the end of a list is not allowed. The
// event is raised either way.
void NNetworkCommunity::removeJoinRequest(UserId applicant) {
  const auto request = std::ranges::find(guild_.listRequest, applicant, &Guild_Request::nUid);
  if (request != guild_.listRequest.end()) guild_.listRequest.erase(request);
  LayerEventMgr::RunLayerEvent(EventId::GuildMembersChanged);
}
