/*
 * Plays an account by posting JSON commands to the local server, while edits skip HTTP and work on
 * the server's own state. The constructor creates the account before it signs in, because each
 * request carries the account's id.
 */
#include "support/other_player.h"

#include "engine/net/cookie_jar.h"
#include "engine/net/http.h"
#include "engine/net/json_text.h"
#include "server/local_server.h"
#include "server/rules.h"
#include "support/engine/driver.h"

OtherPlayer::OtherPlayer(server::LocalServer& server, const Account& account)
    : server_{server}, cookies_{std::make_shared<engine::CookieJar>()} {
  const std::string device = "device of " + account.nickname();
  server_.edit([&](server::Game& game) { id_ = account.createIn(game, device).id; });
  send(CommandId::AccountLogin, {{"id", device}});
  // Both sign-in requests carry session 0; later ones carry the key from this reply.
  session_ = send(CommandId::Login)[2][0].as<uint32_t>();
}

Answer OtherPlayer::send(CommandId command, const server::Args& args) const {
  Json::Value body = args.json();
  body["uid"] = id_;
  body["sessionid"] = session_;
  const engine::HttpResponse response = engine::httpTransfer({
      .url = fmt::format("{}/ls/{}.php", server_.origin(), command.name),
      .body = "json=" + engine::toJsonText(body),
      .cookies = cookies_.get(),
  });
  const auto reply = parseJson(response.body);
  // Only an unparsable body throws. A refusal comes back as an answer, so callers must check its
  // code.
  if (!reply) throw DriverError{fmt::format("\"{}\" got no reply: {}", command.name, response.error)};
  return {*reply};
}

void OtherPlayer::edit(const Account::Edit& work) const {
  server_.edit([&](server::Game& game) { work(game.user(id_)); });
}
