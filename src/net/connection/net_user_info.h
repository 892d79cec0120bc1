#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/reply.h"
#include "registry/ids.h"

/// One game server of the list that the account sign-in returns.
struct sServerLinkInfo {
  ServerId id = 0;
  std::string httpBase;
  std::string socketAddress;
  /// Compared with the busy thresholds of the server selection.
  int load = 0;
  /// 0 when the account has no player there.
  UserId userId = 0;
};

/// A card on offer in the scouting screen, or in its history.
struct sCardRecommend {
  static constexpr int kScouted = 1;

  DataId dataId = 0;
  int grade = 0;
  int freeScoutsLeft = 0;
  int state = 0;  ///< `kScouted` once the character has been won over.

  /// From a row with the four values in that order.
  [[nodiscard]] static sCardRecommend read(Reply row);

  bool operator==(const sCardRecommend&) const = default;
};

/// Who the player is on the server, and the account values that belong to no other manager. Times are Unix seconds.
struct sNetUserInfo {
  static constexpr ServerId kNoServer = -1;

  /// A school that the player's guild occupies.
  struct sOccupyInfo {
    int occupationId = 0;
    uint32_t value = 0;
  };

  /// Replaces `cardRecommends` by the rows that are not empty.
  void loadCardRecommends(Reply rows);

  // The chosen server. While `httpBase` is empty, commands go to the account server.
  ServerId serverId = kNoServer;
  std::string httpBase;
  std::string socketAddress;

  std::string deviceId;
  /// The player's id at the platform's sign-in service.
  std::string platformAccountId;
  UserId userId = 0;
  uint32_t sessionId = 0;
  int accountStartDate = 0;

  std::string nickname;
  /// The card of the representative character, and which character that is.
  CardId mainCardId = 0;
  uint32_t representCharId = 0;
  int64_t ability = 0;
  /// The level that the level-up presentation last showed.
  int acknowledgedLevel = 0;
  int level = 0;
  int exp = 0;
  /// Where the stage clear screen starts its gauge.
  int levelBeforeReward = 0;
  int expBeforeReward = 0;
  int highestMonsterLevel = 0;
  /// Widens the window in which a timed job finishes for free.
  int freeSpeedUpMinutes = 0;

  GuildId guildId = 0;
  uint32_t guildGrade = 0;
  int guildAttendRewardTime = 0;
  std::vector<sOccupyInfo> occupations;

  /// The free refreshes of `cardRecommends` that are left.
  int recommendCount = 0;
  int recommendPoints = 0;
  std::vector<sCardRecommend> cardRecommends;
  std::vector<std::vector<sCardRecommend>> cardRecommendHistory;
};

/// The block inside `NNetworkMgr`.
[[nodiscard]] sNetUserInfo& userInfo();
