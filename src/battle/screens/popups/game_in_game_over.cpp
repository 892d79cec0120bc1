/*
 * Runs the popup of a lost stage. Each showing renews the title animation and the price on the
 * retry button, and a retry is checked against that price before the same stage starts again. The
 * other buttons end the game mode through the leaveFor overloads, which build on each other: a tab
 * needs the management popup, and a popup needs the school view.
 */
#include "battle/screens/popups/game_in_game_over.h"

#include "battle/flow/game_mode.h"
#include "battle/screens/stage_start.h"
#include "data/normal_data_mgr.h"
#include "data/records/stages.h"
#include "engine/widgets/button.h"
#include "events/layer_event_mgr.h"
#include "fx/effect_mgr.h"
#include "player/item_manager.h"
#include "ui/framework/layer/base_layer.h"

namespace {

// Energy is checked first, so a player who lacks both energy and room is told about the energy. An
// empty result lets the retry go ahead.
std::optional<MessageId> whyNotRetry(int energyCost) {
  if (ItemManager::getInstancePtr()->GetCash(eCashType::Energy) < energyCost) return MessageId::NotEnoughEnergy;
  return fullInventoryMessage();
}

}  // namespace

bool GameInGameOver::init() {
  if (!InGamePopup::init()) return false;
  setTimelineAni(addCSS("ui/InGame/Ingame_game_over.csb"), false);
  retryButton_ = addBtnFunc("GameOver_button_again", &GameInGameOver::onRetry);
  addBtnFunc("GameOver_button_out", [this] { leaveFor(LobbyView::StageSelect); });
  addBtnFunc("GameOver_button_Summons", [this] { leaveFor(PopupId::Summons); });
  addBtnFunc("GameOver_button_CharacterUpgrade", [this] { leaveFor(ManagementTab::Characters); });
  addBtnFunc("GameOver_button_ItemUpgrade", [this] { leaveFor(ManagementTab::Equipment); });
  return true;
}

void GameInGameOver::setVisible(bool visible) {
  if (visible) refresh();
  InGamePopup::setVisible(visible);
  TouchInit(visible);
}

void GameInGameOver::refresh() {
  if (Node* title = get("Node_spine_title")) {
    // The popup can be shown more than once; without this, title animations would pile up in the
    // holder.
    title->removeAllChildren();
    NEffectMgr::getInstancePtr()->CreateUIEffectAuto("result_lose", title);
  }
  // A stage without a reward row leaves the previous cost and label in place.
  if (const auto* reward = gameTables().probe<DataStageReward>(playedStage())) {
    energyCost_ = reward->energyCost;
    setText("name", energyCost_, retryButton_);
  }
}

void GameInGameOver::onRetry() {
  if (const auto refusal = whyNotRetry(energyCost_)) {
    ownerLayer()->SetMsgPopup(*refusal);
    return;
  }
  startStage(playedStage());
}

void GameInGameOver::leaveFor(LobbyView view) {
  if (GameMode* mode = ownerLayer()->gameMode()) mode->End(view);
}

void GameInGameOver::leaveFor(PopupId popup) {
  // The popup belongs to the lobby, so it is queued as an event for the next scene instead of
  // being opened here.
  leaveFor(LobbyView::School);
  LayerEventMgr::NextSceneLayerEvent(Delivery::Plain, EventId::ShowPopup, popup);
}

void GameInGameOver::leaveFor(ManagementTab tab) {
  // This queues the popup's event first, so the tab's event comes after that of the popup it
  // selects in.
  leaveFor(PopupId::Management);
  LayerEventMgr::NextSceneLayerEvent(Delivery::Plain, EventId::SelectManagementTab, tab);
}
