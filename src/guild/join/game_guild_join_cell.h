#pragma once

#include <array>

#include "guild/rows/guild_row.h"

struct Guild_Info;

/// One guild of the search page: its emblem, name, description, level, members and join condition, with the join
/// button of a found guild or the cancel button of an application.
class GameGuildJoinCell : public GuildRow {
 public:
  static constexpr engine::Size kSize{584, 121};
  static constexpr int kMostApplications = 10;

  bool init() override;

  /// Keeps what the buttons need, not the record, which the next search reply frees.
  void SetGuildInfo(const Guild_Info& guild);
  [[nodiscard]] GuildId guildId() const { return guildId_; }

 private:
  void setGuildName(const Guild_Info& guild);
  void setGuildInfo(const Guild_Info& guild);
  void setGuildLevel(const Guild_Info& guild);
  void setGuildMemberCount(const Guild_Info& guild);
  void setGuildCondition(const Guild_Info& guild);
  void setGuildButton(const Guild_Info& guild);
  void setGuildFree(const Guild_Info& guild);
  void MakeGuildMark(const Guild_Info& guild);

  void onInfoButton() {}
  void onJoinButton();
  void onCancelButton();

  engine::Node* root_ = nullptr;
  GuildId guildId_ = 0;
  int joinLevel_ = 0;
};
