/*
 * Shows a guild fort, taking its look and place name from a table row and its holder from the
 * record. The row is kept by reference, so it must outlive the fort.
 */
#include "world/map/objects/world_main_fort.h"

#include "data/records/world.h"
#include "fx/spine_cache.h"
#include "world/map/labels/game_avata_name_bar_ui.h"

namespace {

const std::string kAnimationPrefix = "world_obj_main_citadel_";
constexpr int kFlinches = 3;
constexpr float kNameBarScale = 0.8f;

}  // namespace

WorldMainFort::WorldMainFort(const DataOccupation& row) : row_{row} {
  data_.tile = {row.areaCenter.x, row.areaCenter.y};
  data_.occupationId = static_cast<int>(row.id);
}

// The record also replaces the tile and occupation id set by the constructor, so it must carry
// both. The name bar waits for `DataUpdate`.
void WorldMainFort::ChangeObjectData(const CFortData& data) {
  data_ = data;
  CreateSpine();
}

void WorldMainFort::DataUpdate() {
  if (auto* bar = static_cast<GameMainFortNameBarUI*>(label())) bar->SetGuildNameBar(data_.guildName);
}

void WorldMainFort::SetAnimation(AvataState state) {
  play(kAnimationPrefix + (state == AvataState::Lost ? "damage" : "idle"));
}

void WorldMainFort::CreateSpine() {
  const std::string key = "avata/" + row_.skeletonName();
  if (!setSkeleton(key)) {
    // A failed load drops the cached entry and tries once more; if that fails too, `play` finds no
    // skeleton and does nothing.
    NSpineCache::getInstancePtr()->Remove(key);
    setSkeleton(key);
  }
  SetAnimation(AvataState::Idle);
}

void WorldMainFort::SetDmgAnimation() {
  playHit(kAnimationPrefix, kFlinches);
}

void WorldMainFort::CreateNameBar(engine::Node* overlay) {
  if (label()) return;
  const auto bar = CGameUI::CreateUI<GameMainFortNameBarUI>(nullptr);
  bar->setText("num", "");
  bar->setScale(kNameBarScale);
  bar->SetNameBar(row_.occupationName);
  // Set before `DataUpdate`, which finds the bar through `label()`.
  setLabel(bar, overlay);
  DataUpdate();
}
