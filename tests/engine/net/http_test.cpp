/*
 * Exchanges HTTP messages with a local peer that gives scripted answers, and checks the requests
 * it received as well as what the caller is told. HttpClient works in the background and posts its
 * reports to the game thread, so its tests first let the network settle and then run the posted
 * work. httpTransfer() returns its result directly, and an observer can follow it or stop it. The
 * last tests cover the choice of cookies and the rule for secure addresses.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ranges>

#include "engine/core/game_thread.h"
#include "engine/net/cookie_jar.h"
#include "engine/net/http_client.h"
#include "engine/net/network_activity.h"
#include "tests/engine/net/scripted_peer.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using namespace testing;

// Content-Length is taken from the body, so the answer is complete. Extra headers must each end in
// their own line break.
std::string answer(std::string_view status, std::string_view body, std::string_view headers = "") {
  return fmt::format("HTTP/1.1 {}\r\n{}Content-Length: {}\r\n\r\n{}", status, headers, body.size(), body);
}

std::string redirectTo(std::string_view address) {
  return answer("302 Found", "moved", fmt::format("Location: {}\r\n", address));
}

TEST(HttpClient, PostsTheBodyAsItIsAndReportsInOrderOnTheGameThread) {
  ScriptedPeer peer{{answer("200 OK", "one"), answer("404 Not Found", "two")}};
  // Holds characters that form encoding would change, so the check at the end shows that the bytes
  // are sent untouched.
  const std::string body = "json={\"a\":\"b&c=%20 학교\"}\n";
  std::vector<std::string> heard;
  const auto note = [&](const HttpResponse& r) {
    heard.push_back(fmt::format("{} {} {}", r.succeeded, r.status, r.body));
  };
  HttpClient client;
  client.send({peer.url() + "/a.php", body}, note);
  client.send({peer.url() + "/b"}, note);

  ASSERT_TRUE(settleNetwork());
  // Both answers have arrived, but their reports are only posted; nothing may run before the game
  // thread asks for it.
  EXPECT_TRUE(heard.empty());
  game_thread::runPosted();
  // A 404 does not count as success, yet its status and body still reach the callback.
  EXPECT_THAT(heard, ElementsAre("true 200 one", "false 404 two"));
  EXPECT_THAT(peer.finish(),
              ElementsAre(AllOf(StartsWith("POST /a.php "), EndsWith("\r\n" + body)), StartsWith("GET /b ")));
}

TEST(HttpClient, NoCallbackRunsOnceTheClientIsGone) {
  ScriptedPeer peer{{answer("200 OK", ""), answer("200 OK", "")}};
  auto client = std::make_unique<HttpClient>();
  // The first report destroys the client while the second, already received, is waiting its turn;
  // that one must be dropped.
  client->send({peer.url()}, [&](const HttpResponse&) { client.reset(); });
  client->send({peer.url()}, [](const HttpResponse&) { ADD_FAILURE(); });
  ASSERT_TRUE(settleNetwork());
  game_thread::runPosted();
  EXPECT_EQ(client, nullptr);

  ScriptedPeer silent{{""}, ScriptedPeer::Afterwards::StaySilent};
  // The temporary client is gone at the end of this statement, with its request still unanswered,
  // and must take the exchange with it.
  HttpClient{}.send({silent.url()}, [](const HttpResponse&) { ADD_FAILURE(); });
  EXPECT_EQ(exchangesInFlight(), 0);
  game_thread::runPosted();
}

TEST(HttpTransfer, BrokenAnswersAndSilenceFail) {
  // The peer sends nothing, sends no HTTP, or promises 9 bytes and delivers 5.
  for (const std::string script : {"", "nonsense", "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nshort"}) {
    ScriptedPeer peer{{script}};
    EXPECT_FALSE(httpTransfer({peer.url()}).succeeded) << script;
  }
  ScriptedPeer silent{{""}, ScriptedPeer::Afterwards::StaySilent};
  EXPECT_THAT(httpTransfer({.url = silent.url(), .timeout = 50ms}).error, HasSubstr("Timeout"));
  EXPECT_THAT(httpTransfer({"file:///etc/passwd"}).body, IsEmpty());
}

TEST(HttpTransfer, StreamsOnlyTheFinalBodyAndReportsProgress) {
  ScriptedPeer peer{{redirectTo("/next"), answer("200 OK", "payload")}};
  std::string received;
  std::pair<int64_t, int64_t> progress;
  const HttpObserver observer{[&](std::string_view bytes) {
                                received += bytes;
                                return true;
                              },
                              [&](int64_t done, int64_t total) {
                                progress = {done, total};
                                return true;
                              }};
  const HttpRequest request{.url = peer.url(), .headers = {"Cache-Control: no-cache"}, .allowAddress = isSecureAddress};
  EXPECT_TRUE(httpTransfer(request, observer).succeeded);
  EXPECT_EQ(received, "payload");
  // Seven is the length of "payload"; the redirect's own body, "moved", appears neither here nor
  // in the received text.
  EXPECT_THAT(progress, Pair(7, 7));
  EXPECT_THAT(peer.finish().at(1), AllOf(StartsWith("GET /next "), HasSubstr("Cache-Control: no-cache")));

  ScriptedPeer again{{answer("200 OK", "payload")}};
  // An observer that returns false stops the transfer, which then counts as failed even though the
  // answer was complete.
  EXPECT_FALSE(httpTransfer({again.url()}, {[](std::string_view) { return false; }}).succeeded);
}

TEST(HttpTransfer, ARedirectIsCheckedLikeTheFirstAddressAndCannotLoop) {
  ScriptedPeer peer{{redirectTo("http://patches.invalid/file")}};
  // The first address is loopback and passes, but the redirect leads to plain HTTP on another
  // host, so the check has to run again for it.
  EXPECT_THAT(httpTransfer({.url = peer.url(), .allowAddress = isSecureAddress}).error, HasSubstr("not allowed"));
  ScriptedPeer loop{std::vector(20, redirectTo("/again"))};
  EXPECT_EQ(httpTransfer({loop.url()}).error, "Too many redirects");
}

// What a WebSocket's upgrade request sends: the cookies that an exchange with the same host would, by their paths.
TEST(CookieJar, AnAddressGetsTheCookiesOfItsHostAndItsPath) {
  ScriptedPeer peer{{answer("200 OK", "",
                            "Set-Cookie: all=1; Path=/\r\nSet-Cookie: hidden=2; Path=/; HttpOnly\r\n"
                            "Set-Cookie: commands=3; Path=/ls/\r\nSet-Cookie: near=4; Path=/ls\r\n")}};
  CookieJar jar;
  ASSERT_TRUE(httpTransfer({.url = peer.url(), .cookies = &jar}).succeeded);
  const auto cookies = [&](const std::string& address, std::string_view target) {
    std::vector<std::string> names;
    // The pairs are split apart so that the checks need not depend on their order in the header.
    for (const auto& pair : std::views::split(jar.headerFor(address, target), std::string_view{"; "})) {
      names.emplace_back(std::string_view{pair.begin(), pair.end()});
    }
    return names;
  };
  // Drops the leading "http" and keeps the rest, which gives a WebSocket address with the same
  // host and port.
  const std::string socket = "ws" + peer.url().substr(4);
  EXPECT_THAT(cookies(socket, "/socket.io/?EIO=4"), UnorderedElementsAre("all=1", "hidden=2"));
  EXPECT_THAT(cookies(socket, "/ls/login.php"), UnorderedElementsAre("all=1", "hidden=2", "commands=3", "near=4"));
  // "/ls" is a prefix of this path, but a cookie path matches only up to a slash, so "near" stays
  // out.
  EXPECT_THAT(cookies(socket, "/lsx"), UnorderedElementsAre("all=1", "hidden=2"));
  EXPECT_THAT(cookies("ws://localhost:1", "/"), IsEmpty());
  EXPECT_TRUE(CookieJar{}.headerFor(socket, "/").empty());
}

TEST(HttpTransfer, OnlyHttpsAndLoopbackAreSecure) {
  for (const char* url : {"https://a.invalid/", "HTTPS://a.invalid", "http://127.0.0.1:80/x", "http://127.9.9.9",
                          "http://localhost/", "http://[::1]:8/"}) {
    EXPECT_TRUE(isSecureAddress(url)) << url;
  }
  // Several of these mention a loopback address where it does not name the host: at the front of a
  // longer name, as a user name, or in the fragment. A private network address is not loopback
  // either.
  for (const char* url : {"http://a.invalid/", "http://127.0.0.1.a.invalid/", "http://127.0.0.1@a.invalid/",
                          "http://localhost.a.invalid", "http://a.invalid/#@127.0.0.1", "http://10.0.0.1/",
                          "ftp://127.0.0.1/", "file:///etc/passwd", "undefinedupdate.xml", ""}) {
    EXPECT_FALSE(isSecureAddress(url)) << url;
  }
}

}  // namespace
}  // namespace engine
