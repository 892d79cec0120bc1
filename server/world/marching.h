#pragma once

#include "server/world/city.h"
#include "server/world/march.h"

// The one mechanism that moves every march. What an errand does at its target is in that errand's rules.
namespace server {

/// The present leg of a march is over.
struct LegEnds {
  static constexpr auto kEventName = "march leg ends";
  MarchId march = 0;
  SERVER_FIELDS(march);
};

/// A new march that has no leg yet. Refuses when the user has as many out as it may.
March& newMarch(User& user, Errand errand, Army army, Tile target);
/// The same, sent to a site.
March& newMarch(User& user, Errand errand, Army army, const Site& site);

/// Starts a leg, and shows it on the map. `secondsLeft` may be less than `seconds` for one that starts part way.
void beginLeg(Game& game, March& march, Leg leg, Tile from, Tile to, int seconds, int secondsLeft);
/// A leg that takes the time of its way. An outbound march's opponent is warned.
void travel(Game& game, March& march, Leg leg, Tile from, Tile to);
/// Stays where the last leg ended.
void stay(Game& game, March& march, Leg leg, int seconds);
/// From the school to the target.
void setOut(Game& game, March& march);
/// From where the last leg ended.
void headHome(Game& game, March& march, Leg leg);
/// Turns home from wherever it is now. Its owner is not told.
void recall(Game& game, March& march);
/// The target is not as it was: sends the march home, with its followers, and tells their owners.
void turnBack(Game& game, March& march);
/// Settles the army and the load, tells the owner, and ends the march.
void comeHome(Game& game, March& march);

/// The march itself, and those that follow it.
[[nodiscard]] std::vector<March*> columnOf(Game& game, March& march);

/// Shows the march to everyone, if it is in sight.
void announceMarch(Game& game, const March& march);
/// Has the owner's client load its marches again, after a change that no other push describes.
void refreshMarches(Game& game, UserId owner);

/// A hostile act ends the user's shield and starts its fever, as the client does on the reply.
void provoke(User& user);
/// Refuses the user itself and the members of its guild.
void requireFoe(User& user, const User& other);
[[nodiscard]] bool areAllies(const User& a, const User& b);

}  // namespace server
