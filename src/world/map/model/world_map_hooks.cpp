/*
 * Keeps one set of hooks for the whole program, empty until filled.
 */
#include "world/map/model/world_map_hooks.h"

WorldMapHooks& worldMapHooks() {
  static WorldMapHooks hooks;
  return hooks;
}
