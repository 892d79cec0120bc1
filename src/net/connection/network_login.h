#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "common/scene_steps.h"
#include "engine/scene/geometry.h"
#include "net/connection/command_callbacks.h"
#include "registry/ids.h"

class Request;

/// The store that the app came from.
enum class StoreCode { Google = 1, Apple = 2, OneStore = 3 };

/// How far the host's analytics SDK has come.
enum class SdkState { None = 0, UserSet = 1, Initialised = 2 };

/// Carries the player from the login scene into the game, and sends the commands about the account. Game thread only.
///
/// Every send says whether its command was queued. The replies move the login scene from screen to screen.
class NNetworkLogin {
 public:
  static NNetworkLogin* getInstancePtr();

  /// The step with which a new login scene begins. A log-out sets `SignIn`, which skips the waits and the touch.
  static inline LoginStep g_LoginFirstState = LoginStep::Settle;

  // Questions to the host, and its answers

  void IgawSetUser();
  void IgawFcmLink();
  void IgawRequestPopup();
  void onIgawShowPopup();
  void getFlotform();
  /// Its answer starts the silent sign-in.
  void getDeviceID();

  void onIgawSetUser() { sdkState_ = SdkState::UserSet; }
  void onIgawInit() { sdkState_ = SdkState::Initialised; }
  void onIgawLoadPopup(bool /*loaded*/) { promotionLoaded_ = true; }
  void onIgawStartSession();
  void OnFlotform(std::string_view storeLetter);
  void OnDeviceID(const std::string& deviceId, std::string_view storeLetter);

  [[nodiscard]] SdkState sdkState() const { return sdkState_; }
  [[nodiscard]] bool isPromotionLoaded() const { return promotionLoaded_; }
  /// While this is false, the SDK's next session start asks for the promotion popup.
  [[nodiscard]] bool isSessionStartHandled() const { return sessionStartHandled_; }
  [[nodiscard]] StoreCode storeCode() const { return storeCode_; }

  // The platform's sign-in

  void SignInSilently();
  void LoginGoogleAndroid();
  void LinkGoogleAndroid();
  /// Signs out, then calls one of the next two.
  void Logout(std::function<void()> callback);
  /// Back to the choice of an account.
  static void LogoutCallback();
  /// Back to the login scene.
  static void LobbyLogoutCallback();

  /// What the server knows the account by: the platform's player id while signed in, else the device id.
  [[nodiscard]] static const std::string& accountId();
  /// While set, a sign-in links the playing account to the platform's.
  void setLinkMode(bool on) { linkMode_ = on; }
  [[nodiscard]] bool isLinkMode() const { return linkMode_; }
  /// While set, a login leads to the relogin scene and not to the loading scene.
  void setReloginPending(bool pending) { reloginPending_ = pending; }
  [[nodiscard]] bool isReloginPending() const { return reloginPending_; }

  // Getting in. `origin` is the screen that the login scene shows again should the command lead nowhere.

  bool Account_Login_Send(const std::string& id, LoginStep origin = LoginStep::ShowJoin);
  /// For an account that is not the last one played on this device.
  bool Account_Ready_Login_Send(const std::string& id);
  bool Account_Link_Send(LoginStep origin = LoginStep::ShowStart);
  bool Join_Send(const std::string& nickname);
  /// Also refused within 5 seconds of the last one.
  bool Login_Send(UserId user, LoginStep origin = LoginStep::ShowStart);

  // While playing

  bool Info_Represent_Change_Send(CardId card);
  bool Server_List_Send();
  bool Server_Transfer_Send(ServerId server, engine::Vec2 position);
  bool Info_Refresh_Send();
  bool Energy_Refresh_Send();

  /// Replaces the player's state by that of a whole login reply.
  static void InfoUpdate(Reply reply);
  /// Stores the amounts of the five guild skill materials.
  static void InfoGuildSkillMaterial(Reply amounts);

 private:
  void setStoreCode(std::string_view letter);

  void OnSignInSilently(bool signedIn);
  void OnGoogleLogin(bool signedIn);
  void onLinkGoogleLogin(bool signedIn);

  using AccountResult = void (NNetworkLogin::*)(ResultCode, Reply);
  bool send(Request& request, AccountResult result, LoginStep origin);
  bool sendAccountLogin(CommandId command, const std::string& id, AccountResult result, LoginStep origin);
  void returnToOrigin() const;

  void Account_Login_Resurt(ResultCode code, Reply reply);
  void Account_Ready_Login_Resurt(ResultCode code, Reply reply);
  void Account_Link_Resurt(ResultCode code, Reply reply);
  void Join_Resurt(ResultCode code, Reply reply);
  void Login_Resurt(ResultCode code, Reply reply);

  void ReAccountJoin();
  void Ready_ReAccountJoin();
  void playLinkedAccount();
  void continueWithLogin(UserId user);
  void startSession(Reply reply);
  void GotoLoding();
  void GotoReLoding();

  static void Info_Represent_Change_Result(Reply reply);
  static void Server_List_Resurt(Reply reply);
  static void Server_Transfer_Resurt(Reply reply);
  static void Info_Refresh_Resurt(Reply reply);
  static void Energy_Refresh_Resurt(Reply reply);

  static constexpr int kDefaultAccountPlatform = 1;

  bool promotionLoaded_ = false;
  bool sessionStartHandled_ = true;
  SdkState sdkState_ = SdkState::None;
  StoreCode storeCode_ = StoreCode::Google;
  int accountPlatform_ = kDefaultAccountPlatform;
  bool joinedNow_ = false;
  bool reloginPending_ = false;
  bool linkMode_ = false;
  int64_t lastLoginTime_ = 0;
  LoginStep origin_ = LoginStep::ShowTouchToStart;
};
