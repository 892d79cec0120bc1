#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>

#include "engine/core/clock.h"
#include "engine/core/diagnostics.h"
#include "server/local_server.h"
#include "support/engine/socket_probe.h"
#include "tests/server/silent_peer.h"
#include "tests/server/test_realm.h"
#include "tests/server/wire_client.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Ne;
using testing::SizeIs;

/// -1 for no reply, as when the connection was cut, which a null value would read as success.
int codeOf(const Json::Value& reply) {
  return reply.isArray() && reply[1].isInt() ? reply[1].asInt() : -1;
}

constexpr int kNotFound = static_cast<int>(ResultCode::NotFound);
constexpr int kNoSession = static_cast<int>(ResultCode::DuplicateUser);

struct AccessTest : testing::Test {
  AccessTest() {
    engine::Clock::instance().freezeAt(TestRealm::kStartTime);
    engine::Clock::instance().setUtcOffset({});
    EXPECT_TRUE(ann.join("Ann"));
  }
  ~AccessTest() override { engine::Clock::instance().reset(); }

  /// A body that names Ann and has no session.
  [[nodiscard]] std::string onlyUid(std::string_view more = {}) const {
    return fmt::format(R"({{"uid":{}{}}})", ann.id, more);
  }

  TempDir folder;
  LocalServer server{{folder.path() / "data"}};
  WireClient ann{server.origin()};
};

TEST_F(AccessTest, AUserIdAloneOpensNoSessionAndReadsNothing) {
  WireClient stranger{server.origin(), ann.id};
  EXPECT_FALSE(stranger.logIn());
  EXPECT_EQ(codeOf(stranger.login), kNotFound);
  EXPECT_EQ(codeOf(stranger.post("account_link", onlyUid(R"(,"id":"stolen","platform":1)"))), kNotFound);
  EXPECT_EQ(codeOf(stranger.post("account_login", R"({"id":"stolen"})")),
            static_cast<int>(ResultCode::NotFoundAccount));

  for (const std::string_view command :
       {"npc_list", "chr_card_inven", "consume_item_inven", "msg_detail", "stage_clear_info", "world_load_object"}) {
    const std::string body = onlyUid(R"(,"index":1,"type":0)");
    EXPECT_EQ(codeOf(stranger.post(command, body)), kNoSession) << command;
    EXPECT_THAT(codeOf(ann.post(command, body)), Ne(kNoSession)) << command;
  }
  EXPECT_EQ(codeOf(ann.post("userinfo_refresh", ann.keys())), 0);

  // A second device gets in through the sign-in, which the player's own device id stands for here.
  WireClient phone{server.origin(), ann.id};
  EXPECT_EQ(codeOf(phone.post("account_login", fmt::format(R"({{"id":"{}"}})", ann.accountId))), 0);
  EXPECT_TRUE(phone.logIn());
  EXPECT_EQ(codeOf(ann.post("userinfo_refresh", ann.keys())), kNoSession);
}

TEST_F(AccessTest, TheTicketLastsADayPastTheLastLogin) {
  for (const auto away : {1h, 23h, 23h}) {
    engine::Clock::instance().advance(away);
    EXPECT_TRUE(ann.logIn()) << away.count();
  }
  engine::Clock::instance().advance(25h);
  EXPECT_FALSE(ann.logIn());
  EXPECT_EQ(codeOf(ann.post("account_login", fmt::format(R"({{"id":"{}"}})", ann.accountId))), 0);
  EXPECT_TRUE(ann.logIn());
}

TEST_F(AccessTest, ATicketInUseDoesNotLapseInTheMiddleOfPlay) {
  // A day and more of play with no new login: the reads that carry no session still name the player.
  for (int day = 0; day < 3; ++day) {
    engine::Clock::instance().advance(20h);
    EXPECT_EQ(codeOf(ann.post("userinfo_refresh", ann.keys())), 0) << day;
    EXPECT_THAT(codeOf(ann.post("world_load_object", onlyUid(R"(,"index":1,"type":0)"))), Ne(kNoSession)) << day;
  }
}

TEST_F(AccessTest, OnlyTheSendersOwnLiveTicketIsRenewed) {
  // Another user's ticket does not open Ann's session, and keeps its own end.
  WireClient bob{server.origin()};
  ASSERT_TRUE(bob.join("Bob"));
  engine::Clock::instance().advance(20h);
  EXPECT_EQ(codeOf(bob.post("userinfo_refresh", ann.keys())), kNoSession);
  engine::Clock::instance().advance(5h);
  EXPECT_FALSE(bob.logIn());

  // A game left open with nothing to send goes on in its session, but its lapsed ticket stays lapsed.
  EXPECT_EQ(codeOf(ann.post("userinfo_refresh", ann.keys())), 0);
  EXPECT_FALSE(ann.logIn());
  EXPECT_EQ(codeOf(ann.post("world_load_object", onlyUid(R"(,"index":1,"type":0)"))), kNoSession);
}

TEST_F(AccessTest, GuildChatIsListedOnlyToAMember) {
  constexpr GuildId kGuild = 7;
  WireClient bob{server.origin()};
  ASSERT_TRUE(bob.join("Bob"));
  server.edit([&](Game& game) { game.user(ann.id).profile.guild = kGuild; });
  const std::string body = fmt::format(R"({{"guild_uid":{},"start":0}})", kGuild);
  EXPECT_EQ(codeOf(ann.post("guild_chat_list", body)), 0);
  EXPECT_EQ(codeOf(bob.post("guild_chat_list", body)), static_cast<int>(ResultCode::HaveNotGuild));
  EXPECT_EQ(codeOf(WireClient{server.origin()}.post("guild_chat_list", body)),
            static_cast<int>(ResultCode::HaveNotGuild));
}

TEST_F(AccessTest, ARequestFromAWebPageOrUnderAForeignNameIsForbiddenAndChangesNothing) {
  const auto before = ann.post("userinfo_refresh", ann.keys());
  const std::string port = std::to_string(server.port());
  const std::string address = server.origin() + "/ls/user_represent_chr.php";
  const std::string body = "json=" + ann.keys(fmt::format(R"(,"index":{})", ann.login[2][14].asUInt() + 1));
  for (const std::string& header :
       std::vector<std::string>{"Origin: http://example.com", "Origin: null", "Host: attacker.example:" + port,
                                "Host: 127.0.0.1", "Host: localhost:1"}) {
    EXPECT_EQ(engine::httpTransfer({.url = address, .body = body, .headers = {header}}).status, 403) << header;
  }
  const std::vector<std::string> handshake{"Connection: Upgrade", "Upgrade: websocket", "Sec-WebSocket-Version: 13",
                                           "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==", "Origin: http://example.com"};
  EXPECT_EQ(engine::httpTransfer({server.origin() + "/socket.io/?EIO=4&transport=websocket", {}, handshake}).status,
            403);
  EXPECT_EQ(
      engine::httpTransfer({.url = server.versionBase() + "1.aos", .headers = {"Host: localhost:" + port}}).status,
      200);
  EXPECT_EQ(ann.post("userinfo_refresh", ann.keys()), before);
}

TEST(UnknownCommandsTest, ManyNamesAreCountedNotKept) {
  TestRealm realm;
  for (int number = 0; number < 20'000; ++number) {
    const std::string name = fmt::format("name_{}", number);
    ASSERT_EQ(realm.send(CommandId{0, name}, {}).code(), ResultCode::NotFound);
  }
  const auto misses = engine::diagnostics::take();
  EXPECT_THAT(misses, SizeIs(testing::Le(3U)));
  EXPECT_EQ(misses.front().detail, "no such command");
}

TEST(DiagnosticsTest, APastTheBoundMissesAreOnlyCounted) {
  for (int number = 0; number < 20'000; ++number)
    engine::diagnostics::report(engine::diagnostics::Kind::Data, "n", std::to_string(number));
  const auto misses = engine::diagnostics::take();
  ASSERT_EQ(misses.size(), 257U);
  EXPECT_EQ(misses.back().detail, "19744 more misses were not kept");
  EXPECT_TRUE(engine::diagnostics::take().empty());
}

TEST_F(AccessTest, SocketsThatDoNotReadAreCutAndHoldLittle) {
  std::vector<WireClient> players;
  std::vector<std::unique_ptr<SilentPeer>> peers;
  for (int number = 0; number < 30; ++number) {
    engine::Clock::instance().advance(2s);  // Joins have a rate.
    ASSERT_TRUE(players.emplace_back(WireClient{server.origin()}).join(fmt::format("P{}", number)));
    peers.push_back(std::make_unique<SilentPeer>(server.port(), players.back().keys(), players.back().socketCookie()));
  }
  const size_t before = peakResidentBytes();
  const std::string filler(4000, 'x');
  for (int round = 0; round < 10; ++round) {
    server.edit([&](Game& game) {
      for (int number = 0; number < 300; ++number) game.pushWorld(PushType::Attack, filler);
    });
  }
  // The address sanitizer keeps freed memory in quarantine, so there the peak says nothing of what the queues hold.
#if !defined(__SANITIZE_ADDRESS__)
  EXPECT_LT(peakResidentBytes() - before, size_t{100} << 20);
#else
  static_cast<void>(before);
#endif
  for (auto& peer : peers) EXPECT_TRUE(peer->isCut(10s));
}

TEST_F(AccessTest, ASessionHasOneSocketAndChatHasARate) {
  SilentPeer first{server.port(), ann.keys(), ann.socketCookie()};
  SocketProbe second{server.origin(), {"res_login", "res_chat"}, ann.socketOptions()};
  EXPECT_THAT(second.settle(), ElementsAre("connect"));
  second.client.emit("req_login", ann.keys());
  EXPECT_THAT(second.settle(), ElementsAre("res_login [0]"));
  EXPECT_TRUE(first.isCut(5s));

  for (int line = 0; line < 30; ++line) second.client.emit("req_chat", R"({"type":0,"chat":"flood"})");
  std::vector<std::string> heard;
  for (std::string next; (next = second.next()) != "nothing";) {
    heard.push_back(next);
    if (heard.size() > 10) break;
  }
  EXPECT_THAT(heard, SizeIs(testing::AllOf(testing::Ge(5U), testing::Le(7U))));
}

// A socket that has not logged in soon is closed, and those that wait to log in are few: past that, the one that has
// waited longest goes. A socket that has logged in stays.
TEST_F(AccessTest, SocketsThatDoNotLogInAreClosedSoonAndAreFew) {
  SilentPeer player{server.port(), ann.keys(), ann.socketCookie()};
  SilentPeer stranger{server.port(), ann.keys(), ""};
  EXPECT_TRUE(stranger.isCut(SocketIoServer::kAdmissionLimit + 5s));

  std::vector<std::unique_ptr<SilentPeer>> waiting;
  for (size_t count = 0; count < SocketIoServer::kMostAwaitingAdmission; ++count) {
    waiting.push_back(std::make_unique<SilentPeer>(server.port(), "", "", 0ms));
  }
  std::this_thread::sleep_for(500ms);  // For all of them to be open.
  const SilentPeer newcomer{server.port(), "", ""};
  EXPECT_TRUE(waiting.front()->isCut(5s));
  EXPECT_FALSE(waiting[1]->isCut(1s));
  EXPECT_FALSE(player.isCut(1s));
}

// A login that is refused takes back what an earlier one on the socket gave: else one session could keep any number of
// sockets open, each logged in once, refused, and left behind by a login on the next.
TEST_F(AccessTest, ASocketWhoseLaterLoginIsRefusedIsClosedSoonToo) {
  SocketProbe first{server.origin(), {"res_login"}, ann.socketOptions()};
  ASSERT_EQ(first.next(), "connect");
  first.client.emit("req_login", ann.keys());
  ASSERT_EQ(first.next(), "res_login [0]");
  first.client.emit("req_login", fmt::format(R"({{"uid":{},"sessionid":{}}})", ann.id, ann.session + 1));
  ASSERT_EQ(first.next(), "res_login [1,7]");
  SocketProbe second{server.origin(), {"res_login"}, ann.socketOptions()};
  ASSERT_EQ(second.next(), "connect");
  second.client.emit("req_login", ann.keys());
  ASSERT_EQ(second.next(), "res_login [0]");

  std::string heard;
  for (const auto end = std::chrono::steady_clock::now() + SocketIoServer::kAdmissionLimit + 5s;
       heard != "close" && std::chrono::steady_clock::now() < end;) {
    heard = first.next();
  }
  EXPECT_EQ(heard, "close");
  second.client.emit("req_login", ann.keys());
  EXPECT_EQ(second.next(), "res_login [0]") << "the socket that logged in stays";
}

}  // namespace
}  // namespace server
