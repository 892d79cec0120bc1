/*
 * Splits an address into scheme, host and port with libcurl's URL parser, and recognises hosts
 * that mean this machine.
 */
#include "engine/net/url.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <strings.h>

#include <memory>

namespace engine {
namespace {

std::string partOf(CURLU* url, CURLUPart part) {
  char* text = nullptr;
  if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return {};
  return std::unique_ptr<char, decltype(&curl_free)>{text, curl_free}.get();
}

}  // namespace

std::optional<Url> Url::parse(std::string_view text) {
  // libcurl reads a C string and would ignore whatever follows a NUL.
  if (text.find('\0') != std::string_view::npos) return std::nullopt;
  const std::string whole = (text.find("://") == std::string_view::npos ? "http://" : "") + std::string{text};
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url{curl_url(), curl_url_cleanup};
  // The flag admits schemes that the library itself may not transfer, such as "ws".
  if (curl_url_set(url.get(), CURLUPART_URL, whole.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) return std::nullopt;
  return Url{partOf(url.get(), CURLUPART_SCHEME), partOf(url.get(), CURLUPART_HOST), partOf(url.get(), CURLUPART_PORT)};
}

bool Url::isLoopback() const {
  in_addr address{};
  if (inet_pton(AF_INET, host.c_str(), &address) == 1)
    return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
  return host == "[::1]" || strcasecmp(host.c_str(), "localhost") == 0;
}

}  // namespace engine
