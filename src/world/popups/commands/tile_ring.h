#pragma once

#include <array>
#include <span>
#include <string_view>

// What the ring of commands on a tile of the world map offers.

/// In the order of their buttons.
enum class RingCommand {
  BookMark = 0,
  ChatPos = 1,
  Move = 2,
  GotoLobby = 3,
  Profile = 4,
  Post = 5,
  RssSurport = 6,
  Attack = 7,
  GetherAttack = 8,
  Recon = 9,
  Collect = 10,
  Return = 11,
  FortInfo = 12,
};
inline constexpr int kRingCommandCount = 13;

/// The situations of a tile, each of which has its buttons.
enum class RingType {
  Empty = 0,
  EmptyNoMove = 1,  ///< Near an edge of the map, or marked so in it.
  OwnSchool = 2,
  GuildSchool = 3,
  SchoolWithoutGuild = 4,  ///< Another school, while the player has no guild.
  EnemySchool = 5,
  BossWithoutGuild = 6,
  Boss = 7,
  Monster = 8,
  FreeField = 11,
  OwnField = 12,
  GuildField = 13,
  EnemyField = 14,
  FortWithoutGuild = 15,
  OwnGuildFort = 16,
  EnemyFort = 17,
  AlleyWithoutGuild = 18,
  Alley = 19,
  OtherWorld = 20,  ///< Anything that stands in another server's world.
};

struct RingCommandLook {
  std::string_view picture;  ///< A frame, with ".png".
  std::string_view title;    ///< A string key.
  bool refusedInTutorial = false;
};

[[nodiscard]] const RingCommandLook& lookOf(RingCommand command);
/// The buttons from the first place of the ring on; none for a number that is no situation.
[[nodiscard]] std::span<const RingCommand> ringButtons(RingType type);
