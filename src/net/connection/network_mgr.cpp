/*
 * Queues commands by number, puts one at a time on the line, and runs their callbacks from the
 * frame update instead of from the exchange's report. `SendNextFunReq` stores a call in `calls_`
 * and its number in `sendQueue_`, and `sendNext` marks the front number as in flight. One of the
 * three ends of an exchange then moves the number to `answered_` or `abandoned_`, or queues it
 * again. `finishAll` runs the callbacks, and the next `Update` frees the number. Commands sent
 * during the start-up are also listed in `wave_`, and the scene moves on when that list empties.
 */
#include "net/connection/network_mgr.h"

#include <algorithm>
#include <utility>

#include "common/scene_control.h"
#include "common/util/calendar.h"
#include "engine/net/cookie_jar.h"
#include "engine/net/http_client.h"
#include "engine/storage/key_value_store.h"
#include "events/layer_event_mgr.h"
#include "net/connection/app_version.h"
#include "net/connection/network_login.h"
#include "net/connection/network_send_call.h"
#include "net/connection/request_body.h"
#include "net/connection/setting_keys.h"
#include "net/connection/socket_io_mgr.h"
#include "net/requests/guild/network_community.h"
#include "net/requests/world/network_world.h"
#include "player/game_db_mgr.h"

namespace {

/// Until the version file names the account server.
constexpr const char* kDefaultAccountBase = "http://localhost/ls/";
// Set at a clock reading of 100, the hold gives 102, and `sendNext` waits until the reading is
// above that.
constexpr int kRetryHoldSeconds = 2;

}  // namespace

NNetworkMgr* NNetworkMgr::getInstancePtr() {
  static auto* const instance = new NNetworkMgr;
  return instance;
}

NNetworkMgr::NNetworkMgr() : accountBase_{kDefaultAccountBase}, http_{std::make_unique<engine::HttpClient>()} {}

// Defined here because the header only declares `HttpClient` and `Network_SendCall`, and the
// unique pointers need the full types to delete them.
NNetworkMgr::~NNetworkMgr() = default;

void NNetworkMgr::Init() {
  accountBase_ = CAppVersion::getInstancePtr()->file().accountServer;
  NNetworkWorld::getInstancePtr()->Init();
  NNetworkCommunity::getInstancePtr()->Init();
  NSocketIoMgr::getInstancePtr()->Init();
  userInfo_.nickname = engine::KeyValueStore::instance().getString(setting::kNickname);
}

void NNetworkMgr::Update(float dt) {
  // Numbers are freed before the events run, so an event can send again a command that was
  // answered in the last frame.
  for (const Channel channel : std::exchange(finished_, {})) RemoveSendCall(channel);
  // An event added by a running event still runs in this pass. The running one is popped only
  // afterwards, and adding to the back of a deque does not move it.
  for (; !nextCmdEvents_.empty(); nextCmdEvents_.pop_front()) nextCmdEvents_.front()();
  // Comes before the callbacks, so a command that a callback queues goes out in the next frame at
  // the earliest.
  sendNext();
  finishAll(answered_, &Network_SendCall::Run);
  finishAll(abandoned_, &Network_SendCall::abandon);
  NSocketIoMgr::getInstancePtr()->Update(dt);
}

bool NNetworkMgr::SendReq(CommandId command, const Json::Value& body, ReplyCallback onReply, bool lockUI) {
  return SendNextFunReq(command, body, std::move(onReply), nullptr, lockUI);
}

bool NNetworkMgr::SendNextFunReq(CommandId command, const Json::Value& body, ReplyCallback onReply, DoneCallback onDone,
                                 bool lockUI, bool holdsTouches) {
  if (!IsAlready(command)) return false;

  Network_SendCall& call = CreateResClass(command, requestBody(body), std::move(onReply));
  call.onDone = std::move(onDone);
  call.locksUI = lockUI;
  call.holdsTouches = holdsTouches;
  if (lockUI) LockUI(true);
  // A command sent by a callback joins the wave too. The callback runs before its own number
  // leaves `wave_`, so the wave stays open for the new command.
  if (waveStep_) {
    call.waveMember = true;
    wave_.push_back(command.number);
  }
  return true;
}

void NNetworkMgr::AddNextCmdEvent(std::function<void()> event) {
  nextCmdEvents_.push_back(std::move(event));
}

void NNetworkMgr::LockUI(bool on) {
  LayerEventMgr::DirectEvent(EventId::LockNetwork, on);
}

// The number must be free: replacing a pending call would destroy the object that its running
// exchange reports to. The returned reference holds until `RemoveSendCall`.
Network_SendCall& NNetworkMgr::CreateResClass(CommandId command, std::string body, ReplyCallback onReply) {
  auto& call = calls_[command.number];
  call = std::make_unique<Network_SendCall>(command, std::move(body), std::move(onReply));
  sendQueue_.push_back(command.number);
  return *call;
}

void NNetworkMgr::RemoveSendCall(Channel channel) {
  calls_.erase(channel);
  std::erase(sendQueue_, channel);
}

Network_SendCall* NNetworkMgr::findCall(Channel channel) const {
  const auto found = calls_.find(channel);
  return found == calls_.end() ? nullptr : found->second.get();
}

void NNetworkMgr::sendNext() {
  if (sendQueue_.empty() || inFlight_ || getClock() <= notBefore_) return;
  // The number also stays at the front of the queue until `endFlight` takes it out.
  inFlight_ = sendQueue_.front();
  calls_.at(*inFlight_)->SendRun();
}

// The sign-in ticket is a cookie, which the game keeps for as long as it runs.
void NNetworkMgr::exchange(engine::HttpRequest request, std::function<void(const engine::HttpResponse&)> done) {
  // Set before the choice of carrier, so a replacement transport gets the same cookies as HTTP.
  request.cookies = &engine::CookieJar::process();
  if (transport_) {
    transport_(std::move(request), std::move(done));
  } else {
    http_->send(std::move(request), std::move(done));
  }
}

void NNetworkMgr::CallSuccess(Channel channel) {
  endFlight(channel);
  answered_.push_back(channel);
}

// The callbacks do not run while a command is being retried. A start-up command's first unreadable
// reply puts it at the front, to go out at the next update; its second puts it at the back with a
// hold, as any other command's first does.
void NNetworkMgr::CallError(Channel channel) {
  if (!endFlight(channel)) {
    abandoned_.push_back(channel);
  } else if (std::exchange(calls_.at(channel)->waveMember, false)) {
    sendQueue_.push_front(channel);
  } else {
    retryLater(channel);
  }
}

// The server may have carried the command out, so only those of the start-up, which the game cannot do without and
// which spend nothing, are sent again.
void NNetworkMgr::callFailed(Channel channel) {
  endFlight(channel);
  // `wave_` is asked and not `waveMember`, because that flag is already cleared once the quick
  // retry has been used.
  if (std::ranges::find(wave_, channel) != wave_.end()) {
    retryLater(channel);
  } else {
    answered_.push_back(channel);
  }
}

// Also lifts any hold. Since the number leaves the queue here, a caller that wants another try
// must put it back.
bool NNetworkMgr::endFlight(Channel channel) {
  notBefore_ = 0;
  if (std::exchange(inFlight_, std::nullopt) != channel) return false;
  std::erase(sendQueue_, channel);
  return true;
}

void NNetworkMgr::retryLater(Channel channel) {
  sendQueue_.push_back(channel);
  notBefore_ = getClock() + kRetryHoldSeconds;
}

void NNetworkMgr::finishAll(std::vector<Channel>& channels, void (Network_SendCall::*runCallbacks)()) {
  // The list is emptied first, so whatever is added to it during the callbacks waits for a later
  // pass.
  for (const Channel channel : std::exchange(channels, {})) {
    Network_SendCall* call = findCall(channel);
    if (!call) continue;
    (call->*runCallbacks)();
    if (call->locksUI) LockUI(false);
    GotoLobbyScene(channel);
    finished_.push_back(channel);
  }
}

void NNetworkMgr::GotoLobbyScene(Channel channel) {
  std::erase(wave_, channel);
  // Outside the start-up nothing happens here. Below the fourth wave `waveStep_` keeps its value
  // until `setWaveStep` names the next one.
  if (!waveStep_ || !wave_.empty()) return;

  if (*waveStep_ == LoadingStep::FourthWave) {
    waveStep_.reset();
    SceneControl::NextChangeScene(SceneType::Lobby);
  } else if (*waveStep_ >= LoadingStep::FirstWave && *waveStep_ < LoadingStep::FourthWave) {
    SceneControl::setStep(toEnum<LoadingStep>(toInt(*waveStep_) + 1));
  }
}

void NNetworkMgr::MakeSession(Json::Value& body) const {
  body["uid"] = userInfo_.userId;
  body["sessionid"] = userInfo_.sessionId;
}

void NNetworkMgr::MakeShopSession(Json::Value& body, uint32_t shopUid) const {
  MakeSession(body);
  body["platform"] = toInt(NNetworkLogin::getInstancePtr()->storeCode());
  body["shop_uid"] = shopUid;
  body["orderId"] = "";
}

bool NNetworkMgr::UpdateCharCard_Recommend_History(Reply history) {
  // The list is added before any row is read, so an empty history still takes its place in the
  // order.
  auto& cards = userInfo_.cardRecommendHistory.emplace_back();
  for (const Reply row : history) cards.push_back(sCardRecommend::read(row));
  return true;
}

const std::string& NNetworkMgr::commandBase() const {
  return userInfo_.httpBase.empty() ? accountBase_ : userInfo_.httpBase;
}

// Clearing the list also drops the players recorded by `SetServerLink`, which must therefore be
// called after this, and it invalidates pointers from `FindServerLinkInfo`.
bool NNetworkMgr::LoadServerLinkInfo(Reply rows) {
  serverLinks_.clear();
  for (const Reply row : rows) {
    sServerLinkInfo& link = serverLinks_.emplace_back();
    row.readInto(link.id, link.httpBase, link.socketAddress, link.load);
  }
  return true;
}

void NNetworkMgr::SetServerLink(ServerId server, UserId user) {
  const auto link = std::ranges::find(serverLinks_, server, &sServerLinkInfo::id);
  if (link != serverLinks_.end()) link->userId = user;
}

const sServerLinkInfo* NNetworkMgr::FindServerLinkInfo(ServerId server) const {
  const auto link = std::ranges::find(serverLinks_, server, &sServerLinkInfo::id);
  return link == serverLinks_.end() ? nullptr : &*link;
}

// An unlisted server leaves the current choice untouched. Filling `httpBase` is what makes
// `commandBase` turn from the account server to this one.
void NNetworkMgr::SetServerMatch(ServerId server) {
  const sServerLinkInfo* link = FindServerLinkInfo(server);
  if (!link) return;
  userInfo_.serverId = server;
  userInfo_.httpBase = link->httpBase;
  userInfo_.socketAddress = link->socketAddress;
  userInfo_.userId = link->userId;
  NGameDbMgr::setIntegerForKey(NGameDbMgr::kLoginServerKey, server);
}
