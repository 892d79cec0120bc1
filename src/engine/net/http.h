#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class CookieJar;

/// One HTTP or HTTPS exchange. Certificates are always verified.
struct HttpRequest {
  std::string url;
  /// With a body the request is a POST of exactly these bytes; without one it is a GET, which follows redirects.
  std::optional<std::string> body = {};
  /// Whole header lines, such as "Cache-Control: no-cache".
  std::vector<std::string> headers = {};
  /// Real time, not the game's clock. `timeout` covers the whole exchange with its redirects.
  std::chrono::milliseconds connectTimeout = std::chrono::seconds{10};
  std::chrono::milliseconds timeout = std::chrono::seconds{30};
  /// Asked before each address is contacted, the first one and every redirect; a refusal fails the exchange.
  std::function<bool(std::string_view url)> allowAddress = {};
  /// Sends the jar's cookies and keeps those that the answer sets; none are sent or kept without one.
  CookieJar* cookies = nullptr;
};

struct HttpResponse {
  /// The whole body arrived, under a 2xx status.
  bool succeeded = false;
  /// 0 when no answer came.
  int status = 0;
  std::string body;
  /// Why the exchange failed, for a developer.
  std::string error;
};

/// Lets the caller of `httpTransfer` follow the body as it arrives. Returning false from either ends it as failed.
struct HttpObserver {
  /// Takes the bytes of a 2xx answer in place of `HttpResponse::body`.
  std::function<bool(std::string_view bytes)> onData = {};
  /// Called at least once a second. `total` is 0 when the server announced no length.
  std::function<bool(int64_t received, int64_t total)> onProgress = {};
};

/// Runs an exchange on the calling thread, which may be any thread, and blocks until it has ended.
[[nodiscard]] HttpResponse httpTransfer(const HttpRequest& request, const HttpObserver& observer = {});

/// The `allowAddress` rule for anything that may be run or trusted: HTTPS, or plain HTTP to a loopback host.
[[nodiscard]] bool isSecureAddress(std::string_view url);

}  // namespace engine
