#pragma once

#include <string>
#include <string_view>

/// Whether this is an http, https or app-store link.
[[nodiscard]] bool isWebOrStoreLink(std::string_view link);

/// Has the device open a link that came from a downloaded file. Any other kind of link is logged and left alone.
void openOutsideLink(const std::string& link);
