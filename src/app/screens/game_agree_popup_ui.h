#pragma once

#include <array>

#include "ui/framework/base/game_ui.h"

namespace engine {
class CheckBox;
class WebView;
}  // namespace engine

/// The terms: two pages that must each be ticked, and an optional tick for notifications.
class GameAgreePopupUI : public CGameUI {
 public:
  /// Whether the terms were accepted on this device.
  [[nodiscard]] static bool wasAgreed();

  bool init() override;
  void setVisible(bool visible) override;
  /// Starts to load the pages.
  void onLink();

 private:
  struct Page {
    engine::CheckBox* tick = nullptr;
    engine::Weak<engine::WebView> view;
    /// Loaded, or failed to.
    bool done = false;
  };

  void loadPage(Page& page, int number);
  void onButtonEnable();
  void onConfirm();

  std::array<Page, 2> pages_;
  engine::Button* confirm_ = nullptr;
};
