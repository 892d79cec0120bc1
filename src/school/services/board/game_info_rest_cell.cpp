/*
 * Shows one line of text with a link button, and on a tap hides the lobby's UI before opening what
 * the target number stands for. The number is read as a popup id or as a member of staff,
 * depending on the flag set together with it.
 */
#include "school/services/board/game_info_rest_cell.h"

#include "engine/widgets/text.h"
#include "registry/popup_id.h"
#include "registry/school_npc.h"
#include "school/facilities/npc_info/game_school_npc_info.h"
#include "ui/framework/lobby/lobby_layer.h"

bool GameInfoRestCell::init() {
  addCSS("ui/Public/Info_board/Info_board_list_4.csb", SCREEN_RANGE{0});
  addBtnFunc("button_link", &GameInfoRestCell::onClickMove);
  text_ = get<engine::Text>("text_rest");
  return true;
}

void GameInfoRestCell::SetTextTitle(const std::string& text) {
  if (text_) text_->setText(text);
}

void GameInfoRestCell::onClickMove() {
  auto* lobby = dynamic_cast<LobbyLayer*>(ownerLayer());
  if (!lobby) return;
  lobby->ALLHideUI();
  if (!npc_) {
    lobby->GetNpcPopupUI(PopupId{target_}, false);
    return;
  }
  auto* info = lobby->open<GameSchoolNpcInfo>(PopupId::SchoolNpcInfo);
  if (!info) return;
  info->setVisible(true);
  info->SetNpcType(SchoolNpc{target_});
  LobbyLayer::onShowScale(info);
}
