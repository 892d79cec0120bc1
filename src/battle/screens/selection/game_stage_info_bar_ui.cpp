/*
 * Shows a stage's title bar: its number, stars, type and the mark of the current stage.
 * SetChapterStage has to come before a press, since it stores the indexes that the button sends
 * out, and before SetLastStageEffect, since it removes the mark.
 */
#include "battle/screens/selection/game_stage_info_bar_ui.h"

#include <fmt/format.h>

#include "battle/screens/selection/chapter_progress.h"
#include "common/static_tables.h"
#include "events/layer_event_mgr.h"
#include "fx/effect_mgr.h"
#include "fx/re_skeleton_animation.h"

bool GameStageInfoBarUI::init() {
  addCSS("ui/Stage/Stage_select_title.csb");
  for (const char* name : {"node_boss_stage", "node_normal_stage", "node_stage_type_icon"}) setNodeVisible(name, false);
  SetStar(0);
  addBtnFunc("button_select", [this](engine::Widget*, engine::TouchPhase phase) {
    // Reacts as the finger goes down, without waiting for its release.
    if (phase == engine::TouchPhase::Began) LayerEventMgr::RunLayerEvent(EventId::StageSelected, chapter_, index_);
  });
  return true;
}

void GameStageInfoBarUI::SetChapterStage(int chapter, int index) {
  RemoveEffect(currentMark_);
  chapter_ = chapter;
  index_ = index;
  setText("num_stage", fmt::format("{}-{}", chapter + 1, index + 1));
}

void GameStageInfoBarUI::SetStar(int count) {
  // A count of 2 shows the first two stars and hides the third, so lower counts also clear earlier
  // stars.
  for (int star = 1; star <= kStarsInStage; ++star) setNodeVisible(fmt::format("star_on_{}", star), star <= count);
}

void GameStageInfoBarUI::SetStageFlag(bool on) {
  setNodeVisible("bg_on", on);
}

void GameStageInfoBarUI::SetLastStageEffect() {
  currentMark_ = NEffectMgr::getInstancePtr()->CreateUIEffectAuto("ui_stagepoint_fx", get("node_effect"));
}

void GameStageInfoBarUI::SetUIType(std::string_view type) {
  // Any type other than exactly "boss" is shown as a normal stage.
  const bool isBoss = type == "boss";
  setNodeVisible("node_boss_stage", isBoss);
  setNodeVisible("node_normal_stage", !isBoss);
  Node* holder = setNodeVisible("node_stage_type_icon", !isBoss);
  // A type without an icon adds no picture to the holder.
  if (const std::string_view icon = stageInfoIcon(type); !icon.empty()) setAddNodeSpriteFrame(icon, holder);
}
