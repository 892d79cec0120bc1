/*
 * Handles the buttons under the stage clear screen. Replay and next both go through `start`, which
 * refuses with a popup when `fullInventoryMessage` gives one, while OK ends the mode towards the
 * stage selection.
 */
#include "battle/screens/clear/game_stage_clear_button_ui.h"

#include "battle/flow/game_mode.h"
#include "battle/screens/stage_start.h"
#include "data/normal_data_mgr.h"
#include "data/records/stages.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "ui/framework/layer/base_layer.h"

bool GameStageClearButtonUI::init() {
  addCSS("ui/InGame/Ingame_stage_clear_bottom.csb");
  addBtnFunc("Button_replay", &GameStageClearButtonUI::onRetry);
  addBtnFunc("Button_ok", &GameStageClearButtonUI::onOk);
  next_ = addBtnFunc("Button_next", &GameStageClearButtonUI::onNext);
  return next_ != nullptr;
}

void GameStageClearButtonUI::setVisible(bool visible) {
  CGameUI::setVisible(visible);
  // Undoes the lock that `onNext` sets, so the button works again when the screen is next shown.
  if (visible) next_->setTouchEnabled(true);
}

// Writes the played stage's energy cost on the replay button; without a reward row the text stays
// as it was.
void GameStageClearButtonUI::EnableNext() {
  if (const auto* row = gameTables().probe<DataStageReward>(playedStage())) {
    setTextMoney("name", row->energyCost, get("Button_replay"));
  }
}

bool GameStageClearButtonUI::checkRoom() {
  const std::optional<MessageId> refusal = fullInventoryMessage();
  if (refusal) ownerLayer()->SetMsgPopup(*refusal);
  return !refusal;
}

bool GameStageClearButtonUI::start(StageId stage) {
  if (!checkRoom()) return false;
  startStage(stage);
  return true;
}

void GameStageClearButtonUI::onRetry() {
  start(playedStage());
}

void GameStageClearButtonUI::onNext() {
  // Locked only after a start, so a refused player can try again but a second tap cannot start
  // twice.
  if (start(playedStage() + 1)) next_->setTouchEnabled(false);
}

void GameStageClearButtonUI::onOk() {
  if (GameMode* mode = ownerLayer()->gameMode()) mode->End(LobbyView::StageSelect);
}
