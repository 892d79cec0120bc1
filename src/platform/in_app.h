#pragma once

#include <functional>
#include <string>

#include "engine/scene/ref.h"

/// The store's billing service: one purchase at a time. Game thread only.
class InApp {
 public:
  using PurchaseCallback = std::function<void(bool success, const std::string& message, const std::string& receipt,
                                              const std::string& signature)>;

  static InApp* getInstancePtr();

  [[nodiscard]] bool isReady() const { return ready_; }

  /// Starts a purchase; while billing is not ready it fails at once. The callback hears every answer until the next
  /// request replaces it, but none once `owner` is gone.
  void requestBilling(const std::string& productId, const std::string& payload, engine::Object& owner,
                      PurchaseCallback callback);

  // The host's answers.
  void setReady(bool ready) { ready_ = ready; }
  void responseInApp(bool success, const std::string& message, const std::string& receipt,
                     const std::string& signature);

 private:
  bool ready_ = false;
  engine::Weak<engine::Object> owner_;
  PurchaseCallback callback_;
};
