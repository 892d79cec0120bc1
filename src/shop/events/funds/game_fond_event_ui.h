#pragma once

#include <vector>

#include "shop/cells/tab_buttons.h"
#include "ui/framework/popups/base_popup.h"

class GameFondTabUI;

/// The funds: the attendance funds on the first tab, the growth funds on the second, where it opens.
class GameFondEventUI : public BasePopup {
 public:
  bool init() override;
  void Start() override;
  void setVisible(bool visible) override;

  [[nodiscard]] int selectedTab() const { return selected_; }
  [[nodiscard]] const std::vector<GameFondTabUI*>& pages() const { return pages_; }

 private:
  void onTapSelect(int index);
  void showPage();

  int selected_ = 1;
  TabButtons tabs_;
  std::vector<GameFondTabUI*> pages_;
};
