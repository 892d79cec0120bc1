#include <gtest/gtest.h>

#include <functional>

#include "engine/core/clock.h"
#include "server/local_server.h"
#include "support/engine/heap_holes.h"
#include "tests/server/silent_peer.h"
#include "tests/server/test_realm.h"
#include "tests/server/wire_client.h"

// What waits to be pushed to players who do not read is bounded for all of them together, and given back.
namespace server {
namespace {

using namespace std::chrono_literals;

struct PushMemoryTest : testing::Test {
  PushMemoryTest() { engine::Clock::instance().freezeAt(TestRealm::kStartTime); }
  ~PushMemoryTest() override { engine::Clock::instance().reset(); }

  /// Players who each log in on a socket that reads nothing.
  void connect(LocalServer& server, int count) {
    for (int number = 0; number < count; ++number) {
      engine::Clock::instance().advance(1min);  // Joins have a rate.
      ASSERT_TRUE(players.emplace_back(WireClient{server.origin()}).join(fmt::format("P{}", number)));
      peers.push_back(
          std::make_unique<SilentPeer>(server.port(), players.back().keys(), players.back().socketCookie()));
    }
  }

  /// Pushes to one player what makes about `bytes` of messages.
  static void pushTo(LocalServer& server, const WireClient& player, size_t bytes) {
    const std::string filler(4000, 'x');
    server.edit([&](Game& game) {
      for (size_t sent = 0; sent < bytes; sent += filler.size()) game.push(player.id, PushType::Attack, filler);
    });
  }

  TempDir folder;
  std::vector<WireClient> players;
  std::vector<std::unique_ptr<SilentPeer>> peers;
};

TEST_F(PushMemoryTest, PastTheBoundForAllSocketsTheOneWithTheMostWaitingIsCutFirst) {
  constexpr size_t kMegabyte = size_t{1} << 20;
  // Large enough that what the system takes into a socket's buffers, some megabytes at most, does not matter.
  LocalServer server{{.dataDir = folder.path() / "data", .pushBacklog = {32 * kMegabyte, 24 * kMegabyte}}};
  connect(server, 3);
  pushTo(server, players[0], 20 * kMegabyte);
  pushTo(server, players[1], 12 * kMegabyte);
  pushTo(server, players[2], 4 * kMegabyte);
  EXPECT_TRUE(peers[0]->isCut(5s));
  EXPECT_FALSE(peers[1]->isCut(1s));
  EXPECT_FALSE(peers[2]->isCut(1s));
}

// Cutting a socket lets go of all that waits for it but the message being written; a bound below that cuts the socket
// once and goes on serving.
TEST_F(PushMemoryTest, ABoundBelowOneMessageCutsTheSocketAndTheServerGoesOn) {
  LocalServer server{{.dataDir = folder.path() / "data", .pushBacklog = {size_t{1} << 20, 1000}}};
  connect(server, 2);
  pushTo(server, players[0], 4000);
  EXPECT_TRUE(peers[0]->isCut(5s));
  EXPECT_EQ(players[1].post("userinfo_refresh", players[1].keys())[1], 0);
}

// The address sanitizer keeps freed memory in quarantine, so there what is resident says nothing of the queues.
#if !defined(__SANITIZE_ADDRESS__)
/// Whether `condition` comes true within a time that a busy machine keeps too: the memory goes back at a tick of the
/// server's thread after it has heard of the close, which a loaded machine may run late.
bool comesTrue(const std::function<bool()>& condition) {
  for (const auto end = std::chrono::steady_clock::now() + 20s; std::chrono::steady_clock::now() < end;) {
    if (condition()) return true;
    std::this_thread::sleep_for(50ms);
  }
  return condition();
}

TEST_F(PushMemoryTest, WhatClosedSocketsHeldGoesBackToTheSystem) {
  LocalServer server{{.dataDir = folder.path() / "data"}};
  connect(server, 30);
  const size_t before = statusBytes("VmRSS:");
  for (const WireClient& player : players) pushTo(server, player, 900'000);
  const size_t held = statusBytes("VmRSS:") - before;
  ASSERT_GT(held, size_t{10} << 20);
  peers.clear();
  EXPECT_TRUE(comesTrue([&] { return statusBytes("VmRSS:") < before + held / 4; }));
}

// The server inside the game leaves that to the game, which gives its heap back between scenes: the call walks the
// game's heap too, and would hold up a frame of play.
TEST_F(PushMemoryTest, OnlyAServerThatGivesMemoryBackGivesBackTheHeapOfTheWholeProcess) {
  for (const bool givesBack : {true, false}) {
    LocalServer server{{.dataDir = folder.path() / fmt::format("data_{}", givesBack), .givesMemoryBack = givesBack}};
    connect(server, 1);
    const HeapHoles holes;
    peers.clear();
    // What is kept can only be seen by waiting; a server that runs late then gives nothing back either.
    if (givesBack) {
      EXPECT_TRUE(comesTrue([&] { return holes.givenBack(); })) << "kept as a socket closed";
    } else {
      std::this_thread::sleep_for(500ms);
      EXPECT_FALSE(holes.givenBack()) << "given back as a socket closed";
    }
    players.clear();
  }
}
#endif

}  // namespace
}  // namespace server
