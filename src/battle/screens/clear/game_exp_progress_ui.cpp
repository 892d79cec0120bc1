/*
 * Shows the experience before a reward, then runs the gauge through the gain one level at a time.
 * `planMoves` cuts the gain into moves, and `RunGauge` strings them into one action sequence that
 * ends in `GaugeEnd`. The last texts come from the network's user info, not from the plan. `init`
 * has to find the bar before `SetData` is called.
 */
#include "battle/screens/clear/game_exp_progress_ui.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/actions/actions.h"
#include "net/connection/network_mgr.h"
#include "player/game_db_mgr.h"
#include "ui/framework/actions/gauge_actions.h"

namespace {

constexpr float kMoveSeconds = 1.5f;
constexpr int kFull = 100;

PlayerDbData& levels() {
  return NGameDbMgr::getInstancePtr()->player;
}

float percentOf(int exp, int span) {
  return static_cast<float>(std::min(exp, span)) / static_cast<float>(span) * kFull;
}

}  // namespace

bool GameExpProgressUI::init() {
  addCSS("ui/InGame/Ingame_stage_clear_level_progress.csb");
  bar_ = get<engine::LoadingBar>("LoadingBar_3");
  return bar_ != nullptr;
}

void GameExpProgressUI::SetData(int level, int exp, int gained) {
  setVisible(true);
  levels().SetPlayerAddExp(gained);
  setText("num", fmt::format("+{}", gained));
  showState(level, exp);
  RunGauge(level, exp, gained);
}

std::vector<GameExpProgressUI::Move> GameExpProgressUI::planMoves(int level, int exp, int gained) {
  std::vector<Move> moves;
  int reached = exp + gained;
  for (int span = levels().GetMaxExp(level); span > 0; span = levels().GetMaxExp(++level)) {
    // With 80 of 100, a gain of 50 and a next span of 200, the moves are 80 to 100 and 0 to 15.
    // Only the first starts at the old experience; the exchange leaves 0 for the rest.
    moves.push_back({percentOf(std::exchange(exp, 0), span), percentOf(reached, span)});
    // A gain that exactly fills a level stops at 100, with no empty move into the next.
    if (reached <= span) break;
    reached -= span;
  }
  return moves;
}

void GameExpProgressUI::RunGauge(int level, int exp, int gained) {
  std::vector<engine::act::Timed> steps;
  bool first = true;
  for (const Move move : planMoves(level, exp, gained)) {
    // Each level that the bar runs into is named as the bar starts on it again from empty.
    if (!std::exchange(first, false)) {
      // The level is raised while the steps are built, so each call keeps its own number.
      steps.push_back(engine::act::call([this, next = ++level] { showState(next, 0); }));
    }
    steps.push_back(LoadingGaugeTo::create(kMoveSeconds, move.from, move.to));
  }
  steps.push_back(engine::act::call([this] { GaugeEnd(); }));
  // Stops an earlier run, which would otherwise move the same bar.
  bar_->stopAllActions();
  bar_->runAction(engine::act::sequence(std::move(steps)));
}

void GameExpProgressUI::GaugeEnd() {
  const sNetUserInfo& player = NNetworkMgr::getInstancePtr()->userInfo();
  showState(player.level, player.exp);
}

void GameExpProgressUI::showState(int level, int exp) {
  const int span = levels().GetMaxExp(level);
  // Multiplies in 64 bits so that large values don't overflow, and rounds down: 199 of 200 shows
  // 99%. A span of 0 counts as full.
  const int percent = span > 0 ? static_cast<int>(int64_t{std::min(exp, span)} * kFull / span) : kFull;
  setText("level_num", fmt::format("Lv {}", level));
  setText("level_num_progress", fmt::format("{}/{}", exp, span));
  setText("level_num_per", fmt::format("{}%", percent));
  bar_->setPercent(static_cast<float>(percent));
}
