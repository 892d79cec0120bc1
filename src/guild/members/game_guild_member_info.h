#pragma once

#include "guild/rows/guild_row.h"

struct Guild_Member;

/// One member in the member popup: a card of the member's character, the grade, and whether the member is online.
class GameGuildMemberInfo : public GuildRow {
 public:
  static constexpr engine::Size kSize{660, 121};

  bool init() override;

  void SetMemberInfo(const Guild_Member& member);
  /// "Online" for the player and for a member who is connected, else how long ago the member was.
  [[nodiscard]] static std::string connectText(const Guild_Member& member, std::string_view ownNickname);
};
