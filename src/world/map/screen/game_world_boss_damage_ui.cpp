/*
 * Puts a damage label over a node and plays its layout's timeline. `showOn` makes the label, adds
 * it to the parent and then sets the percent, which also starts the timeline.
 */
#include "world/map/screen/game_world_boss_damage_ui.h"

#include <fmt/format.h>

#include "engine/widgets/text.h"

GameWorldBossDamageUI* GameWorldBossDamageUI::showOn(engine::Node& parent, engine::Vec2 position, int zOrder,
                                                     int percent) {
  const auto label = CGameUI::CreateUI<GameWorldBossDamageUI>(nullptr);
  if (!label) return nullptr;
  label->setPosition(position);
  parent.addChild(label, zOrder);
  label->setDamagePercent(percent);
  // The parent keeps the label alive from here on, so the pointer is good while the label stays
  // its child.
  return label.get();
}

bool GameWorldBossDamageUI::init() {
  if (!CGameUI::init()) return false;
  layout_ = addCSS("ui/WorldMap/World_boss_damage_text.csb");
  damage_ = get<engine::Text>("num_hp_decrease");
  return true;
}

void GameWorldBossDamageUI::setDamagePercent(int percent) {
  if (damage_) damage_->setText(fmt::format("-{}%", percent));
  actionStart();
}

void GameWorldBossDamageUI::actionStart() {
  if (layout_ && layout_->parent()) setTimelineAni(layout_, false);
}
