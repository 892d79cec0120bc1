/*
 * Shows an alley with one fixed skeleton, whatever its record says, and a status bar that takes
 * its level from the record when the alley is attached.
 */
#include "world/map/objects/world_back_street.h"

#include "data/string_table.h"
#include "world/map/labels/game_monster_status_bar_ui.h"

void WorldBackStreet::CreateSpine() {
  setSkeleton("avata/world_obj_alley");
  play("world_obj_alley_idle");
}

void WorldBackStreet::AttachChild(engine::TileMap& /*map*/, const WorldLayers& layers) {
  setLabel(GameMonsterStatusBarUI::create(localText("STRING_TILE_BACK_STREET"), data_.level), layers.overlay);
}

void WorldBackStreet::SetDmgAnimation() {
  playHit("world_obj_alley_", 1);
}
