/*
 * Times a round of a thousand world pushes, handed as text to the socket manager and followed by a
 * single game step. The texts are formatted before the loop, outside the timing.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "net/connection/socket_io_mgr.h"
#include "support/net/network_driver.h"

namespace {

/// Monsters that appear and leave again.
void ThousandWorldPushes(benchmark::State& state) {
  NetworkDriver game;
  game.loadGame();
  auto& channel = *NSocketIoMgr::getInstancePtr();
  channel.Init();
  std::vector<std::string> pushes;
  // All 500 monsters get action 1 before the first gets action 2, so a round takes the same ids
  // through both.
  for (const int action : {1, 2}) {
    for (int monster = 0; monster < 500; ++monster) {
      pushes.push_back(fmt::format("[0, [1004, [4, {}, [{}, 10, 300001, 1]]]]", action, monster));
    }
  }
  for ([[maybe_unused]] auto round : state) {
    for (const std::string& text : pushes) channel.Run_Msg_Result(text);
    game.step();
  }
  state.SetLabel("budget: 20 ms");
}
BENCHMARK(ThousandWorldPushes)->Unit(benchmark::kMillisecond);

}  // namespace
