#pragma once

#include <string>
#include <vector>

#include "registry/ids.h"
#include "server/frame/game_time.h"
#include "server/store/record.h"

// What other families may ask of the guilds. A user's guild and grade are in its profile.
namespace server {

class Game;
class RuleBook;
class User;
struct Profile;

void addGuildRules(RuleBook& rules);

inline constexpr int kSubMasterGrade = 2;
inline constexpr int kMasterGrade = 3;

struct Guild {
  GuildId id = 0;
  std::string name;
  int level = 1;
  int exp = 0;
  /// 0 lets anyone in at once; 1 takes applications.
  int joinType = 0;
  /// The lowest player level that may join, from 1.
  int joinLevel = 1;
  std::vector<int> emblem{0, 0, 0};
  int cloth = 0;
  std::string description;
  std::string notice;
  /// Both 0 unless a level-up has been started.
  int levelUpPeriod = 0;
  Time levelUpEnd = 0;
  /// The name as it reads, in the two ways of `nameKey` and `shapeKey`, which no two new guilds share. The store keeps
  /// them.
  std::string nameKey;
  std::string shapeKey;

  void derive();

  SERVER_TABLE("guilds", id);
  SERVER_FIELDS(name, level, exp, joinType, joinLevel, emblem, cloth, description, notice, levelUpPeriod, levelUpEnd,
                nameKey, shapeKey);
  SERVER_INDEXES("nameKey", "shapeKey");
};

/// The user is no longer in the guild: it left, was expelled, or broke the guild up. A listener may refuse.
struct GuildLeft {
  User& user;
  GuildId guild;
};

/// After `GuildLeft` for its last member.
struct GuildDisbanded {
  GuildId guild;
};

/// Empty for the id 0.
[[nodiscard]] std::string guildName(Game& game, GuildId guild);
[[nodiscard]] std::vector<Profile*> guildMembers(Game& game, GuildId guild);
[[nodiscard]] int64_t guildAbility(Game& game, GuildId guild);
/// Gives every member a box that is named after an item row, such as the boss that the guild has beaten.
void giveGuildBoxes(Game& game, GuildId guild, DataId kind);
/// Tells the guild where the user's school stands now, if the user is its master.
void announceSchoolMoved(User& user);

}  // namespace server
