/*
 * Writes a socket's callbacks down as lines of text in one list, which callers drain from the
 * front or whole.
 */
#include "support/engine/socket_probe.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/core/game_thread.h"
#include "engine/net/network_activity.h"

using namespace std::chrono_literals;

SocketProbe::SocketProbe(std::string_view url, std::initializer_list<const char*> events,
                         engine::SocketIoOptions options)
    : client{url, *this, options} {
  for (const std::string event : events) {
    // The name is captured by copy, since the loop's variable ends with each pass.
    client.on(event, [this, event](const std::string& text) {
      heard_.push_back(event + " ");
      heard_.back() += text;
    });
  }
}

std::string SocketProbe::next() {
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (heard_.empty()) {
    if (std::chrono::steady_clock::now() > deadline) return "nothing";
    std::this_thread::sleep_for(1ms);
    // The list can only grow while this thread runs posted tasks, so sleeping alone would never
    // end the wait.
    engine::game_thread::runPosted();
  }
  std::string first = std::move(heard_.front());
  heard_.erase(heard_.begin());
  return first;
}

std::vector<std::string> SocketProbe::settle() {
  EXPECT_TRUE(engine::settleNetwork());
  engine::game_thread::runPosted();
  return std::exchange(heard_, {});
}
