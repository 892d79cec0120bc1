/*
 * Looks up the handler for a message's type in two maps, one for all messages and one that takes
 * precedence for chat. The handlers must be entered before messages are passed, since a type that
 * is not found is dropped.
 */
#include "net/connection/sock_msg_passing.h"

#include <utility>

#include "net/connection/pushes/push_handlers.h"
#include "net/connection/received_json.h"

namespace {

bool runHandler(const std::map<PushType, SockMsgPassing::Handler>& handlers, PushType type, Reply message) {
  const auto handler = handlers.find(type);
  if (handler == handlers.end()) return false;
  handler->second(message);
  return true;
}

}  // namespace

void SockMsgPassing::Init() {
  addGuildAndMailPushes(*this);
  addBattlePushes(*this);
  addMusterPushes(*this);
  addWorldObjectPushes(*this);
}

void SockMsgPassing::add(PushType type, Handler handler) {
  handlers_[type] = std::move(handler);
}

void SockMsgPassing::addForChat(PushType type, Handler handler) {
  chatHandlers_[type] = std::move(handler);
}

void SockMsgPassing::RunMsgPassing(Reply payload) const {
  if (const auto type = numberAt<PushType>(payload, 0)) runHandler(handlers_, *type, payload);
}

void SockMsgPassing::RunChatMsgPassing(Reply message) const {
  const auto type = numberAt<PushType>(message[2], 0);
  // The chat map is asked first and the common one only if it has no entry, so a notice never runs
  // both.
  if (type && !runHandler(chatHandlers_, *type, message)) runHandler(handlers_, *type, message);
}
