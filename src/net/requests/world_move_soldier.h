#pragma once

#include <json/forwards.h>

#include <string>
#include <vector>

#include "registry/ids.h"

/// The cards and soldiers of one march, or of the school's defence.
struct sWorldMoveSoldier {
  /// Writes the cards under `key`, and the [soldier, count] pairs under "military".
  void AddJsonMember(const std::string& key, Json::Value& body) const;

  std::vector<CardId> vecCard;
  std::vector<DataId> vecSoldierId;
  /// One for each of `vecSoldierId`; otherwise no soldiers are written.
  std::vector<int> vecSoldierCount;
};
