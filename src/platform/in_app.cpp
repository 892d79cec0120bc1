/*
 * Runs store purchases one at a time, keeping the current owner and callback until the next
 * request replaces them. When billing is ready the request goes to the host, whose answer returns
 * through responseInApp; otherwise a failure takes the same path at once.
 */
#include "platform/in_app.h"

#include <utility>

#include "platform/google_bridge.h"

InApp* InApp::getInstancePtr() {
  static InApp instance;
  return &instance;
}

void InApp::requestBilling(const std::string& productId, const std::string& payload, engine::Object& owner,
                           PurchaseCallback callback) {
  owner_ = &owner;
  callback_ = std::move(callback);
  if (ready_) {
    GoogleBridge::callStaticJavaFuncSS("requestBilling", productId, payload);
  } else {
    // The callback runs here, before requestBilling returns, so the caller must be prepared for it
    // by then.
    responseInApp(false, "disconnected", "empty", "empty");
  }
}

void InApp::responseInApp(bool success, const std::string& message, const std::string& receipt,
                          const std::string& signature) {
  // A copy, since the callback may start the next purchase.
  const PurchaseCallback callback = callback_;
  if (callback && owner_) callback(success, message, receipt, signature);
}
