/*
 * Hosts a web server whose handlers and public calls share the responder and the lists of sockets,
 * cookies and events. The public calls reach that state through `web_.run`, and their lambdas
 * capture locals by reference, so they count on `run` to finish before it returns.
 */
#include "support/net/stub_web_server.h"

#include <fmt/format.h>

#include <utility>

StubWebServer::StubWebServer() {
  web_.start(*this);
}

StubWebServer::~StubWebServer() {
  // Stopping comes first because members are destroyed in reverse order: the lists and the
  // responder go before `web_`, whose handlers use them.
  web_.stop();
}

std::string StubWebServer::base() const {
  return fmt::format("http://127.0.0.1:{}/", web_.port());
}

void StubWebServer::respondWith(Responder responder) {
  web_.run([&] { responder_ = std::move(responder); });
}

void StubWebServer::emit(const std::string& event, const std::string& text) {
  web_.run([&] {
    for (const SocketId socket : opened_) sockets_.emit(socket, event, text);
  });
}

void StubWebServer::closeSockets() {
  web_.run([&] {
    for (const SocketId socket : opened_) web_.close(socket);
  });
}

// Closed sockets stay in `opened_`, so this counts all that ever opened: two opened and one closed
// still give 2.
int StubWebServer::socketsOpened() {
  int count = 0;
  web_.run([&] { count = static_cast<int>(opened_.size()); });
  return count;
}

std::vector<StubWebServer::Event> StubWebServer::takeEvents() {
  std::vector<Event> events;
  // Taking and emptying are one step inside `run`, so no event is lost between them.
  web_.run([&] { events.swap(events_); });
  return events;
}

std::vector<std::string> StubWebServer::socketCookies() {
  std::vector<std::string> cookies;
  web_.run([&] { cookies = cookies_; });
  return cookies;
}

// Every socket may stay: the stub knows of no login.
void StubWebServer::onSocketOpen(SocketId socket, const Request& upgrade) {
  opened_.push_back(socket);
  cookies_.push_back(upgrade.cookies);
  sockets_.onOpen(socket);
  sockets_.admit(socket);
}

void StubWebServer::onEvent(SocketId, const std::string& name, const Json::Value& argument) {
  if (name.starts_with("req_")) events_.push_back({name, argument.asString()});
}
