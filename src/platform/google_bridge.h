/*
 * Packs typed parameters into the activity's argument list and forwards them with a method name to
 * Activity::callStatic. Nothing is stored and no result comes back. The parameter types fix what
 * each element of the list holds, so an int stays an int and a double a double, and the list keeps
 * the order of the parameters.
 */
#pragma once

#include <string>
#include <string_view>

#include "platform/activity.h"

/// Calls of the activity's static methods for the store's services, one function for each signature.
class GoogleBridge {
 public:
  using Text = const std::string&;

  GoogleBridge() = delete;

  static void callStaticJavaFuncNoParam(std::string_view name) { Activity::callStatic(name); }
  static void callStaticJavaFuncN(std::string_view name, int number) { Activity::callStatic(name, {number}); }
  // The list holds its own copy of the text.
  static void callStaticJavaFuncS(std::string_view name, Text text) { Activity::callStatic(name, {text}); }
  static void callStaticJavaFuncSS(std::string_view name, Text a, Text b) { Activity::callStatic(name, {a, b}); }
  static void callStaticJavaFuncSSS(std::string_view name, Text a, Text b, Text c) {
    Activity::callStatic(name, {a, b, c});
  }
  static void callStaticJavaFuncNSN(std::string_view name, int first, Text text, int last) {
    Activity::callStatic(name, {first, text, last});
  }
  static void callStaticJavaFuncPurchases(std::string_view name, Text a, Text b, Text c, Text d, double price,
                                          int count) {
    Activity::callStatic(name, {a, b, c, d, price, count});
  }
  static void callStaticJavaFunCustomEvent(std::string_view name, Text a, Text b, Text c, Text d, int value,
                                           int level) {
    Activity::callStatic(name, {a, b, c, d, value, level});
  }
};
