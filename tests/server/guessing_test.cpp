#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "server/account/profile.h"
#include "server/account/sign_in.h"
#include "server/local_server.h"
#include "support/engine/socket_probe.h"
#include "tests/server/raw_connection.h"
#include "tests/server/test_realm.h"
#include "tests/server/wire_client.h"

// A caller who only knows a user's number, or guesses a session or a sign-in id, gets nowhere, and gets there slowly
// however many connections it opens.
namespace server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::AnyOf;
using testing::ElementsAre;

constexpr int kNoSession = static_cast<int>(ResultCode::DuplicateUser);
constexpr int kNoAccount = static_cast<int>(ResultCode::NotFoundAccount);
constexpr int kTooManyLinks = static_cast<int>(ResultCode::TooManyLinks);

/// Past the free guesses, each one waits this much longer for the whole server.
constexpr auto kServerStep = GuessPace::kServerInterval;
constexpr int kGuesses = GuessPace::kFreeGuesses + 15;

/// A reply's code; -1 for none, as when the connection was cut.
int codeOf(const Json::Value& reply) {
  return reply.isArray() && reply[1].isInt() ? reply[1].asInt() : -1;
}

struct GuessingTest : testing::Test {
  GuessingTest() { EXPECT_TRUE(ann.join("Ann")); }

  /// Ann's leader, which a command of her session may change.
  CardId leader() {
    CardId leader = 0;
    server.edit([&](Game& game) { leader = game.user(ann.id).profile.leader; });
    return leader;
  }

  /// A guess at a user's session, on a connection of its own; its code.
  int guessSession(UserId user, SessionId session) const {
    return RawConnection{server.port()}.post("userinfo_refresh",
                                             fmt::format(R"({{"uid":{},"sessionid":{}}})", user, session));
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
  EXPECT_EQ(codeOf(ann.post("user_represent_chr", change)), 0);
  EXPECT_EQ(leader(), other);
}

// Nor does it log in on the push channel, where it would cut the player's socket, chat in her name and get her letters.
TEST_F(GuessingTest, TheRightSessionWithoutTheUsersTicketDoesNotLogInOnThePushChannel) {
  SocketProbe own{server.origin(), {"res_login", "res_pong", "res_chat"}, ann.socketOptions()};
  ASSERT_EQ(own.next(), "connect");
  own.client.emit("req_login", ann.keys());
  ASSERT_EQ(own.next(), "res_login [0]");

  WireClient eve{server.origin()};
  ASSERT_TRUE(eve.join("Eve"));
  for (const auto& options : {engine::SocketIoOptions{}, eve.socketOptions()}) {
    SocketProbe stranger{server.origin(), {"res_login", "res_chat"}, options};
    ASSERT_EQ(stranger.next(), "connect");
    stranger.client.emit("req_login", ann.keys());
    stranger.client.emit("req_chat", R"({"type":0,"chat":"forged"})");
    EXPECT_EQ(stranger.next(), "res_login [1,7]");
    EXPECT_EQ(stranger.next(), "res_chat [5]");
  }
  own.client.emit("req_ping", "{}");
  EXPECT_THAT(own.settle(), ElementsAre("res_pong [0]"));
}

// Guesses at one player wait their turn among those at her, whichever connections they come over, while guesses at
// another wait only for the whole server's turn, and the player's own commands, which bring her ticket, do not wait.
TEST_F(GuessingTest, GuessesAtOnePlayerWaitTheirTurnWhileOthersAreServed) {
  WireClient bob{server.origin()};
  ASSERT_TRUE(bob.join("Bob"));
  for (SessionId session = 1; session <= GuessPace::kFreeGuesses; ++session) {
    EXPECT_EQ(guessSession(ann.id, session), kNoSession);
  }
  const auto start = Clock::now();
  Clock::time_point atAnnAnswered;
  std::jthread atAnn{[&] {
    EXPECT_EQ(guessSession(ann.id, 99), kNoSession);
    atAnnAnswered = Clock::now();
  }};
  EXPECT_EQ(guessSession(bob.id, 99), kNoSession);
  const auto atBobAnswered = Clock::now();
  EXPECT_EQ(codeOf(ann.post("userinfo_refresh", ann.keys())), 0);
  const auto annAnswered = Clock::now();
  atAnn.join();

  EXPECT_LT(atBobAnswered, atAnnAnswered);
  EXPECT_LT(annAnswered, atAnnAnswered);
  EXPECT_GE(atAnnAnswered - start, GuessPace::kTargetInterval - 100ms);
}

/// Guesses at sign-in ids of nine digits, as the desktop drew them before, each over a connection of its own.
struct TurnsTakenTest : GuessingTest {
  /// Commands answered sooner than this did not wait their turn: beside guessers who take every turn, one that waits
  /// is cut, or waits for a turn that came back, near the longest wait, however slow the machine.
  static constexpr auto kAtOnce = GuessPace::kLongestWait / 3;

  void guessMore(int count) {
    for (int guess = 0; guess < count; ++guess) {
      const auto id = fmt::format(R"({{"id":"{}","platform":1,"version":"1"}})", 100'000'000 + guessers.size());
      ASSERT_TRUE(guessers.emplace_back(std::make_unique<RawConnection>(server.port()))->send("account_login", id));
    }
  }

  /// Until a guess finds that it would wait too long.
  void takeEveryTurnOfTheServer() {
    const int turns = GuessPace::kFreeGuesses + static_cast<int>(GuessPace::kLongestWait / kServerStep);
    guessMore(turns);
    takeTheTurnsBack();
  }

  /// Takes the turns that have come back since, one each step, however long the test took meanwhile: more guesses at
  /// a time than come back while the last of them is waited for, until one is cut.
  void takeTheTurnsBack() {
    constexpr auto kCutWithin = 1s;
    const int guesses = 3 * static_cast<int>(kCutWithin / kServerStep);
    for (int batch = 0; batch < 20; ++batch) {
      guessMore(guesses);
      if (guessers.back()->receive(kCutWithin).closed) return;
    }
    FAIL() << "every turn is taken";
  }

  /// Whether a request whose answer rests on a guess is cut, as every turn of the server is taken, having done
  /// nothing. A cut guess shows only that the next turn is less than a step off, so the request may find one that
  /// came back meanwhile: it then waits for it, and is left waiting while all is taken again for the next try. One
  /// that is answered sooner did not wait.
  bool isCutBesideGuessers(std::string_view command, const std::string& body, std::string_view cookie = {}) {
    constexpr auto kAnsweredWithin = 2s;
    for (int tries = 0; tries < 5; ++tries) {
      takeTheTurnsBack();
      RawConnection* request = guessers.emplace_back(std::make_unique<RawConnection>(server.port())).get();
      if (HasFatalFailure() || !request->send(command, body, cookie)) return false;
      const RawConnection::Answer answer = request->receive(kAnsweredWithin);
      if (answer.closed || !answer.reply.isNull()) return answer.closed;
    }
    return false;
  }

  std::vector<std::unique_ptr<RawConnection>> guessers;
};

// Guessers who keep the whole server's turns taken hold up no player's own sign-in, which brings her ticket, nor her
// commands, even by an id of an older form; a sign-in with that id but without her ticket waits as a guess does.
TEST_F(TurnsTakenTest, GuessesThatTakeEveryTurnOfTheServerHoldUpNoPlayerWithHerTicket) {
  WireClient cy{server.origin()};
  cy.id = cy.post("join", R"({"serveruid":1,"id":"Cy","nick":"Cy"})")[2].asUInt();
  ASSERT_TRUE(cy.id != 0 && cy.logIn());
  ASSERT_NO_FATAL_FAILURE(takeEveryTurnOfTheServer());
  const std::string ownId = R"({"id":"Cy","platform":1,"version":"1"})";
  guessMore(5);
  EXPECT_EQ(codeOf(cy.post("account_login", ownId)), 0);
  EXPECT_EQ(codeOf(cy.post("userinfo_refresh", cy.keys())), 0);
  EXPECT_TRUE(isCutBesideGuessers("account_login", ownId));
}

// A game's first sign-in brings no ticket, since it keeps none from an earlier run; by an id that the game draws from
// more than can be tried, it is answered at once beside guessers who take every turn, whether the id is known or not,
// and a new player gets in. A known id of an older, shorter form still waits its turn.
TEST_F(TurnsTakenTest, AFirstSignInByAnIdTooLargeToGuessIsAnsweredAtOnceBesideGuessers) {
  const std::string number = "4611686018427387904";
  const std::string device = "desktop-0123456789abcdef0123456789abcdef";
  // An install from before device ids had 128 bits keeps its id of 64.
  const std::string olderDevice = "desktop-fedcba9876543210";
  for (const std::string& id : {number, device, olderDevice, std::string{"123456789"}}) {
    WireClient player{server.origin()};
    ASSERT_EQ(codeOf(player.post("join", fmt::format(R"({{"serveruid":1,"id":"{0}","nick":"P{1}"}})", id, id.size()))),
              0);
  }
  ASSERT_NO_FATAL_FAILURE(takeEveryTurnOfTheServer());

  const auto signIn = [&](const std::string& id) {
    return WireClient{server.origin()}.post("account_login",
                                            fmt::format(R"({{"id":"{}","platform":1,"version":"1"}})", id));
  };
  const auto start = Clock::now();
  EXPECT_EQ(codeOf(signIn(number)), 0);
  EXPECT_EQ(codeOf(signIn(device)), 0);
  EXPECT_EQ(codeOf(signIn(olderDevice)), 0);
  EXPECT_EQ(codeOf(signIn("4611686018427387905")), kNoAccount);
  EXPECT_EQ(codeOf(signIn("desktop-0123456789abcdef0123456789abcdee")), kNoAccount);
  WireClient newcomer{server.origin()};
  EXPECT_EQ(codeOf(newcomer.post("account_login", R"({"id":"1000000000000000001","platform":1,"version":"1"})")),
            kNoAccount);
  newcomer.id = newcomer.post("join", R"({"serveruid":1,"id":"1000000000000000001","nick":"Newcomer"})")[2].asUInt();
  EXPECT_TRUE(newcomer.id != 0 && newcomer.logIn());
  EXPECT_LT(Clock::now() - start, kAtOnce);

  // A join by an id that has an account says so: by an older id, taken or not, it waits as a sign-in does.
  for (const auto& [command, body] : std::vector<std::pair<std::string, std::string>>{
           {"account_login", R"({"id":"123456789","platform":1,"version":"1"})"},
           {"join", R"({"serveruid":1,"id":"123456789","nick":""})"},
           {"join", R"({"serveruid":1,"id":"987654321","nick":""})"}}) {
    EXPECT_TRUE(isCutBesideGuessers(command, body)) << command << " " << body;
  }
}

// A link, or a join, by an id that can be found tells whether it is taken, so it waits its turn as a sign-in by that id
// does, taken or not, and before it runs: one whose turn is too far off is cut having done nothing. A link again of an
// id that the player holds, which her own sign-in by it would not wait for, and links and joins by the forms that the
// game draws, are answered at once.
TEST_F(TurnsTakenTest, ALinkOrAJoinByAnIdThatCanBeFoundWaitsItsTurnBeforeItRuns) {
  const auto link = [&](const std::string& id) {
    return fmt::format(R"({{"uid":{},"id":"{}","platform":1}})", ann.id, id);
  };
  ASSERT_EQ(codeOf(ann.post("account_link", link("555555555"))), 0);
  WireClient bob{server.origin()};
  ASSERT_EQ(codeOf(bob.post("join", R"({"serveruid":1,"id":"123456789","nick":"Bob"})")), 0);
  ASSERT_NO_FATAL_FAILURE(takeEveryTurnOfTheServer());

  const auto start = Clock::now();
  for (const std::string& id : {std::string{"555555555"}, std::string{"4611686018427387904"},
                                std::string{"desktop-0123456789abcdef0123456789abcdef"}}) {
    EXPECT_EQ(codeOf(ann.post("account_link", link(id))), 0) << id;
  }
  WireClient newcomer{server.origin()};
  EXPECT_EQ(codeOf(newcomer.post("join", R"({"serveruid":1,"id":"desktop-fedcba9876543210","nick":"Cy"})")), 0);
  EXPECT_LT(Clock::now() - start, kAtOnce);

  const std::string ticket = ann.cookies->headerFor(server.origin(), "/ls/");
  for (const auto& [command, body, cookie] : std::vector<std::tuple<std::string, std::string, std::string>>{
           {"account_link", link("123456789"), ticket},
           {"account_link", link("987654321"), ticket},
           {"join", R"({"serveruid":1,"id":"876543210","nick":"Dee"})", ""}}) {
    EXPECT_TRUE(isCutBesideGuessers(command, body, cookie)) << command << " " << body;
  }
  server.edit([&](Game& game) {
    for (const char* id : {"987654321", "876543210"}) EXPECT_EQ(game.store.find<SignIn>(id), nullptr) << id;
    EXPECT_EQ(game.store.count<Profile>("nickname = ?", std::string{"Dee"}), 0);
  });
}

// A new connection, or a new push socket, for each guess gains nothing: past the free ones, the guesses at all players
// and all sign-in ids together go at most one each step. So do a player's links of ids that can be found, each of
// which tells whether another holds it.
TEST(Guessing, GuessesOverNewConnectionsAreSpacedOutForTheWholeServer) {
  const TempDir folder;
  using Guess = std::function<void(const LocalServer&, const WireClient&, int)>;
  const std::vector<std::pair<const char*, Guess>> kinds = {
      {"sessions",
       [](const LocalServer& server, const WireClient&, int number) {
         const auto guess = fmt::format(R"({{"uid":{},"sessionid":{}}})", 1000 + number, number + 1);
         EXPECT_EQ(RawConnection{server.port()}.post("userinfo_refresh", guess), kNoSession);
       }},
      {"sign-in ids",
       [](const LocalServer& server, const WireClient&, int number) {
         const auto guess = fmt::format(R"({{"id":"{}","platform":1,"version":"1"}})", 100'000'000 + number);
         EXPECT_EQ(RawConnection{server.port()}.post("account_login", guess), kNoAccount);
       }},
      {"links",
       [](const LocalServer&, const WireClient& player, int number) {
         const auto link = fmt::format(R"({{"uid":{},"id":"{}","platform":1}})", player.id, 1'000'000'000 + number);
         EXPECT_THAT(codeOf(player.post("account_link", link)), AnyOf(0, kTooManyLinks));
       }},
      {"push logins",
       [](const LocalServer& server, const WireClient&, int number) {
         SocketProbe guesser{server.origin(), {"res_login"}};
         ASSERT_EQ(guesser.next(), "connect");
         guesser.client.emit("req_login", fmt::format(R"({{"uid":{},"sessionid":{}}})", 1000 + number, number + 1));
         EXPECT_EQ(guesser.next(), "res_login [1,7]");
       }},
  };
  for (const auto& [kind, guess] : kinds) {
    const LocalServer server{{folder.path() / kind}};
    WireClient player{server.origin()};
    ASSERT_TRUE(player.join("Ann"));
    const auto start = Clock::now();
    for (int number = 0; number < kGuesses; ++number) guess(server, player, number);
    EXPECT_GE(Clock::now() - start, (kGuesses - GuessPace::kFreeGuesses) * kServerStep - 50ms) << kind;
  }
}

}  // namespace
}  // namespace server
