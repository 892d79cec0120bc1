#pragma once

#include <array>
#include <string>
#include <vector>

#include "net/requests/guild/guild_info.h"
#include "registry/result_code.h"

/// The guild's commands, and what the client knows of guilds. Each send says whether its command was queued.
class NNetworkCommunity {
 public:
  enum class Goods { Gem = 1, Gold = 2 };
  enum class Boxes { One = 0, All = 1 };
  /// As the index of a request for help.
  static constexpr int kAllRequests = 0;

  static NNetworkCommunity* getInstancePtr();

  /// Forgets all of the last account.
  void Init() { *this = NNetworkCommunity{}; }

  /// The player's guild. Without one it is a fresh record, whose id is 0.
  [[nodiscard]] Guild_Info& guildInfo() { return guild_; }
  /// Forgets the player's guild, with its bonuses and the schools that it occupies.
  void resetMyGuildInfo();
  /// Null when there is no such member.
  [[nodiscard]] Guild_Member* GetMyGuildMemberInfo();
  [[nodiscard]] Guild_Member* GetGuildMemberInfo(UserId user) { return guild_.findMember(user); }
  [[nodiscard]] Guild_Member* GetGuildMemberInfo(const std::string& nickname);

  // The guild itself

  /// Sends nothing while the player has no guild.
  bool Guild_Info_Send();
  bool Guild_Create_Send(const std::string& name, const GuildSettings& settings);
  bool Guild_Info_Update_Send(const GuildSettings& settings);
  /// `start` is the number of entries that the chat window holds already.
  bool Guild_Chat_List_Send(GuildId guild, int start);

  // Membership

  /// An empty tag asks for the recommended guilds.
  bool Guild_Search_Send(const std::string& tag);
  bool Guild_Join_Send(GuildId guild);
  bool Guild_Cancel_Send(GuildId guild);
  /// The player's applications, and those to the player's guild. The two share a command number.
  bool Guild_Request_Info_Send();
  bool Guild_Request_User_Info_Send();
  bool Guild_Accept_Send(UserId applicant);
  bool Guild_Refuse_Send(UserId applicant);
  bool Guild_Deport_Send(UserId member);
  bool Guild_Leave_Send();
  bool Guild_Breakup_Send();
  bool Guild_Grade_Manage_Send(GuildGrade grade, UserId member);
  bool Guild_Delegate_Send(UserId member);

  void AddSerarchList(Reply row) { m_listSearch.emplace_back().SetGuildInfo(row); }
  void AddRequestApplyList(Reply row);
  void AddJoinRequestList(Reply row) { guild_.listRequest.emplace_back().SetRequestInfo(row); }
  /// Gives the guild's name, or nothing when the player had not applied to it.
  std::string removeApplyGuild(GuildId guild);

  // Reward boxes and attendance

  bool Guild_Reward_List_Send();
  bool Guild_Reward_Receive_Send(int box, Boxes which);
  /// The caller takes the boxes off the list first.
  bool Guild_Reward_Delete_Send(int box, Boxes which);
  bool Guild_Attend_Send();
  bool Guild_Attend_Reward_Send();
  /// Whether yesterday's attendance can be claimed today; the player's member record takes the answer.
  bool IsGuildAttendReward();
  /// Turns the day, and answers as `IsGuildAttendReward`.
  bool AttendReset();

  // Levels, donations and skills

  bool Guild_LvUp_Start_Send();
  bool Guild_LvUp_Complete_Send();
  bool Guild_Goods_Contribute_Send(Goods type, int amount);
  bool Guild_Material_Contribute_Send(int skill, const std::array<int, 5>& materials);
  bool Guild_Skill_LvUp_Start_Send(int skill);
  bool Guild_Skill_LvUp_Complete_Send(int skill);
  static void resetGuildSkillInfo(Reply rows);

  // Help and the guild's map

  /// Goes out at most once a minute.
  bool Guild_World_Map_Info_Send();
  bool Accel_Support_Info_Send();
  /// The caller takes the requests off the list with `RemoveGuildSupport`.
  bool Accel_On_Support_Send(int index);

  /// These list a pushed request, unless it is the player's own or is listed already.
  bool AddGuild_Msg_Support(Reply row);
  bool Msg_Support_Check(const Guild_Support& request);
  void RemoveGuildSupport(int index);
  void RemoveGuildSupport(Reply indexes) { RemoveGuildSupport(indexes[0].as<int>()); }
  void AddGuildSupport(Reply row);
  void AddGuildPosInfo(Reply row);

  std::vector<Guild_Info> m_listSearch;
  std::vector<Guild_Info> m_listApply;
  std::vector<sGuildPosInfo> m_listGuildPos;
  std::vector<Guild_Support> m_listSupport;

 private:
  NNetworkCommunity() = default;

  void Guild_Info_Resurt(Reply reply);
  void Guild_Create_Resurt(Reply reply);
  void Guild_Info_Update_Resurt(Reply reply);
  static void Guild_Chat_List_Resurt(ResultCode code, Reply reply);

  void Guild_Search_Resurt(Reply reply);
  void Guild_Join_Resurt(Reply reply);
  void Guild_Cancel_Resurt(Reply reply);
  void Guild_Request_Info_Resurt(Reply reply);
  void Guild_Request_User_Info_Resurt(Reply reply);
  void Guild_Accept_Resurt(Reply reply);
  void Guild_Refuse_Resurt(Reply reply);
  void Guild_Deport_Resurt(Reply reply);
  void Guild_Leave_Resurt(Reply reply);
  void Guild_Breakup_Resurt(Reply reply);
  void Guild_Grade_Manage_Resurt(Reply reply);
  void Guild_Delegate_Resurt(Reply reply);
  void removeJoinRequest(UserId applicant);

  void Guild_Reward_List_Resurt(Reply reply);
  void Guild_Reward_Receive_Resurt(Reply reply);
  static void Guild_Reward_Delete_Resurt(Reply reply);
  void Guild_Attend_Resurt(Reply reply);
  void Guild_Attend_Reward_Resurt(Reply reply);

  static void Guild_LvUp_Start_Resurt(Reply reply);
  static void Guild_LvUp_Complete_Resurt(Reply reply);
  void Guild_Goods_Contribute_Resurt(Reply reply);
  void Guild_Material_Contribute_Resurt(Reply reply);
  static void Guild_Skill_LvUp_Start_Resurt(Reply reply);
  static void Guild_Skill_LvUp_Complete_Resurt(Reply reply);

  void Guild_World_Map_Info_Result(Reply reply);
  void Accel_Support_Info_Result(Reply reply);
  void Accel_On_Support_Result(Reply reply);

  Guild_Info guild_;
  int64_t m_nWorldMapInfoTime = 0;
};
