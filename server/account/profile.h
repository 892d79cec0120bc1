#pragma once

#include <string>
#include <vector>

#include "registry/ids.h"
#include "server/frame/game_time.h"
#include "server/store/record.h"

namespace server {

/// What every family may need to know of a user. Whatever only one family uses belongs in a record of its own.
struct Profile {
  static constexpr size_t kPushSwitchCount = 11;

  UserId id = 0;
  std::string nickname;
  /// Played by the server.
  bool rival = false;
  Time createdAt = 0;
  Time lastLogin = 0;

  int level = 1;
  /// Within the level.
  int exp = 0;
  /// As last worked out by `User::ability`; stored for rankings.
  int64_t ability = 0;
  /// The representative character, and its row of the item table.
  CardId leader = 0;
  DataId leaderDataId = 0;
  int characterSlots = 0;
  int equipmentSlots = 0;
  int lastGuide = 0;
  std::vector<int> pushSwitches = std::vector<int>(kPushSwitchCount, 1);

  /// Kept by the guild's rules.
  GuildId guild = 0;
  int guildGrade = 0;
  /// The school's tile, kept by the world's rules.
  int x = 0;
  int y = 0;
  /// The nickname as it reads, in the two ways of `nameKey` and `shapeKey`, which no two new players share. The store
  /// keeps them.
  std::string nameKey;
  std::string shapeKey;
  /// The nickname as a letter finds it (`foldedName`).
  std::string foldedName;

  void derive();

  SERVER_TABLE("profiles", id);
  SERVER_FIELDS(nickname, rival, createdAt, lastLogin, level, exp, ability, leader, leaderDataId, characterSlots,
                equipmentSlots, lastGuide, pushSwitches, guild, guildGrade, x, y, nameKey, shapeKey, foldedName);
  SERVER_INDEXES("guild", "nameKey", "shapeKey", "foldedName");
};

}  // namespace server
