#pragma once

#include "server/world/march.h"

// The forms in which the client reads a march.
namespace server {

/// [soldier, count] of those who are fit.
[[nodiscard]] Json::Value soldierRows(const std::vector<Squad>& soldiers);
/// [card, data id, level, grade]
[[nodiscard]] Json::Value musterCardRows(User& owner, const std::vector<CardId>& cards);

/// [from x, from y, to x, to y, seconds, seconds left]
[[nodiscard]] Json::Value routeValues(const Game& game, const March& march);
/// In a push that tells the owner of a new leg.
[[nodiscard]] Json::Value legRow(const Game& game, const March& march);
/// In the reply to the command that sends it.
[[nodiscard]] Json::Value startRow(const Game& game, const March& march);
/// The same for a muster's leader and for a garrison.
[[nodiscard]] Json::Value musterStartRow(Game& game, const March& march);
/// In the owner's list.
[[nodiscard]] Json::Value ownRow(Game& game, const March& march);
/// In a view of the map.
[[nodiscard]] Json::Value viewRow(Game& game, const March& march);
/// In the list of those who see it coming.
[[nodiscard]] Json::Value arrivalRow(Game& game, const March& march);

}  // namespace server
