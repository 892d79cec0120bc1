/*
 * Loads, creates, edits and clears the player's guild, and fetches its older chat. Each send
 * queues a command and names the handler that gets the reply. Guild_Info_Resurt fills the guild
 * from a full reply, so the create and update handlers ask for that reply again and do not patch
 * guild_ themselves. Guild_Info_Send takes the guild's id from the session, so the id must be
 * stored there first.
 */
#include "net/requests/guild/network_community.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "events/layer_event_mgr.h"
#include "lobby/model/guide_manager.h"
#include "mail/model/game_post_manager.h"
#include "net/connection/network_mgr.h"
#include "net/requests/request.h"
#include "player/jobs/global_game_event_mgr.h"
#include "world/map/model/world_affect_manager.h"
#include "world/map/model/world_obj_mgr.h"
#include "world/map/model/world_records.h"

namespace {

// Adds every setting, changed or not, so creating and updating send the same fields.
Request withSettings(Request request, const GuildSettings& settings) {
  return request.set("icons", settings.nMark)
      .set("cloth", settings.nCloth)
      .set("jointype", settings.nJoinType)
      .set("joinlv", settings.nJoinLevel)
      .set("desc", settings.strDesc)
      .set("notice", settings.strNotice);
}

}  // namespace

// Made on the first call and never deleted. Init assigns over the same object, so a kept pointer
// stays good.
NNetworkCommunity* NNetworkCommunity::getInstancePtr() {
  static auto* const community = new NNetworkCommunity;
  return community;
}

// The guild's id stands in the session, the player's avatar and guild_, so all three are cleared
// together. With the session's id at 0, Guild_Info_Send sends nothing.
void NNetworkCommunity::resetMyGuildInfo() {
  sNetUserInfo& session = NNetworkMgr::getInstancePtr()->userInfo();
  session.guildId = 0;
  session.guildGrade = 0;
  session.occupations.clear();
  ownAvata().guildId = 0;
  ownAvata().guildName.clear();
  // Pointers to member records taken earlier dangle after this.
  guild_ = {};
  m_listSupport.clear();
  GlobalGameEventMgr::getInstancePtr()->EventTypeClear(JobKind::GuildLevelUp);
  resetGuildSkillInfo({});
}

Guild_Member* NNetworkCommunity::GetMyGuildMemberInfo() {
  return guild_.findMember(NNetworkMgr::getInstancePtr()->userInfo().userId);
}

Guild_Member* NNetworkCommunity::GetGuildMemberInfo(const std::string& nickname) {
  const auto member = std::ranges::find(guild_.listMember, nickname, &Guild_Member::strNickName);
  return member == guild_.listMember.end() ? nullptr : &*member;
}

// The old skill jobs go first, so a reload does not list a skill twice. The world effects come
// last, when the new jobs are in place.
void NNetworkCommunity::resetGuildSkillInfo(Reply rows) {
  auto& jobs = *GlobalGameEventMgr::getInstancePtr();
  jobs.EventTypeClear(JobKind::GuildSkill);
  for (const Reply row : rows) jobs.CreateGuildSkillInfo(row);
  WorldAffectManager::getInstancePtr()->UpdateWorldAffect();
}

bool NNetworkCommunity::Guild_Info_Send() {
  const GuildId guild = NNetworkMgr::getInstancePtr()->userInfo().guildId;
  if (guild == 0) return false;
  return Request{CommandId::GuildInfo, SessionKeys::None}
      .set("guild_uid", guild)
      .send(this, &NNetworkCommunity::Guild_Info_Resurt);
}

// The member list must be loaded before the player's grade is looked up and before the attendance
// check, which writes to the player's record.
void NNetworkCommunity::Guild_Info_Resurt(Reply reply) {
  guild_.SetMyGuildInfo(reply[2]);
  guild_.LoadGuildMember(reply[3]);
  if (const Guild_Member* me = GetMyGuildMemberInfo(); me && me->nGrade == GuildGrade::Master)
    Guild_Request_User_Info_Send();
  resetGuildSkillInfo(reply[4]);
  // The two values work as a pair: with 3600 seconds left at loading and 600 passed since, 3000
  // remain.
  guild_.nAttendTime = reply[5].as<int>();
  guild_.attendLoadedAt = engine::Clock::instance().now();
  reply[6].readInto(guild_.fPosX, guild_.fPosY);
  // Called for the flag it sets on the player's record; the answer is not needed here.
  IsGuildAttendReward();
  raiseEvents({EventId::GuildMembersChanged, EventId::GuildChanged, EventId::GuildRosterChanged,
               EventId::SchoolGuildMembersChanged, EventId::GuildSkillsChanged});
  LayerEventMgr::RunLayerEvent(EventId::WorldObjectsChanged, 1);
}

bool NNetworkCommunity::Guild_Create_Send(const std::string& name, const GuildSettings& settings) {
  return withSettings(Request{CommandId::GuildCreate}.set("name", name), settings)
      .send(this, &NNetworkCommunity::Guild_Create_Resurt);
}

void NNetworkCommunity::Guild_Create_Resurt(Reply reply) {
  storeCash(reply[2], {eCashType::Gold});
  LayerEventMgr::RunLayerEventUnit(EventId::CurrenciesChanged);
  // The new id must be stored before the next call, which gives up on an id of 0.
  NNetworkMgr::getInstancePtr()->userInfo().guildId = reply[2][1].as<GuildId>();
  Guild_Info_Send();
  guideManager().runGuide(GuideType::ConditionGuildJoin);
}

bool NNetworkCommunity::Guild_Info_Update_Send(const GuildSettings& settings) {
  return withSettings(Request{CommandId::GuildInfoUpdate}, settings)
      .send(this, &NNetworkCommunity::Guild_Info_Update_Resurt);
}

void NNetworkCommunity::Guild_Info_Update_Resurt(Reply /*reply*/) {
  LayerEventMgr::RunPopupMsg(MessageId::GuildInfoSaved);
  Guild_Info_Send();
}

bool NNetworkCommunity::Guild_Chat_List_Send(GuildId guild, int start) {
  return Request{CommandId::GuildChatList, SessionKeys::None}
      .set("guild_uid", guild)
      .set("start", start)
      .send(Guild_Chat_List_Resurt);
}

// Also after an error, so that the chat window stops waiting.
void NNetworkCommunity::Guild_Chat_List_Resurt(ResultCode /*code*/, Reply reply) {
  for (const Reply line : reply[2]) GamePostManager::getInstancePtr()->LoadBackUpChat(line);
  LayerEventMgr::RunLayerEvent(EventId::OlderChatLoaded);
}
