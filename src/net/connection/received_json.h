#pragma once

#include <optional>
#include <string_view>

#include "data/reply.h"

/// Parses what a server sent, which ends at its first zero byte.
[[nodiscard]] inline std::optional<Json::Value> PassingJson(std::string_view text) {
  return parseJson(text.substr(0, text.find('\0')));
}

/// A status, a code or a type: nothing unless it really is a number.
template <class Number>
[[nodiscard]] std::optional<Number> numberAt(Reply message, int index) {
  return message[index].isNumber() ? message[index].get<Number>() : std::nullopt;
}

/// The first element of every reply, push and chat message. Any other value is an error that is not shown.
enum class ReplyStatus { Ok = 0, ShownError = 1, NotLoggedIn = 5 };
