#include "engine/net/cookie_jar.h"

#include <curl/curl.h>

#include <mutex>

namespace engine {

/// The library's share of cookies, with the lock that its callers on many threads need.
class CookieJar::Shared {
 public:
  Shared() {
    curl_share_setopt(share_, CURLSHOPT_LOCKFUNC, &Shared::lock);
    curl_share_setopt(share_, CURLSHOPT_UNLOCKFUNC, &Shared::unlock);
    curl_share_setopt(share_, CURLSHOPT_USERDATA, this);
    curl_share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
  }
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

CookieJar::~CookieJar() = default;

CookieJar& CookieJar::process() {
  // Never destroyed: an exchange still running on a worker thread while the process ends may reach it.
  static CookieJar* const jar = new CookieJar;
  return *jar;
}

void* CookieJar::handle() const {
  return shared_->share();
}

}  // namespace engine
