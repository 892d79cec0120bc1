/*
 * Lets the player tick rarities and grades, and sends the ticks as one event for the automatic
 * sale choice. The check boxes are looked up once in init and reset at each showing, and both
 * confirming and leaving end in close.
 */
#include "management/selling/game_management_sell.h"

#include "engine/widgets/check_box.h"
#include "events/layer_event_mgr.h"
#include "ui/framework/lobby/lobby_layer.h"

namespace {

// The order fixes the array index, and with it the argument position in SelectEvent. Index 2 looks
// up auto_select_rare_sr and is sent third.
constexpr std::array<const char*, GameManagementSell::kRarities> kRarityNames{"n", "r", "sr", "ssr"};

}  // namespace

bool GameManagementSell::init() {
  if (!InsideBgPopup::init()) return false;
  addCSS("ui/Popup/Lobby_popup/Management/Management_auto_sell_popup.csb");
  for (int rarity = 0; rarity < kRarities; ++rarity) {
    rarities_[rarity] = get<engine::CheckBox>(fmt::format("auto_select_rare_{}", kRarityNames[rarity]));
  }
  for (int grade = 0; grade < kGrades; ++grade) {
    // The layout numbers grades from 1, so index 0 is auto_select_grade_1.
    grades_[grade] = get<engine::CheckBox>(fmt::format("auto_select_grade_{}", grade + 1));
  }
  addBtnFunc("button_exit", &GameManagementSell::onExitButton);
  addBtnFunc("button_select_complete", &GameManagementSell::SelectEvent);
  return true;
}

void GameManagementSell::setVisible(bool visible) {
  InsideBgPopup::setVisible(visible);
  TouchInit(visible);
  if (!visible) return;
  for (int rarity = 0; rarity < kRarities; ++rarity) {
    // Ticks the first rarity only, dropping the choices of the last showing.
    if (rarities_[rarity]) rarities_[rarity]->setSelected(rarity == 0);
  }
  for (int grade = 0; grade < kGrades; ++grade) {
    if (grades_[grade]) grades_[grade]->setSelected(grade == 0);
  }
}

bool GameManagementSell::BackClinkQuestion() {
  close();
  return true;
}

void GameManagementSell::onExitButton() {
  close();
}

void GameManagementSell::SelectEvent() {
  // A box that the layout lacks counts as unticked.
  const auto ticked = [](const engine::CheckBox* box) { return box && box->isSelected(); };
  // Rarities go first, then grades, each in index order; the receiver knows them only by position.
  LayerEventMgr::RunLayerEvent(EventId::AutoSelectForSale, ticked(rarities_[0]), ticked(rarities_[1]),
                               ticked(rarities_[2]), ticked(rarities_[3]), ticked(grades_[0]), ticked(grades_[1]),
                               ticked(grades_[2]), ticked(grades_[3]), ticked(grades_[4]), ticked(grades_[5]));
  close();
}

void GameManagementSell::close() {
  if (LobbyLayer* lobby = LobbyLayer::of(*this)) lobby->BackHistorySilenceClose();
}
