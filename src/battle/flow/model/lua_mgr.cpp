/*
 * Keeps one Lua interpreter with the formula script loaded, and turns stats and decks into calls
 * of the script's global functions. `InitLua` has to run first, since the calculations give zeros
 * while there is no interpreter. They go through `call`, which runs the function protected, so
 * that a fault is reported and reads as 0. A battle is handed over in pieces, computed by one
 * script function and read back from globals.
 */
#include "battle/flow/model/lua_mgr.h"

#include <lua.hpp>

#include <cmath>
#include <string>
#include <string_view>

#include "data/records/affect.h"
#include "engine/core/diagnostics.h"
#include "engine/storage/files.h"

namespace {

void reportFault(std::string_view detail) {
  engine::diagnostics::report(engine::diagnostics::Kind::Data, NLuaMgr::kScript, detail);
}

void popError(lua_State* lua) {
  // Null when the script raised something that is neither a string nor a number, such as a table.
  const char* message = lua_tostring(lua, -1);
  reportFault(message ? message : "an error without a message");
  lua_pop(lua, 1);
}

/// Anything but a finite number reads as 0.
float popNumber(lua_State* lua) {
  // The finite check follows the narrowing, so 1e300, which fits a double but not a float, reads
  // as 0 too.
  const auto number = static_cast<float>(lua_tonumber(lua, -1));
  lua_pop(lua, 1);
  return std::isfinite(number) ? number : 0.0F;
}

/// A raw access: a metatable of the script could otherwise raise an error outside a protected call.
void pushGlobal(lua_State* lua, const char* name) {
  lua_pushstring(lua, name);
  lua_rawget(lua, LUA_GLOBALSINDEX);
}

float globalNumber(lua_State* lua, const char* name) {
  pushGlobal(lua, name);
  return popNumber(lua);
}

void push(lua_State* lua, lua_Number number) {
  lua_pushnumber(lua, number);
}

void push(lua_State* lua, const char* text) {
  lua_pushstring(lua, text);
}

/// Calls a global function, and gives its result as a number; 0 when the call fails.
template <class... Arguments>
float call(lua_State* lua, const char* function, Arguments... arguments) {
  pushGlobal(lua, function);
  if (!lua_isfunction(lua, -1)) {
    lua_pop(lua, 1);
    reportFault(std::string{function} + " is not a function");
    return 0;
  }
  (push(lua, arguments), ...);
  // Takes the function and its arguments off the stack and leaves one value, the result or the
  // error. Both paths below pop it, so the stack stays level.
  if (lua_pcall(lua, sizeof...(Arguments), 1, 0) != 0) {
    popError(lua);
    return 0;
  }
  return popNumber(lua);
}

void setAttributeCounts(lua_State* lua, const char* side, const NLuaMgr::AttributeCounts& counts) {
  for (int attribute = 0; attribute < kAttributeCount; ++attribute) {
    call(lua, "set_rock_scissors_paper", side, attribute, counts[attribute]);
  }
}

}  // namespace

void NLuaMgr::Closer::operator()(lua_State* lua) const {
  lua_close(lua);
}

NLuaMgr* NLuaMgr::getInstancePtr() {
  static NLuaMgr instance;
  return &instance;
}

void NLuaMgr::InitLua() {
  // The old interpreter goes first, so a failed reload leaves none rather than the former script.
  lua_.reset();
  const std::string source = engine::Files::instance().read(kScript).value_or("");
  if (source.empty()) return reportFault("missing or empty");
  // Lua does not verify compiled chunks, so a crafted one could corrupt memory.
  if (source.front() == LUA_SIGNATURE[0]) return reportFault("not source text");

  lua_.reset(luaL_newstate());
  lua_State* lua = lua_.get();
  if (!lua) return reportFault("no memory for the interpreter");
  lua_pushcfunction(lua, luaopen_base);
  lua_call(lua, 0, 0);

  // The "@" marks the name as a file name, so Lua's messages quote it with the line.
  const std::string chunkName = std::string{"@"} + kScript;
  // The interpreter is kept after a failure here. Functions that were not defined by then are
  // caught in `call`.
  if (luaL_loadbuffer(lua, source.data(), source.size(), chunkName.c_str()) != 0 || lua_pcall(lua, 0, 0, 0) != 0) {
    popError(lua);
  }
  call(lua, "Get_Battle_Test");
  call(lua, "Get_Loading_Test");
}

float NLuaMgr::GetAffectPoint(const DataAffect& affect) {
  lua_State* lua = lua_.get();
  if (!lua) return 0;
  // The interpreter outlives this call, so every stat is sent, zeros included.
  for (int stat = 0; stat < kAffectTypeCount; ++stat) call(lua, "set_player_affect_value", stat, affect.values[stat]);
  return call(lua, "get_player_affect_point");
}

const BattleLosses& NLuaMgr::SimpleBattleResult(const AttributeCounts& attackerCards,
                                                const AttributeCounts& defenderCards, float attackerStrength,
                                                float attackerSecondValue, float defenderStrength,
                                                float defenderSecondValue) {
  // Cleared first, so that without an interpreter the losses of an earlier battle are not given
  // again.
  losses_ = {};
  lua_State* lua = lua_.get();
  if (!lua) return losses_;

  setAttributeCounts(lua, "atk", attackerCards);
  setAttributeCounts(lua, "def", defenderCards);
  call(lua, "Simple_Battle", attackerStrength, attackerSecondValue, defenderStrength, defenderSecondValue);
  // The results come from globals, not from the return value, and one that is not a number reads
  // as 0.
  losses_ = {globalNumber(lua, "attacker_dmg"), globalNumber(lua, "defencer_dmg"),
             globalNumber(lua, "attacker_morale_dmg"), globalNumber(lua, "defencer_morale_dmg")};
  return losses_;
}
