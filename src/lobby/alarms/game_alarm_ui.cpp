#include "lobby/alarms/game_alarm_ui.h"

#include "common/util/text.h"
#include "engine/actions/actions.h"
#include "player/game_db/data_default.h"

using namespace engine;

bool GameAlarmUI::init() {
  content_ = addCSS("ui/Public/Alarm/alarm_message_box.csb");
  addBtnFunc("bg_message_box", &GameAlarmUI::AlarmRemove);
  return true;
}

void GameAlarmUI::SetMessage(std::string_view text) {
  std::string message{text};
  ReplaceString(message, "<br>", "");
  setText("text_message", message);
}

void GameAlarmUI::waitFor(PassingWaits waits) {
  // Hidden, the box would be closed: its words hide instead, and its time stands still.
  const bool waiting = waits.celebration || waits.answer;
  setPaused(waiting);
  if (content_) content_->setVisible(!waiting);
}

void GameAlarmUI::AlarmMoveAction() {
  const DataDefault& constants = gameConstants();
  runAction(act::sequence({
      act::moveBy(constants.alarmMoveTime, {constants.alarmMove, 0}),
      act::delay(constants.alarmTime),
      act::fadeIn(constants.alarmFadeTime),
      act::call([this] { AlarmRemove(); }),
  }));
}
