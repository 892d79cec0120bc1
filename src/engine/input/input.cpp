/*
 * Gathers the listeners of the running scene, front to back, and calls those that can hear at that
 * moment. A touch goes through `begin` once and then through `advance`, which tells only the
 * listeners that claimed it; what none swallowed goes on to the multi-touch listeners. Keys go to
 * the text focus or else to the key listeners. Callbacks may change the scene and the input state,
 * so loops run over copies, whose references keep removed listeners alive.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/director.h"

namespace engine {
namespace {

constexpr float kPinchReach = 100;  // From the pointer to each finger, in pixels.
constexpr float kPinchPerNotch = 1.1f;
constexpr int kFirstPinchId = -2;

bool canHear(const InputListener& listener) {
  return listener.enabled && listener.owner() && listener.owner()->isRunning();
}

/// Calls a copy, so that a callback may replace itself.
template <class Result, class... Params, class... Args>
Result notify(std::function<Result(Params...)> callback, Args&&... args) {
  // An empty callback gives `Result()`, which is false for a bool: a listener without `onBegan`
  // claims nothing, and one without `covers` stops no wheel.
  return callback ? callback(std::forward<Args>(args)...) : Result();
}

template <class Listener>
const auto& callbackAfterBegan(const Listener& listener, TouchPhase phase) {
  if (phase == TouchPhase::Moved) return listener.onMoved;
  // `Began` would end up at `onCancelled`, so callers deal with that phase themselves.
  return phase == TouchPhase::Ended ? listener.onEnded : listener.onCancelled;
}

Touch aimedAt(Touch touch, const InputListener& listener) {
  touch.target = listener.owner();
  return touch;
}

}  // namespace

template <class T>
void Input::collect(Node& node, std::vector<Ref<T>>& listeners) {
  node.sortChildren();
  const auto& children = node.children();
  auto child = children.rbegin();
  // Relies on the sorting above. Children with a z order of 0 and up come before the node's own
  // listeners, the others after: orders -1, 0 and 2 give 2, 0, the node, -1.
  for (; child != children.rend() && (*child)->zOrder() >= 0; ++child) collect(**child, listeners);
  for (InputListener* listener : node.listeners_) {
    if (auto* wanted = dynamic_cast<T*>(listener)) listeners.emplace_back(wanted);
  }
  for (; child != children.rend(); ++child) collect(**child, listeners);
}

template <class T>
std::vector<Ref<T>> Input::listenersFrontToBack() {
  std::vector<Ref<T>> listeners;
  if (Scene* scene = Director::instance().runningScene()) collect(*scene, listeners);
  return listeners;
}

void Input::touch(TouchPhase phase, Vec2 location, int id) {
  const Contact contact{id, location};
  touch(phase, {&contact, 1});
}

void Input::touch(TouchPhase phase, std::span<const Contact> contacts) {
  std::vector<Touch> unswallowed;
  for (const Contact& contact : contacts) {
    // Callbacks may change the list of touches, so they are run on a copy of the entry.
    const std::optional<ActiveTouch> active = phase == TouchPhase::Began ? begin(contact) : advance(phase, contact);
    if (active && !active->swallowed) unswallowed.push_back(active->touch);
  }
  if (!unswallowed.empty()) tellMultiTouchListeners(phase, std::move(unswallowed));
}

Input::ActiveTouch Input::begin(const Contact& contact) {
  touch(TouchPhase::Cancelled, contact.location, contact.id);  // In case the end of an earlier touch was lost.
  ActiveTouch active;
  active.touch = {contact.id, contact.location, contact.location, contact.location};
  for (TouchListener* listener : listenersFrontToBack<TouchListener>()) {
    if (!canHear(*listener) || !notify(listener->onBegan, aimedAt(active.touch, *listener))) continue;
    active.claims.emplace_back(listener);
    // Overwritten by each claimant, so the last one decides; the first that swallows ends the
    // search.
    active.swallowed = listener->swallow;
    if (active.swallowed) break;
  }
  // Only now is the touch in progress: while the `onBegan` callbacks run, `claimants` and
  // `isSwallowed` do not know it.
  touches_.push_back(active);
  return active;
}

std::optional<Input::ActiveTouch> Input::advance(TouchPhase phase, const Contact& contact) {
  const auto entry = std::ranges::find(touches_, contact.id, [](const ActiveTouch& each) { return each.touch.id; });
  if (entry == touches_.end()) return std::nullopt;
  // A touch at (10, 10) that moves to (14, 10) has (10, 10) as `previous` and a delta of (4, 0).
  entry->touch.previous = std::exchange(entry->touch.location, contact.location);
  const ActiveTouch active = *entry;
  // Erased before the callbacks run, so that an end reported again from within one finds nothing.
  if (phase != TouchPhase::Moved) touches_.erase(entry);

  for (TouchListener* listener : active.claims) {
    if (canHear(*listener)) notify(callbackAfterBegan(*listener, phase), aimedAt(active.touch, *listener));
  }
  return active;
}

void Input::tellMultiTouchListeners(TouchPhase phase, std::vector<Touch> touches) {
  for (MultiTouchListener* listener : listenersFrontToBack<MultiTouchListener>()) {
    if (!canHear(*listener)) continue;
    for (Touch& each : touches) each.target = listener->owner();
    notify(phase == TouchPhase::Began ? listener->onBegan : callbackAfterBegan(*listener, phase), touches);
  }
}

void Input::cancelTouches() {
  std::vector<Contact> contacts;
  for (const ActiveTouch& active : touches_) contacts.push_back({active.touch.id, active.touch.location});
  touch(TouchPhase::Cancelled, contacts);
}

std::vector<Node*> Input::claimants(int touchId) const {
  std::vector<Node*> nodes;
  for (const ActiveTouch& active : touches_) {
    if (active.touch.id != touchId) continue;
    for (const TouchListener* listener : active.claims) {
      if (listener->owner()) nodes.push_back(listener->owner());
    }
  }
  return nodes;
}

bool Input::isSwallowed(int touchId) const {
  return std::ranges::any_of(touches_,
                             [&](const ActiveTouch& each) { return each.touch.id == touchId && each.swallowed; });
}

void Input::wheel(Vec2 location, Vec2 notches) {
  const Node* cover = nullptr;
  for (InputListener* listener : listenersFrontToBack<InputListener>()) {
    if (!canHear(*listener)) continue;
    if (const auto* toucher = dynamic_cast<TouchListener*>(listener)) {
      // The frontmost cover counts. Wheel listeners met before it are asked freely, those after it
      // only if it lies within their node.
      if (!cover && toucher->swallow && notify(toucher->covers, location)) cover = toucher->owner();
    } else if (const auto* wheeler = dynamic_cast<WheelListener*>(listener)) {
      if ((!cover || cover->isWithin(wheeler->owner())) && notify(wheeler->onWheel, location, notches)) return;
    }
  }
  if (!cover && notches.y != 0 && touches_.empty()) pinch(location, notches.y);
}

void Input::pinch(Vec2 center, float notches) {
  const auto fingers = [center](float previousReach, float reach) {
    std::vector<Touch> touches;
    for (const Vec2 side : {Vec2{-1, 0}, Vec2{1, 0}}) {
      const int id = kFirstPinchId + static_cast<int>(touches.size());
      // One notch moves the fingers from 100 to 110 pixels off the centre, so their distance grows
      // by 1.1; minus one brings them to about 91. They get the ids -2 and -1 and are not entered
      // in `touches_`.
      touches.push_back({id, center + side * reach, center + side * previousReach, center + side * kPinchReach});
    }
    return touches;
  };
  const float reach = kPinchReach * std::pow(kPinchPerNotch, notches);
  tellMultiTouchListeners(TouchPhase::Began, fingers(kPinchReach, kPinchReach));
  tellMultiTouchListeners(TouchPhase::Moved, fingers(kPinchReach, reach));
  tellMultiTouchListeners(TouchPhase::Ended, fingers(reach, reach));
}

void Input::keyPressed(Key key) {
  if (TextListener* focus = textFocus()) {
    // Noted even when the focus ends right here, so that repeats and the release of this key stay
    // away from the key listeners.
    typedKeys_.insert(key);
    if (key == Key::Back) {
      focusText(nullptr);
    } else {
      notify(focus->onKey, key);
    }
    return;
  }
  if (typedKeys_.contains(key) || !heldKeys_.insert(key).second) return;
  for (KeyListener* listener : listenersFrontToBack<KeyListener>()) {
    if (canHear(*listener)) notify(listener->onPressed, key);
  }
}

void Input::keyReleased(Key key) {
  // Forgotten even if nobody is told, or the next press would pass for a repeat.
  heldKeys_.erase(key);
  if (typedKeys_.erase(key) > 0 || textFocus()) return;
  for (KeyListener* listener : listenersFrontToBack<KeyListener>()) {
    if (canHear(*listener)) notify(listener->onReleased, key);
  }
}

void Input::text(std::string_view utf8) {
  if (TextListener* focus = textFocus()) notify(focus->onText, utf8);
}

void Input::focusText(TextListener* listener) {
  // Swapped before the old listener is told, so that its callback sees the new focus and may set
  // another.
  const Ref<TextListener> old = std::exchange(textFocus_, listener);
  if (old && old != listener && old->owner() && !old->owner()->isTornDown()) notify(old->onFocusLost);
}

TextListener* Input::textFocus() const {
  // A listener that is disabled or off the running scene counts as no focus, though `textFocus_`
  // holds it until `dropLostFocus` makes the loss real.
  return textFocus_ && canHear(*textFocus_) ? textFocus_.get() : nullptr;
}

void Input::dropLostFocus() {
  if (textFocus_ && !textFocus()) focusText(nullptr);
}

void Input::reset() {
  *this = {};
}

}  // namespace engine
