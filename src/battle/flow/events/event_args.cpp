/*
 * Reads a point from an event's arguments, written either as two numbers or as one pair.
 */
#include "battle/flow/events/event_args.h"

using engine::Vec2;

Vec2 EventArgs::wholePoint() {
  // The braces guarantee that x is read before y; parentheses would leave the order open.
  return Vec2{static_cast<float>(next<int>()), static_cast<float>(next<int>())};
}

Vec2 EventArgs::nestedPoint() {
  const auto pair = next<Reply>();
  // Null is allowed and is no failure, but any other value that is not an array makes SetEvent
  // drop the event.
  if (!pair.isArray() && !pair.isNull()) ok_ = false;
  return Vec2{static_cast<float>(convert<int>(pair[0])), static_cast<float>(convert<int>(pair[1]))};
}
