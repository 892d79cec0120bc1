#include <benchmark/benchmark.h>

#include "bench/mail/chat_entries.h"
#include "events/layer_event_mgr.h"
#include "mail/chat/game_chat_popup.h"
#include "mail/model/game_post_manager.h"
#include "support/player.h"
#include "ui/framework/lists/game_table_view_ui.h"
#include "ui/framework/lobby/lobby_layer.h"

namespace {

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
  ChatDrag drag{*chat.list()};
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop's counter is not read.
    drag.step();
    player().step();
    state.SetIterationTime(player().lastFrameWork().count());
  }
  state.SetLabel("budget: 2 ms a frame");
}
BENCHMARK(ScrollTheChatWindow)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
