#pragma once

#include <deque>
#include <string_view>

#include "data/reply.h"

/// A view of JSON written in a test, good until the test's process ends. Throws when the text is malformed.
inline Reply json(std::string_view text) {
  static std::deque<Json::Value> documents;
  return documents.emplace_back(parseJson(text).value());
}
