#pragma once

#include <array>

#include "registry/push_type.h"
#include "registry/world_move.h"

namespace server {

/// What a march is out for. The numbers are stored.
enum class Errand {
  Attack = 0,
  Gather = 1,
  Raid = 2,
  Hunt = 3,
  Transport = 4,
  /// The three musters: against a school, a back street and a fort.
  Rally = 5,
  BackStreet = 6,
  Siege = 7,
  /// Helps a guild member against a rally.
  Reinforce = 8,
  /// Holds a fort.
  Garrison = 9,
};

/// How far a march has got. Each errand passes through some of these, in this order. The numbers are stored.
enum class Leg {
  /// A muster's leader waits at home.
  Mustering = 0,
  /// A supporter is on the way to the school where the others are.
  Joining = 1,
  Waiting = 2,
  Outbound = 3,
  /// In a field or a fort.
  Staying = 4,
  /// The ways home.
  Won = 5,
  Lost = 6,
  Recalled = 7,
  Withdrawn = 8,  ///< Recalled before the muster left.
};
inline constexpr int kLegCount = 9;

/// How the client is told of one errand.
struct ErrandTraits {
  /// By leg.
  std::array<eWorld_Move, kLegCount> kinds;
  PushType homecoming;
};

[[nodiscard]] const ErrandTraits& traitsOf(Errand errand);

}  // namespace server
