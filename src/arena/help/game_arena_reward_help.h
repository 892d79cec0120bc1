#pragma once

#include <array>

#include "engine/scene/ref.h"
#include "ui/framework/popups/game_popup.h"

namespace engine {
class Button;
class ListView;
class Node;
}  // namespace engine

/// What the arena's tiers are and what they pay: two prepared pages, one at a time in a scrolling list.
class GameArenaRewardHelp : public GamePopup {
 public:
  enum class Tab { Tiers = 0, Rewards = 1 };

  bool init() override;
  void clear() override;
  /// Shown, it always starts on the tiers.
  void setVisible(bool visible) override;

  void SetTab(int index);
  [[nodiscard]] int selectedTab() const { return selected_; }

 private:
  void onTab(engine::Widget* button);

  int selected_ = 0;
  std::array<engine::Button*, 2> tabs_{};
  /// Kept alive here while they move between the list's items.
  std::array<engine::Ref<engine::Node>, 2> pages_;
  engine::ListView* list_ = nullptr;
};
