#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "data/data_base.h"
#include "registry/world_affect.h"

/// What a guild's level takes and allows; the id is the level.
struct DataGuild : DataBase {
  static constexpr auto kTable = MapTable::GuildLevel;
  bool ParsingStream(csv::istringstream& row);

  static constexpr int32_t kNoSkill = -1;

  int32_t guildLevel = 0;
  int32_t guildExp = 0;  ///< Completes this level.
  int32_t maxMembers = 0;
  std::array<int32_t, 3> unlockSkills{kNoSkill, kNoSkill, kNoSkill};
  int32_t levelUpSeconds = 0;
};

/// One level of a guild skill, from level 0. The needs are those of the step to the next level.
struct DataGuildSkillLv : DataBase {
  static constexpr auto kTable = MultiTable::GuildSkill;
  bool ParsingStream(csv::istringstream& row);

  static constexpr int32_t kNotNeeded = -1;

  std::string name;
  std::string icon;  ///< With extension.
  int32_t level = 0;
  WorldAffectType affectKind{};
  float affectValue = 0;
  std::string info;
  int32_t needGuildLevel = 0;
  std::array<int32_t, 5> materials{};  ///< The amount of each guild material, or `kNotNeeded`.
  int32_t levelUpTime = 0;             ///< Minutes.
};

/// One part of a guild's emblem. See `TableSet::guildMarkParts`.
struct DataGuildIcon : DataBase {
  static constexpr auto kTable = MapTable::GuildIcon;
  bool ParsingStream(csv::istringstream& row);

  int32_t iconValue = 0;  ///< The emblem's layer: 0, 1 or 2.
  std::string iconText;
  std::string iconImage;  ///< With extension.
};
