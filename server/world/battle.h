#pragma once

#include "server/world/city.h"
#include "server/world/march.h"

namespace server {

/// From the point of view of one side. The numbers are the client's.
enum class Outcome { CrushingVictory = 0, Victory = 1, Defeat = 2, HeavyDefeat = 3 };

[[nodiscard]] inline bool isWin(Outcome outcome) {
  return outcome <= Outcome::Victory;
}

/// As the other side sees it.
[[nodiscard]] inline Outcome reversed(Outcome outcome) {
  return toEnum<Outcome>(toInt(Outcome::HeavyDefeat) - toInt(outcome));
}

/// Those whom one user brings to a battle, as they were before it.
struct Party {
  /// Null for a gang.
  User* user = nullptr;
  /// Null for a gang and for those who defend their own school. The march is told what befalls them.
  March* march = nullptr;
  std::vector<Card> cards;
  /// Their losses, and the injured, are those of this battle alone.
  std::vector<Squad> soldiers;
  std::vector<CardId> injured;
};

/// One side of a battle; the first party leads it.
using Force = std::vector<Party>;

/// Without the injured and the lost.
[[nodiscard]] Force forceOf(Game& game, const std::vector<March*>& marches);
/// Those of the defence deck who are at home.
[[nodiscard]] Party gatekeepersOf(User& user);
[[nodiscard]] Party gangOf(Game& game, const Site& backStreet);
/// Its garrison, or its own gang while no guild holds it.
[[nodiscard]] Force defendersOf(Game& game, const DataOccupation& fort);

/// Without bonuses.
[[nodiscard]] int64_t powerOf(const Game& game, const Party& party);
/// Of a monster or a boss.
[[nodiscard]] int64_t powerOf(const Game& game, const Site& enemy);

/// The world bonuses that count in a battle between armies.
inline constexpr std::array kBattleBonuses{WorldAffectType::BattleDamagePerPlus, WorldAffectType::BattleDefencePerPlus,
                                           WorldAffectType::BattleHpPerPlus};

/// Decides a battle by power, attributes and a little luck, and deals out its injuries, losses and experience.
/// Returns the attackers' outcome.
Outcome fight(Game& game, Force& attackers, Force& defenders);
/// What each character of a side learns from such a battle.
[[nodiscard]] int battleExp(const Game& game, Outcome outcome);

/// How many times as strong as a monster or a boss the hunters prove in one bout.
[[nodiscard]] double measureUp(Game& game, const Party& hunters, const Site& enemy);
[[nodiscard]] Outcome outcomeOf(double strengthRatio);

}  // namespace server
