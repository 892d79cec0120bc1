#pragma once

#include <concepts>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/scene_steps.h"
#include "net/connection/command_callbacks.h"
#include "net/connection/net_user_info.h"

namespace engine {
class HttpClient;
struct HttpRequest;
struct HttpResponse;
}  // namespace engine

class Network_SendCall;

/// The queue of commands to the game server, and the session that they carry. Game thread only.
///
/// Commands go out one at a time. A command is pending from `SendReq` until the start of the frame after the one in
/// which its callbacks ran, and meanwhile no other with its number is accepted. Request classes use `Request`.
class NNetworkMgr {
 public:
  /// Carries out one exchange, and reports it later on the game thread.
  using Transport = std::function<void(engine::HttpRequest, std::function<void(const engine::HttpResponse&)>)>;

  static NNetworkMgr* getInstancePtr();
  static NNetworkMgr* getInstance() { return getInstancePtr(); }

  /// Takes the account server's address from the version file, and sets up the request classes and the push channel.
  void Init();
  /// The step of each frame: sends the next command, runs the callbacks of those answered, pumps the push channel.
  void Update(float dt);

  // Commands

  /// False, with nothing changed, while a command with this number is pending.
  bool SendReq(CommandId command, const Json::Value& body, ReplyCallback onReply, bool lockUI = false);
  /// `holdsTouches` false spares the player the moment after the reply in which touches are held back.
  bool SendNextFunReq(CommandId command, const Json::Value& body, ReplyCallback onReply, DoneCallback onDone,
                      bool lockUI = false, bool holdsTouches = true);
  /// True when the command's number is *free*.
  [[nodiscard]] bool IsAlready(CommandId command) const { return !calls_.contains(command.number); }
  /// Whether nothing is pending or waits to be sent.
  [[nodiscard]] bool isIdle() const { return calls_.empty() && nextCmdEvents_.empty(); }
  /// Runs `event` at the start of the next update, when the numbers of the commands just answered are free again.
  void AddNextCmdEvent(std::function<void()> event);
  /// Shows or hides the layer that blocks touches. It is a flag, not a count.
  static void LockUI(bool on);
  /// The commands sent from now on form a start-up wave. When all are answered the scene goes to its next step, or,
  /// after the fourth wave, to the lobby.
  void setWaveStep(LoadingStep step) { waveStep_ = step; }
  /// Moves on at once when no command has joined the wave.
  void skipEmptyWave() { GotoLobbyScene(Channel{}); }

  /// Calls `load` with each element of an array; anything else has none.
  static bool ResLoopFuc(Reply array, std::invocable<Reply> auto&& load) {
    for (const Reply element : array) load(element);
    return true;
  }
  /// The same; true when every call gave true.
  static bool ResLoopFucError(Reply array, std::predicate<Reply> auto&& load) {
    bool allLoaded = true;
    for (const Reply element : array) allLoaded = load(element) && allLoaded;
    return allLoaded;
  }

  // The session

  [[nodiscard]] sNetUserInfo& userInfo() { return userInfo_; }
  /// Sets "uid" and "sessionid".
  void MakeSession(Json::Value& body) const;
  /// Sets those and the keys that every purchase has.
  void MakeShopSession(Json::Value& body, uint32_t shopUid) const;
  /// Appends one history, given as its rows.
  bool UpdateCharCard_Recommend_History(Reply history);

  // Servers

  void setAccountBase(std::string address) { accountBase_ = std::move(address); }
  /// What the names of commands are appended to.
  [[nodiscard]] const std::string& commandBase() const;
  [[nodiscard]] const std::vector<sServerLinkInfo>& serverLinks() const { return serverLinks_; }
  /// Replaces the list by rows of [id, HTTP base, socket address, load].
  bool LoadServerLinkInfo(Reply rows);
  /// Records the account's player on a server.
  void SetServerLink(ServerId server, UserId user);
  /// Null when there is none.
  [[nodiscard]] const sServerLinkInfo* FindServerLinkInfo(ServerId server) const;
  /// Chooses a listed server: later commands go there, as the account's player on it.
  void SetServerMatch(ServerId server);

  /// Replaces HTTP; an empty transport brings it back.
  void setTransport(Transport transport) { transport_ = std::move(transport); }

 private:
  friend class Network_SendCall;

  /// `CommandId::number`.
  using Channel = int;

  NNetworkMgr();
  ~NNetworkMgr();

  Network_SendCall& CreateResClass(CommandId command, std::string body, ReplyCallback onReply);
  void RemoveSendCall(Channel channel);
  [[nodiscard]] Network_SendCall* findCall(Channel channel) const;

  void sendNext();
  void exchange(engine::HttpRequest request, std::function<void(const engine::HttpResponse&)> done);

  // The three ends of an exchange.
  void CallSuccess(Channel channel);
  void CallError(Channel channel);
  void callFailed(Channel channel);
  /// Frees the line, and says whether this command was the one on it.
  bool endFlight(Channel channel);
  void retryLater(Channel channel);

  void finishAll(std::vector<Channel>& channels, void (Network_SendCall::*runCallbacks)());
  void GotoLobbyScene(Channel channel);

  std::string accountBase_;
  std::vector<sServerLinkInfo> serverLinks_;
  sNetUserInfo userInfo_;

  std::map<Channel, std::unique_ptr<Network_SendCall>> calls_;
  std::deque<Channel> sendQueue_;
  std::optional<Channel> inFlight_;
  /// Nothing is sent until the clock is past this.
  int64_t notBefore_ = 0;
  std::vector<Channel> answered_;
  std::vector<Channel> abandoned_;
  std::vector<Channel> finished_;
  std::deque<std::function<void()>> nextCmdEvents_;

  std::optional<LoadingStep> waveStep_;
  std::vector<Channel> wave_;

  Transport transport_;
  std::unique_ptr<engine::HttpClient> http_;
};
