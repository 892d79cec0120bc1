/*
 * Lets the player set the count for one soldier entry by buttons or slider. Each input ends in
 * take, which stores the count, redraws the row and has the panel add up its totals. The entry
 * belongs to the panel, so show must bind both before input has any effect.
 */
#include "world/popups/commands/game_world_soldier_cell.h"

#include <fmt/format.h>

#include "data/records/school.h"
#include "engine/widgets/slider.h"
#include "world/popups/commands/game_world_soldier_ready.h"

bool GameWorldSoldierCell::init() {
  addCSS("ui/Popup/World_popup/World_popup_move_ready_soldier.csb");
  addBtnFunc("button_minus", &GameWorldSoldierCell::onMinus);
  addBtnFunc("button_plus", &GameWorldSoldierCell::onPlus);
  if (auto* slider = get<engine::Slider>("slidebar_soldier_num")) {
    slider->setCallback([this](engine::Slider* sender, engine::SliderEvent event) {
      if (event != engine::SliderEvent::BallPressed) sliderEvent(sender->percent());
    });
  }
  return true;
}

void GameWorldSoldierCell::show(GameWorldSoldierReady& panel, sSoldierReady& entry) {
  panel_ = &panel;
  entry_ = &entry;
  setAddNodeSpriteFrame(entry.row->soldierIcon + ".png", get("node_soldier_img"));
  setText("text_soldier_name", entry.row->soldierName);
  SetSliderBar(entry.chosen, entry.available);
}

void GameWorldSoldierCell::SetSliderBar(int count, int available) {
  // The percent is cut to a whole number, so 7 of 30 gives 23; with none available it is 0, which
  // avoids a division by zero.
  const int percent = available > 0 ? static_cast<int>(static_cast<float>(count) / available * 100) : 0;
  if (auto* slider = get<engine::Slider>("slidebar_soldier_num")) slider->setPercent(percent);
  setText("num_soldier", fmt::format("{}/{}", count, available));
  if (panel_ && entry_) panel_->setCount(*entry_, count);
}

void GameWorldSoldierCell::onMinus() {
  if (entry_) take(std::max(entry_->chosen - 1, 0));
}

void GameWorldSoldierCell::onPlus() {
  if (panel_ && entry_) take(panel_->clampCount(*entry_, entry_->chosen + 1));
}

void GameWorldSoldierCell::sliderEvent(int percent) {
  if (!panel_ || !entry_ || entry_->available <= 0) return;
  const auto available = static_cast<float>(entry_->available);
  // Adding half a soldier's share undoes that cut. For 23 percent of 30 the sum is (23 + 1.67) *
  // 0.3 = 7.4, which gives 7; without it, 6.9 would give 6.
  const auto wanted = static_cast<int>((static_cast<float>(percent) + (100 / available) * 0.5f) * available * 0.01f);
  take(panel_->clampCount(*entry_, wanted));
}

void GameWorldSoldierCell::take(int count) {
  if (!entry_) return;
  entry_->chosen = count;
  SetSliderBar(count, entry_->available);
}
