/*
 * Shows the buttons around a touched member of staff by moving four reusable widgets between two
 * layouts. `Start` must come before `SetNpcType`, because it loads the rows and creates the
 * widgets. `SetNpcType` then picks the rows, chooses the layout and hangs the widgets in its
 * places. `ring_` points into `defaults_` and `own_`, so those lists must not change while a ring
 * is in use.
 */
#include "school/facilities/ring/game_school_npc_button_popup.h"

#include <json/value.h>

#include <string>

#include "common/node_search.h"
#include "data/json_file.h"
#include "engine/widgets/button.h"
#include "lobby/school/game_lobby_school.h"
#include "ui/framework/layer/base_layer.h"
#include "ui/framework/lobby/lobby_layer.h"

bool GameSchoolNpcButtonPopup::init() {
  threeLayout_ = addCSS("ui/Popup/Npc_popup/Npc_button_type_3.csb", SCREEN_RANGE::Center);
  fourLayout_ = addCSS("ui/Popup/Npc_popup/Npc_button_type_4.csb", SCREEN_RANGE::Center);
  return true;
}

void GameSchoolNpcButtonPopup::UiEvent() {
  onEvent(EventId::GuideFocusNpcButton, &GameSchoolNpcButtonPopup::GuideNpcButtonSelect);
}

void GameSchoolNpcButtonPopup::Start() {
  LoadJson();
  for (int i = 0; i < kWidgets; ++i) {
    const engine::Ref<GameSchoolNpcButton> button = CreateUI<GameSchoolNpcButton>(ownerLayer());
    if (!button) continue;
    button->Start();
    button->setVisible(false);
    widgets_.push_back(button);
  }
}

void GameSchoolNpcButtonPopup::LoadJson() {
  // Clearing first lets a new load replace the rows instead of doubling them. Pointers left in
  // `ring_` die here, so `LoadButtonInfo` has to run again before the ring is used. If the file
  // can't be parsed, the lists stay empty and so does the next ring.
  defaults_.clear();
  for (auto& list : own_) list.clear();
  Json::Value json;
  if (!NJsonParse(json, kDataFile)) return;
  const Reply file{json};
  LoadButtonData(file["SCHOOL_DEFAULT"], defaults_);
  for (int kind = 0; kind < kSchoolNpcCount; ++kind) LoadButtonData(file[std::to_string(kind)], own_[kind]);
}

void GameSchoolNpcButtonPopup::LoadButtonData(Reply json, std::vector<School_Npc_Button>& list) {
  for (const Reply element : json) {
    // The row is filled in place at the end of the list and taken off again when `SetData` refuses
    // it.
    if (!list.emplace_back().SetData(element)) list.pop_back();
  }
}

GameSchoolNpcButton* GameSchoolNpcButtonPopup::widget(int index) const {
  return index >= 0 && index < static_cast<int>(widgets_.size()) ? widgets_[index].get() : nullptr;
}

void GameSchoolNpcButtonPopup::SetNpcType(SchoolNpc npc) {
  npc_ = npc;
  LoadButtonInfo();
  SettingButton();
}

void GameSchoolNpcButtonPopup::LoadButtonInfo() {
  const int kind = toInt(npc_);
  // `npc_` starts at -1, which must not index `own_`. A member out of range gets the default rows
  // alone.
  const bool known = kind >= 0 && kind < kSchoolNpcCount;
  ring_ = ringOrder(defaults_,
                    known ? std::span<const School_Npc_Button>{own_[kind]} : std::span<const School_Npc_Button>{});
}

void GameSchoolNpcButtonPopup::SettingButton() {
  // One row of the member's own between the two defaults makes three. Any other size, even an
  // empty ring, takes the four-button layout.
  const bool three = ring_.size() == 3;
  if (threeLayout_) threeLayout_->setVisible(three);
  if (fourLayout_) fourLayout_->setVisible(!three);
  // A smaller ring leaves widgets over; they must not stand in the other layout's places.
  for (const auto& button : widgets_) button->setVisible(false);
  AttachButton(three ? threeLayout_ : fourLayout_);
}

void GameSchoolNpcButtonPopup::AttachButton(engine::Node* layout) {
  const int count = std::min<int>(static_cast<int>(ring_.size()), static_cast<int>(widgets_.size()));
  for (int i = 1; i <= count; ++i) {
    // Places are numbered from 1, the vectors from 0: "node_button_1" takes `widgets_[0]` and
    // `ring_[0]`.
    engine::Node* place = layout ? getChildByName_Tarvo("node_button_" + std::to_string(i), layout) : nullptr;
    if (!place) continue;
    GameSchoolNpcButton* button = widgets_[i - 1].get();
    // The widget may still hang in a place of the previous ring, and it has to leave that parent
    // before it can be added to another. `widgets_` keeps its own reference meanwhile.
    if (button->parent()) button->detach();
    button->setVisible(true);
    button->SetButtonInfo(npc_, ring_[i - 1]);
    place->addChild(button);
  }
}

void GameSchoolNpcButtonPopup::GuideNpcButtonSelect(int position) {
  if (position < 1 || position > static_cast<int>(ring_.size())) return;
  GameSchoolNpcButton* button = widget(position - 1);
  BaseLayer* layer = ownerLayer();
  if (button && layer && button->button()) layer->AttachGuideEffect(button->button(), false, false);
}

void GameSchoolNpcButtonPopup::setVisible(bool visible) {
  CGameUI::setVisible(visible);
  auto* lobby = dynamic_cast<LobbyLayer*>(ownerLayer());
  auto* school = lobby ? dynamic_cast<GameLobbySchool*>(lobby->GetLobbyLayerUI()) : nullptr;
  // Only hiding resets the name bar of the school view; showing the ring leaves it as it is.
  if (!visible && school) school->NpcNameBarOnOff({});
}

void GameSchoolNpcButtonPopup::clear() {
  for (const auto& button : widgets_) {
    if (button->parent()) button->detach();
  }
  widgets_.clear();
  CGameUI::clear();
}
