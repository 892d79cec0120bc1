/*
 * Turns game events into named calls on the host's activity, sent through GoogleBridge with no
 * result coming back. Each function picks the bridge call whose parameter types match its data,
 * and the host receives the arguments in the order given here. With no activity installed, the
 * reports are dropped.
 */
#include "platform/analytics.h"

#include <fmt/format.h>

#include "platform/google_bridge.h"

void traceSetUserID(const std::string& id) {
  GoogleBridge::callStaticJavaFuncS("analyticsSetUserID", id);
}

void tracePurchase(const std::string& order, const std::string& product, const std::string& name,
                   const std::string& category, double price, int count) {
  GoogleBridge::callStaticJavaFuncPurchases("analyticsPurchases", order, product, name, category, price, count);
}

void traceLevelUp(int level) {
  GoogleBridge::callStaticJavaFuncN("anlayticsLevelUp", level);  // The activity spells it so.
  // Level 12 goes out a second time as the text "Level_12".
  GoogleBridge::callStaticJavaFuncS("SetNewUserSession", fmt::format("Level_{}", level));
}

void traceCustomEvent(const std::string& category, const std::string& action, const std::string& label,
                      const std::string& extra, int value, int level) {
  GoogleBridge::callStaticJavaFunCustomEvent("analyticsCustomEvent", category, action, label, extra, value, level);
}

void traceFirstTimeExperience(const std::string& step) {
  GoogleBridge::callStaticJavaFuncS("analyticsFirstTimeExperience", step);
}

void traceRetention(const std::string& step) {
  GoogleBridge::callStaticJavaFuncS("analyticsRetention", step);
}
