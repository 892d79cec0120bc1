#pragma once

#include <string>
#include <vector>

struct DataAffect;

/// A stretch of a stat line that has one colour.
struct StatPiece {
  enum class Kind { Label, Value, Bonus };

  Kind kind;
  std::string text;
};

using StatLine = std::vector<StatPiece>;

/// A character's eight main stats with a synergy bonus, each followed by what that bonus adds: "Health   120(+6)".
[[nodiscard]] std::vector<StatLine> statLines(const DataAffect& base, const DataAffect& synergy);
