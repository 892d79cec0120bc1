/*
 * Turns rows of the ring's data into buttons and opens the facility popup behind a tapped one.
 * `SetData` reads a row, `ringOrder` arranges the rows and `SetButtonInfo` puts one on a widget. A
 * tap runs through `onClick` to `onCommond`, which checks the research lock, fetches the popup and
 * tells it whose it is before showing it. Buttons keep only a pointer to their row, so the lists
 * must outlive them.
 */
#include "school/facilities/ring/school_npc_button.h"

#include "data/normal_data_mgr.h"
#include "data/records/school.h"
#include "engine/render/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "lobby/model/guide_manager.h"
#include "player/school/lobby_npc_manager.h"
#include "registry/string_to_enum.h"
#include "school/facilities/game_school_popup.h"
#include "school/facilities/level_table/game_npc_level_info_popup.h"
#include "ui/framework/lobby/lobby_layer.h"

bool School_Npc_Button::SetData(Reply json) {
  popupId = toEnum<PopupId>(NStringToEnum::getInstance()->GetStrToInt(json[0].as<std::string>()));
  picture = json[1].as<std::string>();
  text = json[2].as<std::string>();
  return popupId != PopupId{-1} && json[1].isString() && json[2].isString() && !picture.empty() && !text.empty();
}

std::vector<const School_Npc_Button*> ringOrder(std::span<const School_Npc_Button> defaults,
                                                std::span<const School_Npc_Button> own) {
  std::vector<const School_Npc_Button*> ring;
  if (defaults.empty()) return ring;
  // With defaults A and B and own rows C and D the ring is A, C, D, B. The result points into the
  // caller's lists and copies no row.
  ring.push_back(&defaults.front());
  for (const School_Npc_Button& button : own) ring.push_back(&button);
  ring.push_back(&defaults.back());
  return ring;
}

void tellWhose(GameSchoolPopup& popup, SchoolNpc npc) {
  if (auto* table = dynamic_cast<GameNpcLevelInfoPopup*>(&popup)) {
    // The table takes the level counted from 0, so a member at level 1 is passed as 0.
    table->SetData(LobbyNpcManager::getInstancePtr()->npcLevel(npc) - 1,
                   gameTables().GetNormalData<NpcData>(toInt(npc)));
  }
  popup.SetNpcType(npc);
}

bool GameSchoolNpcButton::init() {
  addCSS("ui/Popup/Npc_popup/Npc_button.csb", SCREEN_RANGE::Center);
  button_ = addBtnFunc("button_base", {this, &GameSchoolNpcButton::onClick});
  picture_ = get<engine::Sprite>("img");
  caption_ = get<engine::Text>("text");
  return true;
}

void GameSchoolNpcButton::SetButtonInfo(SchoolNpc npc, const School_Npc_Button* button) {
  npc_ = npc;
  data_ = button;
  // Without a row the old caption and picture stay, but a tap does nothing, because `onCommond`
  // checks `data_` first.
  if (!button) return;
  if (caption_) caption_->setText(button->text);
  if (picture_) changeSpriteFrame(button->picture + ".png", picture_);
}

void GameSchoolNpcButton::onClick(engine::Widget* sender, engine::TouchPhase phase) {
  if (sender && phase == engine::TouchPhase::Ended) onCommond();
}

bool GameSchoolNpcButton::researchLocked() const {
  const GuideManager& guide = *GuideManager::getInstancePtr();
  // The limit itself still counts as locked: with a limit of 10, guide 10 is locked and 11 is
  // open. A running guide lifts the lock.
  return guide.currentGuide() <= guide.locks().research[1] && !guide.isGuideRunning();
}

void GameSchoolNpcButton::onCommond() {
  auto* lobby = dynamic_cast<LobbyLayer*>(ownerLayer());
  if (!data_ || !lobby || data_->popupId == PopupId::None) return;
  if (data_->popupId == PopupId::SchoolPresident && researchLocked()) {
    lobby->SetMsgPopup(MessageId::ResearchLocked);
    return;
  }
  CGameUI* screen = lobby->GetPopupUI(data_->popupId, false, false);
  auto* popup = dynamic_cast<GameSchoolPopup*>(screen);
  // A popup of another class can't be told its member, so it is not shown from here.
  if (!popup) return;
  tellWhose(*popup, npc_);
  LobbyLayer::onShowScale(popup);
}
