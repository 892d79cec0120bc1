/*
 * Reads groups of positions from a JSON file into a map by group id and hands out copies of them.
 * A second load without `Clear` in between adds new ids but leaves the groups already held
 * unchanged.
 */
#include "data/spawn_groups.h"

#include <string>

#include "data/json_file.h"
#include "data/reply.h"
#include "engine/core/diagnostics.h"

DataSpawnGroup* DataSpawnGroup::getInstancePtr() {
  static DataSpawnGroup groups;
  return &groups;
}

bool DataSpawnGroup::LoadData() {
  Json::Value document;
  if (!NJsonParse(document, "jsondata/spawngroup.json")) return false;
  for (const Reply group : Reply{document}) {
    // The insertion itself tells whether the id is new, so the points of a repeated entry are
    // neither parsed nor appended to the first's.
    const auto [entry, isNew] = groups_.try_emplace(group["GroupID"].as<int32_t>());
    if (isNew) LoadSpawnPointList(group["SpawnPoint"].json(), entry->second);
  }
  return true;
}

bool DataSpawnGroup::FindSpawnGroup(int32_t groupId, std::vector<SpawnPoint>& points) const {
  const auto entry = groups_.find(groupId);
  if (entry == groups_.end()) {
    engine::diagnostics::report(engine::diagnostics::Kind::Data, std::to_string(groupId), "no such spawn group");
    return false;
  }
  points = entry->second;
  return true;
}

void DataSpawnGroup::LoadSpawnPointList(const Json::Value& json, std::vector<SpawnPoint>& points) {
  for (const Reply point : Reply{json}) points.emplace_back(point[0].as<int32_t>(), point[1].as<int32_t>());
}
