#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// Cookies that HTTP exchanges keep between them, in memory only. Usable from any thread.
class CookieJar {
 public:
  CookieJar();
  ~CookieJar();
  CookieJar(const CookieJar&) = delete;
  CookieJar& operator=(const CookieJar&) = delete;

  /// The game's own, which lasts as long as the process.
  [[nodiscard]] static CookieJar& process();

  /// For the HTTP layer.
  [[nodiscard]] void* handle() const;

  /// The "Cookie" header's value for a request to `target` at `address` ("ws://host:port" and the like, read as HTTP
  /// and HTTPS), by the rules that the HTTP layer follows: the host, the path, secure ones only over TLS, none that
  /// have lapsed. Empty when none apply.
  [[nodiscard]] std::string headerFor(std::string_view address, std::string_view target) const;

 private:
  class Shared;
  std::unique_ptr<Shared> shared_;
};

}  // namespace engine
