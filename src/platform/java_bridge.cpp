/*
 * Hands the host's device answers to the functions registered in hostAnswers, dropping those
 * without a taker, and ends the director on a log-out.
 */
#include "platform/java_bridge.h"

#include "engine/scene/director.h"
#include "platform/host_answers.h"

JavaBridge* JavaBridge::getInstancePtr() {
  static JavaBridge instance;
  return &instance;
}

void JavaBridge::CallbackPLATFORM(Text storeLetter) {
  if (hostAnswers().platform) hostAnswers().platform(storeLetter);
}

void JavaBridge::CallbackGetUDID(Text deviceId, Text storeLetter) {
  if (hostAnswers().deviceId) hostAnswers().deviceId(deviceId, storeLetter);
}

void JavaBridge::OnLogOut() {
  engine::Director::instance().end();
}
