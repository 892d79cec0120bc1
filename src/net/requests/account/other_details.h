#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/reply.h"
#include "registry/ids.h"

/// What a row of a ranking or of a guild's members already tells of another player.
struct OtherPlayerSummary {
  DataId representChar = 0;
  int64_t ability = 0;
  std::string nickname;
  std::string guildName;
};

struct sOtherPlayerCard {
  DataId dataId = 0;
  int grade = 0;
};

struct sOtherPlayerDetail {
  /// Replaces the cards from [[data id, grade], ...].
  void CardPassing(Reply rows);
  /// Replaces the jewels from [[jewel id, ...], ...].
  void JewelPassing(Reply rows);

  std::vector<sOtherPlayerCard> cards;  ///< The world-skill deck.
  std::vector<DataId> jewels;           ///< The equipped ones.
};

struct sOtherGuildDetail {
  /// Reads [name, ability, level, master's nickname, member count]. The emblem stays.
  void Passing(Reply row);

  int level = 0;
  std::string masterName;
  std::string name;
  int64_t ability = 0;
  std::array<int, 3> emblem{};
  int memberCount = 0;
};
