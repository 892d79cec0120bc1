#pragma once

#include <string>

/// The calls that the host makes into the game, on the game thread. A flag is true when it is 1.
///
/// Pause, resume and the back key do not come this way: see `Application` and `SceneBase::InitKey`.
namespace native {

// The analytics SDK.
void CallbackIgawSetUser();
void CallbackIgawGameInit();
void CallbackStartSession();
void CallbackIgawRequestPopup(int loaded);

// The device. A store letter is "g", "a" or "o".
void CallPlatform(const std::string& storeLetter);
void CallbackGetUDID(const std::string& deviceId, const std::string& storeLetter);
void CallbackGetAppVersion(const std::string& version, const std::string& deviceAddress);
void setPushToken(const std::string& token);
void setPermissionResult(int granted);

// Sign-in and billing.
void ResponseGoogleLogin(int success, const std::string& accountId, const std::string& accountName);
void ResponseGoogleLogout();
void ResponseInAppReady(int ready);
void ResponseInAppResult(int success, const std::string& message, const std::string& receipt,
                         const std::string& signature);

}  // namespace native
