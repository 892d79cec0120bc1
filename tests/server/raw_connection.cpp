/*
 * Speaks HTTP/1.1 by hand over one blocking loopback socket, so that a test decides when a request
 * goes out and when its answer is read. The constructor connects, send() writes one POST, and
 * receive() collects bytes until the head and its body are there, then parses the body as JSON. A
 * failed connect is a failed expectation, not an exception.
 */
#include "tests/server/raw_connection.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>

#include "engine/net/json_text.h"

namespace {

constexpr std::string_view kHeadEnd = "\r\n\r\n";

/// The value of a header in the head of an answer; empty when it is not there.
std::string headerOf(std::string_view head, std::string_view name) {
  // The line break in front keeps a name from matching the tail of a longer one; the match is
  // exact in case.
  const size_t start = head.find(fmt::format("\r\n{}: ", name));
  if (start == std::string_view::npos) return {};
  const size_t value = start + name.size() + 4;
  // After the last header no line break follows, since the head is cut before it: find() gives
  // npos, and substr() stops at the end of the head.
  return std::string{head.substr(value, head.find("\r\n", value) - value)};
}

// An answer without a Content-Length never counts as whole, so receive() reads on until the server
// closes or the wait runs out.
bool isWhole(const std::string& answer) {
  const size_t end = answer.find(kHeadEnd);
  if (end == std::string::npos) return false;
  const std::string length = headerOf(std::string_view{answer}.substr(0, end), "Content-Length");
  return !length.empty() && answer.size() >= end + kHeadEnd.size() + std::stoul(length);
}

}  // namespace

RawConnection::RawConnection(uint16_t port, const char* from) : port_{port}, file_{socket(AF_INET, SOCK_STREAM, 0)} {
  if (*from != '\0') {
    sockaddr_in source{};
    source.sin_family = AF_INET;
    EXPECT_EQ(inet_pton(AF_INET, from, &source.sin_addr), 1);
    EXPECT_EQ(bind(file_, reinterpret_cast<const sockaddr*>(&source), sizeof source), 0);
  }
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  EXPECT_EQ(connect(file_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
}

RawConnection::~RawConnection() {
  close(file_);
}

bool RawConnection::send(std::string_view command, const std::string& json, std::string_view cookie) {
  const std::string body = "json=" + json;
  const std::string request =
      fmt::format("POST /ls/{}.php HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nContent-Length: {}\r\n{}\r\n{}", command, port_,
                  body.size(), cookie.empty() ? "" : fmt::format("Cookie: {}\r\n", cookie), body);
  // MSG_NOSIGNAL turns a write to a closed connection into a plain error; without it SIGPIPE would
  // end the test program.
  return ::send(file_, request.data(), request.size(), MSG_NOSIGNAL) == std::ssize(request);
}

RawConnection::Answer RawConnection::receive(std::chrono::milliseconds within) {
  // A server that never answers fails the test rather than holding it up.
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(within);
  // 1,500 ms become 1 s and 500,000 µs.
  const timeval wait{seconds.count(), static_cast<suseconds_t>((within - seconds).count() * 1000)};
  setsockopt(file_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
  std::string answer;
  for (std::array<char, 4096> bytes{}; !isWhole(answer);) {
    const ssize_t got = recv(file_, bytes.data(), bytes.size(), 0);
    // Running out of time leaves `closed` false; an orderly end or another error, such as a reset,
    // sets it.
    if (got <= 0) return {.closed = got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)};
    answer.append(bytes.data(), static_cast<size_t>(got));
  }
  const size_t end = answer.find(kHeadEnd);
  const std::string cookie = headerOf(std::string_view{answer}.substr(0, end), "Set-Cookie");
  return {engine::parseJsonText(answer.substr(end + kHeadEnd.size())).value_or(Json::Value{}),
          cookie.substr(0, cookie.find(';'))};
}

int RawConnection::post(std::string_view command, const std::string& json, std::string_view cookie) {
  if (!send(command, json, cookie)) return -1;
  const Json::Value reply = receive().reply;
  return reply.isArray() ? reply[1].asInt() : -1;
}
