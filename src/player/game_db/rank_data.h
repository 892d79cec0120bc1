#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/reply.h"
#include "registry/ids.h"

struct sPlayerRank {
  /// Reads the fields in their order.
  void Passing(Reply row);

  UserId userId = 0;
  int level = 0;
  DataId representChar = 0;
  std::string nickname;
  std::string guildName;
  int64_t ability = 0;
};

struct sPlayerRankData {
  /// Replaces the rows.
  void PlayerRank(Reply list);

  int64_t requestTime = 0;  ///< 0 until the first request.
  int myRank = 0;
  int64_t myAbility = 0;
  std::vector<sPlayerRank> rows;  ///< From the first place.
};

struct sGuildRank {
  /// Reads the fields in their order.
  void Passing(Reply row);

  GuildId guildId = 0;
  int level = 0;
  std::string masterName;
  std::string name;
  std::array<int, 3> emblem{};
  int64_t ability = 0;
};

struct sGuildRankData {
  /// Reads [rank, ability, three emblem parts], and sets the request time.
  void MyGuildRank(Reply values);
  /// Replaces the rows.
  void GuildRank(Reply list);

  int64_t requestTime = 0;  ///< 0 until the first request.
  int myRank = 0;
  int64_t myAbility = 0;
  std::array<int, 3> myEmblem{};
  std::vector<sGuildRank> rows;  ///< From the first place.
};
