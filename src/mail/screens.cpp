#include "mail/screens.h"

#include "mail/chat/game_chat_popup.h"
#include "ui/framework/lobby/lobby_screens.h"

void registerMailScreens(LobbyScreens& screens) {
  screens.addPopup<GameChatPopup>(PopupId::Chat);
}
