#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "data/reply.h"
#include "engine/scene/geometry.h"
#include "registry/ids.h"

// What the server says about the things that stand on the world map. A tile is (column, row).

/// The tile at two neighbouring places of a row.
[[nodiscard]] engine::Vec2 readTile(Reply row, int first = 0);

/// How a school's last battle went.
enum class AvataState { Idle = 0, Busy = 1, Won = 2, Lost = 3 };

/// A player's school.
struct CAvataData {
  static constexpr int kShielded = 0;
  static constexpr int kUnshielded = -1;

  /// [user, column, row, state, name, level, battle power, parts, character, guild name, shield]
  void SetAvataInfo(Reply row);
  /// [part 1, part 2, part 3, value]; a part of 0 stands for the default one.
  void SetAvataParts(Reply row);
  /// [column, row, state, value]
  void readPosition(Reply row);
  /// Copies all but `nameChanged`.
  void SetData(const CAvataData& other);

  bool nameChanged = false;  ///< The name tag is drawn anew with the next record, whatever that says.
  UserId userId = 0;
  uint32_t characterId = 0;  ///< The representative character, who gives the school its look.
  engine::Vec2 tile;
  AvataState state = AvataState::Idle;
  int positionValue = 100000;
  int64_t battlePower = 0;
  int level = 1;
  std::string name;
  std::string guildName;
  GuildId guildId = 0;  ///< Known only for the player's own school.
  std::array<int, 3> parts{};
  int partValue = 0;
  int shield = kUnshielded;
};

/// The player's own school, which NWorldObjMgr holds. After a change, `NWorldObjMgr::CreateMyAvata` shows it.
[[nodiscard]] CAvataData& ownAvata();

struct CBossData {
  /// Hit points and raid damage count in these parts of full health.
  static constexpr int kFullHp = 10000;

  /// [column, row, boss, level, hit points, value]
  void SetMonsterInfo(Reply row);
  /// From a push: [boss, column, row, level, hit points]
  void SetMsgMonsterInfo(Reply row);

  engine::Vec2 tile;
  DataId bossId = 0;
  int level = 0;
  int hp = 0;
  uint32_t value = 0;
};

/// A resource field.
struct CRssData {
  /// [column, row, kind, table row, level, reserve]
  void SetRssInfo(Reply row);
  /// From the player's gathering march: [kind, table row, level, reserve, extra value, gathering amount]
  void SetMyRssInfo(Reply row);

  engine::Vec2 tile;
  int kind = 0;
  uint32_t dataId = 0;
  int level = 0;
  int reserve = 0;
  int extraValue = 0;
  int gatheringAmount = 0;  ///< What the march on the field will carry away.
};

struct CMonsterData {
  /// [column, row, monster, level]
  void read(Reply row);

  engine::Vec2 tile;
  DataId monsterId = 0;
  int level = 0;
};

struct CBackStreetData {
  /// [column, row, id, level]
  void read(Reply row);

  engine::Vec2 tile;
  int id = 0;
  int level = 0;
};

struct CFortData {
  /// [column, row, fort, value, guild, guild name, user, player name, character]
  void SetFortInfo(Reply row);
  /// From a push: the same without the guild's id, which stays.
  void SetMsgFortInfo(Reply row);

  engine::Vec2 tile;
  int occupationId = 0;
  int value = 0;
  GuildId guildId = 0;  ///< From here on: who holds the fort.
  std::string guildName;
  UserId userId = 0;
  std::string playerName;
  uint32_t characterId = 0;
};
