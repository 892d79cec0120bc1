#pragma once

#include <cstdint>

#include "guild/rows/guild_row.h"

struct Guild_Reward;

/// One reward box: while closed its name and the time left, with the open button; once opened what it held, with the
/// delete button.
class GameGuildRewardCell : public GuildRow {
 public:
  static constexpr engine::Size kSize{660, 121};

  bool init() override;

  void SetRewardInfo(const Guild_Reward& box);
  [[nodiscard]] uint32_t boxId() const { return boxId_; }

  /// A closed box counts down to one second past its expiry, so that the refresh at the end of the count finds it
  /// expired and takes it off the list.
  [[nodiscard]] static int64_t countdownSeconds(int64_t expiry, int64_t now);

 private:
  void setBoxIcon(const Guild_Reward& box);
  void setBoxName(const Guild_Reward& box);
  void setBoxTime(const Guild_Reward& box);
  void setRewardIcon(const Guild_Reward& box);
  void setRewardInfo(const Guild_Reward& box);
  void setEndFunc();
  void onOpen();
  void onDelete();

  uint32_t boxId_ = 0;
};
