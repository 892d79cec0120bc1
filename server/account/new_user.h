#pragma once

#include <string>

namespace server {

class Game;
class User;

/// Refuses a nickname that is taken or not allowed.
void requireFreeNickname(Game& game, const std::string& nickname);

/// Creates a player with the starter cards and purse, and tells of `AccountCreated`. `accountId` signs in as it.
/// Refuses an account that has a player already, and a nickname that is taken or not allowed.
User& createPlayer(Game& game, const std::string& accountId, const std::string& nickname);

/// Creates the rival schools of the balance file, unless the world has them, and tells of `WorldCreated`.
void seedRivals(Game& game);

}  // namespace server
