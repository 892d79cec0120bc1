#pragma once

#include <memory>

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

 private:
  class Shared;
  std::unique_ptr<Shared> shared_;
};

}  // namespace engine
