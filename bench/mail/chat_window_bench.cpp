#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include "events/layer_event_mgr.h"
#include "mail/chat/game_chat_popup.h"
#include "mail/model/game_post_manager.h"
#include "support/json.h"
#include "support/player.h"
#include "ui/framework/lists/game_table_view_ui.h"
#include "ui/framework/lobby/lobby_layer.h"

namespace {

/// A hundred entries of five lines each on the all-players tab, from players who take turns.
void fillTheAllPlayersTab() {
  GamePostManager& mail = *GamePostManager::getInstancePtr();
  for (int entry = 0; entry < 100; ++entry) {
    for (int line = 0; line < 5; ++line) {
      mail.LoadChat(json(fmt::format(
          R"([{}, 0, 0, "Player {}", 10101, 0, "Line {} of a talk about the rally at the gate", "", "12:00"])",
          1000 + entry, entry, line)));
    }
  }
}

/// A process has room for one player, whom both benchmarks share, in the lobby with the chat window open. It is never
/// destroyed: at the process's end it would go after the managers that it tears down.
Player& player() {
  static Player& shared = *new Player{Account::afterTutorial()};
  static const bool opened = [] {
    shared.tap("bg_chat");
    shared.settle();
    return true;
  }();
  (void)opened;
  return shared;
}

GameChatPopup& chatWindow() {
  auto& lobby = dynamic_cast<LobbyLayer&>(player().layer());
  return *dynamic_cast<GameChatPopup*>(lobby.FindPopupUI(PopupId::Chat));
}

/// Filling the open chat window with its hundred entries: measuring them all and laying out those in view.
void FillTheChatWindow(benchmark::State& state) {
  GameChatPopup* chat = &chatWindow();
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop's counter is not read.
    state.PauseTiming();
    GamePostManager::getInstancePtr()->Init();
    fillTheAllPlayersTab();
    state.ResumeTiming();
    LayerEventMgr::RunLayerEvent(EventId::ChatChanged);
    LayerEventMgr::LayerEventUpdate();
  }
  benchmark::DoNotOptimize(chat);
  state.SetLabel("budget: 16 ms");
}
BENCHMARK(FillTheChatWindow)->Unit(benchmark::kMillisecond);

/// A frame of the full window being dragged, 37 points at a time: the rows that scroll in are built anew, and the
/// frame's step and scene walk are timed, without the driver's waits.
void ScrollTheChatWindow(benchmark::State& state) {
  GameChatPopup& chat = chatWindow();
  GamePostManager::getInstancePtr()->Init();
  fillTheAllPlayersTab();
  LayerEventMgr::RunLayerEvent(EventId::ChatChanged);
  player().step();
  GameTableViewUI& list = *chat.list();
  const float top = list.tableView()->minOffset().y;
  float y = 0;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop's counter is not read.
    y -= 37;
    if (y < top) y = 0;
    list.SetOffset({0, y});
    player().step();
    state.SetIterationTime(player().lastFrameWork().count());
  }
  state.SetLabel("budget: 2 ms a frame");
}
BENCHMARK(ScrollTheChatWindow)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
