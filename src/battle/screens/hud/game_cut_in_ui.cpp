/*
 * Shows a fighter's picture over a strip effect for the length of one layout timeline. The layout
 * and the effect are loaded once, and onCutIn then swaps the picture and restarts both. The end of
 * the timeline hides them.
 */
#include "battle/screens/hud/game_cut_in_ui.h"

#include "battle/actors/manager/character_manager.h"
#include "common/game_share.h"
#include "fx/effect_mgr.h"
#include "fx/re_skeleton_animation.h"

namespace {

constexpr std::string_view kStripEffect = "fx_bg_skill_cutin";
constexpr int kLastFrame = 60;

}  // namespace

bool GameCutInUI::init() {
  setScale(CGameShare::getInstancePtr()->GetLayerUIScale());
  root_ = addCSS("ui/InGame/Ingame_cut_in.csb", SCREEN_RANGE::InsetCenterBottom);
  strip_ = NEffectMgr::getInstancePtr()->CreateUIEffectAuto(kStripEffect, get("node_effect"));
  return true;
}

void GameCutInUI::onCutIn(uint32_t characterId) {
  const DataCharacter* row = CharacterManager::getInstancePtr()->GetData(characterId);
  if (!row) return;
  setAddNodeSprite("character/card/" + row->cardArt + ".png", get("node_illust"));
  setVisible(true);
  setTimelineAni(root_, 0, kLastFrame, false);
  // The strip is optional: without it the picture still plays.
  if (!strip_) return;
  strip_->setVisible(true);
  strip_->setAnimation(0, kStripEffect, false);
}

// Hides the strip separately, matching onCutIn, which shows both again.
void GameCutInUI::TimelineAniEnd() {
  if (strip_) strip_->setVisible(false);
  setVisible(false);
}
