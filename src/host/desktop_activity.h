#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/activity.h"

/// The desktop's stand-in for the phone's activity. It keeps a device id and one local sign-in in the settings, grants
/// the permissions, confirms the analytics steps and approves every purchase. It sends nothing anywhere.
class DesktopActivity : public Activity {
 public:
  /// What the version file's list of testers is compared with.
  static constexpr const char* kDeviceAddress = "127.0.0.1";

  /// The settings store must be open.
  DesktopActivity();

  /// Both are drawn at random on first use, and kept.
  [[nodiscard]] static std::string deviceId();
  [[nodiscard]] static std::string signInId();

 protected:
  void onCall(std::string_view method, const Arguments& arguments) override;

 private:
  /// Runs in the next frame, unless the activity is gone by then.
  void later(std::function<void()> answer);

  std::shared_ptr<const bool> alive_ = std::make_shared<bool>(true);
};
