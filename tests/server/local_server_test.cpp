/*
 * Runs the server on a real port over a temporary data folder and talks to it as games, strangers
 * and broken peers would: by HTTP commands, over the push channel and through bare sockets. Most
 * tests share a fixture whose server lives in the test's own process, with the clock frozen so
 * that answers can be compared as exact text. Tests of limits, kills and startup failures run the
 * server's program as a child process and learn its address from the line that it prints. Socket
 * tests first wait until a probe has connected, and logged in where that matters, so that what it
 * hears later belongs to the step under test.
 */
#include "server/local_server.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <future>
#include <pugixml.hpp>
#include <regex>
#include <thread>

#include "engine/core/clock.h"
#include "engine/core/diagnostics.h"
#include "engine/net/web_socket.h"
#include "engine/storage/files.h"
#include "support/engine/child_process.h"
#include "support/engine/socket_probe.h"
#include "tests/server/test_realm.h"
#include "tests/server/wire_client.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// What a socket hears when the server cuts it, and nothing else.
const auto kCut = testing::AllOf(testing::Contains("close"), testing::Each(testing::AnyOf("error", "close")));

// The members are built before the constructor's body runs, so the server is already up when the
// clock is frozen, and Ann joins at the frozen time. The folder is declared first because the
// server keeps its data in it, and so it is also removed last.
struct LocalServerTest : testing::Test {
  LocalServerTest() {
    engine::Clock::instance().freezeAt(TestRealm::kStartTime);
    // Times are printed in local time, so without a fixed offset the expected texts would depend
    // on the machine's time zone.
    engine::Clock::instance().setUtcOffset({});
    EXPECT_TRUE(ann.join("Ann"));
  }
  ~LocalServerTest() override { engine::Clock::instance().reset(); }

  engine::HttpResponse get(const std::string& path) { return engine::httpTransfer({server.origin() + path}); }

  // Returns once the probe has heard "connect" and nothing else. With the default options it
  // brings no ticket, as a stranger would.
  std::unique_ptr<SocketProbe> connect(engine::SocketIoOptions options = {}) {
    auto probe = std::make_unique<SocketProbe>(
        server.origin(), std::initializer_list<const char*>{"res_login", "res_pong", "res_chat", "server_msg"},
        options);
    EXPECT_THAT(probe->settle(), ElementsAre("connect"));
    return probe;
  }

  // Opens the socket with the client's own ticket, which a login needs beside the right session,
  // and uses up the login's answer so that later expectations need not list it.
  std::unique_ptr<SocketProbe> connectAs(const WireClient& client) {
    auto probe = connect(client.socketOptions());
    probe->client.emit("req_login", client.keys());
    EXPECT_THAT(probe->settle(), ElementsAre("res_login [0]"));
    return probe;
  }

  TempDir folder;
  LocalServer server{{folder.path() / "data"}};
  WireClient ann{server.origin()};
};

TEST_F(LocalServerTest, TheVersionFileLeadsToTheCommandsAndCarriesItsSettings) {
  // The maintenance lasts 5400 seconds from noon, so its end shows as 13:30.
  const Time noon = TestRealm::kStartTime;
  server.setVersionFile(
      {VersionFile::StoreCheck::UpdateRequired, "page", 5, {{noon, noon + 5400, "Back soon"}}, {"me"}});
  EXPECT_EQ(
      engine::httpTransfer({server.versionBase() + "1.0.0.aos?123"}).body,
      fmt::format(R"({{"addr":"{0}/ls/","qa":["me"],"store":[2,"page","page"],)"
                  R"("undercont":[true,[2025,6,4,12,0],[2025,6,4,13,30],"Back soon"],"update":["{0}/patch/",5]}})",
                  server.origin()));
}

TEST_F(LocalServerTest, ListedPatchFilesAreServedAndNothingOutsideTheirFolder) {
  // With no patch put in yet there is still a list, and it is empty.
  EXPECT_EQ(get("/patch/update.xml").body, "<UPDATE/>");
  server.patches().put("jsondata/a b&c.csv", "123456789");
  // The second run must count 1 again: neither the list that the first run wrote nor a repeated
  // entry may add to it.
  for (int run = 0; run < 2; ++run) EXPECT_EQ(server.patches().writeList(), 1);

  pugi::xml_document list;
  ASSERT_TRUE(list.load_string(get("/patch/update.xml").body.c_str()));
  const auto entry = list.child("UPDATE").first_child();
  EXPECT_STREQ(entry.child_value("NAME"), "a b&c.csv");
  EXPECT_STREQ(entry.child_value("PATH"), "jsondata/a b&c.csv");
  // 0xCBF43926 is the well-known CRC-32 check value of the text "123456789".
  EXPECT_EQ(entry.child("CRC").text().as_uint(), 0xCBF43926);
  EXPECT_EQ(entry.child("SIZE").text().as_uint(), 9U);
  // The name holds a space and an ampersand, so the list gives a separate DOWNLOAD text, which is
  // put into the address just as it stands.
  EXPECT_EQ(get(std::string{"/patch/"} + entry.child_value("DOWNLOAD")).body, "123456789");

  // An escaped "../" to the store's file, that file's full path, a folder, and the name of a real
  // file followed by a zero byte.
  for (const std::string& path : {std::string{"%2e%2e%2fserver.db"}, folder.file("data/server.db"),
                                  std::string{"jsondata"}, std::string{"update.xml%00"}}) {
    EXPECT_EQ(get("/patch/" + path).status, 404) << path;
  }
}

TEST_F(LocalServerTest, BadRequestsGetAnErrorAndChangeNothing) {
  const auto before = ann.post("userinfo_refresh", ann.keys());
  const std::string newLeader = fmt::format(R"(,"index":{})", ann.login[2][14].asUInt() + 1);
  WireClient thief = ann;
  // A copy of Ann whose session is off by one, so the refusal rests on the session number.
  ++thief.session;
  EXPECT_EQ(textOf(ann.post("user_represent_chr", thief.keys(newLeader))), "[1,7]");
  EXPECT_EQ(textOf(ann.post("no_such_command", ann.keys())), "[1,4]");
  EXPECT_EQ(engine::diagnostics::take().size(), 1U);
  // The first three carry Ann's valid keys, so they fail for their form alone: a comma before the
  // closing brace, text for a number, and no index. The last nests 50,000 arrays, which must end
  // in the same answer and not exhaust the stack of a recursive parser.
  for (const std::string& json : {ann.keys(newLeader + ","), ann.keys(R"(,"index":"x")"), ann.keys(), std::string{"[]"},
                                  std::string{}, std::string(50'000, '[')}) {
    EXPECT_EQ(textOf(ann.post("user_represent_chr", json)), "[1,2]") << json.substr(0, 60);
  }
  const std::string address = server.origin() + "/ls/user_represent_chr.php";
  // The command is valid and only spaces follow it, so it is refused for its size. Had it run, the
  // leader would have changed and the comparison at the end would fail.
  EXPECT_EQ(engine::httpTransfer({address, "json=" + ann.keys(newLeader) + std::string(5'000'000, ' ')}).status, 413);
  // A header name may not hold spaces. The same address without this header gives 404, so the 400
  // is the header's doing.
  EXPECT_EQ(engine::httpTransfer({.url = address, .headers = {"Not a header: at all"}}).status, 400);
  EXPECT_EQ(engine::httpTransfer({address}).status, 404);
  EXPECT_EQ(ann.post("userinfo_refresh", ann.keys()), before);
}

TEST_F(LocalServerTest, AFolderOrAPortInUseIsExplained) {
  EXPECT_THAT([&] { LocalServer second({folder.path() / "data"}); },
              ThrowsMessage<std::runtime_error>(HasSubstr("already using the data folder")));
  // The child gets a data folder of its own, so that the port is the one thing the two servers
  // contend for.
  ChildProcess other{{ChildProcess::sibling("corvane-server"), "--data-dir", folder.file("other"), "--port",
                      std::to_string(server.port())}};
  EXPECT_THAT(other.readAll(), HasSubstr(fmt::format("port {}: Address already in use", server.port())));
  EXPECT_EQ(other.wait(), 1);
  EXPECT_TRUE(ann.logIn());
}

TEST_F(LocalServerTest, ItComesBackOnTheSamePortWithItsSessions) {
  const auto channel = connectAs(ann);
  // Returning false for "join" keeps Bob from getting a good answer, though the command has run:
  // after the restart a login by his device id finds the account.
  server.observeCommands([](std::string_view name, const Json::Value&) { return name != "join"; });
  EXPECT_FALSE(WireClient{server.origin()}.join("Bob"));
  server.stop();
  EXPECT_THAT(channel->settle(), ElementsAre("error", "close"));
  EXPECT_TRUE(ann.post("userinfo_refresh", ann.keys()).isNull());

  server.start();
  // Ann sends the keys she had before the stop, without logging in again.
  EXPECT_EQ(ann.post("userinfo_refresh", ann.keys())[1], 0);
  const std::string bob = fmt::format(R"({{"id":"{}"}})", WireClient::deviceIdOf("Bob"));
  EXPECT_EQ(WireClient{server.origin()}.post("account_login", bob)[1], 0);
  connectAs(ann);
}

TEST_F(LocalServerTest, TheChannelServesOnlyAValidLoginAndKnowsWhoIsChatting) {
  WireClient bob{server.origin()};
  ASSERT_TRUE(bob.join("Bob"));
  const auto annsChannel = connectAs(ann);
  const auto bobsChannel = connectAs(bob);
  const auto stranger = connect();
  // Both halves are real, but the session is Bob's and the id is Ann's.
  stranger->client.emit("req_login", WireClient{"", ann.id, bob.session}.keys());
  stranger->client.emit("req_ping", "{}");
  stranger->client.emit("req_chat", ann.keys(R"(,"type":0,"chat":"forged")"));
  bobsChannel->client.emit("req_chat", ann.keys(R"(,"type":3,"chat":"from the system")"));
  // Bob's socket sends Ann's keys, her name and a grade. The line that goes out has Bob's id and
  // name and no 9 in it, because the speaker is taken from the socket's login and not from the
  // message. The line of type 3 before it reaches nobody.
  bobsChannel->client.emit("req_chat", ann.keys(R"(,"nick":"Ann","grade":9,"type":0,"chat":"hi","link":"1,2")"));
  bobsChannel->client.emit("req_ping", "{}");

  const auto line = fmt::format(R"(res_chat [0,[{},0,0,"Bob",10101,0,"hi","1,2","2025-06-04 12:00:00"]])", bob.id);
  EXPECT_THAT(bobsChannel->settle(), ElementsAre(line, "res_pong [0]"));
  EXPECT_THAT(annsChannel->settle(), ElementsAre(line));
  // The stranger's ping gets no answer at all, and his chat is refused although it carries Ann's
  // valid keys, as his socket has not logged in.
  EXPECT_THAT(stranger->settle(), ElementsAre("res_login [1,7]", "res_chat [5]"));
}

TEST_F(LocalServerTest, PushesArriveInOrderWithinOneFrameAndOnlyOnTheLatestSession) {
  const auto old = connectAs(ann);
  // A second login gives Ann a new session, so the socket opened before it belongs to an outdated
  // one.
  ASSERT_TRUE(ann.logIn());
  const auto current = connectAs(ann);
  std::vector<std::string> expected;
  server.edit([&](Game& game) {
    for (int number = 0; number < 500; ++number) {
      game.push(ann.id, PushType::Attack, number);
      expected.push_back(fmt::format("server_msg [0,[1,{}]]", number));
    }
  });
  EXPECT_EQ(current->settle(), expected);
  EXPECT_THAT(old->settle(), kCut);
}

// However often a player logs in again, only the socket of the latest session stays open, and only it hears what is
// said to everyone. A new session cuts the socket of the one before even before its own socket logs in.
TEST_F(LocalServerTest, EachLoginCutsTheSocketsOfThePlayersEarlierSessions) {
  WireClient bob{server.origin()};
  ASSERT_TRUE(bob.join("Bob"));
  const auto bobsChannel = connectAs(bob);
  const auto say = [&](std::string_view line) {
    bobsChannel->client.emit("req_chat", bob.keys(fmt::format(R"(,"type":0,"chat":"{}")", line)));
    // Waiting until Bob hears his own line makes sure that the server has handled it before the
    // other sockets are looked at.
    EXPECT_THAT(bobsChannel->settle(), ElementsAre(HasSubstr(line)));
  };
  std::vector<std::unique_ptr<SocketProbe>> anns;
  for (int login = 0; login < 5; ++login) {
    ASSERT_TRUE(ann.logIn());
    anns.push_back(connectAs(ann));
  }
  say("hi");
  // Leaves out the last socket. Written as a sum, the condition also holds up for an empty list,
  // where size() - 1 would wrap around.
  for (size_t earlier = 0; earlier + 1 < anns.size(); ++earlier) {
    EXPECT_THAT(anns[earlier]->settle(), kCut) << earlier;
  }
  EXPECT_THAT(anns.back()->settle(), ElementsAre(HasSubstr("hi")));

  // No socket follows this login, so the cut that is expected below can come only from the new
  // session itself. The cut socket must not hear "again" either.
  ASSERT_TRUE(ann.logIn());
  say("again");
  EXPECT_THAT(anns.back()->settle(), kCut);
}

/// A WebSocket that says its lines when it is greeted, and never answers a ping.
struct RudePeer final : engine::WebSocket::Listener {
  RudePeer(const std::string& origin, std::vector<std::string> lines) : lines{std::move(lines)} {
    socket.open(engine::Url::parse(origin).value(), "/socket.io/?EIO=4&transport=websocket");
  }
  void onMessage(std::string_view) override {
    // The exchange empties the member, so the lines go out at the first message, the server's
    // greeting, and not again at later ones. The loop keeps the taken vector alive until it is
    // done.
    for (const auto& line : std::exchange(lines, {})) socket.send(line);
  }
  // A promise can be fulfilled once, so this relies on the end being reported a single time.
  void onEnd(const std::string&) override { ended.set_value(); }
  // Call it once for each peer, since a second get_future() throws.
  bool isThrownOut() { return ended.get_future().wait_for(10s) == std::future_status::ready; }

  std::vector<std::string> lines;
  std::promise<void> ended;
  // Declared last, so it is destroyed first and the promise outlives the socket that reports to
  // it.
  engine::WebSocket socket{*this, 1000};
};

TEST_F(LocalServerTest, APeerThatBreaksTheProtocolOrMissesItsHeartbeatIsThrownOut) {
  const auto channel = connectAs(ann);
  const std::string huge = R"(42["a",")" + std::string(100'000, 'x') + R"("])";
  // In Socket.IO's framing "40" opens the channel and "42" carries an event. The peers send no
  // packet at all, an event before the channel is open, broken JSON, and an event of over 100,000
  // characters.
  for (const auto& lines :
       std::vector<std::vector<std::string>>{{"?"}, {R"(42["req_ping"])"}, {"40", "42["}, {"40", huge}}) {
    EXPECT_TRUE(RudePeer(server.origin(), lines).isThrownOut()) << lines.back().substr(0, 20);
  }
  // A player's channel that was open all along still works, and a ping with an empty body is
  // answered.
  channel->client.emit("req_ping", "");
  EXPECT_THAT(channel->settle(), ElementsAre("res_pong [0]"));

  // This peer sends nothing wrong, so it can be thrown out only for the ping it leaves unanswered.
  // The server needs another data folder because the fixture's is in use.
  const LocalServer impatient{{.dataDir = folder.path() / "other", .heartbeat = {10ms, 10ms}}};
  EXPECT_TRUE(RudePeer(impatient.origin(), {"40"}).isThrownOut());
}

// Each connection takes a file descriptor, and a process often starts with far fewer than it may have.
TEST(ServerProcess, ItRaisesItsLimitOfOpenFilesToTheMostItMayHave) {
  rlimit limit{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
  if (limit.rlim_max <= 256) GTEST_SKIP() << "The hard limit is too low to lower the soft one";
  // Only the soft limit goes down, as an unprivileged process cannot raise its hard limit again.
  // The server runs in this process, so the limit read after it starts is the one that it set.
  limit.rlim_cur = 256;
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);
  const TempDir folder;
  const LocalServer server{{folder.path()}};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
  EXPECT_EQ(limit.rlim_cur, limit.rlim_max);
}

/// A connection of the test's own, which sends only what it is told to.
struct QuietConnection {
  explicit QuietConnection(uint16_t port) : file{socket(AF_INET, SOCK_STREAM, 0)} {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(connect(file, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  }
  ~QuietConnection() { close(file); }
  // The destructor closes the descriptor. A copy would close it a second time, by when the number
  // may belong to another file.
  QuietConnection(const QuietConnection&) = delete;
  QuietConnection& operator=(const QuietConnection&) = delete;

  /// Whether the server has ended it, without waiting.
  bool isClosed() const {
    // recv gives 0 once the other side has ended the connection, and fails with EAGAIN while it is
    // open and quiet. Other errors, such as a reset, count as closed. A waiting byte counts as
    // open and is taken out, so a connection with an unread answer does not read as closed yet.
    char byte = 0;
    const ssize_t got = recv(file, &byte, 1, MSG_DONTWAIT);
    return got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
  }

  int file;
};

uint16_t portOf(const std::string& origin) {
  return static_cast<uint16_t>(std::stoi(origin.substr(origin.rfind(':') + 1)));
}

// More connections that wait for a request than the server may open files, whether they say nothing or say nothing
// more once a request of theirs is refused: the oldest of them go, and a player's command and a newcomer's join are
// answered at once.
TEST(ServerProcess, ConnectionsThatSayNothingLeaveRoomForCommands) {
  constexpr rlim_t kServersFiles = 512;
  rlimit limit{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
  if (limit.rlim_max < 2 * kServersFiles) GTEST_SKIP() << "The test needs more open files than the server has";
  // The test holds its own end of the 612 connections, so it needs more files than the server is
  // given.
  limit.rlim_cur = limit.rlim_max;
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);
  for (const std::string_view first : {"", "NONSENSE\r\n\r\n"}) {
    SCOPED_TRACE(first.empty() ? "saying nothing" : "after a refused request");
    const TempDir folder;
    // Sets the soft and the hard limit alike, or the server would raise its soft one at startup
    // and never run short. Port 0 lets the system pick a free port.
    ChildProcess process{{"prlimit", fmt::format("--nofile={0}:{0}", kServersFiles),
                          ChildProcess::sibling("corvane-server"), "--port", "0", "--data-dir", folder.path()}};
    const std::string greeting = process.readLine();
    ASSERT_THAT(greeting, EndsWith("/static/"));
    const size_t start = greeting.find("http://");
    const std::string origin = greeting.substr(start, greeting.rfind("/static/") - start);
    WireClient ann{origin};
    ASSERT_TRUE(ann.join("Ann"));

    std::vector<std::unique_ptr<QuietConnection>> silent;
    for (rlim_t count = 0; count < kServersFiles + 100; ++count) {
      silent.push_back(std::make_unique<QuietConnection>(portOf(origin)));
      // For the empty text this sends nothing. MSG_NOSIGNAL turns a write to a connection that the
      // server has already closed into an error, where SIGPIPE would end the test.
      send(silent.back()->file, first.data(), first.size(), MSG_NOSIGNAL);
    }
    std::this_thread::sleep_for(500ms);  // For the server to take them all.
    const auto asked = std::chrono::steady_clock::now();
    EXPECT_EQ(ann.post("userinfo_refresh", ann.keys())[1], 0);
    WireClient bob{origin};
    EXPECT_TRUE(bob.join("Bob"));
    EXPECT_LT(std::chrono::steady_clock::now() - asked, 5s);
    // A refused connection still has its answer to read.
    if (!first.empty()) continue;
    // With 612 connections for at most 512 files some must have gone, and it is the oldest that
    // went, not the newest.
    EXPECT_TRUE(silent.front()->isClosed());
    EXPECT_FALSE(silent.back()->isClosed());
  }
}

// A request that trickles in is cut when its time is up, however long it keeps sending.
TEST_F(LocalServerTest, ARequestThatTricklesInIsCutWhenItsTimeIsUp) {
  QuietConnection trickle{server.port()};
  // Stops inside a header's value, so the letters sent below keep extending that header and the
  // request never becomes complete.
  const std::string head =
      fmt::format("POST /ls/userinfo_refresh.php HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nX-Slow: ", server.port());
  ASSERT_EQ(send(trickle.file, head.data(), head.size(), MSG_NOSIGNAL), std::ssize(head));
  const auto start = std::chrono::steady_clock::now();
  while (!trickle.isClosed() && std::chrono::steady_clock::now() - start < WebServer::kRequestLimit + 3s) {
    send(trickle.file, "a", 1, MSG_NOSIGNAL);
    std::this_thread::sleep_for(200ms);
  }
  EXPECT_TRUE(trickle.isClosed());
  // The cut must not come early either. The second of slack covers the time between the server's
  // start of counting and the test's.
  EXPECT_GT(std::chrono::steady_clock::now() - start, WebServer::kRequestLimit - 1s);
}

TEST(ServerProcess, KilledAtAnyMomentItHasLostNoAnsweredCommand) {
  const TempDir folder;
  std::vector<WireClient> answered;
  for (int round = 0; round < 6; ++round) {
    ChildProcess process{{ChildProcess::sibling("corvane-server"), "--port", "0", "--data-dir", folder.path()}};
    const std::string greeting = process.readLine();
    ASSERT_THAT(greeting, EndsWith("/static/"));
    const size_t start = greeting.find("http://");
    const std::string origin = greeting.substr(start, greeting.rfind("/static/") - start);

    // Players of earlier rounds come back to a server that was killed and started again on the
    // same folder. The port changes with each start, so their origin is replaced, while their ids
    // and sessions must still be good.
    for (WireClient& client : answered) {
      client.origin = origin;
      EXPECT_EQ(client.post("user_energy_refresh", client.keys())[1], 0);
    }
    std::atomic<int> joined = 0;
    std::jthread players{[&] {
      // Joins one player after another until the kill makes a join fail. A client is stored only
      // after its join was answered, and the count goes up after that, so it never runs ahead of
      // the list.
      for (WireClient client{origin}; client.join(fmt::format("P{}n{}", round, joined.load())); ++joined) {
        answered.push_back(client);
        client = WireClient{origin};  // Each player on a device of its own.
      }
      // Lets the wait below end even if a join fails before the third.
      joined = std::numeric_limits<int>::max();
    }};
    while (joined < 3) std::this_thread::sleep_for(100us);
    // Moves the kill by 0.7 ms each round, from 0 to 3.5 ms after the third join is seen, so that
    // it hits different moments of the server's work.
    std::this_thread::sleep_for(round * 700us);
    // The thread ends with the failed join and is joined as the round's scope closes, so the next
    // round reads the list with nobody adding to it.
    process.kill();
  }
  // Six rounds with at least three answered joins each.
  EXPECT_GE(answered.size(), 18U);
}

/// The server's program in `root/bin`, beside content in which only the join rate of the balance file differs. The
/// program reads the content beside the folder of its own executable, so it is copied, and every other entry of the
/// build's content is linked.
std::string serverWithJoinRate(const TempDir& root, std::string_view joinRate) {
  namespace fs = std::filesystem;
  const fs::path program = ChildProcess::sibling("corvane-server");
  fs::path real = program.parent_path().parent_path() / "content";
  fs::path copy = root.path() / "content";
  // Goes down one path element at a time. For "assets" it links everything beside that folder,
  // then does the same inside it for "server" and inside that for "balance.json". Afterwards
  // `real` and `copy` name the balance file itself, which has not been linked, so writing the copy
  // leaves the build's file alone.
  for (const fs::path& step : fs::path{"assets/server/balance.json"}) {
    fs::create_directories(copy);
    for (const fs::directory_entry& entry : fs::directory_iterator{real}) {
      if (entry.path().filename() != step) fs::create_symlink(fs::canonical(entry), copy / entry.path().filename());
    }
    real /= step;
    copy /= step;
  }
  // The file has comments, so the rate goes in as text, as a developer would write it.
  const std::string shipped = engine::readFile(real).value();
  // The match ends at the first closing brace, so the shipped rate may hold no nested object. In
  // the replacement a dollar sign would be read as a reference to the match, so a rate must not
  // contain one.
  const std::regex rate{R"("joinRate":\s*\{[^}]*\})"};
  EXPECT_TRUE(std::regex_search(shipped, rate)) << "The shipped balance file has no joinRate";
  const std::string changed = std::regex_replace(shipped, rate, fmt::format(R"("joinRate": {})", joinRate));
  root.write(fs::relative(copy, root.path()).string(), changed);
  fs::create_directories(root.path() / "bin");
  fs::copy_file(program, root.path() / "bin" / program.filename());
  return root.path() / "bin" / program.filename();
}

// A rate of the balance file that no allowance can count keeps the program from serving, and what it says names the
// rate and its value.
TEST(ServerProcess, ARateThatNoAllowanceCountsKeepsItFromServing) {
  // `value` is how the message must show the number. 9223372036854775808 is one more than a signed
  // 64-bit integer holds, and it must appear as written, not wrapped to a negative one. A number
  // given as text keeps its quotes.
  const struct {
    const char* joinRate;
    const char* value;
  } cases[] = {
      {R"({"burst": 30, "perMinute": -5})", "-5 a minute"},
      {R"({"burst": 30, "perMinute": "60001"})", R"("60001" a minute)"},
      {R"({"burst": 30, "perMinute": 9223372036854775808})", "9223372036854775808 a minute"},
      {R"({"burst": 30, "perMinute": 1e30})", "1e+30 a minute"},
      {R"({"burst": -1, "perMinute": 30})", "a burst of -1"},
      {R"({"burst": 0, "perMinute": 30})", "a burst of 0"},
      // Without either number, it is no rate until the rules ask for it as the server starts.
      {"{}", "no perMinute"},
      {"30", "no perMinute"},
  };
  for (const auto& [joinRate, value] : cases) {
    SCOPED_TRACE(joinRate);
    const TempDir root;
    ChildProcess process{{serverWithJoinRate(root, joinRate), "--port", "0", "--data-dir", root.file("data")}};
    // The program's first line is either the complaint or the greeting that begins with "Serving".
    const std::string said = process.readLine();
    EXPECT_THAT(said, AllOf(HasSubstr("account.joinRate"), HasSubstr(value)));
    // One that serves does so until it is killed.
    if (!said.starts_with("Serving")) {
      EXPECT_EQ(process.wait(), EXIT_FAILURE);
    }
  }
}

}  // namespace
}  // namespace server
