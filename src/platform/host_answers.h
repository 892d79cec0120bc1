#pragma once

#include <functional>
#include <string>

/// Who takes the host's answers about the device, the app's version and the analytics SDK, which come through
/// native_entries.h and `JavaBridge`. The requests fill these in at start-up (net/connection/register_host_answers.h);
/// an answer that nobody takes is dropped.
struct HostAnswers {
  using Text = const std::string&;

  std::function<void()> analyticsUserSet;
  std::function<void()> analyticsInitialised;
  std::function<void()> analyticsSessionStarted;
  std::function<void(bool loaded)> analyticsPopupLoaded;
  std::function<void(Text storeLetter)> platform;
  std::function<void(Text deviceId, Text storeLetter)> deviceId;
  std::function<void(Text version, Text deviceAddress)> appVersion;
  std::function<void(bool granted)> permission;
};

[[nodiscard]] HostAnswers& hostAnswers();
