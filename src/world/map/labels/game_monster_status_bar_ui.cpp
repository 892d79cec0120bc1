/*
 * Shows a name and a level in a small layout. `create` makes the bar, fills in both texts and
 * returns it, and the setters can change either text later.
 */
#include "world/map/labels/game_monster_status_bar_ui.h"

#include <fmt/format.h>

engine::Ref<GameMonsterStatusBarUI> GameMonsterStatusBarUI::create(std::string_view name, int level) {
  auto bar = CreateUI<GameMonsterStatusBarUI>(nullptr);
  bar->setObjName(name);
  bar->setLevel(level);
  return bar;
}

bool GameMonsterStatusBarUI::init() {
  addCSS("ui/WorldMap/World_monster_info.csb");
  return true;
}

void GameMonsterStatusBarUI::setObjName(std::string_view name) {
  setText("text_monster_name", name);
}

void GameMonsterStatusBarUI::setLevel(int level) {
  setText("text_monster_level", fmt::format("Lv.{}", level));
}
