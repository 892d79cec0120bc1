#pragma once

#include <json/value.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

/// One HTTP connection of commands, written by hand: it may stay open for many, and a command may be sent now and its
/// answer read later, so that a test can line requests up at the server while it is busy.
class RawConnection {
 public:
  struct Answer {
    /// Null when there was no whole answer, or none came in time.
    Json::Value reply;
    /// The "Set-Cookie" value, up to its first ";".
    std::string cookie;
    /// The server ended the connection before a whole answer came.
    bool closed = false;
  };

  /// From `from`, another loopback address such as "127.0.0.2", when it is not empty.
  explicit RawConnection(uint16_t port, const char* from = "");
  ~RawConnection();
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;

  /// False when it could not all be sent.
  bool send(std::string_view command, const std::string& json, std::string_view cookie = {});
  /// Waits at most `within` for the answer: past the longest pause that the server puts between two answers, unless
  /// given. Neither a reply nor `closed` means that none came in time.
  [[nodiscard]] Answer receive(std::chrono::milliseconds within = kLongestWait);

  /// The reply's code; -1 when there was no whole answer.
  int post(std::string_view command, const std::string& json, std::string_view cookie = {});

 private:
  static constexpr std::chrono::seconds kLongestWait{40};

  uint16_t port_;
  int file_;
};
