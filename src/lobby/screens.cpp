#include "lobby/screens.h"

#include "lobby/alarms/game_alarm_action_ui.h"
#include "ui/framework/lobby/lobby_screens.h"

void registerLobbyScreens(LobbyScreens& screens) {
  screens.addPopup<GameAlarmActionUI>(PopupId::ActionAlarm);
}
