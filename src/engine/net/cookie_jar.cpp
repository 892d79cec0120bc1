/*
 * Keeps cookies in a libcurl share and builds "Cookie" headers from it. `handle` gives the share
 * to transfers, which read and fill it under the lock of `Shared`. `headerFor` attaches a
 * short-lived handle to the same share, asks for the cookies as lines of text, parses each with
 * `cookieOf` and filters them by host, path, security and expiry. No second copy is kept, so a
 * header reflects what the share holds at that moment.
 */
#include "engine/net/cookie_jar.h"

#include <curl/curl.h>
#include <strings.h>

#include <charconv>
#include <ctime>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/net/url.h"

namespace engine {
namespace {

/// One line of the library's list: domain, whether subdomains match, path, secure, expiry, name, value.
struct Cookie {
  std::string domain;
  bool subdomains = false;
  std::string path;
  bool secure = false;
  // Seconds since 1970; 0 marks a cookie without an expiry, which `headerFor` does not treat as
  // lapsed.
  int64_t expires = 0;
  std::string name;
  std::string value;
};

std::vector<std::string> fieldsOf(std::string_view line) {
  std::vector<std::string> fields;
  for (size_t tab = line.find('\t'); tab != std::string_view::npos; tab = line.find('\t')) {
    fields.emplace_back(line.substr(0, tab));
    line.remove_prefix(tab + 1);
  }
  // The rest after the last tab is a field even when empty, so a cookie with an empty value still
  // has its seven.
  fields.emplace_back(line);
  return fields;
}

std::optional<Cookie> cookieOf(std::string_view line) {
  constexpr std::string_view kHttpOnly = "#HttpOnly_";
  // libcurl puts this mark before the domain of HttpOnly cookies. Left in place, it would keep the
  // domain from matching a host.
  if (line.starts_with(kHttpOnly)) line.remove_prefix(kHttpOnly.size());
  const auto fields = fieldsOf(line);
  if (fields.size() != 7) return std::nullopt;
  Cookie cookie{fields[0], fields[1] == "TRUE", fields[2], fields[3] == "TRUE", 0, fields[5], fields[6]};
  // A number that cannot be read leaves the 0 set above.
  std::from_chars(fields[4].data(), fields[4].data() + fields[4].size(), cookie.expires);
  // `hostMatches` checks for the separating dot itself, so the domain is kept without one.
  if (cookie.domain.starts_with('.')) cookie.domain.erase(0, 1);
  return cookie;
}

bool hostMatches(const Cookie& cookie, const std::string& host) {
  if (strcasecmp(cookie.domain.c_str(), host.c_str()) == 0) return true;
  // For the domain "game.test" and the host "api.game.test", `rest` is 4 and the character before
  // it is the dot. With "mygame.test" it is a "y", so that host is refused. A domain longer than
  // the host gives 0 and fails too.
  const size_t rest = host.size() - std::min(host.size(), cookie.domain.size());
  return cookie.subdomains && rest > 0 && host[rest - 1] == '.' &&
         strcasecmp(cookie.domain.c_str(), host.c_str() + rest) == 0;
}

bool pathMatches(const Cookie& cookie, std::string_view path) {
  if (!path.starts_with(cookie.path)) return false;
  // The match must end at a path boundary: "/shop" covers "/shop" and "/shop/cart", but not
  // "/shopping".
  return path.size() == cookie.path.size() || cookie.path.ends_with('/') || path[cookie.path.size()] == '/';
}

}  // namespace

/// The library's share of cookies, with the lock that its callers on many threads need.
class CookieJar::Shared {
 public:
  Shared() {
    curl_share_setopt(share_, CURLSHOPT_LOCKFUNC, &Shared::lock);
    curl_share_setopt(share_, CURLSHOPT_UNLOCKFUNC, &Shared::unlock);
    // The callbacks get this address back, so the object must not move while the share exists.
    curl_share_setopt(share_, CURLSHOPT_USERDATA, this);
    curl_share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
  }
  // This runs before the members are destroyed, so `mutex_` is still there if the clean-up takes
  // the lock.
  ~Shared() { curl_share_cleanup(share_); }
  Shared(const Shared&) = delete;
  Shared& operator=(const Shared&) = delete;

  [[nodiscard]] CURLSH* share() const { return share_; }

 private:
  static void lock(CURL*, curl_lock_data, curl_lock_access, void* shared) {
    static_cast<Shared*>(shared)->mutex_.lock();
  }
  static void unlock(CURL*, curl_lock_data, void* shared) { static_cast<Shared*>(shared)->mutex_.unlock(); }

  // Recursive, since the library may take the lock for the share's own data while it holds the cookies' one.
  std::recursive_mutex mutex_;
  CURLSH* share_ = curl_share_init();
};

CookieJar::CookieJar() : shared_{std::make_unique<Shared>()} {}

// Defined here because `unique_ptr` needs the complete `Shared` to delete it.
CookieJar::~CookieJar() = default;

CookieJar& CookieJar::process() {
  // Never destroyed: an exchange still running on a worker thread while the process ends may reach it.
  static CookieJar* const jar = new CookieJar;
  return *jar;
}

void* CookieJar::handle() const {
  return shared_->share();
}

std::string CookieJar::headerFor(std::string_view address, std::string_view target) const {
  const auto url = Url::parse(address);
  if (!url) return {};
  const bool secure = url->scheme == "https" || url->scheme == "wss";
  // Cookie paths are compared without the query.
  const std::string_view path = target.substr(0, target.find('?'));
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
  curl_easy_setopt(easy.get(), CURLOPT_SHARE, shared_->share());
  curl_easy_setopt(easy.get(), CURLOPT_COOKIEFILE, "");
  curl_slist* lines = nullptr;
  if (curl_easy_getinfo(easy.get(), CURLINFO_COOKIELIST, &lines) != CURLE_OK) return {};
  // The list belongs to the caller of `curl_easy_getinfo` and is freed on return; `cookieOf`
  // copies what it needs.
  const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> kept{lines, curl_slist_free_all};

  std::string header;
  const int64_t now = std::time(nullptr);
  for (const curl_slist* line = lines; line; line = line->next) {
    const auto cookie = cookieOf(line->data);
    if (!cookie || !hostMatches(*cookie, url->host) || !pathMatches(*cookie, path)) continue;
    if ((cookie->secure && !secure) || (cookie->expires != 0 && cookie->expires <= now)) continue;
    header += (header.empty() ? "" : "; ") + cookie->name + "=" + cookie->value;
  }
  return header;
}

}  // namespace engine
