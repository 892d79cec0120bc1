#pragma once

#include <string_view>

#include "engine/scene/node.h"
#include "net/connection/app_version.h"

class BaseLayer;

/// A simpler first screen, which the app does not start with: it applies the version file and leads to the title. It
/// has no steps, no back key and no frame tail.
class SceneLogo : public engine::Node {
 public:
  bool init() override;
  void Start();
  void InitKey() {}

 private:
  void onResponseResult(CAppVersion::Result result);
  /// The store check, and then the maintenance check.
  void step_1();
  void step_2();
  void startGame();
  static void gotoStore();
  engine::Node& showPopup(std::string_view layout);

  BaseLayer* layer_ = nullptr;
  engine::Weak<engine::Node> popup_;
};
