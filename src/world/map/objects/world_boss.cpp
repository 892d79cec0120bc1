/*
 * Shows a raid boss, its status bar and its death. The record's id picks the animations and its
 * values fill the bar. When the death animation has ended, the boss marks itself dead and hands
 * its tile to the object manager.
 */
#include "world/map/objects/world_boss.h"

#include <fmt/format.h>

#include "world/map/labels/game_boss_status_bar_ui.h"
#include "world/map/model/world_obj_mgr.h"

namespace {

constexpr float kScale = 0.9f;

}  // namespace

void WorldBoss::ChangeObjectData(const CBossData& data) {
  data_ = data;
  SetUI();
}

void WorldBoss::SetUI() {
  // There is no bar before `AttachChild`. The cast relies on that method being the one that sets
  // the label.
  if (auto* bar = static_cast<GameBossStatusBarUI*>(label())) bar->setBossInfo(data_);
}

std::string WorldBoss::animationPrefix() const {
  // Id 200003 gives `world_obj_boss_monster3_`, to which the name of the movement is added.
  return fmt::format("world_obj_boss_monster{}_", data_.bossId - kFirstId);
}

void WorldBoss::CreateSpine() {
  setSkeleton(kSharedSkeleton);
  play(animationPrefix() + "idle");
  setScale(kScale);
}

void WorldBoss::AttachChild(engine::TileMap& /*map*/, const WorldLayers& layers) {
  setLabel(CGameUI::CreateUI<GameBossStatusBarUI>(nullptr), layers.overlay);
  SetUI();
}

void WorldBoss::SetDmgAnimation() {
  playHit(animationPrefix(), 1);
}

bool WorldBoss::RunDeadAni() {
  if (dead_ || !playDeath(animationPrefix(), [this] { EffectComplete(); })) return false;
  if (auto* bar = static_cast<GameBossStatusBarUI*>(label())) bar->setBossHp(0);
  return true;
}

void WorldBoss::EffectComplete() {
  dead_ = true;
  NWorldObjMgr::getInstancePtr()->PendingWorldObject(data_.tile);
}
