#pragma once

#include <functional>

#include "data/reply.h"
#include "registry/command_id.h"
#include "registry/result_code.h"

/// Gets a command's outcome and its whole reply, [status, code, values...], which lives only until it returns.
using ReplyCallback = std::function<void(ResultCode code, const Json::Value& reply)>;

/// Runs after the reply callback, or in its place, with `kCommandAbandoned`, when the command was given up.
using DoneCallback = std::function<void(CommandId command, ResultCode code)>;

inline constexpr ResultCode kCommandAbandoned{-1};
