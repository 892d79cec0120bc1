#pragma once

#include <json/forwards.h>

#include <cstdint>
#include <glm/vec2.hpp>
#include <map>
#include <vector>

using SpawnPoint = glm::vec2;

/// The lists of positions at which a battle script places a group of enemies at once.
class DataSpawnGroup {
 public:
  static DataSpawnGroup* getInstancePtr();

  /// Adds the groups of "jsondata/spawngroup.json"; the first entry of an id wins. False when it cannot be read.
  bool LoadData();
  void Clear() { groups_.clear(); }

  /// Sets `points` to the group's. False, with `points` as they were, when there is no such group.
  bool FindSpawnGroup(int32_t groupId, std::vector<SpawnPoint>& points) const;

 private:
  static void LoadSpawnPointList(const Json::Value& json, std::vector<SpawnPoint>& points);

  std::map<int32_t, std::vector<SpawnPoint>> groups_;
};
