/*
 * Runs the server as a console program: it parses the flags, starts a server that lives until
 * `run` returns, and sleeps until SIGINT or SIGTERM arrives. An exception on the way becomes one
 * line on stderr and a failing exit status.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "engine/storage/files.h"
#include "server/local_server.h"

namespace {

constexpr uint16_t kDefaultPort = 8620;

/// Blocked before the server's thread exists, so that only `sigwait` sees them.
sigset_t blockStopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return signals;
}

/// Reads the flags and serves until a stop signal; the exit status.
int run(int argc, char** argv) {
  server::ServerOptions options{engine::userDataDir("corvane-server"), kDefaultPort};
  CLI::App flags{"The Corvane server, for games on this machine."};
  flags.set_version_flag("--version", CORVANE_VERSION);
  flags.add_option("--port", options.port, "The loopback port; 0 takes any free one")->capture_default_str();
  flags.add_option("--data-dir", options.dataDir, "Where the world is saved")->capture_default_str();
  CLI11_PARSE(flags, argc, argv);

  // New threads inherit this mask, so it must be set above the server's construction.
  const sigset_t stopSignals = blockStopSignals();
  const server::LocalServer server{options};
  fmt::print("Serving. Start the game with --server {}\n", server.versionBase());
  // Stdout to a pipe or a file is fully buffered, so without the flush a waiting parent process
  // would not see the line.
  std::fflush(stdout);
  int signal = 0;
  sigwait(&stopSignals, &signal);
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
  }
}
