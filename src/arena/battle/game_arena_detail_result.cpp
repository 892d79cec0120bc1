/*
 * Shows the ranked statistics of a fight as a table whose rows animate their bars and numbers.
 * SetDetailResult collects the records and reloads the table, and a tab re-sorts the same records
 * and reloads the view. The table asks fillCell for each row, which pairs the two fighters of that
 * rank. The cells share one static start time, so it has to be set before a reload. Start creates
 * the table and must come before SetDetailResult, which otherwise fills only the header.
 */
#include "arena/battle/game_arena_detail_result.h"

#include <algorithm>

#include "arena/model/arena_manager.h"
#include "engine/scene/director.h"
#include "engine/widgets/button.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text.h"
#include "net/connection/network_mgr.h"
#include "ui/framework/actions/text_actions.h"
#include "ui/framework/lists/game_table_view_ui.h"

namespace {

struct Column {
  StatisticsColumn column;
  const char* bar;
  const char* number;
  ArenaDetailCellUI::BarKind kind;
};

// Ties each statistic to its widgets in the cell layout and to the bar kind that selects it, so
// that hiding and filling run over the same list.
constexpr std::array<Column, 3> kColumns = {{
    {StatisticsColumn::Dealt, "progress_atk", "num_atk", ArenaDetailCellUI::BarKind::Attack},
    {StatisticsColumn::Taken, "progress_def", "num_def", ArenaDetailCellUI::BarKind::Defence},
    {StatisticsColumn::Healed, "progress_heal", "num_heal", ArenaDetailCellUI::BarKind::Heal},
}};

/// The bars that each tab shows, in tab order.
constexpr std::array<ArenaDetailCellUI::BarKind, 4> kTabBars = {
    ArenaDetailCellUI::BarKind::All, ArenaDetailCellUI::BarKind::Attack, ArenaDetailCellUI::BarKind::Defence,
    ArenaDetailCellUI::BarKind::Heal};

double runningTime() {
  return engine::Director::instance().runningTime();
}

}  // namespace

bool ArenaDetailCellUI::init() {
  addCSS("ui/Arena/Arena_result_popup_list.csb");
  return true;
}

void ArenaDetailCellUI::AddDetail(int rank, const sStageStatistics* mine, const sStageStatistics* enemy, BarKind kind,
                                  const std::array<float, 3>& maxima) {
  setText("num_rank", rank);
  showHalf(get("node_my"), "node_my_char", mine, kind, maxima);
  showHalf(get("node_enemy"), "node_enemy_char", enemy, kind, maxima);
}

void ArenaDetailCellUI::showHalf(engine::Node* half, const char* portrait, const sStageStatistics* record, BarKind kind,
                                 const std::array<float, 3>& maxima) {
  if (!half) return;
  // A cell may have shown another tab before, so all bars and numbers are hidden first and only
  // the chosen ones come back.
  for (const Column& column : kColumns) {
    setNodeVisible(column.bar, false, half);
    setNodeVisible(column.number, false, half);
  }
  // The sides can differ in size: with five fighters against three, ranks 4 and 5 leave the enemy
  // half hidden.
  half->setVisible(record != nullptr);
  if (!record) return;
  engine::Node* face = get(portrait, half);
  setAddNodeSpriteFrame("", face);
  setRepresent(face, static_cast<int>(record->characterId), false);
  // Rows that come into view a second after the tab was chosen show their end values at once.
  const float left = std::max(0.0f, 1.0f - static_cast<float>(runningTime() - m_StepRunTime));
  for (const Column& column : kColumns) {
    if (kind != BarKind::All && kind != column.kind) continue;
    const float value = record->get(column.column);
    // The maxima cover both sides and are above 0, so the division holds and the bars of both
    // halves compare directly.
    const float share = value / maxima.at(toIndex(column.column));
    // The time shrinks with the share, so all bars grow at one speed. A value of 300 against a
    // maximum of 600 fills to 50% in half a second; if the row appears 0.4 seconds late, 0.6
    // seconds are left and it takes 0.3.
    const float duration = left * share;
    if (auto* bar = get<engine::LoadingBar>(column.bar, half)) {
      bar->setVisible(true);
      LoadingtoGauge(bar, 0, share * 100, duration);
    }
    if (auto* number = get<engine::Text>(column.number, half)) {
      number->setVisible(true);
      // Ends a count still running from the cell's previous content, which would otherwise write
      // into the same text.
      number->stopAllActions();
      number->runAction(TextNumberTo::create(duration, 0.0f, value));
    }
  }
}

bool GameArenaDetailResult::init() {
  addCSS("ui/wide_black_bg_layer.csb")->setZOrder(-1);
  addCSS("ui/Arena/Arena_result_popup.csb");
  const std::array<const char*, 4> names = {"button_all", "button_atk", "button_def", "button_heal"};
  // The buttons are stored in the order of ArenaStatistics::Tab, because onSelectTab casts the
  // button's index to that type.
  for (size_t tab = 0; tab < names.size(); ++tab)
    tabs_[tab] = addBtnFunc(names[tab], &GameArenaDetailResult::onSelectTab);
  ButtonTabEnableTextOn(tabs_[0], tabs_, "text", "text_off");
  addBtnFunc("button_exit", &GameArenaDetailResult::onExitButton);
  return true;
}

void GameArenaDetailResult::Start() {
  list_ = GameTableViewUI::createIn(*this, "list_view");
  list_->setCells<ArenaDetailCellUI>(ArenaDetailCellUI::kSize,
                                     [this](ArenaDetailCellUI& cell, int index) { fillCell(cell, index); });
}

void GameArenaDetailResult::fillCell(ArenaDetailCellUI& cell, int index) const {
  // The table counts from 0 and the ranks from 1. A side that has run out gives null, which hides
  // its half.
  cell.AddDetail(index + 1, statistics_.at(true, index), statistics_.at(false, index), kTabBars.at(toIndex(tab_)),
                 statistics_.maxima());
}

void GameArenaDetailResult::SetDetailResult(bool victory) {
  // Restarts the fill time before the reload below, because the cells measure their remaining time
  // from it.
  ArenaDetailCellUI::m_StepRunTime = runningTime();
  statistics_.collect(CharacterManager::getInstancePtr()->statistics());
  setNodeVisible("node_win", victory);
  setNodeVisible("node_lose", !victory);
  const sNetUserInfo& me = NNetworkMgr::getInstancePtr()->userInfo();
  engine::Node* myFace = get("node_char_my");
  setAddNodeSpriteFrame("", myFace);
  setRepresent(myFace, static_cast<int>(me.representCharId), false);
  setText("text_my_name", me.nickname);
  const ArenaManager::Opponent& opponent = ArenaManager::getInstancePtr()->opponent();
  engine::Node* enemyFace = get("node_char_enemy");
  setAddNodeSpriteFrame("", enemyFace);
  setRepresent(enemyFace, opponent.representChar, false);
  setText("text_name_enemy", opponent.name);
  if (!list_) return;
  list_->SetTableViewCount(statistics_.rowCount());
  list_->ReLoadData();
}

// Switches the order and the visible bars without collecting again, so the maxima stay the same
// and a bar keeps its length from tab to tab.
void GameArenaDetailResult::onSelectTab(engine::Widget* button) {
  const int index = ButtonTabEnableTextOn(button, tabs_, "text", "text_off");
  // A negative index means that no tab was chosen, and the current one stays.
  if (index < 0) return;
  tab_ = static_cast<ArenaStatistics::Tab>(index);
  ArenaDetailCellUI::m_StepRunTime = runningTime();
  // Sorting never changes how many records a side has, so the count from collect still holds.
  const int rows = statistics_.rowCount();
  // The order must be ready before the view reloads, since fillCell reads the records by rank.
  statistics_.sortBy(tab_);
  if (!list_) return;
  list_->SetTableViewCount(rows, true);
  list_->ViewReLoadData();
}

void GameArenaDetailResult::onExitButton() {
  setVisible(false);
}
