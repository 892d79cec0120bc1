/*
 * Opens a link on the device only if it starts with one of a few web or store schemes and has no
 * spaces or control characters in it.
 */
#include "ui/framework/messages/outside_link.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "platform/google_bridge.h"

bool isWebOrStoreLink(std::string_view link) {
  constexpr std::array kSchemes{"http://", "https://", "market://", "onestore://"};
  // Bytes are compared as unsigned, because where char is signed those of non-ASCII text would be
  // negative and count as control characters.
  return std::ranges::any_of(kSchemes, [link](const char* scheme) { return link.starts_with(scheme); }) &&
         std::ranges::none_of(link, [](unsigned char byte) { return byte <= ' '; });
}

void openOutsideLink(const std::string& link) {
  if (isWebOrStoreLink(link)) {
    GoogleBridge::callStaticJavaFuncS("openWebURL", link);
  } else {
    engine::log::error("not opening \"{}\": it is neither a web link nor a store link", link);
  }
}
