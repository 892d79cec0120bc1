#pragma once

#include <json/value.h>

#include "registry/ids.h"
#include "server/store/record.h"

// What the arena's files of rules share.
namespace server {

class Game;
class RuleBook;
class User;

void addArenaMatchRules(RuleBook& rules);

enum class ArenaPeriod { Week = 1, Season = 2 };

/// A user's place in the arena.
struct Standing {
  UserId user = 0;
  int points = 0;
  int streak = 0;
  int wins = 0;
  int losses = 0;
  /// The numbers of the week and the season whose fights have not been rewarded yet, or 0.
  int unpaidWeek = 0;
  int unpaidSeason = 0;

  /// 0 to 2; each grade opens five more slots of the deck.
  [[nodiscard]] int grade() const { return (points >= 2800 ? 1 : 0) + (points >= 4600 ? 1 : 0); }
  [[nodiscard]] int openSlots() const { return 5 * (grade() + 1); }

  SERVER_TABLE("arena_standings", user);
  SERVER_FIELDS(points, streak, wins, losses, unpaidWeek, unpaidSeason);
};

/// [rank among all, points, streak, wins, losses, 0, 0]; with `sameGrade` the rank within the user's grade.
[[nodiscard]] Json::Value rankingRow(Game& game, const Standing& standing, bool sameGrade = false);
/// Notes that the user has fought in the present week and season.
void markFought(Game& game, Standing& standing);

}  // namespace server
