#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "engine/net/http.h"
#include "engine/net/json_text.h"
#include "support/engine/child_process.h"
#include "support/engine/socket_probe.h"
#include "support/engine/temp_dir.h"
#include "tests/server/wire_client.h"

// What one player who logs in again and again, and connections that say nothing, leave to the others. Each benchmark
// starts a server program of its own: the build's, or the one that CORVANE_PROBE_SERVER names, so that an older build
// can be measured the same way. All of it is on loopback, and bounded in count and in time.
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// A server program on a port of its own, with a world of its own, and as many open files as `files` when it is set.
class ServerProgram {
 public:
  explicit ServerProgram(std::optional<int> files = std::nullopt) {
    const char* chosen = std::getenv("CORVANE_PROBE_SERVER");
    ChildProcess::Command command{chosen ? chosen : ChildProcess::sibling("corvane-server"), "--port", "0",
                                  "--data-dir", folder_.path()};
    if (files) command.insert(command.begin(), {"prlimit", fmt::format("--nofile={0}:{0}", *files)});
    process_.emplace(std::move(command));
    const std::string greeting = process_->readLine();
    const size_t start = greeting.find("http://");
    origin_ = start == std::string::npos ? "" : greeting.substr(start, greeting.rfind("/static/") - start);
  }

  [[nodiscard]] const std::string& origin() const { return origin_; }
  [[nodiscard]] uint16_t port() const {
    return static_cast<uint16_t>(std::atoi(origin_.substr(origin_.rfind(':') + 1).c_str()));
  }

 private:
  TempDir folder_;
  std::optional<ChildProcess> process_;
  std::string origin_;
};

/// A connection that sends nothing.
class SilentConnection {
 public:
  explicit SilentConnection(uint16_t port) : file_{socket(AF_INET, SOCK_STREAM, 0)} {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connect(file_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  }
  ~SilentConnection() { close(file_); }
  SilentConnection(const SilentConnection&) = delete;
  SilentConnection& operator=(const SilentConnection&) = delete;

  [[nodiscard]] bool isClosed() const {
    char byte = 0;
    const ssize_t got = recv(file_, &byte, 1, MSG_DONTWAIT);
    return got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
  }

 private:
  int file_;
};

/// Each round: a login over HTTP, as the game's relogin sends, then a push socket that logs in with its session.
void SocketsLeftOpenAfterTwentyLoginsOfOnePlayer(benchmark::State& state) {
  constexpr int kLogins = 20;
  const ServerProgram server;
  WireClient ann{server.origin()};
  if (!ann.join("Ann")) return state.SkipWithError("The player could not join");
  double open = 0;
  for (auto _ : state) {
    std::vector<std::unique_ptr<SocketProbe>> sockets;
    for (int login = 0; login < kLogins; ++login) {
      if (!ann.logIn()) return state.SkipWithError("A login was refused");
      sockets.push_back(std::make_unique<SocketProbe>(server.origin(), std::initializer_list<const char*>{"res_login"},
                                                      ann.socketOptions()));
      if (sockets.back()->next() != "connect") return state.SkipWithError("A socket did not connect");
      sockets.back()->client.emit("req_login", ann.keys());
      if (sockets.back()->next() != "res_login [0]") return state.SkipWithError("A socket did not log in");
    }
    open = 0;
    for (const auto& socket : sockets) {
      const auto heard = socket->settle();
      open += std::ranges::find(heard, "close") == heard.end() ? 1 : 0;
    }
  }
  state.SetLabel("budget: 1 socket, the latest session's");
  state.counters["sockets_open"] = open;
}
BENCHMARK(SocketsLeftOpenAfterTwentyLoginsOfOnePlayer)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// A player's command beside 600 connections that say nothing, kept at 600, to a server that may open 512 files.
void CommandBesideSixHundredSilentConnections(benchmark::State& state) {
  constexpr int kFiles = 512;
  constexpr size_t kSilent = 600;
  constexpr auto kGivingUp = 15s;
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  limit.rlim_cur = limit.rlim_max;
  if (setrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur < 2 * kSilent) {
    return state.SkipWithError("The benchmark cannot open enough files");
  }
  const ServerProgram server{kFiles};
  WireClient ann{server.origin()};
  if (!ann.join("Ann")) return state.SkipWithError("The player could not join");

  std::vector<std::unique_ptr<SilentConnection>> silent;
  int answered = 0;
  double slowest = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::erase_if(silent, [](const auto& connection) { return connection->isClosed(); });
    while (silent.size() < kSilent) silent.push_back(std::make_unique<SilentConnection>(server.port()));
    std::this_thread::sleep_for(500ms);  // For the server to take what it will.
    state.ResumeTiming();
    const auto start = Clock::now();
    const auto response = engine::httpTransfer({.url = fmt::format("{}/ls/userinfo_refresh.php", server.origin()),
                                                .body = fmt::format("json={}\n", ann.keys()),
                                                .timeout = kGivingUp,
                                                .cookies = ann.cookies.get()});
    const auto reply = engine::parseJsonText(response.body);
    answered += reply && (*reply)[1] == 0 ? 1 : 0;
    slowest = std::max(slowest, std::chrono::duration<double>(Clock::now() - start).count());
  }
  state.SetLabel(fmt::format("budget: every command answered within 1 s (given up after {} s)", kGivingUp.count()));
  state.counters["answered"] = static_cast<double>(answered) / static_cast<double>(state.iterations());
  state.counters["slowest_seconds"] = slowest;
}
BENCHMARK(CommandBesideSixHundredSilentConnections)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
