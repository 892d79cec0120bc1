/*
 * Shows a monster from the shared skeleton, where its id picks the animations. `CreateSpine` works
 * out the name prefix that the hit and the death reuse, so it has to run before them.
 */
#include "world/map/objects/world_monster.h"

#include <fmt/format.h>

#include "data/normal_data_mgr.h"
#include "data/records/cards.h"
#include "world/map/labels/game_monster_status_bar_ui.h"
#include "world/map/model/world_obj_mgr.h"

namespace {

constexpr int kFlinches = 3;

}  // namespace

void WorldMonster::CreateSpine() {
  setSkeleton(kSharedSkeleton);
  // Id 300002 gives 300002 - 300000 = 2, and so "world_obj_nomal_monster2_idle".
  animationPrefix_ = fmt::format("world_obj_nomal_monster{}_", data_.monsterId - kFirstId);
  play(animationPrefix_ + "idle");
}

void WorldMonster::AttachChild(engine::TileMap& /*map*/, const WorldLayers& layers) {
  const auto* row = gameTables().GetNormalData<DataItem>(data_.monsterId);
  if (row) setLabel(GameMonsterStatusBarUI::create(row->name, data_.level), layers.overlay);
}

void WorldMonster::SetDmgAnimation() {
  playHit(animationPrefix_, kFlinches);
}

// The tile is read when the animation ends, not when it starts. `dead_` stays false on this path;
// only the tutorial's death sets it.
bool WorldMonster::RunDeadAni() {
  if (dead_) return false;
  return playDeath(animationPrefix_, [this] { NWorldObjMgr::getInstancePtr()->PendingWorldObject(data_.tile); });
}

bool WorldMonster::TutoRunDeadAni() {
  return playDeath(animationPrefix_, [this] { dead_ = true; });
}
