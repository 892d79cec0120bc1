/*
 * Receives the host's calls and routes each to its owner: sign-in and the push token to
 * CGoogleService, billing to InApp, and the other answers to the functions in hostAnswers, some of
 * them by way of JavaBridge. The entries keep no state of their own, and integer flags become
 * bools on the way.
 */
#include "platform/native_entries.h"

#include "platform/google_service.h"
#include "platform/host_answers.h"
#include "platform/in_app.h"
#include "platform/java_bridge.h"

namespace {

// Does nothing when no function is registered, since calling an empty std::function would throw.
// The pack may be empty, for answers that carry no data.
template <class Taker, class... Answer>
void pass(const Taker& taker, const Answer&... answer) {
  if (taker) taker(answer...);
}

}  // namespace

namespace native {

void CallbackIgawSetUser() {
  pass(hostAnswers().analyticsUserSet);
}

void CallbackIgawGameInit() {
  pass(hostAnswers().analyticsInitialised);
}

void CallbackStartSession() {
  pass(hostAnswers().analyticsSessionStarted);
}

void CallbackIgawRequestPopup(int loaded) {
  // A value of 0, 2 or -1 passes false.
  pass(hostAnswers().analyticsPopupLoaded, loaded == 1);
}

void CallPlatform(const std::string& storeLetter) {
  JavaBridge::getInstancePtr()->CallbackPLATFORM(storeLetter);
}

void CallbackGetUDID(const std::string& deviceId, const std::string& storeLetter) {
  JavaBridge::getInstancePtr()->CallbackGetUDID(deviceId, storeLetter);
}

void CallbackGetAppVersion(const std::string& version, const std::string& deviceAddress) {
  pass(hostAnswers().appVersion, version, deviceAddress);
}

void setPushToken(const std::string& token) {
  CGoogleService::getInstancePtr()->setPushToken(token);
}

void setPermissionResult(int granted) {
  pass(hostAnswers().permission, granted == 1);
}

void ResponseGoogleLogin(int success, const std::string& accountId, const std::string& accountName) {
  // The texts are passed on after a failure too, but responseLogin stores them only on success.
  CGoogleService::getInstancePtr()->responseLogin(success == 1, accountId, accountName);
}

void ResponseGoogleLogout() {
  CGoogleService::getInstancePtr()->responseLogout();
}

void ResponseInAppReady(int ready) {
  // A value other than 1 also withdraws readiness, and later purchases then fail at once.
  InApp::getInstancePtr()->setReady(ready == 1);
}

void ResponseInAppResult(int success, const std::string& message, const std::string& receipt,
                         const std::string& signature) {
  InApp::getInstancePtr()->responseInApp(success == 1, message, receipt, signature);
}

}  // namespace native
