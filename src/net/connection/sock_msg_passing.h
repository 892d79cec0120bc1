#pragma once

#include <functional>
#include <map>

#include "data/reply.h"
#include "registry/push_type.h"

/// Hands each push, and each notice that comes with a chat line, to the handler of its type. Game thread only.
class SockMsgPassing {
 public:
  /// Gets a push's payload, [type, values...], or a whole chat message, [status, line, [type, values]].
  using Handler = std::function<void(Reply message)>;

  /// Enters the game's handlers.
  void Init();

  /// Replaces the handler of a type, for pushes and chat messages alike.
  void add(PushType type, Handler handler);
  /// For the numbers that mean one thing in a chat message and another in a push.
  void addForChat(PushType type, Handler handler);

  // A type without a handler does nothing.
  void RunMsgPassing(Reply payload) const;
  void RunChatMsgPassing(Reply message) const;

 private:
  std::map<PushType, Handler> handlers_;
  std::map<PushType, Handler> chatHandlers_;
};
