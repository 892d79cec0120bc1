/*
 * Keeps one node's actions and keyed timers and steps them. Starting either puts this object on
 * the director's scheduler; the destructor takes it off. Each step walks a snapshot and checks
 * before every entry that the node is active and the entry still listed, since callbacks may
 * change both.
 */
#include "engine/scene/node_tasks.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/director.h"
#include "engine/scene/snapshot.h"

namespace engine {
namespace {

template <class T>
bool holds(const std::vector<Ref<T>>& list, const T& object) {
  return std::find(list.begin(), list.end(), &object) != list.end();
}

}  // namespace

NodeTasks::~NodeTasks() {
  stopAllActions();
  Director::instance().scheduler().removeTasks(*this);
}

void NodeTasks::runAction(Action& action) {
  if (!holds(actions_, action)) actions_.emplace_back(&action);
  Director::instance().scheduler().addTasks(*this);
  Action::launch(action, &node_);
}

void NodeTasks::stopAction(Action* action) {
  if (std::erase(actions_, action) > 0) action->cancel();
}

void NodeTasks::stopAllActions() {
  for (Action* action : actions_) action->cancel();
  actions_.clear();
}

void NodeTasks::stepActions(float dt) {
  forEachInSnapshot(actions_, [&](Action& action) {
    if (!isActive() || !holds(actions_, action)) return;
    action.step(dt);
    // Leaves the list before `stop`, so that `stop` may run the action again.
    if (action.isDone() && std::erase(actions_, &action) > 0) action.stop();
  });
}

void NodeTasks::schedule(std::string_view key, float interval, Repeat repeat, Node::TimerCallback callback) {
  const auto timer = make<Timer>();
  timer->key = key;
  timer->callback = std::move(callback);
  timer->interval = interval;
  timer->repeat = repeat;
  // With 3 s waited, a new interval of 4 calls back after 1 s more.
  if (const Timer* old = findTimer(key)) {
    timer->waited = old->waited;
    timer->sinceLastCall = old->sinceLastCall;
    unschedule(key);
  }
  timers_.push_back(timer);
  Director::instance().scheduler().addTasks(*this);
}

void NodeTasks::unschedule(std::string_view key) {
  // An unknown key gives null, which no entry equals.
  std::erase(timers_, findTimer(key));
}

NodeTasks::Timer* NodeTasks::findTimer(std::string_view key) const {
  for (Timer* timer : timers_) {
    if (timer->key == key) return timer;
  }
  return nullptr;
}

void NodeTasks::stepTimers(float dt) {
  forEachInSnapshot(timers_, [&](Timer& timer) {
    if (!isActive() || !holds(timers_, timer)) return;
    timer.waited += dt;
    timer.sinceLastCall += dt;
    if (timer.waited < timer.interval) return;

    // A fresh 0.5 s timer stepped by 1.6 gets one call, with 1.6, and keeps 0.1. A zero interval
    // would make `fmod` NaN.
    timer.waited = timer.interval > 0 ? std::fmod(timer.waited, timer.interval) : 0;
    // Gone before the call, so a callback that schedules its key again starts from zero.
    if (timer.repeat == Repeat::Once) std::erase(timers_, &timer);
    timer.callback(std::exchange(timer.sinceLastCall, 0));
  });
}

}  // namespace engine
