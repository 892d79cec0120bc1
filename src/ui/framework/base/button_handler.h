#pragma once

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/input/touch.h"

namespace engine {
class Widget;
}

/// What a button does. Its parameters decide what it hears:
///
///     [this] { ... }                                      // taps
///     [this](Widget* sender) { ... }                      // taps
///     [this](Widget* sender, TouchPhase phase) { ... }    // every phase of the touch
///     {this, &Screen::onOk}                               // a member with any of these three signatures
class ButtonHandler {
 public:
  ButtonHandler() = default;
  ButtonHandler(std::nullptr_t) {}

  template <class Function>
  requires(!std::same_as<Function, ButtonHandler> &&
           (std::invocable<Function&> || std::invocable<Function&, engine::Widget*> ||
            std::invocable<Function&, engine::Widget*, engine::TouchPhase>)) ButtonHandler(Function function) {
    if constexpr (requires { function.operator bool(); }) {
      if (!function) return;
    }
    if constexpr (std::invocable<Function&, engine::Widget*, engine::TouchPhase>) {
      call_ = std::move(function);
    } else {
      call_ = [function = std::move(function)]([[maybe_unused]] engine::Widget* sender,
                                               engine::TouchPhase phase) mutable {
        if (phase != engine::TouchPhase::Ended) return;
        if constexpr (std::invocable<Function&>) {
          function();
        } else {
          function(sender);
        }
      };
    }
  }

  template <class Owner, class Class, class Result, class... Parameters>
  ButtonHandler(Owner* owner, Result (Class::*method)(Parameters...))
      : ButtonHandler([owner, method](Parameters... values) { (owner->*method)(values...); }) {}

  explicit operator bool() const { return static_cast<bool>(call_); }

  /// An empty handler does nothing. A handler may replace or destroy itself.
  void operator()(engine::Widget* sender, engine::TouchPhase phase) const {
    if (const auto call = call_) call(sender, phase);
  }

 private:
  std::function<void(engine::Widget*, engine::TouchPhase)> call_;
};
