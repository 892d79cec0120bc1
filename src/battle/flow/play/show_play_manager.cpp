/*
 * Runs a battle from its script alone: the first update leaves None for Wait, and script events
 * drive the rest.
 */
#include "battle/flow/play/show_play_manager.h"

#include "battle/flow/field_mode.h"
#include "battle/flow/model/battle_replay.h"
#include "common/game_static.h"
#include "fx/sound_mgr.h"
#include "ui/framework/layer/base_layer.h"

bool ShowPlayManager::SetStage() {
  if (!LoadJsonFileData(GameStatic::m_strBattleModeStage, false)) return false;
  NSoundMgr::getInstancePtr()->playSound(music_);
  showBackground(backgroundName());
  return true;
}

void ShowPlayManager::Play_None(float /*dt*/) {
  ChagneState(eGame_Play_Type::Wait);
}

void ShowPlayManager::Play_Progress(float dt) {
  countProcessTime(dt);
  GameEventUpdate(dt);
}

void ShowPlayManager::Set_Progress() {
  // Script events and subclasses time themselves by this clock, so it starts from zero with the
  // fight.
  g_cfProcessTime = 0;
  mode_.GameModePlay();
}

void ShowPlayManager::Set_GotoLobby() {
  BattleReplay::getInstancePtr()->leave();
  mode_.End(BaseLayer::m_LayerState);
}
