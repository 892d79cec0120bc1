#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>

#include "engine/core/clock.h"
#include "server/account/new_user.h"
#include "server/frame/game.h"
#include "server/local_server.h"
#include "support/engine/temp_dir.h"
#include "tests/server/wire_client.h"

namespace {

using namespace std::chrono_literals;

constexpr int kAccounts = 20'000;
constexpr int kJoiners = 8;

/// A world with 20,000 accounts, made once, on a clock that the joins move on, as they have a rate.
struct CrowdedWorld {
  CrowdedWorld() {
    engine::Clock::instance().freezeAt(1'749'038'400);
    for (int first = 0; first < kAccounts; first += 500) {
      server.edit([&](server::Game& game) {
        for (int number = first; number < first + 500; ++number) {
          static_cast<void>(server::createPlayer(game, fmt::format("device {}", number), fmt::format("P{}", number)));
        }
      });
    }
    ann.join("Ann");
  }

  /// The time of one "join" over the wire; false when it was refused.
  bool join(std::string_view name) {
    engine::Clock::instance().advance(1min);
    WireClient client{server.origin()};
    const auto reply = client.post("join", fmt::format(R"({{"serveruid":1,"id":"{0}","nick":"{0}"}})", name));
    return reply[1] == 0;
  }

  TempDir folder;
  server::LocalServer server{{folder.path()}};
  WireClient ann{server.origin()};
  std::atomic<int> joined = 0;
};

CrowdedWorld& world() {
  static CrowdedWorld world;
  return world;
}

void JoinAt20000Accounts(benchmark::State& state) {
  CrowdedWorld& crowded = world();
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop's counter is not read.
    if (!crowded.join(fmt::format("J{}", ++crowded.joined))) state.SkipWithError("The join was refused");
  }
  state.SetLabel("budget: 5 ms");
}
BENCHMARK(JoinAt20000Accounts)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(50)->Repetitions(5);

/// Another player's refresh, alone, or while eight other clients join one after another.
void UserinfoRefreshAt20000Accounts(benchmark::State& state) {
  CrowdedWorld& crowded = world();
  std::atomic<bool> done = false;
  std::vector<std::jthread> joiners;
  for (int client = 0; client < state.range(0); ++client) {
    joiners.emplace_back([&] {
      for (int round = 0; round < 200 && !done; ++round) crowded.join(fmt::format("J{}", ++crowded.joined));
    });
  }
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop's counter is not read.
    if (crowded.ann.post("userinfo_refresh", crowded.ann.keys())[1] != 0) state.SkipWithError("The refresh failed");
  }
  done = true;
  state.SetLabel("budget: 5 ms");
}
BENCHMARK(UserinfoRefreshAt20000Accounts)
    ->Arg(0)
    ->Arg(kJoiners)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(100)
    ->Repetitions(5);

}  // namespace
