#pragma once

#include <json/value.h>

#include <concepts>
#include <cstdint>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/game_static.h"
#include "net/connection/command_callbacks.h"
#include "registry/cash_type.h"
#include "registry/event_id.h"

/// What a command says about its sender.
enum class SessionKeys {
  Both,     ///< "uid" and "sessionid"
  UidOnly,  ///< "uid"
  None,
};

/// A result that takes `(ResultCode, Reply)` hears every outcome; one that takes just `(Reply)` hears only a success.
template <class Result>
concept CommandResult = std::invocable<Result&, ResultCode, const Json::Value&> || std::invocable<Result&, Reply>;

/// Builds one command and hands it to the queue of `NNetworkMgr`.
///
///     bool NNetworkItem::CharCard_Sell_Send(const std::vector<CardId>& cards) {
///       return Request{CommandId::ChrCardSell}.set("cards", cards).lockUI().send(CharCard_Sell_Resurt);
///     }
///
/// The result gets the whole reply, whose values start at [2], and must copy what it keeps. A send is refused while
/// the same command is pending, so what a result needs to know of its request belongs in a lambda's capture:
///
///     return Request{CommandId::FoodUse}.set("food", food).send([food](Reply reply) { Food_Use_Resurt(food, reply);
///     });
class Request {
 public:
  explicit Request(CommandId command, SessionKeys keys = SessionKeys::Both);
  /// With the session and the keys that every purchase has.
  [[nodiscard]] static Request purchase(CommandId command, uint32_t shopUid);

  /// A number, enum, bool, text or JSON value, or a range of them. A number is signed or unsigned as its type is.
  template <class Value>
  Request& set(const char* key, const Value& value) {
    body_[key] = toJson(value);
    return *this;
  }

  /// The list of pairs [firsts[i], seconds[i]], which is empty when the two differ in length.
  template <class First, class Second>
  Request& setPairs(const char* key, const std::vector<First>& firsts, const std::vector<Second>& seconds) {
    GameStatic::AddJsonChildArray(body_[key] = Json::Value{}, firsts, seconds);
    return *this;
  }

  /// Blocks touches from the send until the result has run.
  Request& lockUI(bool lock = true);
  /// For a command that the game sends by itself, in answer to a push: its reply does not hold touches back for a
  /// moment, as the reply to what the player asked for does, since the player's taps meanwhile are meant for the
  /// screen.
  Request& unasked();
  /// Runs last, however the command ends.
  Request& whenDone(DoneCallback callback);

  /// Each send says whether the command was queued. If not, nothing has changed and no callback will run.
  template <CommandResult Result>
  bool send(Result result) {
    if constexpr (std::invocable<Result&, ResultCode, const Json::Value&>) {
      return queue(std::move(result));
    } else {
      return queue([result = std::move(result)](ResultCode code, Reply reply) mutable {
        if (code == ResultCode::Ok) result(reply);
      });
    }
  }

  /// With a member function of a request class, which lives as long as the process.
  template <class Owner, class... Parameters>
  bool send(Owner* owner, void (Owner::*result)(Parameters...)) {
    return send([owner, result](Parameters... arguments) { (owner->*result)(arguments...); });
  }

  /// For a command whose reply is not read.
  bool send();

 private:
  template <class Value>
  static Json::Value toJson(const Value& value) {
    if constexpr (std::is_enum_v<Value>) {
      return static_cast<std::underlying_type_t<Value>>(value);
    } else if constexpr (std::is_arithmetic_v<Value> || std::same_as<Value, Json::Value>) {
      return value;
    } else if constexpr (std::convertible_to<Value, std::string_view>) {
      return std::string{value};
    } else {
      static_assert(std::ranges::range<Value>, "A request holds numbers, enums, bools, texts and ranges of them");
      Json::Value array{Json::arrayValue};
      for (const auto& element : value) array.append(toJson(element));
      return array;
    }
  }

  bool queue(ReplyCallback onReply);

  CommandId command_;
  Json::Value body_{Json::objectValue};
  bool lockUI_ = false;
  bool holdsTouches_ = true;
  DoneCallback onDone_;
};

/// Stores the player's total ability from a place in a reply. It raises no event.
void storeAbility(Reply ability);

/// Stores the totals of these currencies, which stand in a reply's array from element `first` on. It raises no event.
void storeCash(Reply totals, std::initializer_list<eCashType> currencies, int first = 0);

/// Has the HUD run its gauge up to the [experience, level, unused] that stands in an array from element `first` on.
/// A new level fills the energies at once, as the server did.
void raisePlayerExp(Reply values, int first);

/// Raises several UI events that carry nothing, in order.
void raiseEvents(std::initializer_list<EventId> events);
