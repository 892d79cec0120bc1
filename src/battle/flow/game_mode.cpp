#include "battle/flow/game_mode.h"

#include "app/game_share.h"
#include "app/game_static.h"
#include "battle/flow/play/game_play_manager.h"
#include "battle/flow/skill_objects/skill_obj_manager.h"
#include "ui/framework/layer/base_layer.h"

GameMode::GameMode() = default;
GameMode::~GameMode() = default;

bool GameMode::init() {
  InitGamePos(1);
  return true;
}

void GameMode::InitGamePos(float scale) {
  constexpr float kMargin = 100;
  GameStatic::m_Move_Max_X = GameStatic::m_Move_Max_Npc_X = (kDesignSize.width / 2 - kMargin) / scale;
  GameStatic::m_Move_Max_Y = GameStatic::m_Move_Max_Npc_Y = (kDesignSize.height / 2 - kMargin) / scale;
}

void GameMode::Pause(bool paused) {
  BaseLayer* layer = GetLayer();
  if (!layer) return;
  if (paused) {
    layer->Pause();
  } else {
    layer->Resume();
  }
}
