/*
 * Runs the pause menu and decides where the player lands after leaving a battle. Start has to run
 * before the options can open, since it makes them; until then the options button does nothing.
 * Leaving first undoes the pause, then records a destination that depends on the scene type, and
 * changes to the lobby last.
 */
#include "battle/screens/popups/game_pause_popup.h"

#include "arena/model/arena_manager.h"
#include "battle/flow/model/battle_replay.h"
#include "battle/screens/battle_guests.h"
#include "common/scene_control.h"
#include "events/layer_event_mgr.h"
#include "net/requests/arena/network_arena.h"
#include "ui/framework/layer/base_layer.h"

namespace {

// Leaving an arena match counts as a loss, unless its result has already been sent; the check
// keeps a second result from going out for the same session.
void giveUpArenaMatch() {
  const ArenaManager& arena = *ArenaManager::getInstancePtr();
  if (!arena.hasSentResult)
    NNetworkArena::Arena_end_Send(arena.m_nOpponentId, arena.m_nArenaSession, ArenaResult::Loss);
}

}  // namespace

bool GamePausePopup::init() {
  if (!InGamePopup::init()) return false;
  setTimelineAni(addCSS("ui/InGame/ingame_popup_Pause.csb"), false);
  addBtnFunc("Button_again", &GamePausePopup::onContinue);
  addBtnFunc("Button_out", &GamePausePopup::onLeave);
  addBtnFunc("Button_GameOption", &GamePausePopup::onOptions);
  return true;
}

void GamePausePopup::Start() {
  const engine::Ref<CGameUI> options = makeGuest(battleGuests().options, ownerLayer());
  // The popup's child list keeps the options alive, while the member is only a weak reference that
  // has to be tested before use.
  addChild(options);
  options_ = options;
}

void GamePausePopup::setVisible(bool visible) {
  InGamePopup::setVisible(visible);
  TouchInit(visible);
}

bool GamePausePopup::GameOptionHide() {
  // Options that were never made, or are already gone, count as not open.
  if (!options_ || !options_->isVisible()) return false;
  options_->setVisible(false);
  return true;
}

void GamePausePopup::onContinue() {
  setVisible(false);
  ownerLayer()->Resume();
}

void GamePausePopup::onLeave() {
  // Hides the menu and resumes the layer, so that it is not left paused when the scene changes.
  onContinue();
  // The destination has to be set before ChangeScene. A normal stage sets the lobby view directly,
  // while the preview and the arena leave an event for the next scene.
  switch (SceneControl::m_CurrSceneType) {
    case SceneType::TestPlay: LayerEventMgr::NextSceneLayerEvent(Delivery::Plain, EventId::ReopenCollection); break;
    case SceneType::ArenaPlay:
      giveUpArenaMatch();
      LayerEventMgr::NextSceneLayerEvent(Delivery::Plain, EventId::OpenArena);
      break;
    case SceneType::NormalPlay: BaseLayer::m_LayerState = LobbyView::StageSelect; break;
    case SceneType::BattlePlay: BattleReplay::getInstancePtr()->leave(); break;
    default: break;
  }
  ownerLayer()->ChangeScene(SceneType::Lobby);
}

void GamePausePopup::onOptions() {
  if (options_) options_->setVisible(true);
}
