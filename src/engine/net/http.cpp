/*
 * Runs an HTTP exchange with libcurl on the calling thread. `httpTransfer` follows redirects
 * itself instead of leaving them to the library, so that `allowAddress` can judge each address
 * before it is contacted. Each address gets a fresh `Hop`, which sets up a handle, collects the
 * answer through callbacks and reports where a redirect leads. One deadline spans all hops.
 */
#include "engine/net/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

#include "engine/net/cookie_jar.h"
#include "engine/net/url.h"

namespace engine {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

constexpr int kMaxRedirects = 8;
// 64 MiB. It limits what is gathered in `HttpResponse::body`, not what an observer takes.
constexpr size_t kMaxBodyInMemory = 64 << 20;

bool isSuccess(int status) {
  return status >= 200 && status < 300;
}

/// At the program's start, so that the library's clean-up at exit comes after the threads that use it have ended.
const CURLcode kLibraryStarted = curl_global_init(CURL_GLOBAL_DEFAULT);

CURL* newHandle() {
  return kLibraryStarted == CURLE_OK ? curl_easy_init() : nullptr;
}

/// One request to one address. It has a connection of its own: the library silently repeats a request when a reused
/// connection turns out to be dead, and a command must not run twice.
class Hop {
 public:
  Hop(const HttpRequest& request, const HttpObserver& observer) : observer_{observer} {
    for (const auto& line : request.headers) addHeader(line.c_str());
    // A header name without a value makes libcurl leave that header out. It could otherwise send
    // "Expect: 100-continue" with a larger body and wait for the answer.
    addHeader("Expect:");
    set(CURLOPT_HTTPHEADER, headers_.get());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeout.count()));
    set(CURLOPT_WRITEFUNCTION, &Hop::onData);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_XFERINFOFUNCTION, &Hop::onProgress);
    set(CURLOPT_XFERINFODATA, this);
    set(CURLOPT_NOPROGRESS, 0L);
    if (request.cookies) {
      set(CURLOPT_SHARE, static_cast<CURLSH*>(request.cookies->handle()));
      set(CURLOPT_COOKIEFILE, "");
    }
    // libcurl keeps only a pointer to the body, so the request must outlive the hop. The explicit
    // size lets the body contain zero bytes.
    if (request.body) {
      set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
      set(CURLOPT_POSTFIELDS, request.body->data());
    }
  }

  // Call it once per hop, since it moves the response out. The timeout is raised to at least 1 ms
  // because libcurl takes 0 as no limit, and a deadline already passed would give 0 or less.
  HttpResponse run(const std::string& address, milliseconds timeout) {
    set(CURLOPT_URL, address.c_str());
    set(CURLOPT_TIMEOUT_MS, std::max<long>(timeout.count(), 1));
    if (const auto url = Url::parse(address); url && url->isLoopback()) set(CURLOPT_PROXY, "");

    const CURLcode result = curl_easy_perform(handle_.get());
    response_.status = status();
    // Both are needed: a transfer can break off after a 200, and a complete one can carry a 404.
    response_.succeeded = result == CURLE_OK && isSuccess(response_.status);
    if (result != CURLE_OK) {
      response_.error = curl_easy_strerror(result);
    } else if (!response_.succeeded) {
      response_.error = "HTTP status " + std::to_string(response_.status);
    }
    return std::move(response_);
  }

  /// Null unless the answer was a redirect.
  const char* redirect() const {
    // The text belongs to the handle and is gone with the hop, so a caller that needs it longer
    // must copy it.
    const char* address = nullptr;
    curl_easy_getinfo(handle_.get(), CURLINFO_REDIRECT_URL, &address);
    return address;
  }

 private:
  template <class Value>
  void set(CURLoption option, Value value) {
    curl_easy_setopt(handle_.get(), option, value);
  }

  // Appending returns the head of the list. The old head is released first, or `reset` would free
  // the list that was just extended.
  void addHeader(const char* line) { headers_.reset(curl_slist_append(headers_.release(), line)); }

  int status() const {
    long status = 0;
    curl_easy_getinfo(handle_.get(), CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
  }

  bool take(std::string_view bytes) {
    // Only a 2xx body goes to the observer; the page of a 404, say, is still collected in the
    // response.
    if (observer_.onData && isSuccess(status())) return observer_.onData(bytes);
    response_.body += bytes;
    return response_.body.size() <= kMaxBodyInMemory;
  }

  static size_t onData(char* bytes, size_t, size_t size, void* hop) {
    // Any return other than the number of bytes offered makes libcurl end the transfer with an
    // error.
    return static_cast<Hop*>(hop)->take({bytes, size}) ? size : CURL_WRITEFUNC_ERROR;
  }

  static int onProgress(void* hop, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
    const auto& report = static_cast<Hop*>(hop)->observer_.onProgress;
    // libcurl stops on a non-zero result, hence the negation. Without an observer this is 0 and
    // the transfer goes on.
    return report && !report(received, total);
  }

  const HttpObserver& observer_;
  HttpResponse response_;
  // Declared before `handle_` and so destroyed after it, because the handle refers to this list
  // without copying it.
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{newHandle(), curl_easy_cleanup};
};

HttpResponse failure(std::string error) {
  HttpResponse response;
  response.error = std::move(error);
  return response;
}

}  // namespace

HttpResponse httpTransfer(const HttpRequest& request, const HttpObserver& observer) {
  const auto deadline = steady_clock::now() + request.timeout;
  std::string address = request.url;
  // The first request and up to eight redirects make nine hops at most; if the ninth redirects
  // too, the exchange fails.
  for (int redirects = 0; redirects <= kMaxRedirects; ++redirects) {
    if (request.allowAddress && !request.allowAddress(address)) return failure("Address not allowed: " + address);
    Hop hop{request, observer};
    // Each hop gets what is left: after 12 of 30 seconds, the next has 18.
    auto response = hop.run(address, std::chrono::ceil<milliseconds>(deadline - steady_clock::now()));
    // A request with a body is not repeated at another address; its redirect comes back as an
    // unsuccessful response.
    if (request.body || !hop.redirect()) return response;
    address = hop.redirect();
  }
  return failure("Too many redirects");
}

bool isSecureAddress(std::string_view address) {
  const auto url = Url::parse(address);
  return url && (url->scheme == "https" || (url->scheme == "http" && url->isLoopback()));
}

}  // namespace engine
