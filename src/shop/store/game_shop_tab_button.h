#pragma once

#include <functional>
#include <string_view>

#include "ui/framework/base/game_ui.h"

namespace engine {
class Button;
}

/// A tab of the shop's strip. It does not swallow touches, so that the strip scrolls under it.
class GameShopTabButton : public CGameUI {
 public:
  using Callback = std::function<bool(int id)>;

  bool init() override;
  void SetInfo(int id, std::string_view label, Callback callback);
  /// Selected when `id` is its own; says whether it is.
  bool SetSelect(int id);

  [[nodiscard]] int id() const { return id_; }
  [[nodiscard]] engine::Button* button() const { return button_; }

 private:
  void onSelect();

  int id_ = -1;
  engine::Button* button_ = nullptr;
  Callback callback_;
};
