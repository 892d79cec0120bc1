#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/ref.h"
#include "platform/activity.h"

class StoreSheet;

/// The desktop's stand-in for the phone's activity. It keeps a device id and one local sign-in in the settings, grants
/// the permissions and confirms the analytics steps. A purchase shows a `StoreSheet`, and is approved only by its
/// "Buy". It sends nothing anywhere.
///
/// A purchase asked for while the sheet shows takes the sheet over: the earlier one gets no answer, as the game's
/// billing bridge hears only the latest.
class DesktopActivity : public Activity {
 public:
  /// What the version file's list of testers is compared with.
  static constexpr const char* kDeviceAddress = "127.0.0.1";

  /// The settings store must be open.
  DesktopActivity();

  /// Both are drawn at random on first use, and kept: too many to guess.
  [[nodiscard]] static std::string deviceId();
  [[nodiscard]] static std::string signInId();

 protected:
  void onCall(std::string_view method, const Arguments& arguments) override;

 private:
  /// Runs in the next frame, unless the activity is gone by then.
  void later(std::function<void()> answer);
  void askToBuy(const std::string& productId);

  engine::Weak<StoreSheet> sheet_;
  std::shared_ptr<const bool> alive_ = std::make_shared<bool>(true);
};
