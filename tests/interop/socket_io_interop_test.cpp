/*
 * Exchanges Socket.IO traffic with Node scripts run as child processes. Two cases start
 * real_server.js, read the port from its first line of output and connect a probe, whose next()
 * hands over one event per call, so the order of the checks is the order of arrival. The last case
 * turns this round: a LocalServer runs in the test, and real_client.js connects to it with the
 * keys and cookie of a player who joined before.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "server/local_server.h"
#include "support/engine/child_process.h"
#include "support/engine/socket_probe.h"
#include "support/engine/temp_dir.h"
#include "tests/server/wire_client.h"

namespace {

using namespace std::chrono_literals;

constexpr const char* kWelcome = R"(welcome [0,{"text":"héllo 학교 🥊"}])";

TEST(SocketIoInterop, OurClientTalksToTheRealServerBeforeAndAfterItsRestart) {
  std::optional<ChildProcess> server{ChildProcess::Command{"node", "real_server.js", "0"}};
  const std::string port = server->readLine();
  ASSERT_THAT(port, testing::MatchesRegex("[0-9]+")) << "scripts/test installs what this needs";

  SocketProbe probe{"ws://127.0.0.1:" + port, {"welcome", "echo", "alive"}};
  ASSERT_EQ(probe.next(), "connect");
  EXPECT_EQ(probe.next(), kWelcome);
  probe.client.emit("echo", "\"é학🥊\n");
  // The echo counts code points: quote, é, 학, 🥊 and newline make 5, where UTF-16 units would make
  // 6 and UTF-8 bytes 11.
  EXPECT_EQ(probe.next(), "echo 5: \"é학🥊\n");
  const std::string large(200'000, 'x');
  probe.client.emit("echo", large);
  // Comparing inside EXPECT_TRUE keeps a mismatch from printing both 200,000-character strings.
  EXPECT_TRUE(probe.next() == "echo 200000: " + large);
  probe.client.emit("count_heartbeats", "");
  EXPECT_EQ(probe.next(), "alive 4");

  server.reset();
  EXPECT_EQ(probe.next(), "error");
  EXPECT_EQ(probe.next(), "close");
  // The new process gets the first one's port, so the old process has to be gone before it can
  // listen there.
  server.emplace(ChildProcess::Command{"node", "real_server.js", port});
  ASSERT_EQ(server->readLine(), port);

  SocketProbe again{"127.0.0.1:" + port, {"welcome"}};
  ASSERT_EQ(again.next(), "connect");
  EXPECT_EQ(again.next(), kWelcome);
  again.client.disconnect();
  EXPECT_EQ(again.next(), "close");
  EXPECT_EQ(server->readLine(), "client namespace disconnect");
}

TEST(SocketIoInterop, TlsNeedsATrustedCertificateForTheHost) {
  const TempDir folder;
  const std::string key = folder.file("key.pem");
  const std::string certificate = folder.file("certificate.pem");
  ChildProcess openssl{{"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-keyout", key, "-out", certificate,
                        "-subj", "/CN=test", "-addext", "subjectAltName=IP:127.0.0.1"}};
  ASSERT_EQ(openssl.wait(), 0);
  ChildProcess server{{"node", "real_server.js", "0", key, certificate}};
  const std::string port = server.readLine();

  EXPECT_THAT(engine::httpTransfer({"https://127.0.0.1:" + port}).error, testing::HasSubstr("certificate"));
  EXPECT_EQ(SocketProbe("wss://127.0.0.1:" + port, {}).next(), "error");

  setenv("SSL_CERT_FILE", certificate.c_str(), 1);
  // The certificate is trusted by now, but localhost is not among its names, so the connection
  // must still fail.
  EXPECT_EQ(SocketProbe("wss://localhost:" + port, {}).next(), "error");
  SocketProbe trusting{"wss://127.0.0.1:" + port, {"welcome"}};
  EXPECT_EQ(trusting.next(), "connect");
  EXPECT_EQ(trusting.next(), kWelcome);
  unsetenv("SSL_CERT_FILE");
}

TEST(SocketIoInterop, TheRealClientLogsInPingsAndChatsWithOurServer) {
  const TempDir folder;
  const server::LocalServer server{{.dataDir = folder.path(), .heartbeat = {50ms, 5s}}};
  WireClient ann{server.origin()};
  ASSERT_TRUE(ann.join("Ann"));

  ChildProcess client{{"node", "real_client.js", server.origin(), ann.keys(), ann.socketCookie()}};
  EXPECT_EQ(client.readLine(), "res_login [0]");
  EXPECT_EQ(client.readLine(), "res_pong [0]");
  EXPECT_THAT(client.readLine(), testing::StartsWith(fmt::format(
                                     R"(res_chat [0,[{},0,0,"Ann",10101,0,"héllo 학교 🥊","",)", ann.id)));
  EXPECT_EQ(client.wait(), 0);
}

}  // namespace
