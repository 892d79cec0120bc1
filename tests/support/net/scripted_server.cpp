/*
 * Swaps the network manager's transport for one that only stores the request and its callback, so
 * that an exchange stays open until the test ends it. Both kinds of answer go through `finish`.
 */
#include "support/net/scripted_server.h"

#include <filesystem>
#include <utility>

#include "net/connection/network_mgr.h"
#include "support/engine/driver.h"

ScriptedServer::ScriptedServer(Driver& driver) : driver_{driver} {
  NNetworkMgr::getInstancePtr()->setTransport([this](const engine::HttpRequest& request, auto done) {
    // A URL ending in "/ls/login.php" gives the name "login"; a request without a body gives an
    // empty one.
    command_ = {request.url, std::filesystem::path{request.url}.stem(), request.body.value_or("")};
    done_ = std::move(done);
  });
}

ScriptedServer::~ScriptedServer() {
  NNetworkMgr::getInstancePtr()->setTransport(nullptr);
}

ScriptedServer::Command ScriptedServer::answer(std::string body) {
  return finish({.succeeded = true, .status = 200, .body = std::move(body), .error = {}});
}

ScriptedServer::Command ScriptedServer::cutConnection() {
  return finish({.body = {}, .error = "cut by the test"});
}

ScriptedServer::Command ScriptedServer::finish(const engine::HttpResponse& response) {
  driver_.waitUntil([this] { return hasCommand(); }, Driver::kPatience, "a command");
  Command command = command_;
  // `done_` is emptied before the callback runs, so a command sent from inside the callback is
  // kept as the next one. The copy above guards the returned command in the same way.
  std::exchange(done_, nullptr)(response);
  driver_.step();
  return command;
}
