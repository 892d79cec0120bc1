#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "registry/approach_type.h"

class Reply;

struct sMapAbilityInfo {
  int32_t kind = 0;  ///< The value of a registry name.
  std::array<std::string, 4> texts;
};

struct sBuildTraining {
  std::string text;
  std::array<int32_t, 3> values{};
  bool flag = false;
  int32_t kind = 0;  ///< The value of a registry name.
};

/// An upgrade entry of the main building.
struct sMainBuildUpdateInfo {
  std::string icon;
  std::string name;
  bool showsMoveButton = false;
  int32_t moveTarget = 0;  ///< The value of a registry name.
  std::vector<sBuildTraining> trainings;
};

struct sBattleSetting {
  std::string name;
  std::string target;
  std::string fiveVsFive;
  std::string thirtyVsThirty;
  std::string fiveVsFiveFormation;
  std::string thirtyVsThirtyFormation;
  int32_t time = 0;
};

/// An approach in the guard building's list. Its unexplained fields are named by their place in the file's array.
struct sGuardApproach {
  ApproachType kind{};
  std::string text1;
  std::string text2;
  float value3 = 0;
  int32_t value4 = 0;
  int32_t value5 = 0;
  float value6 = 0;
  float value7 = 0;
};

struct sPatientInfo {
  uint32_t id = 0;
  std::array<int32_t, 5> values{};
  bool flag = false;
};

/// The default contents of the player's campus. What the file lacks reads as 0, false or empty.
struct CampusBuildInfo {
  /// Reads "jsondata/CampusDefaultData.json". The file may be absent, which changes nothing.
  void LoadJson();

  /// Each reads one object or array of the file. Lists are replaced, except where they are said to be appended to.
  void LoadBattleSetting(Reply document);
  void LoadBattleTempSetting(Reply list);  ///< Appends.
  static void AddBattleSetting(Reply setting, std::vector<sBattleSetting>& settings);
  void LoadMainBuild(Reply building);
  void LoadMainBuildInfo(Reply building);
  void LoadMainBuildAbility(Reply list);
  void LoadMainBuildUpdateInfo(Reply list);
  static void LoadMainBuildUpdateTraining(Reply list, std::vector<sBuildTraining>& trainings);
  void LoadfirmaryBuild(Reply building);
  void LoadfirmaryPatient(Reply list);
  void LoadGuardBuild(Reply building);
  void LoadGuardIcon(Reply list);  ///< Appends.
  void LoadGuardApproach(Reply list);
  void LoadGate(Reply building);

  int32_t leaderCharType = 0;
  std::string name;
  int32_t level = 0;
  int32_t expMax = 0;
  int32_t exp = 0;
  std::string guildName;
  std::string guildMemberGrade;
  std::vector<sMapAbilityInfo> abilities;
  std::vector<sMainBuildUpdateInfo> upgrades;
  std::vector<sBattleSetting> battleSettings;  ///< Against a player, an NPC and a guild.
  std::vector<sBattleSetting> tempBattleSettings;
  std::vector<std::string> guardIcons;
  std::vector<sGuardApproach> guardApproaches;
  std::vector<sPatientInfo> patients;
  int32_t gateFormation = 0;
  std::vector<uint32_t> gateHeroes;
};
