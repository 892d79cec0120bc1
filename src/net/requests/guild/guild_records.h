#pragma once

#include <cstdint>
#include <string>

#include "data/reply.h"
#include "registry/ids.h"
#include "registry/reward_type.h"

enum class GuildGrade { Member = 0, HighMember = 1, SubMaster = 2, Master = 3 };

struct Guild_Member {
  void SetMemberInfo(Reply row) {
    row.readInto(nUid, nRepresentChar, nGrade, nLevel, strNickName, nAbility, nContribute, nLoginTime, bAttend,
                 nContributeCount);
  }

  UserId nUid = 0;
  uint32_t nRepresentChar = 0;
  GuildGrade nGrade = GuildGrade::Member;
  int nLevel = 0;
  std::string strNickName;
  uint64_t nAbility = 0;
  int nContribute = 0;
  int nLoginTime = 0;          ///< Seconds since the last login.
  bool bAttend = false;        ///< Today.
  bool bAttendReward = false;  ///< Kept for the player's own record only.
  int nContributeCount = 0;
};

/// A player who has applied to the player's guild.
struct Guild_Request {
  void SetRequestInfo(Reply row) {
    row.readInto(nUid, strNickName, nAbility, nLevel, nRepresentChar, nPosX, nPosY, strLoginTime);
  }

  UserId nUid = 0;
  std::string strNickName;
  uint64_t nAbility = 0;
  int nLevel = 0;
  uint32_t nRepresentChar = 0;
  int nPosX = 0;
  int nPosY = 0;
  std::string strLoginTime;
};

/// A reward box.
struct Guild_Reward {
  enum class State { Closed = 0, Opened = 1 };

  void SetRewardInfo(Reply row);

  uint32_t nRewardUid = 0;
  uint32_t nKind = 0;  ///< The item row that gives the box its name and picture.
  State nState = State::Closed;
  int nRemainTime = 0;  ///< When the record was made.
  int64_t nEndTime = 0;
  /// What an opened box held.
  eReward nRewardType{};
  int nRewardKind = 0;
  int nRewardAmount = 0;
};

/// A member's request to have a job sped up.
struct Guild_Support {
  enum class Kind { Training = 0, Recovery = 1, Practice = 2, NpcLevelUp = 3, Research = 4 };

  /// Reads the pushed form: [nickname, index, kind, unused, user].
  void Msg_Support(Reply row);

  int nIndex = 0;
  Kind nKind = Kind::Training;
  UserId nUid = 0;
  int nValue = 0;
};

/// Where a member's school stands.
struct sGuildPosInfo {
  UserId nUid = 0;
  GuildGrade nGrade = GuildGrade::Member;
  float fPosX = 0;
  float fPosY = 0;
};
