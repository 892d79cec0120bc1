/*
 * Fills `CampusBuildInfo` from one JSON document of default data. `LoadJson` is the entry point
 * and hands a section of the document to the loader of each building, which may pass parts of it
 * on to smaller loaders. Objects are read by key, while many list rows are plain arrays read by
 * position, so the order of items in the data is part of the format. Kinds are written as names in
 * the data and turned into values while loading.
 */
#include "data/campus_build_info.h"

#include "data/cells.h"
#include "data/json_file.h"
#include "data/reply.h"

void CampusBuildInfo::LoadJson() {
  Json::Value json;
  // Returns before any field is touched, so a failed read leaves the earlier contents in place.
  if (!probeJsonFile(json, "jsondata/CampusDefaultData.json")) return;
  const Reply document{json};
  // Takes the whole document, because the settings for the opponents are keys at its top level.
  LoadBattleSetting(document);
  LoadBattleTempSetting(document["BattleSetting_temp"]);
  LoadMainBuild(document["Main_building"]);
  LoadfirmaryBuild(document["Infirmary_building"]);
  LoadGuardBuild(document["Guard_building"]);
  LoadGate(document["Gate_building"]);
}

void CampusBuildInfo::LoadBattleSetting(Reply document) {
  battleSettings.clear();
  // The order of this list fixes the indices: 0 for Player, 1 for Npc and 2 for Guild.
  for (const char* opponent : {"Player", "Npc", "Guild"}) AddBattleSetting(document[opponent], battleSettings);
}

void CampusBuildInfo::LoadBattleTempSetting(Reply list) {
  for (const Reply setting : list) AddBattleSetting(setting, tempBattleSettings);
}

void CampusBuildInfo::AddBattleSetting(Reply setting, std::vector<sBattleSetting>& settings) {
  settings.push_back({
      .name = setting["Name"].as<std::string>(),
      .target = setting["Target"].as<std::string>(),
      .fiveVsFive = setting["5VS5"].as<std::string>(),
      .thirtyVsThirty = setting["30VS30"].as<std::string>(),
      .fiveVsFiveFormation = setting["5VS5Formation"].as<std::string>(),
      .thirtyVsThirtyFormation = setting["30VS30Formation"].as<std::string>(),
      .time = setting["Time"].as<int32_t>(),
  });
}

void CampusBuildInfo::LoadMainBuild(Reply building) {
  LoadMainBuildInfo(building);
  // The upgrades sit in a list inside the same building object.
  LoadMainBuildUpdateInfo(building["MainInfo"]);
}

void CampusBuildInfo::LoadMainBuildInfo(Reply building) {
  leaderCharType = building["CharType"].as<int32_t>();
  name = building["Name"].as<std::string>();
  level = building["Level"].as<int32_t>();
  expMax = building["ExpMax"].as<int32_t>();
  exp = building["ExpThis"].as<int32_t>();
  guildName = building["GuildName"].as<std::string>();
  guildMemberGrade = building["GuildMemberGrade"].as<std::string>();
  LoadMainBuildAbility(building["Ability"]);
}

void CampusBuildInfo::LoadMainBuildAbility(Reply list) {
  abilities.clear();
  for (const Reply items : list) {
    // The binding names the members by their order in the struct, so adding or moving a member
    // there means changing this line too.
    auto& [kind, texts] = abilities.emplace_back();
    std::string kindName;
    // A row holds the kind's name and then four texts. The name goes through a local string
    // because the struct keeps the value it stands for.
    items.readInto(kindName, texts[0], texts[1], texts[2], texts[3]);
    kind = cell::valueOfName(kindName);
  }
}

void CampusBuildInfo::LoadMainBuildUpdateInfo(Reply list) {
  upgrades.clear();
  for (const Reply entry : list) {
    // The reference stays good through the nested load, which grows only this upgrade's own
    // `trainings` and not `upgrades`.
    sMainBuildUpdateInfo& upgrade = upgrades.emplace_back();
    upgrade.icon = entry["icon"].as<std::string>();
    upgrade.name = entry["name"].as<std::string>();
    upgrade.showsMoveButton = entry["moveBtn"].as<bool>();
    // The target is stored as the value behind the name in "moveKey", not as the name itself.
    upgrade.moveTarget = cell::valueOfName(entry["moveKey"].as<std::string>());
    LoadMainBuildUpdateTraining(entry["Training"], upgrade.trainings);
  }
}

void CampusBuildInfo::LoadMainBuildUpdateTraining(Reply list, std::vector<sBuildTraining>& trainings) {
  trainings.clear();
  for (const Reply items : list) {
    auto& [text, values, flag, kind] = trainings.emplace_back();
    std::string kindName;
    // Six items: a text, three values, a flag and the kind's name, which comes last here and not
    // first as in the ability rows.
    items.readInto(text, values[0], values[1], values[2], flag, kindName);
    kind = cell::valueOfName(kindName);
  }
}

void CampusBuildInfo::LoadfirmaryBuild(Reply building) {
  LoadfirmaryPatient(building["Patient"]);
}

void CampusBuildInfo::LoadfirmaryPatient(Reply list) {
  patients.clear();
  for (const Reply items : list) {
    auto& [id, values, flag] = patients.emplace_back();
    // Seven items: the id, five values and the flag.
    items.readInto(id, values[0], values[1], values[2], values[3], values[4], flag);
  }
}

void CampusBuildInfo::LoadGuardBuild(Reply building) {
  LoadGuardIcon(building["icon"]);
  LoadGuardApproach(building["ListInfo"]);
}

void CampusBuildInfo::LoadGuardIcon(Reply list) {
  for (const Reply icon : list) guardIcons.push_back(icon.as<std::string>());
}

void CampusBuildInfo::LoadGuardApproach(Reply list) {
  guardApproaches.clear();
  for (const Reply items : list) {
    // Items 0 to 7 map to the members in order. Items 6 and 7 are read as whole numbers and then
    // widened to float, unlike item 3, which is read as a float.
    guardApproaches.push_back({
        .kind = cell::named<ApproachType>(items[0].as<std::string>()),
        .text1 = items[1].as<std::string>(),
        .text2 = items[2].as<std::string>(),
        .value3 = items[3].as<float>(),
        .value4 = items[4].as<int32_t>(),
        .value5 = items[5].as<int32_t>(),
        .value6 = static_cast<float>(items[6].as<int32_t>()),
        .value7 = static_cast<float>(items[7].as<int32_t>()),
    });
  }
}

void CampusBuildInfo::LoadGate(Reply building) {
  gateFormation = building["Formation"].as<int32_t>();
  // Replaces the heroes as a whole with the list read as unsigned numbers.
  gateHeroes = building["Hero"].list<uint32_t>();
}
