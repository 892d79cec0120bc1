#pragma once

#include <json/value.h>

#include <exception>
#include <string>

#include "registry/result_code.h"

namespace server {

/// Position 0 of a reply.
enum class Status {
  /// As a refusal: for the few commands whose reader looks at the code of a successful reply.
  Ok = 0,
  /// The client opens the error popup of the code.
  Shown = 1,
  Quiet = 2,
};

/// Ends a command: nothing that it changed is saved, none of its pushes is sent, and the client gets
/// [status, code, values...].
struct Refusal : std::exception {
  Refusal(ResultCode code, Status status, Json::Value values)
      : code{code},
        status{status},
        values{std::move(values)},
        text{"Refused with code " + std::to_string(toInt(code))} {}
  [[nodiscard]] const char* what() const noexcept override { return text.c_str(); }

  ResultCode code;
  Status status;
  Json::Value values;
  std::string text;
};

[[noreturn]] inline void refuse(ResultCode code, Status status = Status::Shown, Json::Value values = {}) {
  throw Refusal{code, status, std::move(values)};
}

inline void require(bool condition, ResultCode code) {
  if (!condition) refuse(code);
}

/// What a look-up found, or a refusal: `Guild& guild = require(store.find<Guild>(id), ResultCode::NotFoundGuild);`
template <class T>
T& require(T* found, ResultCode code) {
  if (!found) refuse(code);
  return *found;
}

}  // namespace server
