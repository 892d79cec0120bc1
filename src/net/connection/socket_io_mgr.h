#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/reply.h"

class PushSocketDelegate;
class SockMsgPassing;

/// The push channel: the socket on which the server reports what happens in the world, and on which players chat.
/// Game thread only.
///
/// What arrives is handled in the next `Update`; what is sent waits until the channel is logged in. In the lobby and in
/// battles the channel is pinged, and rebuilt when it is down.
class NSocketIoMgr {
 public:
  static NSocketIoMgr* getInstancePtr();

  /// Makes a fresh channel, not yet connected. Any old connection is closed and never heard from again.
  void Init();
  /// Closes the channel, and drops what waits to be sent.
  void Clear();
  /// Connects to the chosen server, in place of any old connection, and logs in.
  void InitConnect();
  [[nodiscard]] bool IsConnected() const;
  [[nodiscard]] bool isLoggedIn() const;

  /// Called by `NNetworkMgr::Update`.
  void Update(float dt);

  void SendReq(std::string event, const Json::Value& payload);
  void Chat_Send(int chatType, const std::string& chat, const std::string& link);

  /// Handles one push, [status, [type, values...]].
  void Run_Msg_Result(std::string_view text);
  /// Handles one chat message, [status, line] or [status, line, [notice type, values]].
  void Run_Chat_Result(std::string_view text);

  /// Sees each push ("server_msg", "world_msg") and chat message ("res_chat") as it arrives, and gives what is handled
  /// in its place, or nothing to let it go. For tests that trouble the channel; without one, everything passes.
  using ArrivalFilter = std::function<std::optional<std::string>(std::string_view event, std::string text)>;
  void setArrivalFilter(ArrivalFilter filter) { arrivalFilter_ = std::move(filter); }
  /// How many pushes have been handled, ever: for tests that look at the screen again after each.
  [[nodiscard]] uint64_t pushesHandled() const { return pushesHandled_; }

 private:
  friend class PushSocketDelegate;

  struct OutgoingEvent {
    std::string name;
    std::string payload;
  };

  NSocketIoMgr();
  ~NSocketIoMgr();

  void InitSocketFunc();
  void Login_Send();
  void Login_Resurt(std::string_view text);
  void Pong_Resurt();
  /// Keeps what arrived for the next `Update`.
  void arrive(std::string_view event, std::string text, std::vector<std::string>& received);

  void PingCheck();
  void Ping_Send();
  /// After a login or a close.
  void restartPings();

  /// What some pushes do before their handler runs.
  static void Msg_Event(Reply payload);
  static void Msg_Guild_Accel_Support(Reply request);
  static void Msg_Guild_Accel_Remove(Reply requests);

  /// A ping is unanswered, or could not be sent.
  bool awaitingPong_ = false;
  bool mayReconnect_ = false;
  int64_t lastPingTime_ = 0;

  std::unique_ptr<PushSocketDelegate> delegate_;
  std::unique_ptr<SockMsgPassing> dispatcher_;
  std::vector<OutgoingEvent> outgoing_;
  std::vector<std::string> receivedPushes_;
  std::vector<std::string> receivedChat_;
  ArrivalFilter arrivalFilter_;
  uint64_t pushesHandled_ = 0;
};
