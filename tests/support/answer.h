#pragma once

#include <json/value.h>

#include "data/reply.h"
#include "server/frame/refusal.h"

/// A reply, for a test to look at.
struct Answer {
  Json::Value json;

  [[nodiscard]] server::Status status() const { return Reply{json}[0].as<server::Status>(); }
  [[nodiscard]] ResultCode code() const { return Reply{json}[1].as<ResultCode>(); }
  /// By the position in the whole reply, so the values start at 2.
  [[nodiscard]] Reply operator[](int position) const { return Reply{json}[position]; }
};
