/*
 * Takes the player from the platform's sign-in to a running session. A sign-in yields an id, which
 * a login or ready-login command trades for the server list; a chosen server, a join or a link
 * then supplies a user id, and the login with it starts the session and changes the scene. The
 * commands here go out through `send`, which remembers the screen to fall back to. Their reply
 * handlers move the login scene on, send the next command or return to that screen.
 */
#include "net/connection/network_login.h"

#include <string>
#include <utility>

#include "common/scene_control.h"
#include "common/util/calendar.h"
#include "engine/storage/key_value_store.h"
#include "events/layer_event_mgr.h"
#include "net/connection/network_mgr.h"
#include "net/connection/setting_keys.h"
#include "net/connection/socket_io_mgr.h"
#include "net/requests/request.h"
#include "platform/analytics.h"
#include "platform/google_service.h"
#include "platform/java_bridge.h"
#include "player/game_db_mgr.h"
#include "player/jobs/global_game_event_mgr.h"

namespace {

constexpr int kSecondsBetweenLogins = 5;

NNetworkMgr& network() {
  return *NNetworkMgr::getInstancePtr();
}

CGoogleService& platform() {
  return *CGoogleService::getInstancePtr();
}

engine::KeyValueStore& settings() {
  return engine::KeyValueStore::instance();
}

// The setting is written in `startSession`, so an account counts as played once a login has
// succeeded, not when it has merely signed in.
bool playedLastOnThisDevice(const std::string& accountId) {
  return settings().getString(setting::kLastAccount) == accountId;
}

/// Keeps the player id of a successful sign-in, and says whether there is one.
bool takePlatformAccount(bool signedIn) {
  // An empty id is stored too but counts as no account; a failed sign-in leaves the earlier id in
  // place.
  if (signedIn) userInfo().platformAccountId = platform().accountId();
  return signedIn && !platform().accountId().empty();
}

/// Both an account that is known and one that is not come with the servers. Only a known one has players on them.
void loadServers(ResultCode code, Reply reply) {
  if (code != ResultCode::Ok && code != ResultCode::NotFoundAccount) return;
  network().LoadServerLinkInfo(reply[3]);
  if (code != ResultCode::Ok) return;
  // Each row pairs a server with the account's player on it: [3, 1207] means player 1207 on server
  // 3.
  for (const Reply player : reply[4]) network().SetServerLink(player[0].as<ServerId>(), player[1].as<UserId>());
}

void restartAtSignIn() {
  // Has to be set before the scene changes, because the new login scene begins with this step.
  NNetworkLogin::g_LoginFirstState = LoginStep::SignIn;
  SceneControl::NextChangeScene(SceneType::Login);
}

void enterGame(SceneType scene) {
  settings().setString(setting::kNickname, userInfo().nickname);
  NSocketIoMgr::getInstancePtr()->InitConnect();
  SceneControl::NextChangeScene(scene);
}

}  // namespace

// Lives until the program ends, which lets the sign-in callbacks and the queued events capture
// `this`.
NNetworkLogin* NNetworkLogin::getInstancePtr() {
  static NNetworkLogin instance;
  return &instance;
}

// The host

void NNetworkLogin::IgawSetUser() {
  JavaBridge::CallStaticJavaFuncNoParam("IgawDeviceSetUser");
}

void NNetworkLogin::IgawFcmLink() {
  JavaBridge::CallStaticJavaFuncNoParam("IgawGameInit");
}

void NNetworkLogin::IgawRequestPopup() {
  JavaBridge::CallStaticJavaFuncNoParam("RequestPopupResource");
}

void NNetworkLogin::onIgawShowPopup() {
  JavaBridge::CallStaticJavaFuncS("ShowIgawPopUp", "eventone");
}

void NNetworkLogin::getFlotform() {
  JavaBridge::CallStaticJavaFuncNoParam("GetPlatformType");
}

void NNetworkLogin::getDeviceID() {
  JavaBridge::CallStaticJavaFuncNoParam("GetUDID");
}

void NNetworkLogin::onIgawStartSession() {
  if (!std::exchange(sessionStartHandled_, true)) IgawRequestPopup();
}

void NNetworkLogin::OnFlotform(std::string_view storeLetter) {
  setStoreCode(storeLetter);
  SceneControl::setStep(TitleStep::ShowLogos);
}

void NNetworkLogin::OnDeviceID(const std::string& deviceId, std::string_view storeLetter) {
  // Must be stored before the sign-in starts, since a sign-in that fails falls back to this id.
  userInfo().deviceId = deviceId;
  setStoreCode(storeLetter);
  SignInSilently();
}

// An unknown letter leaves the code as it was, which is Google at the start.
void NNetworkLogin::setStoreCode(std::string_view letter) {
  if (letter == "g") storeCode_ = StoreCode::Google;
  if (letter == "a") storeCode_ = StoreCode::Apple;
  if (letter == "o") storeCode_ = StoreCode::OneStore;
}

// The platform's sign-in

const std::string& NNetworkLogin::accountId() {
  // Asks the platform each time, so an id kept from before a sign-out is not used. The result
  // refers into `userInfo()` and changes with it.
  return platform().isSignedIn() ? userInfo().platformAccountId : userInfo().deviceId;
}

void NNetworkLogin::SignInSilently() {
  // A link reply may have put another platform here, and `send` adds this value to each command.
  accountPlatform_ = kDefaultAccountPlatform;
  platform().login(false, [this](bool signedIn) { OnSignInSilently(signedIn); });
}

void NNetworkLogin::OnSignInSilently(bool signedIn) {
  takePlatformAccount(signedIn);
  // A failed sign-in is no error here: the device id serves as the account, and no message
  // appears.
  const std::string& id = signedIn ? userInfo().platformAccountId : userInfo().deviceId;
  // With "a1" as the last account, "a1" logs in directly, while "b2" takes the ready login, whose
  // reply chooses between the start and the join screen.
  if (playedLastOnThisDevice(id)) {
    Account_Login_Send(id, LoginStep::ShowTouchToStart);
  } else {
    Account_Ready_Login_Send(id);
  }
}

void NNetworkLogin::LoginGoogleAndroid() {
  platform().login(true, [this](bool signedIn) { OnGoogleLogin(signedIn); });
}

void NNetworkLogin::OnGoogleLogin(bool signedIn) {
  if (takePlatformAccount(signedIn)) {
    Account_Login_Send(userInfo().platformAccountId);
    return;
  }
  LayerEventMgr::RunErrorMsg(ResultCode::GoogleLoginFailed);
  // In link mode only the message appears, and the step stays as it is.
  if (!linkMode_) SceneControl::setStep(LoginStep::ShowJoin);
}

void NNetworkLogin::LinkGoogleAndroid() {
  platform().login(true, [this](bool signedIn) { onLinkGoogleLogin(signedIn); });
}

void NNetworkLogin::onLinkGoogleLogin(bool signedIn) {
  // Sends nothing yet. The id goes out with the join, whose success then sends the link command.
  if (takePlatformAccount(signedIn)) return SceneControl::setStep(LoginStep::ShowNickname);
  LayerEventMgr::RunErrorMsg(ResultCode::GoogleLoginFailed);
  SceneControl::setStep(LoginStep::ShowStart);
}

void NNetworkLogin::Logout(std::function<void()> callback) {
  platform().logout(std::move(callback));
}

void NNetworkLogin::LogoutCallback() {
  SceneControl::setStep(LoginStep::ShowJoin);
}

void NNetworkLogin::LobbyLogoutCallback() {
  // Otherwise the next login would lead to the relogin scene instead of the loading scene.
  getInstancePtr()->reloginPending_ = false;
  restartAtSignIn();
}

// Getting in

bool NNetworkLogin::send(Request& request, AccountResult result, LoginStep origin) {
  if (!request.set("platform", accountPlatform_).send(this, result)) return false;
  // Changes only once the command is queued, so a refused send keeps the earlier fallback.
  origin_ = origin;
  return true;
}

// The screens hide before they send, so without this the player would be left with nothing to touch.
void NNetworkLogin::returnToOrigin() const {
  // In link mode another scene may be running, and a `LoginStep` would mean nothing to it.
  if (SceneControl::m_CurrSceneType == SceneType::Login) SceneControl::setStep(origin_);
}

bool NNetworkLogin::sendAccountLogin(CommandId command, const std::string& id, AccountResult result, LoginStep origin) {
  Request request{command, SessionKeys::None};
  return send(request.set("id", id).set("version", NGameDbMgr::getInstancePtr()->version()), result, origin);
}

bool NNetworkLogin::Account_Login_Send(const std::string& id, LoginStep origin) {
  return sendAccountLogin(CommandId::AccountLogin, id, &NNetworkLogin::Account_Login_Resurt, origin);
}

void NNetworkLogin::Account_Login_Resurt(ResultCode code, Reply reply) {
  loadServers(code, reply);
  if (code == ResultCode::NotFoundAccount) return network().AddNextCmdEvent([this] { ReAccountJoin(); });
  if (code != ResultCode::Ok) return returnToOrigin();
  // The platform's account already exists, so there is nothing to link; the player switches to it
  // instead.
  if (linkMode_) return playLinkedAccount();
  SceneControl::setStep(LoginStep::ShowStart);
}

void NNetworkLogin::playLinkedAccount() {
  // The reply has just loaded the servers with this account's players, so the entry for the
  // current server gives the user id to log in with.
  const sServerLinkInfo* link = network().FindServerLinkInfo(userInfo().serverId);
  if (!link) return restartAtSignIn();
  // Must be set before the login, because `startSession` picks the scene by it.
  reloginPending_ = true;
  continueWithLogin(link->userId);
}

// The server does not know the account. In link mode that leaves the id free to be linked to the
// playing account.
void NNetworkLogin::ReAccountJoin() {
  if (linkMode_) {
    Account_Link_Send(origin_);
  } else {
    SceneControl::setStep(LoginStep::ShowStart);
  }
}

bool NNetworkLogin::Account_Ready_Login_Send(const std::string& id) {
  return sendAccountLogin(CommandId::AccountReadyLogin, id, &NNetworkLogin::Account_Ready_Login_Resurt,
                          LoginStep::ShowTouchToStart);
}

void NNetworkLogin::Account_Ready_Login_Resurt(ResultCode code, Reply reply) {
  loadServers(code, reply);
  if (code == ResultCode::NotFoundAccount) return network().AddNextCmdEvent([this] { Ready_ReAccountJoin(); });
  if (code != ResultCode::Ok) return returnToOrigin();
  SceneControl::setStep(LoginStep::ShowStart);
}

void NNetworkLogin::Ready_ReAccountJoin() {
  // An account that the server does not know gets the join screen, unless this device last played
  // with it.
  SceneControl::setStep(playedLastOnThisDevice(accountId()) ? LoginStep::ShowStart : LoginStep::ShowJoin);
}

bool NNetworkLogin::Account_Link_Send(LoginStep origin) {
  Request request{CommandId::AccountLink, SessionKeys::UidOnly};
  return send(request.set("id", userInfo().platformAccountId), &NNetworkLogin::Account_Link_Resurt, origin);
}

void NNetworkLogin::Account_Link_Resurt(ResultCode code, Reply reply) {
  // The account is as it was, and the player may start with it; a link past the bound says why in its popup.
  if (code == ResultCode::LinkedToAnother || code == ResultCode::TooManyLinks) {
    return SceneControl::setStep(LoginStep::ShowStart);
  }
  if (code != ResultCode::Ok) return returnToOrigin();

  // The account's id comes back as a number, and is kept as its decimal text.
  sNetUserInfo& user = userInfo();
  // Overwrites all three together, so later commands name the linked account with its own
  // platform.
  reply[2].readInto(accountPlatform_, user.platformAccountId, user.userId);
  // The player is already in a session here, so no login follows and `startSession` is not run.
  if (linkMode_) return GotoReLoding();
  continueWithLogin(user.userId);
}

bool NNetworkLogin::Join_Send(const std::string& nickname) {
  Request request{CommandId::Join, SessionKeys::None};
  request.set("serveruid", userInfo().serverId).set("nick", nickname).set("id", accountId());
  request.set("country", "KR").set("lang_code", "ko");
  return send(request, &NNetworkLogin::Join_Resurt, LoginStep::ShowNickname);
}

void NNetworkLogin::Join_Resurt(ResultCode code, Reply reply) {
  sNetUserInfo& user = userInfo();
  switch (code) {
    case ResultCode::Ok:
      // Stays set for the rest of the run and makes `startSession` trace a first-time experience
      // instead of a return.
      joinedNow_ = true;
      user.userId = reply[2].as<UserId>();
      // Without a platform account there is nothing to link. Otherwise the link comes first, and
      // its reply continues with the login.
      if (user.platformAccountId.empty()) return continueWithLogin(user.userId);
      Account_Link_Send(origin_);
      break;
    case ResultCode::NotFound:
      NGameDbMgr::getInstancePtr()->RemoveUserDefault();
      SceneControl::setStep(LoginStep::ShowJoin);
      break;
    // The account has joined before, so it logs in; the fallback remains the nickname screen.
    case ResultCode::AlreadyExists: Account_Login_Send(accountId(), origin_); break;
    case ResultCode::BadWords:
    case ResultCode::NameTooLong:
    case ResultCode::NameMixesAlphabets:
    case ResultCode::NickAlreadyExists: SceneControl::setStep(LoginStep::ShowNickname); break;
    default: returnToOrigin();
  }
}

bool NNetworkLogin::Login_Send(UserId user, LoginStep origin) {
  const int64_t now = getClock();
  // After a login at 1000, one at 1004 is refused and one at 1005 passes. The time starts at 0, so
  // the first login is not held back.
  if (now < lastLoginTime_ + kSecondsBetweenLogins) return false;

  // Written before the outcome is known, unlike `kLastAccount`, which waits for a successful
  // login.
  settings().setString(setting::kPlayingAccount, accountId());
  Request request{CommandId::Login, SessionKeys::None};
  request.set("uid", user).set("deviceToken", platform().pushToken());
  if (!send(request, &NNetworkLogin::Login_Resurt, origin)) return false;
  // Set only after the command is queued, so a send that failed can be repeated at once.
  lastLoginTime_ = now;
  return true;
}

// For a login that follows another reply. A refusal, for instance by the 5-second limit, sends no
// command and so brings no reply to move the scene, hence the return to the origin.
void NNetworkLogin::continueWithLogin(UserId user) {
  if (!Login_Send(user, origin_)) returnToOrigin();
}

void NNetworkLogin::Login_Resurt(ResultCode code, Reply reply) {
  switch (code) {
    case ResultCode::Ok: startSession(reply); break;
    case ResultCode::DBFailed:
    case ResultCode::InvalidParameter:
      NGameDbMgr::getInstancePtr()->RemoveUserDefault();
      // These codes drop the stored player and start over at the join screen, while `NotFound`
      // below keeps the user id and offers the start screen.
      userInfo().userId = 0;
      SceneControl::setStep(LoginStep::ShowJoin);
      break;
    case ResultCode::NotFound: SceneControl::setStep(LoginStep::ShowStart); break;
    default: returnToOrigin();
  }
}

void NNetworkLogin::startSession(Reply reply) {
  const auto trace = joinedNow_ ? traceFirstTimeExperience : traceRetention;
  trace("GameLogin");
  settings().setString(setting::kLastAccount, accountId());
  settings().flush();

  // Must come before the jobs below, because it clears the job manager and would remove them.
  InfoUpdate(reply);
  auto& jobs = *GlobalGameEventMgr::getInstancePtr();
  jobs.CreateConsumeBuffEvent(reply[3]);
  jobs.CreateDayEvent(reply[4].as<int64_t>());

  if (reloginPending_) {
    GotoReLoding();
  } else {
    GotoLoding();
  }
  traceSetUserID(std::to_string(userInfo().userId));
}

void NNetworkLogin::GotoLoding() {
  enterGame(SceneType::Loading);
}

void NNetworkLogin::GotoReLoding() {
  // Used up by this change of scene, so that a later login loads normally unless the flag is set
  // again.
  reloginPending_ = false;
  enterGame(SceneType::Relogin);
}
