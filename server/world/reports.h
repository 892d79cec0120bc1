#pragma once

#include "registry/post_kind.h"
#include "server/world/battle.h"

// The reports of marches. Each `report...` function stores one in a user's mail box, and returns its row for a push.
namespace server {

/// A battle between armies that has been fought.
struct Battle {
  Force attackers;
  Force defenders;
  /// The attackers'.
  Outcome outcome{};
  Goods loot{};
};

/// The first number after the march in a battle report's header.
enum class Role { Attacked = 0, Defended = 1 };

/// For one of those who fought. `attack` is the march that led the attackers, whose errand decides the report's form.
Json::Value reportBattle(User& reader, Role role, const Battle& battle, const March& attack);

/// A fight with a monster or a boss; `enemy` is as the fight has left it.
Json::Value reportHunt(const Party& hunters, const Site& enemy, Outcome outcome, const std::vector<Reward>& rewards);

Json::Value reportGathering(User& owner, const March& march);
/// For the sender or the receiver.
Json::Value reportTransport(User& reader, const March& march, User& receiver);

/// The resources that are not 0, each with the id of the consumable that gives it.
[[nodiscard]] std::vector<Reward> asRewards(const Game& game, const Goods& goods);
/// [kind, value] of the user's bonuses that count in a battle.
[[nodiscard]] Json::Value bonusRows(User* user);

}  // namespace server
