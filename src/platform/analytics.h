/*
 * Declares the game's one-way reports to the host: none returns a result, so a caller cannot tell
 * whether a report was delivered.
 */
#pragma once

#include <string>

// Reports to the host's analytics SDK.

void traceSetUserID(const std::string& id);
void tracePurchase(const std::string& order, const std::string& product, const std::string& name,
                   const std::string& category, double price, int count);
void traceLevelUp(int level);
void traceCustomEvent(const std::string& category, const std::string& action, const std::string& label,
                      const std::string& extra, int value, int level);
void traceFirstTimeExperience(const std::string& step);
void traceRetention(const std::string& step);
