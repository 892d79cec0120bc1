/*
 * Sits between the network managers and the game, as the transport for replies and as the arrival
 * filter for pushes. Each message draws a fate from the seeded generator, then passes on, is lost,
 * is changed, or is put in `held_` until `deliverDue` finds it due. Requests themselves go out
 * unchanged through a real HTTP client. The same seed gives the same troubles only if the messages
 * come in the same order.
 */
#include "support/net/wire_mangler.h"

#include <fmt/format.h>

#include <array>
#include <utility>

#include "engine/core/clock.h"
#include "engine/net/http_client.h"
#include "engine/net/json_text.h"
#include "net/connection/network_mgr.h"
#include "net/connection/socket_io_mgr.h"

namespace {

/// Out of this many messages, one meets each kind of trouble.
constexpr uint32_t kTroubleOdds = 12;
constexpr uint32_t kLongestDelayMilliseconds = 8000;

/// What a value may turn into; one of them is always of another type.
Json::Value wrongValue(const Json::Value& value, uint32_t pick) {
  const std::array<Json::Value, 8> choices{Json::Value{"x"},
                                           Json::Value{7},
                                           Json::Value{-1},
                                           Json::Value{},
                                           Json::Value{Json::arrayValue},
                                           Json::Value{Json::objectValue},
                                           Json::Value{1.5},
                                           Json::Value{Json::Int64{1} << 40}};
  // Starts at the pick and moves on, wrapping round, until the type differs. For an integer and
  // pick 1, both 7 and -1 are integers too, so the null at index 3 is returned.
  for (uint32_t tried = 0; tried < choices.size(); ++tried) {
    const Json::Value& choice = choices[(pick + tried) % choices.size()];
    if (choice.type() != value.type()) return choice;
  }
  return Json::Value{true};
}

// Lists the value itself and then everything below it: {"a":[1,2]} gives four places, the object,
// the array and the two numbers. The pointers lead into the tree, so replacing a container ends
// the life of those to its children.
void collect(Json::Value& value, std::vector<Json::Value*>& places) {
  places.push_back(&value);
  if (!value.isArray() && !value.isObject()) return;
  for (Json::Value& child : value) collect(child, places);
}

}  // namespace

WireMangler::WireMangler(uint32_t seed) : random_{seed}, http_{std::make_unique<engine::HttpClient>()} {
  NNetworkMgr::getInstancePtr()->setTransport(
      [this](engine::HttpRequest request, std::function<void(const engine::HttpResponse&)> done) {
        http_->send(std::move(request),
                    [this, done = std::move(done)](const engine::HttpResponse& response) { onReply(response, done); });
      });
  NSocketIoMgr::getInstancePtr()->setArrivalFilter(
      [this](std::string_view event, std::string text) { return onArrival(event, std::move(text)); });
}

// Both hooks capture this object, so they are taken out before it goes.
WireMangler::~WireMangler() {
  NNetworkMgr::getInstancePtr()->setTransport({});
  NSocketIoMgr::getInstancePtr()->setArrivalFilter({});
}

void WireMangler::deliverDue() {
  const int64_t now = engine::Clock::instance().nowMilliseconds();
  std::vector<Held> due;
  // Due messages are moved out before any is delivered, since a delivery may lead to another
  // `hold`, which changes `held_`. Those due in the same frame go in the order they were held, not
  // by due time.
  std::erase_if(held_, [&](Held& held) {
    if (held.dueMilliseconds > now) return false;
    due.push_back(std::move(held));
    return true;
  });
  for (Held& held : due) held.deliver();
}

WireMangler::Fate WireMangler::chooseFate() {
  // The draw is 0 to 11: four values bring one trouble each and the other eight pass, so about a
  // third of the messages are troubled. The count goes up here, when the fate is chosen.
  switch (below(kTroubleOdds)) {
    case 0: ++counts_.dropped; return Fate::Drop;
    case 1: ++counts_.delayed; return Fate::Delay;
    case 2: ++counts_.truncated; return Fate::Truncate;
    case 3: ++counts_.retyped; return Fate::Retype;
    default: return Fate::Pass;
  }
}

void WireMangler::hold(std::function<void()> deliver) {
  // Between 1 and 8000 ms, so a held message is never due at the moment it is held.
  const int64_t delay = 1 + below(kLongestDelayMilliseconds);
  held_.push_back({engine::Clock::instance().nowMilliseconds() + delay, std::move(deliver)});
  // Appends, so the caller must have set `lastChange_` for this message first.
  lastChange_ += fmt::format(", held for {} ms", delay);
}

void WireMangler::onReply(const engine::HttpResponse& response,
                          const std::function<void(const engine::HttpResponse&)>& done) {
  ++counts_.replies;
  const Fate fate = chooseFate();
  lastChange_ = fmt::format("reply {}", response.body.substr(0, 80));
  engine::HttpResponse changed = response;
  switch (fate) {
    case Fate::Pass: break;
    case Fate::Drop:
      // A lost reply still reaches `done`, as a failure, so the command's exchange comes to an
      // end.
      changed = {.succeeded = false, .status = 0, .body = {}, .error = "the reply was lost"};
      lastChange_ += ", lost";
      break;
    // Returns here, so that `done` is not also called below. The lambda keeps its own copies,
    // because both parameters are only references.
    case Fate::Delay: return hold([done, changed] { done(changed); });
    case Fate::Truncate:
    case Fate::Retype: changed.body = damaged(fate, std::move(changed.body)); break;
  }
  done(changed);
}

std::optional<std::string> WireMangler::onArrival(std::string_view event, std::string text) {
  ++counts_.pushes;
  const Fate fate = chooseFate();
  lastChange_ = fmt::format("{} {}", event, text.substr(0, 80));
  switch (fate) {
    case Fate::Pass: return text;
    case Fate::Drop: lastChange_ += ", lost"; return std::nullopt;
    case Fate::Delay: {
      // Worked out now, because `event` is only a view and may not outlast this call.
      const bool isChat = event == "res_chat";
      hold([isChat, text = std::move(text)] {
        auto& channel = *NSocketIoMgr::getInstancePtr();
        isChat ? channel.Run_Chat_Result(text) : channel.Run_Msg_Result(text);
      });
      return std::nullopt;
    }
    case Fate::Truncate:
    case Fate::Retype: return damaged(fate, std::move(text));
  }
  return text;
}

std::string WireMangler::damaged(Fate fate, std::string text) {
  if (fate == Fate::Truncate) {
    // The new length is always shorter than the old: 10 bytes are cut to between 0 and 9. Empty
    // text stays empty, as `below(0)` is 0.
    text.resize(below(static_cast<uint32_t>(text.size())));
    lastChange_ += fmt::format(", cut to {} bytes", text.size());
    return text;
  }
  return retyped(text);
}

std::string WireMangler::retyped(const std::string& text) {
  std::optional<Json::Value> json = engine::parseJsonText(text);
  // Text that does not parse as JSON passes unchanged, though `chooseFate` has already counted it
  // as retyped.
  if (!json) return text;
  std::vector<Json::Value*> places;
  collect(*json, places);
  // There is always a place to choose, since `collect` lists the root first. When the root itself
  // is drawn, the whole message is replaced.
  Json::Value& place = *places[below(static_cast<uint32_t>(places.size()))];
  place = wrongValue(place, below(8));
  std::string changed = engine::toJsonText(*json);
  lastChange_ += fmt::format(", retyped as {}", changed.substr(0, 80));
  return changed;
}
