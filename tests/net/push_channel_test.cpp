/*
 * Tests the push channel against a stub web server: its login, chat, pings and rebuilding, and how
 * pushes are read and passed on. Messages arrive as events with a JSON text and take effect when
 * the game steps, so the helpers emit or move the clock and then run frames. What the channel does
 * by itself depends on the scene, which is why tests start in the login scene and switch to the
 * lobby when they want pings or a rebuild. The last test needs no socket and feeds the dispatcher
 * directly.
 */
#include <gmock/gmock.h>

#include "common/scene_control.h"
#include "engine/net/cookie_jar.h"
#include "engine/net/http.h"
#include "mail/model/game_post_manager.h"
#include "net/connection/net_user_info.h"
#include "net/connection/sock_msg_passing.h"
#include "net/connection/socket_io_mgr.h"
#include "support/net/network_driver.h"
#include "support/net/stub_web_server.h"

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

namespace {

using Event = StubWebServer::Event;

class PushChannel : public testing::Test {
 protected:
  PushChannel() {
    SceneControl::m_CurrSceneType = SceneType::Login;
    // The address and the ids must be there before connect(): the channel opens its socket at the
    // one and sends the others in its login request.
    userInfo().socketAddress = server.base();
    userInfo().userId = 12;
    userInfo().sessionId = 34;
    game.watch({EventId::WorldReloadObjects, EventId::GuildSupportChanged, EventId::PopupMessage, EventId::ChatChanged,
                EventId::HudChatChanged});
  }

  void connect() {
    channel.InitConnect();
    game.step(2);
  }

  // The login request is taken off the server's list at the end, so a test sees only what the
  // channel sends after its login.
  void logIn() {
    connect();
    tell("res_login", "[0]");
    server.takeEvents();
  }

  void tell(const std::string& event, const std::string& text) {
    server.emit(event, text);
    game.step(2);
  }

  /// The frames take a small part of a second.
  void pass(Driver::Seconds time) {
    game.moveClock(time);
    game.step(3);
  }

  StubWebServer server;
  NetworkDriver game;
  NSocketIoMgr& channel = *NSocketIoMgr::getInstancePtr();
};

TEST_F(PushChannel, ChatWaitsForTheLogin) {
  userInfo().nickname = "Ann";
  // There is no connection yet, so the line has to be held until a login succeeds.
  channel.Chat_Send(1, "hi", "");
  connect();
  // Neither a code other than 0 nor a text in place of a list counts as a login. The request may
  // be repeated meanwhile, but nothing else may go out, least of all the waiting line.
  tell("res_login", "[1, 7]");
  tell("res_login", R"("text")");
  EXPECT_THAT(
      server.takeEvents(),
      testing::AllOf(testing::Not(IsEmpty()), testing::Each(Event{"req_login", "{\"sessionid\":34,\"uid\":12}\n"})));

  tell("res_login", "[0]");
  EXPECT_THAT(server.takeEvents(),
              ElementsAre(Event{"req_chat", R"({"chat":"hi","grade":0,"guild_uid":0,"link":"","nick":"Ann",)"
                                            R"("represent_chr_uid":0,"type":1,"uid":12})"
                                            "\n"}));
}

// The channel's login asks for the sign-in ticket, as the commands do: it goes with the request that opens the socket.
TEST_F(PushChannel, TheSocketCarriesTheTicketThatTheCommandsWereGiven) {
  server.respondWith([](const StubWebServer::Request&) {
    return StubWebServer::Response{.body = "[0,0]", .cookie = "corvane_ticket=abc; Path=/; HttpOnly"};
  });
  // An ordinary command goes first, with the cookie jar of the whole process, so the ticket is
  // already stored when the socket is opened.
  ASSERT_TRUE(engine::httpTransfer(
                  {.url = server.base() + "ls/login.php", .body = "json={}", .cookies = &engine::CookieJar::process()})
                  .succeeded);
  connect();
  EXPECT_THAT(server.socketCookies(), ElementsAre(testing::HasSubstr("corvane_ticket=abc")));
}

TEST_F(PushChannel, AnUnsentLineIsNotSaidByTheNextAccount) {
  channel.Chat_Send(1, "hi", "");
  // Init() stands for the change of account: it must drop the waiting line, or the next login
  // would send it under another name.
  channel.Init();
  connect();
  server.takeEvents();
  tell("res_login", "[0]");
  EXPECT_THAT(server.takeEvents(), IsEmpty());
}

TEST_F(PushChannel, PingsGoOutInTheLobbyAndAnUnansweredOneRebuildsTheChannel) {
  logIn();
  // Even 100 seconds bring no ping outside the lobby.
  pass(100s);
  EXPECT_THAT(server.takeEvents(), IsEmpty());

  SceneControl::m_CurrSceneType = SceneType::Lobby;
  pass(0s);
  EXPECT_THAT(server.takeEvents(), ElementsAre(Event{"req_ping", "{\"uid\":12}\n"}));
  tell("res_pong", "");
  // The answered ping holds for 30 seconds, and the next goes out only once that time is exceeded,
  // here at 31.
  pass(30s);
  EXPECT_THAT(server.takeEvents(), IsEmpty());
  pass(1s);
  EXPECT_THAT(server.takeEvents(), ElementsAre(Field(&Event::name, "req_ping")));

  // This time no pong is sent. The socket survives 30 seconds, and at 31 a second one is opened,
  // which has to log in again.
  pass(30s);
  EXPECT_EQ(server.socketsOpened(), 1);
  pass(1s);
  EXPECT_EQ(server.socketsOpened(), 2);
  EXPECT_FALSE(channel.isLoggedIn());
}

TEST_F(PushChannel, AChannelThatIsDownIsRebuiltAfterSixSecondsAndOneThatIsNotLoggedInAfterOne) {
  logIn();
  server.closeSockets();
  game.waitUntil([&] { return !channel.IsConnected(); });

  SceneControl::m_CurrSceneType = SceneType::Lobby;
  // A frame without any time passing lets the channel notice the loss, so that the 5 and 6 seconds
  // are counted from here.
  pass(0s);
  pass(5s);
  EXPECT_EQ(server.socketsOpened(), 1);
  pass(1s);
  EXPECT_EQ(server.socketsOpened(), 2);

  // Leaving the lobby keeps the channel from rebuilding by itself while the next connection, the
  // third, is opened by hand and left without a login.
  SceneControl::m_CurrSceneType = SceneType::Login;
  server.closeSockets();
  game.waitUntil([&] { return !channel.IsConnected(); });
  connect();
  SceneControl::m_CurrSceneType = SceneType::Lobby;
  pass(0s);
  EXPECT_EQ(server.socketsOpened(), 3);
  pass(1s);
  EXPECT_EQ(server.socketsOpened(), 4);
}

TEST_F(PushChannel, AReplacedConnectionIsNeverHeardAgain) {
  logIn();
  // The second login replaces the connection of the first. If the old one were still heard, the
  // push would raise its event twice.
  logIn();
  tell("world_msg", "[0, [30]]");
  EXPECT_THAT(game.takeEvents(), ElementsAre(EventId::WorldReloadObjects));

  // This push is sent before Init() but no frame has run since, so it may be on its way when the
  // channel is closed. It must be lost like the one sent afterwards.
  server.emit("server_msg", "[0, [30]]");
  channel.Init();
  tell("server_msg", "[0, [30]]");
  EXPECT_FALSE(channel.IsConnected());
  EXPECT_THAT(game.takeEvents(), IsEmpty());
}

TEST_F(PushChannel, PushesRunInOrderAndMalformedOnesAreDropped) {
  logIn();
  // A 30 raises WorldReloadObjects, which comes once and last. So the earlier ones had no effect,
  // be it under a code of 1, inside an object, as text or without a list, and none of them stopped
  // the pushes behind them.
  for (const char* push : {"junk", "{}", "[1, [30]]", R"([0, {"0": 30}])", R"([0, ["30"]])", "[0, 30]", "[0, [39]]",
                           "[0, [302, []]]", "[0, [30]]"}) {
    server.emit("server_msg", push);
  }
  game.step(2);
  EXPECT_THAT(game.takeEvents(),
              ElementsAre(EventId::PopupMessage, EventId::GuildSupportChanged, EventId::WorldReloadObjects));
}

TEST_F(PushChannel, APostIsTakenFromWhereThePushsTypeHasIt) {
  // Each push carries two posts whose ids tell their places apart, 1000 and the type for the
  // first, 2000 and the type for the second.
  const auto post = [](PostId id) { return fmt::format(R"([{}, 1, 14, [1, 2, 3, "4"]])", id); };
  for (const int type : {28, 39, 50, 111, 113}) {
    channel.Run_Msg_Result(fmt::format("[0, [{}, {}, {}]]", type, post(1000 + type), post(2000 + type)));
  }
  std::vector<PostId> filed;
  for (const auto& entry : GamePostManager::getInstancePtr()->posts(ePostTabType::Battle)) filed.push_back(entry->id);
  // The newest stands first. Type 28 is read from the first place and 50, 111 and 113 from the
  // second, while 39 files nothing under this tab.
  EXPECT_THAT(filed, ElementsAre(2113, 2111, 2050, 1028));
}

TEST_F(PushChannel, OnlyPlainChatLinesAreStoredAndAnErrorDisconnects) {
  const auto& posts = *GamePostManager::getInstancePtr();
  const int before = posts.getChattingSize(ChatChannel::All);
  const std::string line = R"([5, 0, 0, "Bo", 10101, 0, "hello", "", ""])";
  logIn();
  tell("res_chat", R"([0, "text"])");
  // The line itself is good, but the extra element behind it marks the message as something other
  // than plain chat, so it is not stored.
  tell("res_chat", "[0, " + line + ", [999, []]]");
  EXPECT_EQ(posts.getChattingSize(ChatChannel::All), before);

  game.takeEvents();
  tell("res_chat", "[0, " + line + "]");
  EXPECT_THAT(posts.lastChatLine(ChatChannel::All), testing::HasSubstr("hello"));
  EXPECT_THAT(game.takeEvents(), ElementsAre(EventId::ChatChanged, EventId::HudChatChanged));

  tell("res_chat", "[5]");
  game.waitUntil([&] { return !channel.IsConnected(); });
  // An error handed in directly, with the channel already down, must do no harm either: the count
  // stays at the one stored line.
  channel.Run_Chat_Result("[5]");
  EXPECT_EQ(posts.getChattingSize(ChatChannel::All), before + 1);
}

TEST(PushDispatcher, OneTableServesBothEntriesExceptWhereANumberHasTwoMeanings) {
  std::vector<std::string> calls;
  const auto record = [&](const char* name) {
    // The handler notes its name and the size of what it is given, which shows whether it received
    // the push alone or the whole chat message.
    return [&calls, name](Reply message) { calls.push_back(fmt::format("{} of {}", name, message.size())); };
  };
  SockMsgPassing dispatcher;
  dispatcher.add(PushType::AttackMoveStart, record("attack"));
  dispatcher.add(PushType::GuildJoin, record("join"));
  dispatcher.add(PushType::UserRecon, record("recon"));
  dispatcher.addForChat(PushType::GuildGradeManage, record("grade"));

  // A push has its type in front; a chat message has it in its third element. 111 finds a handler
  // only on the chat side, while 101 is found there through the common table. Entries without a
  // usable type call nothing.
  const auto messages = *parseJson(R"([[[111], [], ["x"], [39]], [[0, [], [111]], [0, [], [101]], [0, [], {}]]])");
  for (const Reply push : Reply{messages[0]}) dispatcher.RunMsgPassing(push);
  for (const Reply chat : Reply{messages[1]}) dispatcher.RunChatMsgPassing(chat);
  EXPECT_THAT(calls, ElementsAre("recon of 1", "grade of 3", "join of 3"));
}

}  // namespace
