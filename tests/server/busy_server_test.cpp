#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <memory>
#include <thread>

#include "server/account/profile.h"
#include "server/frame/game.h"
#include "server/frame/push.h"
#include "server/local_server.h"
#include "support/engine/temp_dir.h"
#include "tests/server/raw_connection.h"

// What other players meet while the server makes new accounts, its heaviest command.
namespace server {
namespace {

struct BusyServerTest : testing::Test {
  /// A join's body, for the `number`-th newcomer.
  static std::string newcomer(int number) {
    return fmt::format(R"({{"serveruid":1,"id":"device {0}","nick":"P{0}"}})", number);
  }

  /// Holds the server's one thread until `release` is set, so that requests line up at it.
  std::jthread hold(std::future<void> release) {
    std::promise<void> holding;
    std::future<void> held = holding.get_future();
    std::jthread holder{[this, &holding, release = std::move(release)]() mutable {
      server.edit([&](Game&) {
        holding.set_value();
        release.wait();
      });
    }};
    held.wait();
    return holder;
  }

  TempDir folder;
  LocalServer server{{folder.path() / "data"}};
};

TEST_F(BusyServerTest, ACommandSentBehindEightJoinsWaitsForOneOfThemAtMostAndEveryJoinIsMade) {
  RawConnection joining{server.port()};
  ASSERT_TRUE(joining.send("join", R"({"serveruid":1,"id":"Ann's phone","nick":"Ann"})"));
  const auto [joined, ticket] = joining.receive();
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

}  // namespace
}  // namespace server
