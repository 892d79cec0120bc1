#pragma once

#include <string>
#include <string_view>

#include "platform/activity.h"

/// Calls of the activity's static methods for the device and the analytics SDK, and the answers about the device.
class JavaBridge {
 public:
  using Text = const std::string&;

  static JavaBridge* getInstancePtr();

  static void CallStaticJavaFuncNoParam(std::string_view name) { Activity::callStatic(name); }
  static void CallStaticJavaFuncN(std::string_view name, int number) { Activity::callStatic(name, {number}); }
  static void CallStaticJavaFuncS(std::string_view name, Text text) { Activity::callStatic(name, {text}); }
  static void CallStaticJavaFuncSS(std::string_view name, Text a, Text b) { Activity::callStatic(name, {a, b}); }
  static void CallStaticJavaFuncSII(std::string_view name, Text text, int first, int second) {
    Activity::callStatic(name, {text, first, second});
  }
  static void CallStaticJavaFuncSSSSD(std::string_view name, Text a, Text b, Text c, Text d, double number) {
    Activity::callStatic(name, {a, b, c, d, number});
  }

  void CallbackPLATFORM(Text storeLetter);
  void CallbackGetUDID(Text deviceId, Text storeLetter);
  /// Ends the app.
  void OnLogOut();
};
