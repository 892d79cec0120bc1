#include <benchmark/benchmark.h>

#include "server/local_server.h"
#include "support/engine/temp_dir.h"
#include "tests/server/wire_client.h"

namespace {

/// From the client's send to its parsed reply. The leader changes every time, so each command is written to disk.
void StoredCommandRoundTrip(benchmark::State& state) {
  const TempDir folder;
  const server::LocalServer server{{folder.path()}};
  WireClient ann{server.origin()};
  ann.join("Ann");
  const CardId firstCard = ann.login[2][14].asUInt();
  CardId turn = 0;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop's counter is not read.
    const auto reply = ann.post("user_represent_chr", ann.keys(fmt::format(R"(,"index":{})", firstCard + ++turn % 2)));
    if (reply[1] != 0) state.SkipWithError("The command failed");
  }
  state.SetLabel("budget: 5 ms");
}
BENCHMARK(StoredCommandRoundTrip)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200)
    ->Repetitions(9)
    ->ReportAggregatesOnly();

}  // namespace
