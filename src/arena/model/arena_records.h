#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/reply.h"
#include "player/cards/game_item.h"
#include "registry/attribute.h"
#include "registry/ids.h"

enum class ArenaResult { Loss = 0, Win = 1, Draw = 2 };

/// Decides how many deck slots are open and which script the battle follows.
enum class ArenaGrade { None = -1, Beginner = 0, Expert = 1, Master = 2 };
inline constexpr int kArenaExpertPoints = 2800;
inline constexpr int kArenaMasterPoints = 4600;

/// Of a timer and of a reward.
enum class ArenaPeriod { Week = 1, Season = 2 };

/// The player's own row of a ranking list.
struct sArenaRankingInfo {
  void RankingParsing(Reply row) { row.readInto(rank, points, streak, wins, losses); }

  int rank = 0;
  int points = 0;
  int streak = 0;
  int wins = 0;
  int losses = 0;
};

/// Anyone's row of a ranking list.
struct RankingInfo {
  UserId userId = 0;
  int level = 0;
  DataId representChar = 0;
  std::string nickname;
  std::string guildName;
  int points = 0;
};

/// A fighter of a match.
struct sArenaChar {
  static constexpr DataId kNobody = -1;

  void charParsing(Reply row) { row.readInto(cardId, dataId, grade, level, reinforce, attribute); }

  CardId cardId = 0;
  DataId dataId = 0;
  int grade = 0;
  int level = 0;
  int reinforce = 0;
  Attribute attribute{};
};

/// A piece of equipment that a fighter of a match wears.
struct sArenaItem {
  void itemParsing(Reply row);
  void AbilityItemUpdate(Reply rows);

  CardId wearer = 0;
  DataId dataId = 0;
  int grade = 0;
  int level = 0;
  int reinforce = 0;
  std::vector<ExtraAffect> extras;
};

struct sArenaDetailCardInfo {
  void Parsing(Reply row) { row.readInto(cardId, dataId, grade, level, reinforce, attribute); }

  CardId cardId = 0;  ///< 0 for an empty slot.
  DataId dataId = 0;
  int grade = 0;
  int level = 0;
  int reinforce = 0;
  Attribute attribute{};
};

/// An opponent's record and deck.
struct ArenaDetail {
  void Parsing(Reply detail);

  int points = 0;
  int wins = 0;
  int losses = 0;
  std::vector<sArenaDetailCardInfo> cards;
};

struct sArenaInfoTime {
  ArenaPeriod kind = ArenaPeriod::Week;
  int length = 0;       ///< Of the whole period, in seconds.
  int secondsLeft = 0;  ///< When it was received. 0 for a season means that none is running.
  int64_t endTime = 0;
};

/// A ranking reward that the player may claim.
struct sArenaRankingRewardInfo {
  ArenaPeriod type = ArenaPeriod::Week;
};
