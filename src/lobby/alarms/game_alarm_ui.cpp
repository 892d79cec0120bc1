#include "lobby/alarms/game_alarm_ui.h"

#include "common/util/text.h"
#include "engine/actions/actions.h"
#include "player/game_db/data_default.h"
#include "ui/framework/layer/base_layer.h"

using namespace engine;

namespace {

/// Whether a screen that waits for the player's answer, such as a question or the title's choice of how to sign in,
/// shares the tier of messages with the notice.
bool somethingAsks(const Node* notice) {
  const Node* tier = notice->parent();
  if (!tier) return false;
  for (const Node* other : tier->children()) {
    const auto* screen = dynamic_cast<const CGameUI*>(other);
    if (other != notice && screen && screen->isVisible() && screen->asksTheAnswer()) return true;
  }
  return false;
}

}  // namespace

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

void GameAlarmUI::visit(DrawList& list, const Transform& parentToWorld) {
  // Asked as it is drawn, since a celebration or a question may open later in the same frame. Hidden, the box would be
  // closed: its words hide instead, and its time stands still.
  const BaseLayer* layer = ownerLayer();
  const bool waits = (layer && layer->celebrates()) || somethingAsks(this);
  setPaused(waits);
  if (content_) content_->setVisible(!waits);
  CGameUI::visit(list, parentToWorld);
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
