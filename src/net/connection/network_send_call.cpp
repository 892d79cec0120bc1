/*
 * Posts one command and turns the response into a code, a JSON reply and an outcome, by which the
 * manager answers, retries or gives up the command. `SendRun` starts the exchange and `CallBack`
 * reports its end, while `Run` or `abandon` follows later from the manager's update.
 */
#include "net/connection/network_send_call.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/log.h"
#include "engine/net/http.h"
#include "events/layer_event_mgr.h"
#include "net/connection/network_mgr.h"
#include "net/connection/received_json.h"

Network_SendCall::Network_SendCall(CommandId command, std::string body, ReplyCallback onReply)
    : command_{command}, body_{std::move(body)}, onReply_{std::move(onReply)} {}

// The address is built at each send, so a retry goes to the server that is chosen by then.
void Network_SendCall::SendRun() {
  auto& network = *NNetworkMgr::getInstancePtr();
  // The queue keeps a call at least until its exchange has ended.
  network.exchange({.url = fmt::format("{}{}.php", network.commandBase(), command_.name), .body = body_},
                   [this](const engine::HttpResponse& response) { CallBack(response); });
}

void Network_SendCall::CallBack(const engine::HttpResponse& response) {
  auto& network = *NNetworkMgr::getInstancePtr();
  switch (CallErrorCheck(response)) {
    case Outcome::Parsed: network.CallSuccess(command_.number); break;
    case Outcome::Unreadable: network.CallError(command_.number); break;
    case Outcome::ExchangeFailed: network.callFailed(command_.number); break;
  }
  if (holdsTouches) LayerEventMgr::DirectEvent(EventId::ShortTouchLock);
}

Network_SendCall::Outcome Network_SendCall::CallErrorCheck(const engine::HttpResponse& response) {
  if (!response.succeeded) {
    engine::log::warning("The command {} failed: {}", command_.name, response.error);
    code_ = ResultCode::UnknownError;
    // Builds the [status, code] pair that a server's error has, so the callbacks can read both
    // kinds of failure alike.
    reply_ = Json::arrayValue;
    reply_.append(toInt(ReplyStatus::ShownError));
    reply_.append(toInt(code_));
    LayerEventMgr::RunErrorMsg(code_);
    return Outcome::ExchangeFailed;
  }

  reply_ = PassingJson(response.body).value_or(Json::Value{});
  const auto status = numberAt<ReplyStatus>(reply_, 0);
  // An Ok status needs no second element. With any other status, a missing code makes the reply
  // unreadable.
  const auto code = status == ReplyStatus::Ok ? ResultCode::Ok : numberAt<ResultCode>(reply_, 1);
  if (!status || !code) return Outcome::Unreadable;

  code_ = *code;
  if (status == ReplyStatus::ShownError) LayerEventMgr::RunErrorMsg(code_);
  return Outcome::Parsed;
}

void Network_SendCall::Run() {
  waveMember = false;
  // Called without a check, unlike `onDone`, so every command needs a reply callback. The reply is
  // handed over and not kept.
  onReply_(code_, std::exchange(reply_, {}));
  if (onDone) onDone(command_, code_);
}

void Network_SendCall::abandon() {
  if (onDone) onDone(command_, kCommandAbandoned);
}
