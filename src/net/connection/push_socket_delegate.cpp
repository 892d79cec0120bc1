#include "net/connection/push_socket_delegate.h"

#include "engine/core/log.h"
#include "engine/net/cookie_jar.h"
#include "net/connection/socket_io_mgr.h"

void PushSocketDelegate::InitConnect(std::string_view address) {
  dropClient();
  // The channel's login asks for the sign-in ticket, as the commands do, and it is kept with theirs.
  client_ = std::make_unique<engine::SocketIoClient>(address, *this,
                                                     engine::SocketIoOptions{.cookies = &engine::CookieJar::process()});
}

void PushSocketDelegate::onConnect(engine::SocketIoClient&) {
  connected_ = true;
  channel_.Login_Send();
}

void PushSocketDelegate::onClose(engine::SocketIoClient&) {
  dropClient();
  channel_.restartPings();
}

void PushSocketDelegate::onError(engine::SocketIoClient&, const std::string& error) {
  engine::log::debug("The push channel failed: {}", error);
}

void PushSocketDelegate::dropClient() {
  connected_ = false;
  loggedIn_ = false;
  client_.reset();
}
