/*
 * Does the clock arithmetic shared by timed jobs: only `endTime` is stored, and the time left is
 * worked out from the clock on each call.
 */
#include "player/jobs/global_event.h"

#include "common/util/calendar.h"
#include "net/connection/net_user_info.h"

int GlobalEvent::freeFinishSeconds() {
  constexpr int kSecondsPerMinute = 60;
  // An allowance of 5 minutes gives 600 + 300 = 900 seconds.
  return kFreeFinishSeconds + userInfo().freeSpeedUpMinutes * kSecondsPerMinute;
}

bool GlobalEvent::IsFreeTime() const {
  return secondsLeft() <= freeFinishSeconds();
}

bool GlobalEvent::IsFreeTimeAlarm() const {
  // The qualified call skips overrides, so a subclass that checks its state must override both
  // methods.
  return secondsLeft() >= 0 && GlobalEvent::IsFreeTime();
}

int GlobalEvent::secondsLeft() const {
  return static_cast<int>(endTime - getClock());
}

void GlobalEvent::setSecondsLeft(int seconds) {
  endTime = getClock() + seconds;
}

void GlobalEvent::setTimes(int periodSeconds, int seconds) {
  period = periodSeconds;
  setSecondsLeft(seconds);
}

void GlobalEvent::readTimes(Reply row, int place) {
  setTimes(row[place].as<int>(), row[place + 1].as<int>());
}
