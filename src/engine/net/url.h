#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Where an address leads, as read by the same parser that the transfers use.
struct Url {
  /// In lower case; "http" when the address names none.
  std::string scheme;
  /// An IPv6 address keeps its brackets.
  std::string host;
  /// Empty when the address names none.
  std::string port;

  [[nodiscard]] static std::optional<Url> parse(std::string_view text);
  [[nodiscard]] bool isLoopback() const;
};

}  // namespace engine
