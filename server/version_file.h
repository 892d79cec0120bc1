#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/frame/game_time.h"

namespace server {

/// What a starting game is told, whatever its version.
struct VersionFile {
  enum class StoreCheck { UpToDate = 0, UpdateOffered = 1, UpdateRequired = 2 };

  /// The game compares whole minutes of local time, both ends included.
  struct Maintenance {
    Time start = 0;
    Time end = 0;
    std::string message;
  };

  StoreCheck storeCheck = StoreCheck::UpToDate;
  /// Where the update button leads.
  std::string storePage;
  /// A larger patch is downloaded only when the player agrees.
  int automaticDownloadSize = 1 << 20;
  std::optional<Maintenance> maintenance;
  /// The device addresses that may play during maintenance.
  std::vector<std::string> testers;

  [[nodiscard]] std::string text(const std::string& accountBase, const std::string& patchBase) const;
};

}  // namespace server
