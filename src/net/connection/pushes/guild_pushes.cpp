/*
 * Applies guild notices, gifts and messages to the guild's data, the skill jobs and the mail.
 * `addGuildAndMailPushes` registers two sorts of handler. A notice that comes with a chat line
 * first has that line stored, and its handler then gets the stored line and the arguments; a plain
 * push goes to its handler whole. Handlers change the data before they raise events, so that
 * listeners find the new state.
 */
#include "net/connection/pushes/push_handlers.h"

#include "common/util/text.h"
#include "data/normal_data_mgr.h"
#include "data/records/cards.h"
#include "data/records/guild.h"
#include "data/string_table.h"
#include "events/layer_event_mgr.h"
#include "mail/model/game_post_manager.h"
#include "mail/model/post_gift.h"
#include "net/connection/sock_msg_passing.h"
#include "net/requests/guild/network_community.h"
#include "net/requests/request.h"
#include "player/jobs/global_game_event_mgr.h"
#include "world/map/model/world_affect_manager.h"
#include "world/map/model/world_obj_mgr.h"
#include "world/map/model/world_records.h"

using enum EventId;

namespace {

NNetworkCommunity& community() {
  return *NNetworkCommunity::getInstancePtr();
}

/// Null while the player has none.
Guild_Info* ownGuild() {
  // The guild record exists even without a guild, so a uid of 0 is what tells that there is none.
  // Handlers that would fill in a guild's data ask here first.
  return community().guildInfo().nGuildUid != 0 ? &community().guildInfo() : nullptr;
}

// Null when no job has this skill id, which callers must check.
GuildSkillInfoEvent* skillJob(Reply id) {
  return GlobalGameEventMgr::getInstancePtr()->guildSkills.find(&GuildSkillInfoEvent::skillId, id.as<int>());
}

// Notices that come with a chat line. Each gets the stored line and the notice's arguments.

void MSG_NOTICE_GUILD_JOIN_Func(const CChatData& line, Reply arguments) {
  // A sender who is already a member is not added a second time, but the events are raised all the
  // same.
  if (Guild_Info* guild = ownGuild(); guild && !guild->IsMember(line.sender)) {
    Guild_Member& member = *guild->AddGuildMember(line.sender, line.nickname, line.noticeValue);
    member.nRepresentChar = line.representChar;
    // The chat line's general fields carry the newcomer's data: the amount is the ability, and the
    // arguments add only the login time.
    member.nAbility = line.noticeAmount;
    member.nLoginTime = arguments[0].as<int>();
  }
  raiseEvents({GuildChanged, SchoolGuildMembersChanged, GuildSkillsChanged});
}

void MSG_NOTICE_GUILD_LEAVE_Func(const CChatData& line, Reply /*arguments*/) {
  community().Guild_Info_Send();
  // Removed at once, so the events below show the list without the sender before the guild's data
  // has been fetched again.
  community().guildInfo().RemoveMember(line.sender);
  raiseEvents({GuildMembersChanged, GuildChanged, GuildRosterChanged, SchoolGuildMembersChanged, GuildSkillsChanged});
}

void MSG_NOTICE_GUILD_MASTER_DELEGATE_Func(const CChatData& line, Reply /*arguments*/) {
  // The old master steps down first. With the order reversed, the search for the master could find
  // the heir and demote that member instead.
  if (Guild_Member* master = community().guildInfo().GetGuildMaster()) master->nGrade = GuildGrade::Member;
  if (Guild_Member* heir = community().guildInfo().findMember(line.sender)) heir->nGrade = GuildGrade::Master;
  raiseEvents({GuildMembersChanged, GuildChanged, GuildRosterChanged, SchoolGuildMembersChanged});
}

void MSG_NOTICE_GUILD_GOODS_CONTRIBUTE_Func(const CChatData& /*line*/, Reply arguments) {
  // The number is the guild's new total, not an amount to add.
  if (Guild_Info* guild = ownGuild()) guild->nExp = arguments[0].as<int>();
  raiseEvents({GuildChanged, GuildSkillsChanged});
}

void MSG_NOTICE_GUILD_MATERIAL_CONTRIBUTE_Func(const CChatData& /*line*/, Reply arguments) {
  GlobalGameEventMgr::getInstancePtr()->GuildSkillInfoUpdate(arguments[0].as<int>(), arguments[1]);
  LayerEventMgr::RunLayerEventUnit(BuffsChanged);
  LayerEventMgr::RunLayerEvent(GuildSkillsChanged);
}

/// Nothing else tells the members of the experience that a level-up has spent, or of the new level and its skills.
void reloadGuild(const CChatData& /*line*/, Reply /*arguments*/) {
  community().Guild_Info_Send();
}

void MSG_NOTICE_GUILD_SKILL_LV_UP_START_Func(const CChatData& /*line*/, Reply arguments) {
  GuildSkillInfoEvent* skill = skillJob(arguments[0]);
  // The row is found by the present level, which rises only when the job completes. An unknown
  // skill or a missing row ends the handler with nothing changed.
  const auto* level = skill ? gameTables().GetGuildSkillLvData(skill->skillId, skill->level) : nullptr;
  if (!level) return;
  // The table's time is multiplied into seconds: an entry of 30 gives 1800.
  const int seconds = level->levelUpTime * 60;
  skill->state = JobState::Running;
  skill->completed = false;
  skill->setTimes(seconds, seconds);
  LayerEventMgr::RunLayerEvent(GuildSkillsChanged);
}

void MSG_NOTICE_GUILD_SKILL_LV_UP_COMPLETE_Func(const CChatData& /*line*/, Reply arguments) {
  GuildSkillInfoEvent* skill = skillJob(arguments[0]);
  if (!skill) return;
  skill->state = JobState::Idle;
  // The notice does not bring the new level, so it is counted up here: 3 becomes 4. The materials
  // are then emptied for the next level.
  ++skill->level;
  skill->materials = {};
  LayerEventMgr::RunLayerEvent(GuildSkillsChanged);
  // Comes after the level has changed, so the effects are worked out from the new one.
  WorldAffectManager::getInstancePtr()->UpdateWorldAffect();
}

void MSG_NOTICE_GUILD_GRADE_MANAGE_Func(const CChatData& /*line*/, Reply arguments) {
  const auto [nickname, grade] = arguments.as<std::string, GuildGrade>();
  // The member is looked up by the nickname in the arguments, not by the sender of the line. An
  // unknown nickname changes no grade.
  if (Guild_Member* member = community().GetGuildMemberInfo(nickname)) member->nGrade = grade;
  raiseEvents({SchoolGuildMembersChanged, GuildSkillsChanged});
}

void MSG_NOTICE_GUILD_NAME_CHANGE_Func(const CChatData& /*line*/, Reply arguments) {
  // The name is kept in two places, the guild and the player's own figure on the map. Both are set
  // before the figure is created again.
  ownAvata().guildName = community().guildInfo().strGuildName = arguments[0].as<std::string>();
  NWorldObjMgr::getInstancePtr()->CreateMyAvata();
  LayerEventMgr::RunLayerEvent(RepresentCharChanged);
}

void MSG_RESULT_GUILD_MASTER_REPOSITION_Func(const CChatData& /*line*/, Reply arguments) {
  arguments.readInto(community().guildInfo().fPosX, community().guildInfo().fPosY);
}

// Pairs a push type with its handler. Plain function pointers let the table be a compile-time
// constant.
struct Notice {
  PushType type;
  void (*handle)(const CChatData& line, Reply arguments);
};

constexpr Notice kNotices[] = {
    {PushType::GuildJoin, MSG_NOTICE_GUILD_JOIN_Func},
    {PushType::GuildLeave, MSG_NOTICE_GUILD_LEAVE_Func},
    {PushType::GuildMasterDelegate, MSG_NOTICE_GUILD_MASTER_DELEGATE_Func},
    {PushType::GuildGoodsContribute, MSG_NOTICE_GUILD_GOODS_CONTRIBUTE_Func},
    {PushType::GuildMaterialContribute, MSG_NOTICE_GUILD_MATERIAL_CONTRIBUTE_Func},
    {PushType::GuildLvUpStart, reloadGuild},
    {PushType::GuildLvUpComplete, reloadGuild},
    {PushType::GuildSkillLvUpStart, MSG_NOTICE_GUILD_SKILL_LV_UP_START_Func},
    {PushType::GuildSkillLvUpComplete, MSG_NOTICE_GUILD_SKILL_LV_UP_COMPLETE_Func},
    {PushType::GuildGradeManage, MSG_NOTICE_GUILD_GRADE_MANAGE_Func},
    {PushType::GuildNameChange, MSG_NOTICE_GUILD_NAME_CHANGE_Func},
    {PushType::GuildMasterReposition, MSG_RESULT_GUILD_MASTER_REPOSITION_Func},
};

// Plain pushes

void MSG_NOTICE_GUILD_JOIN_REQUEST_Func(Reply payload) {
  // The request is in place 2, while the other plain pushes here read place 1.
  community().AddJoinRequestList(payload[2]);
  LayerEventMgr::RunLayerEvent(GuildMembersChanged);
}

void MSG_RESULT_GUILD_REFUSE_Func(Reply payload) {
  // Removing the application also gives the guild's name for the message. An empty name shows no
  // message, but the list is still refreshed.
  const std::string name = community().removeApplyGuild(payload[1][0].as<GuildId>());
  if (!name.empty()) LayerEventMgr::RunSystemMsgStatus(fillText(localText("STRING_REPUSE_GUILD_JOIN"), name));
  LayerEventMgr::RunLayerEvent(GuildListChanged);
}

void MSG_RESULT_GUILD_REWARD_Func(Reply payload) {
  const auto [box, kind] = payload[1].as<uint32_t, uint32_t>();
  // Only a player with a guild has the reward stored. The message below does not depend on that,
  // only on whether the item is in the tables.
  if (Guild_Info* guild = ownGuild()) {
    guild->AddGuildReward(box, kind);
    LayerEventMgr::RunLayerEvent(GuildRewardsChanged);
    LayerEventMgr::RunLayerEventUnit(CheckBadges);
  }
  if (const auto* item = gameTables().probe<DataItem>(kind)) {
    LayerEventMgr::RunSystemMsgStatus(fillText(localText("STRING_WORLD_BOSS_REWARD"), item->name));
  }
}

void MSG_NOTICE_GIFT_SEND_Func(Reply payload) {
  const Reply gift = payload[1];
  PostGift* post = GamePostManager::getInstancePtr()->AddPostGiftMsg(gift, gift[2].as<GiftKind>());
  // No post may come back, so the id is set only on one that exists.
  if (post) post->id = gift[0].as<PostId>();
}

void MSG_NOTICE_USER_MSG_SEND_Func(Reply payload) {
  GamePostManager::getInstancePtr()->AddPostMsg(payload[1]);
}

}  // namespace

void addGuildAndMailPushes(SockMsgPassing& dispatcher) {
  for (const Notice& notice : kNotices) {
    // The lambda outlives this loop. Its reference stays valid because it refers to an element of
    // `kNotices`, which lives as long as the program, and not to a copy.
    dispatcher.addForChat(notice.type, [&notice](Reply message) {
      const CChatData& line = *GamePostManager::getInstancePtr()->LoadGuildMsgChat(message[1]);
      // Place 1 of the message is the chat line, and the arguments are the second element of place
      // 2.
      notice.handle(line, message[2][1]);
    });
  }
  dispatcher.add(PushType::GuildJoinRequest, MSG_NOTICE_GUILD_JOIN_REQUEST_Func);
  dispatcher.add(PushType::GuildRefuse, MSG_RESULT_GUILD_REFUSE_Func);
  dispatcher.add(PushType::GuildReward, MSG_RESULT_GUILD_REWARD_Func);
  dispatcher.add(PushType::GiftSend, MSG_NOTICE_GIFT_SEND_Func);
  dispatcher.add(PushType::UserMsgSend, MSG_NOTICE_USER_MSG_SEND_Func);
}
