/*
 * Checks the parsing of packets directly, and the client against scripted servers on loopback. A
 * script is a run of frames that the peer sends at once, and a probe tells what the client
 * reported in order, so a test compares whole histories of events. Peers are declared before the
 * probes that use them, so that the client goes first and the peer's thread can be joined.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/game_thread.h"
#include "engine/net/socket_io_packet.h"
#include "support/engine/socket_probe.h"
#include "tests/engine/net/scripted_peer.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
constexpr auto kStaySilent = ScriptedPeer::Afterwards::StaySilent;
constexpr auto frame = ScriptedPeer::frame;

// The opening packet and the connect packet, as two frames. The default of a minute keeps the
// heartbeat out of tests that are about something else.
std::string welcome(int heartbeatMilliseconds = 60000) {
  return frame(fmt::format(R"(0{{"pingInterval":{0},"pingTimeout":{0}}})", heartbeatMilliseconds)) + frame("40{}");
}

std::vector<std::string> untilClosed(SocketProbe& probe) {
  // Stopping at "nothing" too makes a client that never closes fail the comparison instead of
  // looping here for ever.
  std::vector<std::string> heard{probe.next()};
  while (heard.back() != "close" && heard.back() != "nothing") heard.push_back(probe.next());
  return heard;
}

TEST(SocketIoPacket, WellFormedPacketsReadBackAndOthersAreRejected) {
  for (const char* text : {"2", "40", R"(40{"sid":"a"})", R"(42["a","학교",[1]])", R"(4217["a"])", "4317[]"}) {
    EXPECT_EQ(SocketIoPacket::parse(text).value().text(), text);
  }
  // So many open brackets would exhaust the stack of a parser that recursed without a limit.
  const std::string deep = "42" + std::string(100'000, '[');
  for (const char* text : {"", "4", "9", "0", "0[]", "42", "42[]", "42[1]", "42{}", R"(42["a")", R"(42["a"]x)", "43[]",
                           R"(42/admin,["a"])", R"(451-["a"])", R"(4299999999999["a"])", deep.c_str()}) {
    EXPECT_FALSE(SocketIoPacket::parse(text)) << std::string_view{text}.substr(0, 30);
  }
}

TEST(SocketIoClient, HandsOverTheFirstArgumentAsText) {
  ScriptedPeer peer{{welcome() + frame(R"(42["a","[1, 2]"])") + frame(R"(42["unheard",1])") +
                     frame(R"(42["a",[0, {"k": "é"}], 2])") + frame(R"(42["a"])") + frame("41")},
                    kStaySilent};
  SocketProbe probe{peer.url(), {"a"}};
  EXPECT_THAT(untilClosed(probe), ElementsAre("connect", "a [1, 2]", R"(a [0,{"k":"é"}])", "a ", "close"));
}

TEST(SocketIoClient, MalformedAndOversizedFramesEndTheConnection) {
  // The length byte 0x7f announces a length of 64 bits, here 2^63 - 1, which no payload could
  // fill.
  const std::string endless{"\x81\x7f\x7f\xff\xff\xff\xff\xff\xff\xff"};
  // The packet has 8 + 100 + 2 = 110 bytes: over the probe's limit of 100, yet under the 126 from
  // which frame() no longer works.
  const std::string tooLong = frame(R"(42["a",")" + std::string(100, 'x') + R"("])");
  for (const std::string& bad : {frame("42[\"a\""), frame(""), frame("\xff\xfe"), std::string{"\xf3\x01x"}, endless,
                                 tooLong, frame(R"(0{"pingInterval":"soon"})"), frame(R"(44{"message":"no"})")}) {
    ScriptedPeer peer{{welcome() + bad + frame(R"(42["a"])")}};
    SocketProbe probe{peer.url(), {"a"}, {.maxMessageSize = 100}};
    EXPECT_THAT(untilClosed(probe), ElementsAre("connect", "error", "close")) << testing::PrintToString(bad);
  }
}

TEST(SocketIoClient, AStreamThatIsCutAnywhereEndsInAClose) {
  const std::string whole = welcome() + frame(R"(42["a",1])");
  // Each cut leaves the last frame at least one byte short, so "a" must never be heard. Whether
  // "connect" is heard depends on whether the cut falls after the welcome.
  for (size_t size = 0; size < whole.size(); ++size) {
    ScriptedPeer peer{{whole.substr(0, size)}};
    SocketProbe probe{peer.url(), {"a"}};
    EXPECT_THAT(untilClosed(probe),
                testing::AnyOf(ElementsAre("error", "close"), ElementsAre("connect", "error", "close")));
  }
}

TEST(SocketIoClient, AFailedConnectAndALostHeartbeatAreReportedAsACloseInALaterFrame) {
  const ScriptedPeer silent{{""}, kStaySilent};
  // The temporary peer is destroyed at the end of this statement, so nothing listens on its port
  // any more.
  const std::string closedPort = ScriptedPeer{{}}.url();
  for (const std::string& url : {silent.url(), closedPort, std::string{"ws://"}, std::string{}}) {
    SocketProbe probe{url, {}, {.connectTimeout = 100ms}};
    probe.client.emit("dropped", "");
    EXPECT_THAT(probe.settle(), ElementsAre("error", "close")) << url;
  }
  const ScriptedPeer stalled{{welcome(20)}, kStaySilent};
  SocketProbe probe{stalled.url(), {}};
  EXPECT_THAT(untilClosed(probe), ElementsAre("connect", "error", "close"));
}

TEST(SocketIoClient, NothingIsHeardAfterAHandlerHasDisconnectedOrDestroyedTheClient) {
  const std::string script = welcome() + frame(R"(42["stop"])") + frame(R"(42["a"])");
  const ScriptedPeer peer{{script, script}, kStaySilent};
  SocketProbe first{peer.url(), {"a"}};
  first.client.on("stop", [&](const std::string&) { first.client.disconnect(); });
  EXPECT_THAT(untilClosed(first), ElementsAre("connect", "close"));

  // The peer serves one connection at a time, so this client is answered once the first has
  // disconnected. Its events are told to the first probe.
  auto second = std::make_unique<SocketIoClient>(peer.url(), first);
  second->on("stop", [&](const std::string&) { second.reset(); });
  second->on("a", [](const std::string&) { ADD_FAILURE(); });
  EXPECT_EQ(first.next(), "connect");
  while (second) game_thread::runPosted();
  EXPECT_TRUE(first.settle().empty());
}

}  // namespace
}  // namespace engine
