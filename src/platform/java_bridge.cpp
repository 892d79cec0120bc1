#include "platform/java_bridge.h"

#include "engine/scene/director.h"
#include "net/connection/network_login.h"

JavaBridge* JavaBridge::getInstancePtr() {
  static JavaBridge instance;
  return &instance;
}

void JavaBridge::CallbackPLATFORM(Text storeLetter) {
  NNetworkLogin::getInstancePtr()->OnFlotform(storeLetter);
}

void JavaBridge::CallbackGetUDID(Text deviceId, Text storeLetter) {
  NNetworkLogin::getInstancePtr()->OnDeviceID(deviceId, storeLetter);
}

void JavaBridge::OnLogOut() {
  engine::Director::instance().end();
}
