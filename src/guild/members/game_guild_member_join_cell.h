#pragma once

#include "guild/rows/guild_row.h"

struct Guild_Request;

/// One player's application to the player's guild, with the buttons that accept and refuse it.
class GameGuildMemberJoinCell : public GuildRow {
 public:
  static constexpr engine::Size kSize{660, 121};

  bool init() override;

  void SetGuildMemberInfo(const Guild_Request& request);
  [[nodiscard]] UserId applicantId() const { return applicant_; }

 private:
  void onAcceptance();
  void onRefusal();

  UserId applicant_ = 0;
};
