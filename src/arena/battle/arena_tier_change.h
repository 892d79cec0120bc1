#pragma once

#include <cstdint>
#include <string>

struct DataArenaTier;

/// How a fight moved the player between the arena's tiers, and the animations of the tier effect that show it.
struct ArenaTierChange {
  enum class Kind { None = 0, Up = 1, Down = 2 };

  /// Grandmaster and legend count as master 1. Without a row on either side nothing changes.
  [[nodiscard]] static ArenaTierChange between(const DataArenaTier* before, const DataArenaTier* after);

  /// "bronze_up_2_action" within a tier, "bronze_up_silver" to another; empty without a change.
  [[nodiscard]] std::string actionName() const;
  /// "silver_1_idle": the loop that follows.
  [[nodiscard]] std::string idleName() const;

  Kind kind = Kind::None;
  std::string beforeName;
  int beforeLevel = 0;
  std::string afterName;
  int afterLevel = 0;
};

/// "(+20)", "(-15)" or "(0)".
[[nodiscard]] std::string pointChangeText(int before, int after);
