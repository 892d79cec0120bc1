#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "server/account/profile.h"
#include "server/frame/game.h"
#include "server/frame/push.h"
#include "server/local_server.h"
#include "support/engine/temp_dir.h"
#include "tests/server/raw_connection.h"

// What other players meet while the server makes new accounts, its heaviest command.
namespace server {
namespace {

using namespace std::chrono_literals;

struct BusyServerTest : testing::Test {
  /// A join's body, for the `number`-th newcomer.
  static std::string newcomer(int number) {
    return fmt::format(R"({{"serveruid":1,"id":"desktop-{0:032}","nick":"P{0}"}})", number);
  }

  /// Holds the server's one thread until `release` is set, so that requests line up at it.
  std::jthread hold(std::future<void> release) { return hold(server, std::move(release)); }
  static std::jthread hold(LocalServer& held, std::future<void> release) {
    std::promise<void> holding;
    std::future<void> holdingNow = holding.get_future();
    std::jthread holder{[&held, &holding, release = std::move(release)]() mutable {
      held.edit([&](Game&) {
        holding.set_value();
        release.wait();
      });
    }};
    holdingNow.wait();
    return holder;
  }

  /// Joins, each on a connection of its own as the game sends every command, lined up while the server is held.
  static std::vector<std::unique_ptr<RawConnection>> lineUpJoins(LocalServer& busy, int count) {
    std::promise<void> release;
    std::jthread holder = hold(busy, release.get_future());
    std::vector<std::unique_ptr<RawConnection>> newcomers;
    for (int number = 0; number < count; ++number) {
      newcomers.push_back(std::make_unique<RawConnection>(busy.port()));
      EXPECT_TRUE(newcomers.back()->send("join", newcomer(number)));
    }
    release.set_value();
    return newcomers;
  }

  TempDir folder;
  LocalServer server{{folder.path() / "data"}};
};

TEST_F(BusyServerTest, ACommandSentBehindEightJoinsWaitsForOneOfThemAtMostAndEveryJoinIsMade) {
  RawConnection joining{server.port()};
  ASSERT_TRUE(joining.send("join", R"({"serveruid":1,"id":"Ann's phone","nick":"Ann"})"));
  const auto [joined, ticket, closed] = joining.receive();
  ASSERT_FALSE(closed);
  const UserId ann = joined[2].asUInt();
  ASSERT_TRUE(joining.send("login", fmt::format(R"({{"uid":{}}})", ann), ticket));
  const SessionId session = joining.receive().reply[2][0].asUInt();
  ASSERT_NE(session, 0U);

  std::vector<std::string> served;
  server.observeCommands([&](std::string_view name, const Json::Value& /*reply*/) {
    served.emplace_back(name);
    return true;
  });
  std::promise<void> release;
  std::jthread holder = hold(release.get_future());
  // Each on a connection of its own, as the game sends every command.
  std::vector<std::unique_ptr<RawConnection>> newcomers;
  for (int number = 0; number < 8; ++number) {
    newcomers.push_back(std::make_unique<RawConnection>(server.port()));
    ASSERT_TRUE(newcomers.back()->send("join", newcomer(number)));
  }
  RawConnection refresh{server.port()};
  ASSERT_TRUE(refresh.send("userinfo_refresh", fmt::format(R"({{"uid":{},"sessionid":{}}})", ann, session), ticket));
  release.set_value();
  holder.join();

  EXPECT_EQ(refresh.receive().reply[1].asInt(), 0);
  for (const auto& joiner : newcomers) EXPECT_EQ(joiner->receive().reply[1].asInt(), 0);
  server.observeCommands({});
  EXPECT_LE(std::ranges::find(served, "userinfo_refresh") - served.begin(), 1) << fmt::format("{}", served);
  EXPECT_EQ(std::ranges::count(served, "join"), 8);
  server.edit([](Game& game) { EXPECT_EQ(game.store.count<Profile>("NOT rival"), 9); });
}

// A join that fails on the way, and clients that hang up while their join holds the turn or waits for it, leave the
// turn to the next one; what was sent is made whole.
TEST_F(BusyServerTest, AJoinThatFailsOrWhoseClientHangsUpHandsTheTurnOn) {
  std::promise<void> joining;
  std::promise<void> hungUp;
  std::future<void> hangUpDone = hungUp.get_future();
  bool first = true;
  server.observeCommands([&](std::string_view name, const Json::Value& /*reply*/) {
    if (name != "join" || !std::exchange(first, false)) return true;
    joining.set_value();
    hangUpDone.wait();
    throw std::runtime_error{"The join failed after it was saved"};
  });
  std::vector<std::unique_ptr<RawConnection>> newcomers = lineUpJoins(server, 4);
  joining.get_future().wait();
  // The first holds the turn; which of the others wait for it is up to the server.
  newcomers[0].reset();
  newcomers[2].reset();
  hungUp.set_value();

  for (const size_t kept : {1, 3}) EXPECT_EQ(newcomers[kept]->receive().reply[1].asInt(), 0) << kept;
  RawConnection late{server.port()};
  EXPECT_TRUE(late.send("join", newcomer(4)));
  EXPECT_EQ(late.receive().reply[1].asInt(), 0);
  server.observeCommands({});
  server.edit([](Game& game) { EXPECT_EQ(game.store.count<Profile>("NOT rival"), 5); });
}

// The server stops while joins wait for the turn and one holds it: their connections end with it, and what they leave
// behind is not touched after it. Only the join that held the turn is made, and only it may have been answered.
TEST_F(BusyServerTest, TheServerStopsWithJoinsWaitingForTheirTurn) {
  auto stopping = std::make_unique<LocalServer>(ServerOptions{folder.path() / "stopping"});
  std::promise<void> joining;
  std::promise<void> stopAsked;
  std::future<void> stopAskedNow = stopAsked.get_future();
  Json::Value held;
  stopping->observeCommands([&](std::string_view name, const Json::Value& reply) {
    if (name != "join" || !held.isNull()) return true;
    held = reply;
    joining.set_value();
    // Long enough for the stop to reach the loop: what waits behind this join is never served.
    stopAskedNow.wait();
    std::this_thread::sleep_for(100ms);
    return true;
  });
  const std::vector<std::unique_ptr<RawConnection>> newcomers = lineUpJoins(*stopping, 8);
  joining.get_future().wait();
  stopAsked.set_value();
  stopping.reset();

  ASSERT_EQ(held[1].asInt(), 0);
  int answered = 0;
  for (const auto& joiner : newcomers) {
    const RawConnection::Answer answer = joiner->receive();
    if (answer.reply.isArray()) {
      ++answered;
      EXPECT_EQ(answer.reply, held);
    } else {
      EXPECT_TRUE(answer.closed) << "a connection was left open";
    }
  }
  EXPECT_LE(answered, 1);
  LocalServer reopened{{folder.path() / "stopping"}};
  reopened.edit([&](Game& game) {
    const auto players = game.store.copies<Profile>("NOT rival");
    ASSERT_EQ(players.size(), 1U);
    EXPECT_EQ(players.front().id, held[2].asUInt());
  });
}

}  // namespace
}  // namespace server
