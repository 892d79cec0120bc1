#pragma once

#include <array>
#include <list>
#include <string>
#include <vector>

#include "net/requests/guild/guild_records.h"

/// What a guild's master decides.
struct GuildSettings {
  std::array<int, 3> nMark{};  ///< The parts of the emblem.
  int nCloth = 0;
  int nJoinType = 0;  ///< 0 lets anyone in at once; 1 takes applications.
  int nJoinLevel = 0;
  std::string strDesc;
  std::string strNotice;
};

/// The player's guild, or one that the player has found or applied to. Only the player's own has lists.
///
/// A pointer to a record stays good until that record leaves its list, or the list is loaded again.
struct Guild_Info : GuildSettings {
  /// Also times the guild's level-up, names the guild on the player's school, and lists the skills.
  void SetMyGuildInfo(Reply row);
  /// From a search, and from the list of applications.
  void SetGuildInfo(Reply row);
  void SetJoinReqeustGuildInfo(Reply row);

  // Members, by rising grade

  void LoadGuildMember(Reply rows);
  Guild_Member* AddGuildMember(UserId user, const std::string& nickname, int level);
  void RemoveMember(UserId user);
  void ClearGuildMember() { listMember.clear(); }
  /// Null when there is none.
  [[nodiscard]] Guild_Member* findMember(UserId user);
  [[nodiscard]] Guild_Member* GetGuildMaster();
  [[nodiscard]] bool IsMember(UserId user) const;
  /// The members who have checked in today.
  [[nodiscard]] int attendedToday() const;

  /// Lists the skills that the levels up to `nLevel` have opened.
  void LoadGuildSkill();

  // Reward boxes

  void AddGuildRewardList(Reply rows);
  /// A pushed box, which lasts a day.
  void AddGuildReward(uint32_t id, uint32_t kind);
  /// Whether a box is still closed.
  [[nodiscard]] bool IsGuildReward() const;
  /// Opens the boxes that the rows name, and applies and shows what they held.
  void UpdateGuildRewardList(Reply rows);
  /// These remove the expired boxes, one box, and the opened boxes.
  void TimeRemoveGuildReward();
  void clearGuildRewardList(uint32_t id);
  void clearAllGuildRewardList();

  bool bFilled = false;
  GuildId nGuildUid = 0;
  std::string strGuildName;
  int nLevel = 1;
  int nExp = 0;
  int nMemberCount = 0;  ///< Removals do not lower the two counts.
  int nRewardCount = 0;
  int64_t nAbility = 0;
  std::list<Guild_Member> listMember;
  std::list<Guild_Reward> listReward;
  std::list<Guild_Request> listRequest;
  std::vector<int> listSkill;
  int nAttendTime = 0;         ///< Seconds left of the day when the guild was loaded.
  int64_t attendLoadedAt = 0;  ///< When that was, by the game's clock in seconds.
  bool bApplied = false;
  int nLvUpLevel = 0;
  int nAttendCount = 0;  ///< Of the day before.
  float fPosX = 0;       ///< The master's school.
  float fPosY = 0;

 private:
  /// The first ten places, which the player's guild and a found one share.
  void readHead(Reply row);
};
