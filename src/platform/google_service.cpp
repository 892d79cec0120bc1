/*
 * Tracks whether the player is signed in and turns requests for the platform's services into host
 * calls. The host answers later through responseLogin and responseLogout, which run the one stored
 * callback of each kind. For sign-in and sign-out, the signed-in flag decides whether the host is
 * asked at all.
 */
#include "platform/google_service.h"

#include <utility>

#include "platform/google_bridge.h"

CGoogleService* CGoogleService::getInstancePtr() {
  static CGoogleService instance;
  return &instance;
}

void CGoogleService::requestPushToken() {
  GoogleBridge::callStaticJavaFuncNoParam("getPushToken");
}

void CGoogleService::login(bool interactive) {
  if (!signedIn_) GoogleBridge::callStaticJavaFuncNoParam(interactive ? "login" : "signInSilently");
}

void CGoogleService::login(bool interactive, LoginCallback callback) {
  if (signedIn_) return callback(true);
  // Stored before the host is asked; a callback still waiting is replaced and never called.
  loginCallback_ = std::move(callback);
  login(interactive);
}

void CGoogleService::logout() {
  // The flag drops as the request is sent, not when the host answers, so a second logout sends
  // nothing.
  if (std::exchange(signedIn_, false)) GoogleBridge::callStaticJavaFuncNoParam("logout");
}

void CGoogleService::logout(LogoutCallback callback) {
  if (!signedIn_) return callback();
  logoutCallback_ = std::move(callback);
  logout();
}

void CGoogleService::showAchievements() {
  GoogleBridge::callStaticJavaFuncNoParam(signedIn_ ? "showAchievements" : "login");
}

void CGoogleService::showLeaderboard() {
  GoogleBridge::callStaticJavaFuncNoParam(signedIn_ ? "showLeaderboard" : "login");
}

void CGoogleService::unlockAchievement(const std::string& id) {
  GoogleBridge::callStaticJavaFuncS("unlockAchievement", id);
}

void CGoogleService::submitLeaderboard(int score) {
  if (score > 0 && signedIn_) GoogleBridge::callStaticJavaFuncN("submitLeaderboard", score);
}

void CGoogleService::responseLogin(bool success, const std::string& accountId, const std::string& accountName) {
  // A failure leaves the flag and both account texts as they were.
  if (success) {
    signedIn_ = true;
    accountId_ = accountId;
    accountName_ = accountName;
  }
  // Emptied before the call, so the callback can start another login without its new callback
  // being lost.
  if (const auto callback = std::exchange(loginCallback_, nullptr)) callback(success);
}

void CGoogleService::responseLogout() {
  if (const auto callback = std::exchange(logoutCallback_, nullptr)) callback();
}
