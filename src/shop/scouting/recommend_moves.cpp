/*
 * Reads the scouting's time and moves from parsed JSON, leaving out what is malformed.
 */
#include "shop/scouting/recommend_moves.h"

#include <json/value.h>

RecommendMoves RecommendMoves::read(const Json::Value& file) {
  RecommendMoves read;
  if (!file.isObject()) return read;
  const Json::Value& time = file["InTime"];
  read.inTime = time.isNumeric() ? time.asFloat() : 0;
  for (size_t index = 0; index < kKeys.size(); ++index) {
    const Json::Value& move = file[kKeys[index]];
    if (!move.isArray() || move.size() < 3) continue;
    // A value that is no number counts as 0: [100, "x", 80] gives 100, 0 and 80.
    const auto number = [&](Json::ArrayIndex at) { return move[at].isNumeric() ? move[at].asFloat() : 0.0f; };
    read.moves[index] = RecommendMove{number(0), number(1), number(2)};
  }
  return read;
}
