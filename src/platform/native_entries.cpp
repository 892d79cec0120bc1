#include "platform/native_entries.h"

#include "net/connection/app_version.h"
#include "net/connection/network_login.h"
#include "platform/google_service.h"
#include "platform/in_app.h"
#include "platform/java_bridge.h"

namespace native {

void CallbackIgawSetUser() {
  NNetworkLogin::getInstancePtr()->onIgawSetUser();
}

void CallbackIgawGameInit() {
  NNetworkLogin::getInstancePtr()->onIgawInit();
}

void CallbackStartSession() {
  NNetworkLogin::getInstancePtr()->onIgawStartSession();
}

void CallbackIgawRequestPopup(int loaded) {
  NNetworkLogin::getInstancePtr()->onIgawLoadPopup(loaded == 1);
}

void CallPlatform(const std::string& storeLetter) {
  JavaBridge::getInstancePtr()->CallbackPLATFORM(storeLetter);
}

void CallbackGetUDID(const std::string& deviceId, const std::string& storeLetter) {
  JavaBridge::getInstancePtr()->CallbackGetUDID(deviceId, storeLetter);
}

void CallbackGetAppVersion(const std::string& version, const std::string& deviceAddress) {
  CAppVersion::getInstancePtr()->responseAppVersion(version, deviceAddress);
}

void setPushToken(const std::string& token) {
  CGoogleService::getInstancePtr()->setPushToken(token);
}

void setPermissionResult(int granted) {
  CAppVersion::getInstancePtr()->responsePermission(granted == 1);
}

void ResponseGoogleLogin(int success, const std::string& accountId, const std::string& accountName) {
  CGoogleService::getInstancePtr()->responseLogin(success == 1, accountId, accountName);
}

void ResponseGoogleLogout() {
  CGoogleService::getInstancePtr()->responseLogout();
}

void ResponseInAppReady(int ready) {
  InApp::getInstancePtr()->setReady(ready == 1);
}

void ResponseInAppResult(int success, const std::string& message, const std::string& receipt,
                         const std::string& signature) {
  InApp::getInstancePtr()->responseInApp(success == 1, message, receipt, signature);
}

}  // namespace native
