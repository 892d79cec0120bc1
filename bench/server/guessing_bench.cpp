#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/http.h"
#include "engine/net/json_text.h"
#include "support/engine/child_process.h"
#include "support/engine/socket_probe.h"
#include "support/engine/temp_dir.h"

// How fast a caller on this machine can guess, however it connects, and how long a socket that never logs in stays.
// Each benchmark starts a server program of its own: the build's, or the one that CORVANE_PROBE_SERVER names, so that
// an older build can be measured the same way. All of it is on loopback, and bounded in count and in time.
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// A server program on a port of its own, with a world of its own.
class ServerProgram {
 public:
  ServerProgram() {
    const char* chosen = std::getenv("CORVANE_PROBE_SERVER");
    process_.emplace(ChildProcess::Command{chosen ? chosen : ChildProcess::sibling("corvane-server"), "--port", "0",
                                           "--data-dir", folder_.path()});
    const std::string greeting = process_->readLine();
    const size_t start = greeting.find("http://");
    origin_ = start == std::string::npos ? "" : greeting.substr(start, greeting.rfind("/static/") - start);
  }

  [[nodiscard]] const std::string& origin() const { return origin_; }

  /// A command on a connection of its own, as each exchange has one; its code, or -1 without an answer.
  [[nodiscard]] int post(std::string_view command, const std::string& json) const {
    const auto response =
        engine::httpTransfer({.url = fmt::format("{}/ls/{}.php", origin_, command), .body = "json=" + json});
    const auto reply = engine::parseJsonText(response.body);
    return reply && (*reply)[1].isInt() ? (*reply)[1].asInt() : -1;
  }

 private:
  TempDir folder_;
  std::optional<ChildProcess> process_;
  std::string origin_;
};

uint32_t randomSession() {
  static std::mt19937 numbers{std::random_device{}()};
  return std::uniform_int_distribution<uint32_t>{1}(numbers);
}

/// Ten go at once, and the rest at ten a second.
void reportRate(benchmark::State& state) {
  state.SetLabel("budget: about 10 guesses a second, 1 at one player");
  state.counters["guesses_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

/// At sessions of many players, and of one.
void SessionGuessesOverNewConnections(benchmark::State& state) {
  const ServerProgram server;
  const bool oneTarget = state.range(0) == 1;
  uint32_t user = 1000;
  for (auto _ : state) {
    const auto guess = fmt::format(R"({{"uid":{},"sessionid":{}}})", oneTarget ? 1000 : ++user, randomSession());
    if (server.post("userinfo_refresh", guess) <= 0) state.SkipWithError("A guess was answered otherwise");
  }
  reportRate(state);
}
BENCHMARK(SessionGuessesOverNewConnections)->Arg(0)->Iterations(60)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SessionGuessesOverNewConnections)->Arg(1)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);

/// At nine-digit sign-in ids, as the desktop drew them before.
void SignInGuessesOverNewConnections(benchmark::State& state) {
  const ServerProgram server;
  for (auto _ : state) {
    const auto guess =
        fmt::format(R"({{"id":"{}","platform":1,"version":"1"}})", 100'000'000 + randomSession() % 900'000'000);
    if (server.post("account_login", guess) <= 0) state.SkipWithError("A guess was answered otherwise");
  }
  reportRate(state);
}
BENCHMARK(SignInGuessesOverNewConnections)->Iterations(60)->UseRealTime()->Unit(benchmark::kMillisecond);

/// How many first sign-ins of the game, without a ticket as after a restart, are answered within 5 s while a guesser
/// sends 36 guesses a second at nine-digit ids, each over a new connection that gives up at once: it need not wait, as
/// the server counts each guess when it reads it. The sign-ins come one each half second once the guesser has had
/// 6 s to take the server's turns. They sign in by device ids of 128 bits, or with the argument 1 by those of 64 that
/// older installs keep.
void FirstSignInsBesideAGuesser(benchmark::State& state) {
  constexpr int kPlayers = 12;
  constexpr auto kGuessInterval = std::chrono::microseconds{1'000'000 / 36};
  const ServerProgram server;
  std::mt19937_64 numbers{std::random_device{}()};
  std::vector<std::string> ids;
  for (int player = 0; player < kPlayers; ++player) {
    const bool older = state.range(0) == 1;
    ids.push_back(older ? fmt::format("desktop-{:016x}", numbers())
                        : fmt::format("desktop-{:016x}{:016x}", numbers(), numbers()));
    const auto join = fmt::format(R"({{"serveruid":1,"id":"{}","nick":"P{}"}})", ids.back(), player);
    if (server.post("join", join) != 0) state.SkipWithError("A player could not join");
  }
  int answered = 0;
  for (auto _ : state) {
    std::atomic<bool> guessing = true;
    std::jthread guesser{[&] {
      auto next = Clock::now();
      while (guessing) {
        const auto guess = fmt::format(R"(json={{"id":"{}","platform":1,"version":"1"}})",
                                       100'000'000 + randomSession() % 900'000'000);
        (void)engine::httpTransfer(
            {.url = fmt::format("{}/ls/account_login.php", server.origin()), .body = guess, .timeout = 20ms});
        next += kGuessInterval;
        std::this_thread::sleep_until(next);
      }
    }};
    std::this_thread::sleep_for(6s);
    std::atomic<int> inTime = 0;
    {
      std::vector<std::jthread> signIns;
      for (const std::string& id : ids) {
        signIns.emplace_back([&, id] {
          const auto response =
              engine::httpTransfer({.url = fmt::format("{}/ls/account_login.php", server.origin()),
                                    .body = fmt::format(R"(json={{"id":"{}","platform":1,"version":"1"}})", id),
                                    .timeout = 5s});
          const auto reply = engine::parseJsonText(response.body);
          if (reply && (*reply)[1].isInt() && (*reply)[1].asInt() == 0) ++inTime;
        });
        std::this_thread::sleep_for(500ms);
      }
    }
    guessing = false;
    answered = inTime;
  }
  state.SetLabel("budget: every first sign-in answered within 5 s");
  state.counters["first_sign_ins"] = kPlayers;
  state.counters["answered_within_5s"] = answered;
}
BENCHMARK(FirstSignInsBesideAGuesser)->Arg(0)->Arg(1)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// Each on a new push socket, with the session alone.
void PushLoginGuessesOverNewSockets(benchmark::State& state) {
  const ServerProgram server;
  uint32_t user = 1000;
  for (auto _ : state) {
    SocketProbe guesser{server.origin(), {"res_login"}};
    if (guesser.next() != "connect") state.SkipWithError("A socket did not connect");
    guesser.client.emit("req_login", fmt::format(R"({{"uid":{},"sessionid":{}}})", ++user, randomSession()));
    if (!guesser.next().starts_with("res_login [")) state.SkipWithError("A guess was not answered");
  }
  reportRate(state);
}
BENCHMARK(PushLoginGuessesOverNewSockets)->Iterations(40)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The seconds until a socket that connects and never logs in is closed, up to a bound.
void SecondsUntilASocketThatNeverLogsInIsClosed(benchmark::State& state) {
  constexpr auto kBound = 60s;
  const ServerProgram server;
  double seconds = 0;
  for (auto _ : state) {
    SocketProbe idle{server.origin(), {}};
    const auto start = Clock::now();
    if (idle.next() != "connect") state.SkipWithError("The socket did not connect");
    std::string heard;
    while (heard != "close" && Clock::now() - start < kBound) heard = idle.next();
    seconds = std::chrono::duration<double>(Clock::now() - start).count();
  }
  state.SetLabel("budget: closed within 11 s");
  state.counters["seconds_open"] = seconds;
  state.counters["closed_within_bound"] = seconds < std::chrono::duration<double>(kBound).count() ? 1 : 0;
}
BENCHMARK(SecondsUntilASocketThatNeverLogsInIsClosed)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
