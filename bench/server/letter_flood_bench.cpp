#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "support/engine/child_process.h"
#include "support/engine/temp_dir.h"
#include "tests/server/wire_client.h"

// Whether a receiver's letter is still in its mail box after thirty senders of one join burst have written five letters
// each, as far as each may. The server runs as a process of its own on a loopback port, so that any build of it can be
// measured: CORVANE_SERVER names its program, else the one beside this.
namespace {

using namespace std::chrono_literals;

constexpr int kSenders = 30;
constexpr int kLettersEach = 5;
constexpr int kMailTab = 3;

std::string serverProgram() {
  const char* named = std::getenv("CORVANE_SERVER");
  return named && *named ? std::string{named} : ChildProcess::sibling("corvane-server");
}

/// Joins, waiting out the server's rate of new accounts a few times; false when it never answers.
bool join(WireClient& client, const std::string& name) {
  for (int attempt = 0; attempt < 5; ++attempt) {
    if (client.join(name)) return true;
    std::this_thread::sleep_for(2100ms);
  }
  return false;
}

int letter(const WireClient& from, std::string_view text) {
  const Json::Value reply =
      from.post("msg_send", from.keys(fmt::format(R"(,"category":0,"nick":"Ann","title":"Hi","msg":"{}")", text)));
  return reply.isArray() ? reply[1].asInt() : -1;
}

void ReceiversLetterAfterAFloodOfThirtySenders(benchmark::State& state) {
  const TempDir folder;
  ChildProcess process{{serverProgram(), "--port", "0", "--data-dir", folder.path()}};
  const std::string greeting = process.readLine();
  const size_t start = greeting.find("http://");
  if (start == std::string::npos) return state.SkipWithError("The server did not start");
  const std::string origin = greeting.substr(start, greeting.rfind("/static/") - start);

  WireClient ann{origin};
  WireClient bob{origin};
  if (!join(ann, "Ann") || !join(bob, "Bob")) return state.SkipWithError("The receiver could not join");
  // Each on a device of its own.
  std::vector<WireClient> senders;
  for (int number = 0; number < kSenders; ++number) {
    senders.push_back(WireClient{origin});
    if (!join(senders.back(), fmt::format("S{}", number))) return state.SkipWithError("A sender could not join");
  }
  if (letter(bob, "from Bob") != 0) return state.SkipWithError("The first letter was refused");

  int sent = 0;
  bool kept = false;
  int inTab = 0;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop's counter is not read.
    for (const WireClient& sender : senders) {
      for (int line = 0; line < kLettersEach; ++line) sent += letter(sender, "flood") == 0 ? 1 : 0;
    }
    const Json::Value list = ann.post("msg_list", ann.keys());
    for (const Json::Value& post : list[4]) {
      if (post[1].asInt() != kMailTab) continue;
      ++inTab;
      kept = kept || post[3][1].asString() == "from Bob";
    }
  }
  state.counters["letters sent"] = sent;
  state.counters["letters in the tab"] = inTab;
  state.counters["receiver's letter kept"] = kept ? 1 : 0;
  state.SetLabel("kept: 1");
}
BENCHMARK(ReceiversLetterAfterAFloodOfThirtySenders)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
