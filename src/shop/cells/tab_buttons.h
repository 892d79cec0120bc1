#pragma once

#include <functional>
#include <vector>

namespace engine {
class Button;
}
class CGameUI;

/// The tab buttons "button_1", "button_2", ... of an event popup, each with a "text_on" shown while it is chosen and
/// a "text_off" shown otherwise.
class TabButtons {
 public:
  /// Binds `count` buttons of the screen; a tap on one gives its index to `onTap`.
  void bind(CGameUI& screen, int count, const std::function<void(int index)>& onTap);
  /// Shows that tab chosen and gives its index; -1, with nothing chosen, for an index past the tabs.
  int select(int index);

  [[nodiscard]] const std::vector<engine::Button*>& buttons() const { return buttons_; }

 private:
  std::vector<engine::Button*> buttons_;
};
