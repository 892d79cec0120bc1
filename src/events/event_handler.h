#pragma once

#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

#include "events/payload.h"

using EventHandler = std::function<void(simple::mem_istream&)>;

namespace detail {

template <class... Parameters, class Function>
EventHandler readingArguments(Function function) {
  if constexpr (std::is_same_v<std::tuple<Parameters...>, std::tuple<simple::mem_istream&>>) {
    return function;
  } else {
    return [function = std::move(function)]([[maybe_unused]] simple::mem_istream& payload) {
      // Braces, because they fix the order of the reads.
      std::apply(function, std::tuple<std::decay_t<Parameters>...>{payload.read<std::decay_t<Parameters>>()...});
    };
  }
}

template <class Function, class Result, class... Parameters>
EventHandler readingArgumentsOf(Function function, Result (Function::*)(Parameters...) const) {
  return readingArguments<Parameters...>(std::move(function));
}

}  // namespace detail

/// Makes a handler of a lambda whose parameters are the payload's values, or the `simple::mem_istream&` itself.
///
///     eventHandler([this](CardId card, std::optional<bool> isNew) { ... })
template <class Function>
[[nodiscard]] EventHandler eventHandler(Function function) {
  return detail::readingArgumentsOf(std::move(function), &Function::operator());
}

/// The same for a member function.
template <class Owner, class Class, class Result, class... Parameters>
[[nodiscard]] EventHandler eventHandler(Owner* owner, Result (Class::*method)(Parameters...)) {
  return detail::readingArguments<Parameters...>(
      [owner, method](Parameters... values) { (owner->*method)(std::forward<Parameters>(values)...); });
}
