#pragma once

#include <json/value.h>

#include <string>

#include "net/connection/command_callbacks.h"

namespace engine {
struct HttpResponse;
}

/// One command in the queue of `NNetworkMgr`, and its way to the server and back.
class Network_SendCall {
 public:
  enum class Outcome { Parsed = 0, ExchangeFailed = 2, Unreadable = 3 };

  Network_SendCall(CommandId command, std::string body, ReplyCallback onReply);

  /// Posts the body to the chosen server, or to the account server while there is none.
  void SendRun();
  /// The end of the exchange: tells the queue what became of the command.
  void CallBack(const engine::HttpResponse& response);
  /// Keeps the reply and its code, and shows the error that the player should see, if any.
  Outcome CallErrorCheck(const engine::HttpResponse& response);
  /// Runs the callbacks of an answered command.
  void Run();
  /// Runs the done callback of a command that was given up.
  void abandon();

  /// Whether it still has the one retry at the front of the queue that a start-up command gets.
  bool waveMember = false;
  bool locksUI = false;
  /// Whether touches are held back for a moment after the reply.
  bool holdsTouches = true;
  DoneCallback onDone;

 private:
  CommandId command_;
  std::string body_;
  ReplyCallback onReply_;
  ResultCode code_ = ResultCode::Ok;
  Json::Value reply_;
};
