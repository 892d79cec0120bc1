#pragma once

#include <array>
#include <memory>

#include "registry/attribute.h"

struct DataAffect;
struct lua_State;

/// What the two sides of a computed battle lose, in percent of a full gauge.
struct BattleLosses {
  bool operator==(const BattleLosses&) const = default;

  float attackerDamage = 0;
  float defenderDamage = 0;
  float attackerMoraleDamage = 0;
  float defenderMoraleDamage = 0;
};

/// Runs the formula script, which rates stats and decides how fast the gauges of a replayed battle drop.
///
/// Without the script every result is 0. Faults of the script go to the log and the diagnostics.
class NLuaMgr {
 public:
  static constexpr const char* kScript = "Lua/CalculateBattlePoint.lua";
  /// How many cards of a deck have each attribute.
  using AttributeCounts = std::array<int, kAttributeCount>;

  static NLuaMgr* getInstancePtr();

  /// Loads the script anew. It must be source text, and gets Lua's base library only.
  void InitLua();

  /// The battle point of these stats.
  [[nodiscard]] float GetAffectPoint(const DataAffect& affect);
  /// Computes a battle. The result also stays in `losses` until the next one.
  const BattleLosses& SimpleBattleResult(const AttributeCounts& attackerCards, const AttributeCounts& defenderCards,
                                         float attackerStrength, float attackerSecondValue, float defenderStrength,
                                         float defenderSecondValue);
  [[nodiscard]] const BattleLosses& losses() const { return losses_; }

 private:
  struct Closer {
    void operator()(lua_State* lua) const;
  };

  NLuaMgr() = default;

  BattleLosses losses_;
  std::unique_ptr<lua_State, Closer> lua_;
};
