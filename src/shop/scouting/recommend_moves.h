#pragma once

#include <array>
#include <optional>

#include "engine/scene/geometry.h"

namespace Json {
class Value;
}

/// The scouting's moves, from "jsondata/UIDATA/RecommendUI.json": each a node that comes in along one axis from `a`
/// to `b` while it fades to `p` per cent.
struct RecommendMove {
  float a = 0;
  float b = 0;
  float percent = 100;
};

struct RecommendMoves {
  static constexpr int kCount = 9;
  /// The keys, by index.
  static constexpr std::array<const char*, kCount> kKeys{"SpriteLeft",  "CharLeft",       "NodeLeft",
                                                         "SpriteRight", "CharRight",      "NodeRight",
                                                         "DownPosion",  "CharLeftSelect", "CharRightSelect"};

  /// Without a readable file every move is missing and the time is 0. A move of fewer than three numbers is missing.
  [[nodiscard]] static RecommendMoves read(const Json::Value& file);

  float inTime = 0;
  std::array<std::optional<RecommendMove>, kCount> moves;
};
