#pragma once

#include "server/world/march.h"

// A muster is the march of its leader, and those that hold its id.
namespace server {

/// The most characters on one side of a muster, or in a fort.
inline constexpr int kMaxMusterCards = 30;

/// The leader first, then the supporters who have not turned home.
[[nodiscard]] std::vector<March*> attackersIn(Game& game, const March& leader);
/// Those who stand at a rally's target or are on their way there.
[[nodiscard]] std::vector<March*> reinforcementsAgainst(Game& game, const March& leader);

/// The musters that have not yet fought, as their leaders' marches.
[[nodiscard]] std::vector<March*> openMusters(Game& game);

/// One member, from the user id on.
[[nodiscard]] Json::Value musterMemberRow(Game& game, const March& march);
/// As the attackers' list carries it, and as the defenders' does.
[[nodiscard]] Json::Value attackMusterRow(Game& game, const March& leader);
[[nodiscard]] Json::Value defenceMusterRow(Game& game, const March& leader);
/// The short form for a back street or a fort, in the reply that opens the muster.
[[nodiscard]] Json::Value placeMusterRow(Game& game, const March& leader);
/// The form in which a guild is called to a back street.
[[nodiscard]] Json::Value backStreetCallRow(Game& game, const March& leader);

}  // namespace server
