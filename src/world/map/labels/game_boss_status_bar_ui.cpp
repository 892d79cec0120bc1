/*
 * Shows a boss record as a name, a level and a bar. `setBossInfo` turns the hit points into a
 * percent and hands the parts to the setters, of which `setBossHp` can also be called alone.
 */
#include "world/map/labels/game_boss_status_bar_ui.h"

#include <fmt/format.h>

#include "data/normal_data_mgr.h"
#include "data/records/cards.h"
#include "engine/widgets/loading_bar.h"
#include "world/map/model/world_records.h"

bool GameBossStatusBarUI::init() {
  addCSS("ui/WorldMap/World_boss_info.csb");
  return true;
}

void GameBossStatusBarUI::setBossInfo(const CBossData& boss) {
  setBossName(boss.bossId);
  setBossHp(static_cast<float>(boss.hp) * 100 / CBossData::kFullHp);
  setBossLevel(boss.level);
}

void GameBossStatusBarUI::setBossHp(float percent) {
  if (auto* bar = get<engine::LoadingBar>("boss_hp_progress")) bar->setPercent(percent);
  // The bar gets the fraction but the text drops it, so 0.4 reads as 0%.
  setText("num_hp", fmt::format("{}%", static_cast<int>(percent)));
}

void GameBossStatusBarUI::setBossName(DataId bossId) {
  // An id without a row leaves the former name standing.
  if (const auto* row = gameTables().GetNormalData<DataItem>(bossId)) setText("text_boss_name", row->name);
}

void GameBossStatusBarUI::setBossLevel(int level) {
  setText("text_boss_level", fmt::format("Lv.{}", level));
}
