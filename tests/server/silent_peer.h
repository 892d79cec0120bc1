#pragma once

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>

namespace server {

/// A WebSocket that logs in to the push channel and then reads no more, with a small receiving buffer. `cookie` is the
/// upgrade request's "Cookie" header, which carries the sign-in ticket. Without a `login`, it only connects.
class SilentPeer {
 public:
  SilentPeer(uint16_t port, const std::string& login, const std::string& cookie,
             std::chrono::milliseconds settle = std::chrono::milliseconds{200}) {
    file_ = socket(AF_INET, SOCK_STREAM, 0);
    const int buffer = 4096;
    setsockopt(file_, SOL_SOCKET, SO_RCVBUF, &buffer, sizeof buffer);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(connect(file_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    write(
        fmt::format("GET /socket.io/?EIO=4&transport=websocket HTTP/1.1\r\nHost: 127.0.0.1:{}\r\n"
                    "Connection: Upgrade\r\nUpgrade: websocket\r\nSec-WebSocket-Version: 13\r\n"
                    "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nCookie: {}\r\n\r\n",
                    port, cookie));
    readUntil("\r\n\r\n");
    frame("40");
    if (!login.empty()) frame(R"(42["req_login",)" + login + "]");
    std::this_thread::sleep_for(settle);  // Enough for the login to be handled.
  }
  ~SilentPeer() { close(file_); }
  SilentPeer(const SilentPeer&) = delete;
  SilentPeer& operator=(const SilentPeer&) = delete;

  /// Reads on until the server has cut the connection; false if it has not within `limit`.
  bool isCut(std::chrono::seconds limit) {
    const timeval wait{1, 0};
    setsockopt(file_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    std::array<char, 65536> bytes{};
    for (const auto end = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < end;) {
      const ssize_t got = recv(file_, bytes.data(), bytes.size(), 0);
      if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR)) return true;
    }
    return false;
  }

 private:
  void write(std::string_view bytes) {
    EXPECT_EQ(send(file_, bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
  }

  /// A masked text frame, with a mask of zeros.
  void frame(const std::string& text) {
    ASSERT_LT(text.size(), 126U);
    std::string bytes{'\x81', static_cast<char>(0x80 | text.size()), 0, 0, 0, 0};
    write(bytes + text);
  }

  void readUntil(std::string_view end) {
    std::string seen;
    char byte = 0;
    while (!seen.ends_with(end) && recv(file_, &byte, 1, 0) == 1) seen += byte;
  }

  int file_ = -1;
};

/// A figure of /proc/self/status in bytes, such as "VmHWM:", the peak of resident memory, or "VmRSS:", the present.
inline size_t statusBytes(std::string_view field) {
  std::ifstream status{"/proc/self/status"};
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return std::stoul(line.substr(field.size())) * 1024;
  }
  return 0;
}

inline size_t peakResidentBytes() {
  return statusBytes("VmHWM:");
}

}  // namespace server
