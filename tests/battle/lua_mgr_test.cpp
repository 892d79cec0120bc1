/*
 * Exercises the battle formulas that NLuaMgr takes from a Lua script, first with the game's own
 * script and then with small faulty ones. The manager is shared by all the tests, so each loads
 * its script before asking for results. Errors do not reach the caller: they show as zeros and as
 * entries in the diagnostics.
 */
#include "battle/flow/model/lua_mgr.h"

#include <gtest/gtest.h>

#include "data/records/affect.h"
#include "engine/core/diagnostics.h"
#include "engine/storage/files.h"
#include "support/engine/temp_dir.h"

namespace {

NLuaMgr& lua() {
  return *NLuaMgr::getInstancePtr();
}

/// Loads this text in place of the game's script; null for no file at all.
void loadScript(const char* source) {
  // The folder is the only search path while the script loads, so with a null source nothing can
  // be found. The old paths are put back afterwards, because the folder goes when this function
  // returns.
  const TempDir folder;
  if (source) folder.write(NLuaMgr::kScript, source);
  auto& files = engine::Files::instance();
  const auto searchPaths = files.searchPaths();
  files.setSearchPaths({folder.path().string()});
  lua().InitLua();
  files.setSearchPaths(searchPaths);
}

TEST(FormulaScript, EveryStatAddsToTheBattlePoint) {
  lua().InitLua();
  // One stat at a time, so that a stat which the formula leaves out cannot hide behind the others.
  for (int stat = 0; stat < kAffectTypeCount; ++stat) {
    DataAffect affect;
    affect.values[stat] = 100;
    EXPECT_GT(lua().GetAffectPoint(affect), 0) << stat;
  }
  EXPECT_EQ(lua().GetAffectPoint({}), 0);
  EXPECT_TRUE(engine::diagnostics::take().empty());
}

TEST(FormulaScript, StrengthAndAttributesSpareASide) {
  lua().InitLua();
  const BattleLosses stronger = lua().SimpleBattleResult({5, 0, 0}, {5, 0, 0}, 4000, 0, 1000, 0);
  // The last check below gives the even fight: 80, 80, 60, 60. At 4000 against 1000 the first pair
  // is halved and doubled, and the second pair is divided and multiplied by four. Zero against
  // zero counts as even.
  EXPECT_EQ(stronger, (BattleLosses{40, 160, 15, 240}));
  const BattleLosses rockOnPaper = lua().SimpleBattleResult({5, 0, 0}, {0, 0, 5}, 1000, 0, 1000, 0);
  EXPECT_GT(rockOnPaper.attackerDamage, rockOnPaper.defenderDamage);
  EXPECT_EQ(lua().SimpleBattleResult({}, {}, 0, 0, 0, 0), (BattleLosses{80, 80, 60, 60}));
}

// Covers loading, calling and the type of the result. Calling math.abs(1) would give 1, so the
// zero expected there means that scripts get no math library. In the last script even looking up
// an undefined global raises an error.
TEST(FormulaScript, AFaultyScriptIsReportedAndGivesZeros) {
  for (const char* source :
       {static_cast<const char*>(nullptr), "", "function (", "\x1bLuaQ", "error({})",
        "function get_player_affect_point() return 'many' end", "function get_player_affect_point() return 0/0 end",
        "function get_player_affect_point() return math.abs(1) end",
        "setmetatable(_G, {__index = function() error('strict') end})"}) {
    SCOPED_TRACE(source ? source : "no file");
    loadScript(source);
    EXPECT_EQ(lua().GetAffectPoint({}), 0);
    EXPECT_EQ(lua().SimpleBattleResult({}, {}, 1, 1, 1, 1), BattleLosses{});
    EXPECT_FALSE(engine::diagnostics::take().empty());
  }
}

TEST(FormulaScript, WhatWasDefinedBeforeAFailureStays) {
  // The error comes last, after the global and the function are set. Both must still answer, and
  // the failure must be reported all the same.
  loadScript("attacker_dmg = 7 function get_player_affect_point() return 3 end error('late')");
  EXPECT_EQ(lua().GetAffectPoint({}), 3);
  EXPECT_EQ(lua().SimpleBattleResult({}, {}, 1, 1, 1, 1).attackerDamage, 7);
  EXPECT_FALSE(engine::diagnostics::take().empty());
}

}  // namespace
