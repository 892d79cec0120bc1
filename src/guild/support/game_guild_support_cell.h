#pragma once

#include "guild/rows/guild_row.h"

struct Guild_Support;

/// One member's request for help with a running job, with the button that helps.
class GameGuildSupportCell : public GuildRow {
 public:
  static constexpr engine::Size kSize{660, 100};

  bool init() override;

  /// A kind without a name shows none, and a requester who has left the guild shows no nickname.
  void setData(const Guild_Support& request);
  [[nodiscard]] int index() const { return index_; }

 private:
  void onSupport();

  int index_ = 0;
};
