#pragma once

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/net/cookie_jar.h"
#include "engine/net/http.h"
#include "engine/net/json_text.h"
#include "engine/net/socket_io_client.h"
#include "registry/ids.h"

/// Sends commands over HTTP, as one player.
struct WireClient {
  /// Null when the exchange failed.
  [[nodiscard]] Json::Value post(std::string_view command, std::string_view json) const {
    const auto response = engine::httpTransfer({.url = fmt::format("{}/ls/{}.php", origin, command),
                                                .body = fmt::format("json={}\n", json),
                                                .cookies = cookies.get()});
    return engine::parseJsonText(response.body).value_or(Json::Value{});
  }

  /// A device id of the form that the game draws, made from the nickname.
  [[nodiscard]] static std::string deviceIdOf(std::string_view nickname) {
    const std::hash<std::string_view> hash;
    return fmt::format("desktop-{:016x}{:016x}", hash(nickname), hash(std::string{nickname} + "'s"));
  }

  /// Joins with the device id of `deviceIdOf` and logs in; false when the server did not answer both.
  bool join(std::string_view nickname) {
    accountId = deviceIdOf(nickname);
    id = post("join", fmt::format(R"({{"serveruid":1,"id":"{}","nick":"{}"}})", accountId, nickname))[2].asUInt();
    return id != 0 && logIn();
  }

  bool logIn() {
    login = post("login", fmt::format(R"({{"uid":{}}})", id));
    session = login[2][0].asUInt();
    return session != 0;
  }

  /// A body with the session keys, and with `more`, which starts with a comma.
  [[nodiscard]] std::string keys(std::string_view more = {}) const {
    return fmt::format(R"({{"uid":{},"sessionid":{}{}}})", id, session, more);
  }

  /// For a push channel that sends this device's ticket, as the game's does.
  [[nodiscard]] engine::SocketIoOptions socketOptions() const { return {.cookies = cookies.get()}; }
  /// The "Cookie" header that the game's push channel sends.
  [[nodiscard]] std::string socketCookie() const { return cookies->headerFor(origin, "/socket.io/"); }

  std::string origin;
  UserId id = 0;
  uint32_t session = 0;
  Json::Value login;
  /// The device's own, which keeps its sign-in ticket.
  std::shared_ptr<engine::CookieJar> cookies = std::make_shared<engine::CookieJar>();
  /// What it signs in with.
  std::string accountId = {};
};
