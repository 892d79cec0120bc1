#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/core/clock.h"
#include "server/local_server.h"
#include "support/engine/socket_probe.h"
#include "tests/server/raw_connection.h"
#include "tests/server/test_realm.h"
#include "tests/server/wire_client.h"

// A caller who only knows a user's number, or guesses a session, gets nowhere, and is slowed down for trying.
namespace server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kNoSession = static_cast<int>(ResultCode::DuplicateUser);

struct GuessingTest : testing::Test {
  GuessingTest() { EXPECT_TRUE(ann.join("Ann")); }

  /// Ann's leader, which a command of her session may change.
  CardId leader() {
    CardId leader = 0;
    server.edit([&](Game& game) { leader = game.user(ann.id).profile.leader; });
    return leader;
  }

  TempDir folder;
  LocalServer server{{folder.path() / "data"}};
  WireClient ann{server.origin()};
};

TEST_F(GuessingTest, TheRightSessionWithoutTheUsersTicketOpensNothing) {
  const CardId other = ann.login[2][14].asUInt() + 1;
  const CardId before = leader();
  const std::string change = ann.keys(fmt::format(R"(,"index":{})", other));
  WireClient stranger{server.origin()};
  ASSERT_TRUE(stranger.join("Eve"));  // A ticket, but of another user.
  EXPECT_EQ(stranger.post("user_represent_chr", change)[1].asInt(), kNoSession);
  EXPECT_EQ(WireClient{server.origin()}.post("user_represent_chr", change)[1].asInt(), kNoSession);
  EXPECT_EQ(leader(), before);
  // The game itself sends its ticket with every command.
  EXPECT_EQ(ann.post("user_represent_chr", change)[1].asInt(), 0);
  EXPECT_EQ(leader(), other);
}

TEST_F(GuessingTest, AConnectionThatKeepsMissingWaitsLongerEachTimeWhileOthersAreServed) {
  RawConnection guesser{server.port()};
  const auto guess = [&](SessionId session) {
    const auto start = Clock::now();
    EXPECT_EQ(guesser.post("userinfo_refresh", fmt::format(R"({{"uid":{},"sessionid":{}}})", ann.id, session)),
              kNoSession);
    return Clock::now() - start;
  };
  auto quick = Clock::duration{};
  for (SessionId session = 1; session <= 10; ++session) quick = std::max(quick, guess(session));
  EXPECT_LT(quick, 900ms);

  std::atomic<Clock::duration> served{};
  std::jthread player{[&] {
    std::this_thread::sleep_for(200ms);  // While the guesser waits.
    const auto start = Clock::now();
    EXPECT_EQ(ann.post("userinfo_refresh", ann.keys())[1].asInt(), 0);
    served = Clock::now() - start;
  }};
  EXPECT_GE(guess(11), 1s);
  EXPECT_GE(guess(12), 2s);
  player.join();
  EXPECT_LT(served.load(), 900ms);
}

// The push channel's login carries a session alone, so its misses count against the socket as well: after ten, the
// socket is read only after a pause, which grows, while other sockets log in as ever.
TEST_F(GuessingTest, APushSocketThatKeepsMissingIsReadMoreSlowlyWhileOthersLogIn) {
  SocketProbe guesser{server.origin(), {"res_login"}};
  ASSERT_THAT(guesser.settle(), testing::ElementsAre("connect"));
  const auto emitGuess = [&](SessionId session) {
    guesser.client.emit("req_login", fmt::format(R"({{"uid":{},"sessionid":{}}})", ann.id, session));
  };
  const auto answer = [&] {
    const std::string heard = guesser.next();
    EXPECT_TRUE(heard.starts_with("res_login [") && heard != "res_login [0]") << heard;
  };
  auto quick = Clock::duration{};
  for (SessionId session = 1; session <= 10; ++session) {
    const auto start = Clock::now();
    emitGuess(session);
    answer();
    quick = std::max(quick, Clock::now() - start);
  }
  EXPECT_LT(quick, 900ms);

  auto start = Clock::now();
  emitGuess(11);
  {
    const auto playerStart = Clock::now();
    SocketProbe player{server.origin(), {"res_login"}};
    ASSERT_EQ(player.next(), "connect");
    player.client.emit("req_login", ann.keys());
    EXPECT_EQ(player.next(), "res_login [0]");
    EXPECT_LT(Clock::now() - playerStart, 900ms);
  }
  answer();
  EXPECT_GE(Clock::now() - start, 900ms);
  start = Clock::now();
  emitGuess(12);
  answer();
  EXPECT_GE(Clock::now() - start, 1900ms);
}

}  // namespace
}  // namespace server
