/*
 * Runs the push and chat channel: it connects, logs in, keeps the connection alive and hands on
 * what arrives. Socket callbacks only queue texts; Update, called regularly, works through them
 * and then sends the queued requests once the login has succeeded. A push goes to the special
 * cases here, the dispatcher, the alarms and the mail, in that order, while a chat message goes to
 * the dispatcher or the chat log. Pings share one timestamp and two flags, which decide when a
 * silent channel is rebuilt.
 */
#include "net/connection/socket_io_mgr.h"

#include <algorithm>
#include <array>
#include <utility>

#include "common/scene_control.h"
#include "common/util/calendar.h"
#include "engine/net/json_text.h"
#include "events/layer_event_mgr.h"
#include "lobby/model/alarm_mgr.h"
#include "mail/model/game_post_manager.h"
#include "net/connection/net_user_info.h"
#include "net/connection/push_socket_delegate.h"
#include "net/connection/received_json.h"
#include "net/connection/sock_msg_passing.h"
#include "net/requests/guild/network_community.h"
#include "net/requests/world/network_world.h"

namespace {

/// Both the pause between pings and the patience for an answer.
constexpr int kPingSeconds = 30;
/// How long a channel that is down rests before it is rebuilt.
constexpr int kReconnectSeconds = 5;
/// A chat message of this length carries a guild notice.
constexpr int kNoticeLength = 3;

/// The pushes that bring a post, as [type, banner, post].
constexpr std::array kMailPushes{
    PushType::Attack,
    PushType::Defence,
    PushType::GuildGatheringAttack,
    PushType::GuildGatheringAttackSupporter,
    PushType::GuildGatheringDefence,
    PushType::GuildGatheringDefenceSupporter,
    PushType::TransportStart,
    PushType::TransportStartReceiveComplete,
    PushType::BossRaidAttack,
    PushType::CollectingAttack,
    PushType::CollectingDefence,
    PushType::MonsterAttack,
    PushType::SchoolGuildGatheringAttack,
    PushType::SchoolGuildGatheringAttackSupporter,
    PushType::SchoolGuildGatheringDefence,
    PushType::SchoolGuildGatheringDefenceSupporter,
    PushType::SchoolOccupySuccess,
    PushType::SchoolOccupyFailure,
    PushType::SchoolOccupyGiveUp,
    PushType::BackstreetRecon,
};

/// Those that bring one in two pieces, as [type, header, body].
constexpr std::array kHeaderMailPushes{PushType::UserRecon, PushType::UserWatched, PushType::SchoolRecon};

// The post sits in a different place for each group: payload[1] for a collecting return, the whole
// payload for a post in two pieces, payload[2] for the rest. Types in neither list bring no mail.
void fileMail(PushType type, Reply payload) {
  if (type == PushType::WorldCharReturnCollecting) {
    GamePostManager::getInstancePtr()->AddCollectPostMsg(payload[1]);
  } else if (std::ranges::count(kHeaderMailPushes, type) > 0) {
    GamePostManager::getInstancePtr()->AddPostHeaderMsg(payload);
  } else if (std::ranges::count(kMailPushes, type) > 0) {
    GamePostManager::getInstancePtr()->AddPostMsg(payload[2]);
  }
}

std::string payloadText(const Json::Value& payload) {
  return engine::toJsonText(payload) + '\n';
}

Json::Value payloadWithUser() {
  Json::Value payload;
  payload["uid"] = userInfo().userId;
  return payload;
}

}  // namespace

// The instance is never deleted, so it stays usable while other statics are destroyed at exit.
NSocketIoMgr* NSocketIoMgr::getInstancePtr() {
  static auto* const instance = new NSocketIoMgr;
  return instance;
}

NSocketIoMgr::NSocketIoMgr()
    : delegate_{std::make_unique<PushSocketDelegate>(*this)}, dispatcher_{std::make_unique<SockMsgPassing>()} {
  // Handlers are entered once, here; rebuilding the connection later leaves them in place.
  dispatcher_->Init();
}

NSocketIoMgr::~NSocketIoMgr() = default;

// Goes further than Clear: texts that have arrived but were not yet handled are dropped too.
void NSocketIoMgr::Init() {
  Clear();
  receivedPushes_.clear();
  receivedChat_.clear();
}

// Drops the client along with requests not yet sent, but keeps received texts for the next Update.
void NSocketIoMgr::Clear() {
  delegate_->dropClient();
  outgoing_.clear();
}

void NSocketIoMgr::InitConnect() {
  delegate_->InitConnect(userInfo().socketAddress);
  // Callbacks are attached to the client that the call above sets up, so the order matters, and
  // each new client needs them again.
  InitSocketFunc();
}

void NSocketIoMgr::InitSocketFunc() {
  engine::SocketIoClient& client = *delegate_->client();
  client.on("connect", [this, &client](const std::string&) { delegate_->onConnect(client); });
  client.on("res_login", [this](const std::string& text) { Login_Resurt(text); });
  client.on("res_pong", [this](const std::string&) { Pong_Resurt(); });
  // Both events feed one queue, so their texts are handled in order of arrival; the name matters
  // only to the filter.
  for (const char* event : {"server_msg", "world_msg"}) {
    client.on(event, [this, event](const std::string& text) { arrive(event, text, receivedPushes_); });
  }
  client.on("res_chat", [this](const std::string& text) { arrive("res_chat", text, receivedChat_); });
}

// Without a filter the text is queued as it came. A filter may replace the text, or return nothing
// to drop it.
void NSocketIoMgr::arrive(std::string_view event, std::string text, std::vector<std::string>& received) {
  if (!arrivalFilter_) return received.push_back(std::move(text));
  if (std::optional<std::string> passed = arrivalFilter_(event, std::move(text)))
    received.push_back(*std::move(passed));
}

bool NSocketIoMgr::IsConnected() const {
  return delegate_->isConnected();
}

bool NSocketIoMgr::isLoggedIn() const {
  return delegate_->isConnected() && delegate_->isLoggedIn();
}

void NSocketIoMgr::Update(float /*dt*/) {
  // This comes first, and a rebuild inside it empties the queues, so texts from the old connection
  // are not handled below.
  PingCheck();
  // The exchange empties the queue before the loop starts, so a text queued by a handler waits for
  // the next Update instead of changing the vector being walked. The two loops below rely on the
  // same.
  for (const std::string& text : std::exchange(receivedChat_, {})) Run_Chat_Result(text);
  for (const std::string& text : std::exchange(receivedPushes_, {})) {
    Run_Msg_Result(text);
    ++pushesHandled_;
  }
  // Until the login succeeds, requests stay queued and go out in a later Update.
  if (!isLoggedIn()) return;
  for (const OutgoingEvent& event : std::exchange(outgoing_, {})) delegate_->client()->emit(event.name, event.payload);
}

// Only queues the event, so it can be called while the channel is down; Init and Clear discard
// whatever is still waiting.
void NSocketIoMgr::SendReq(std::string event, const Json::Value& payload) {
  outgoing_.push_back({std::move(event), payloadText(payload)});
}

void NSocketIoMgr::Chat_Send(int chatType, const std::string& chat, const std::string& link) {
  const sNetUserInfo& user = userInfo();
  Json::Value payload = payloadWithUser();
  payload["type"] = chatType;
  payload["guild_uid"] = user.guildId;
  payload["nick"] = user.nickname;
  payload["represent_chr_uid"] = user.representCharId;
  payload["grade"] = user.guildGrade;
  payload["chat"] = chat;
  payload["link"] = link;
  SendReq("req_chat", payload);
}

void NSocketIoMgr::Login_Send() {
  Json::Value payload = payloadWithUser();
  payload["sessionid"] = userInfo().sessionId;
  // Emitted directly, because the queue is held back until this very login has succeeded. Without
  // a client nothing is sent.
  if (auto* client = delegate_->client()) client->emit("req_login", payloadText(payload));
}

void NSocketIoMgr::Login_Resurt(std::string_view text) {
  const auto message = PassingJson(text);
  // An unreadable answer or any status but Ok leaves the channel logged out, so queued requests
  // keep waiting.
  if (!message || numberAt<ReplyStatus>(*message, 0) != ReplyStatus::Ok) return;
  delegate_->setLoggedIn();
  restartPings();
}

// Acts once more than 30 seconds have passed since the timestamp, and only in online scenes. An
// answered ping leads to the next one; an unanswered one leads to a rebuild. Clearing
// mayReconnect_ in the test allows a single rebuild until the flag is set again.
void NSocketIoMgr::PingCheck() {
  if (!SceneControl::isOnlineScene() || getClock() - lastPingTime_ <= kPingSeconds) return;
  if (!awaitingPong_) {
    Ping_Send();
  } else if (std::exchange(mayReconnect_, false)) {
    Init();
    InitConnect();
  }
}

// When logged in, the ping is queued and leaves in the same Update. Otherwise the timestamp is set
// back. At clock 100 with the channel down it becomes 100 - 25 = 75, so the rebuild comes after
// 105; when connected but not logged in it becomes 70, so it comes as soon as the clock passes
// 100.
void NSocketIoMgr::Ping_Send() {
  awaitingPong_ = true;
  lastPingTime_ = getClock();
  if (isLoggedIn()) return SendReq("req_ping", payloadWithUser());

  // No answer can come: cut the wait for it short.
  lastPingTime_ -= IsConnected() ? kPingSeconds : kPingSeconds - kReconnectSeconds;
  mayReconnect_ = true;
}

void NSocketIoMgr::Pong_Resurt() {
  awaitingPong_ = false;
  // The pause before the next ping counts from the answer, not from the ping.
  lastPingTime_ = getClock();
}

// Leaves the timestamp alone, so if the last ping is already more than 30 seconds old, the next
// check sends a new one.
void NSocketIoMgr::restartPings() {
  awaitingPong_ = false;
  mayReconnect_ = true;
}

void NSocketIoMgr::Run_Msg_Result(std::string_view text) {
  const auto message = PassingJson(text);
  // A push is [status, payload], and the payload starts with its type. Without an Ok status and a
  // numeric type nothing below runs.
  if (!message || numberAt<ReplyStatus>(*message, 0) != ReplyStatus::Ok) return;
  const Reply payload = Reply{*message}[1];
  const auto type = numberAt<PushType>(payload, 0);
  if (!type) return;

  Msg_Event(payload);
  dispatcher_->RunMsgPassing(payload);
  // In a collecting return payload[1] is the post itself, which fileMail takes, so it is kept from
  // the alarms.
  if (*type != PushType::WorldCharReturnCollecting) NAlarmMgr::getInstancePtr()->MsgResultParsing(*type, payload[1]);
  fileMail(*type, payload);
}

void NSocketIoMgr::Msg_Event(Reply payload) {
  // The caller has already checked that the type is a number. Types without a case go on to the
  // dispatcher untouched.
  switch (payload[0].as<PushType>()) {
    case PushType::AccelSupportDelete: Msg_Guild_Accel_Remove(payload[1]); break;
    case PushType::AccelSupport:
      LayerEventMgr::RunPopupMsg(MessageId::GuildHelpReceived);
      Msg_Guild_Accel_Support(payload[1]);
      break;
    case PushType::WorldCollectingReturnStart:
      NNetworkWorld::World_My_Object_List_Send();
      LayerEventMgr::RunLayerEvent(EventId::WorldReloadObjects);
      break;
    default: break;
  }
}

void NSocketIoMgr::Msg_Guild_Accel_Support(Reply request) {
  // The list is changed before the event, so that whoever answers the event reads the new state.
  NNetworkCommunity::getInstancePtr()->AddGuild_Msg_Support(request);
  LayerEventMgr::RunLayerEvent(EventId::GuildSupportChanged);
}

void NSocketIoMgr::Msg_Guild_Accel_Remove(Reply requests) {
  NNetworkCommunity::getInstancePtr()->RemoveGuildSupport(requests);
  LayerEventMgr::RunLayerEvent(EventId::GuildSupportChanged);
}

void NSocketIoMgr::Run_Chat_Result(std::string_view text) {
  const auto json = PassingJson(text);
  if (!json || !json->isArray()) return;
  const Reply message{*json};

  const auto status = message[0].as<ReplyStatus>();
  if (status != ReplyStatus::Ok && delegate_->client()) delegate_->client()->disconnect();
  if (status == ReplyStatus::NotLoggedIn) Login_Send();

  // Three elements are [status, line, [type, values]] and go whole to the dispatcher. A shorter
  // message with an array in second place goes to the chat log.
  if (message.size() >= kNoticeLength) {
    dispatcher_->RunChatMsgPassing(message);
  } else if (message[1].isArray()) {
    GamePostManager::getInstancePtr()->LoadChat(message[1]);
  }
  // Raised for every message that parsed as an array, whatever its status.
  LayerEventMgr::RunLayerEvent(EventId::ChatChanged);
  LayerEventMgr::RunLayerEvent(EventId::HudChatChanged);
}
