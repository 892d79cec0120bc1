#pragma once

#include <concepts>
#include <utility>

#include "events/event_handler.h"

/// What a button of a message box runs: a function that takes nothing, or the box's payload. It may be empty.
///
/// A box can outlive the screen that opened it, so a screen names itself, and is not called once it is gone:
///
///     layer->SetMsgPopup(MessageId::AskLeaveGuild, {this, [this] { leave(); }});
///     layer->SetMsgPopup(MessageId::AskLeaveGuild, {this, &GuildScreen::onLeave});
class MessageCallback {
 public:
  MessageCallback() = default;
  MessageCallback(std::nullptr_t) {}

  template <std::invocable<simple::mem_istream&> Function>
  MessageCallback(Function function) : function_(std::move(function)) {}

  template <std::invocable Function>
  MessageCallback(Function function)
      : function_([function = std::move(function)](simple::mem_istream&) mutable { function(); }) {}

  /// Does nothing once the owner is gone.
  MessageCallback(const engine::Object* owner, MessageCallback callback)
      : function_([handle = owner->handle(), callback = std::move(callback)](simple::mem_istream& payload) {
          if (handle.resolve()) callback(payload);
        }) {}

  /// The same for a member function, whose parameters are the payload's values.
  template <class Owner, class Class, class Result, class... Parameters>
  MessageCallback(Owner* owner, Result (Class::*method)(Parameters...))
      : MessageCallback(owner, MessageCallback{eventHandler(owner, method)}) {}

  void operator()(simple::mem_istream& payload) const {
    if (function_) function_(payload);
  }

 private:
  EventHandler function_;
};
