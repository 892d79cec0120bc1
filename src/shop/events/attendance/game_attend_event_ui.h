#pragma once

#include <vector>

#include "engine/scene/ref.h"
#include "shop/cells/tab_buttons.h"
#include "ui/framework/popups/base_popup.h"

class GameAttendEventBtn;
class GameAttendEventSpecialBtn;
class GameAttendTabUI;

/// The three attendance calendars on three tabs; a day's reward is taken by touching its card. The HUD opens it and
/// then calls `SetSelectTab` and `SetTab` with the same tab.
class GameAttendEventUI : public BasePopup {
 public:
  /// The cards that the calendars share.
  static constexpr int kPoolSize = 31;

  ~GameAttendEventUI() override;

  bool init() override;
  void UiEvent() override;
  void Start() override;
  void setVisible(bool visible) override;
  void clear() override;

  /// Highlights the tab and remembers it.
  void SetSelectTab(int tab);
  /// Shows the page and its picture, and leaves the highlight and the remembered tab as they are.
  void SetTab(int tab);
  void SetVisibleTab(int tab);
  static void RemoveBackImg();

  [[nodiscard]] int selectedTab() const { return selected_; }
  [[nodiscard]] const std::vector<GameAttendTabUI*>& pages() const { return pages_; }

 private:
  void onTapSelect(int index);
  void AttendReflash();

  int selected_ = 0;
  engine::Node* background_ = nullptr;
  TabButtons tabs_;
  std::vector<GameAttendTabUI*> pages_;
  std::vector<engine::Ref<GameAttendEventBtn>> pool_;
  engine::Ref<GameAttendEventSpecialBtn> special_;
};
