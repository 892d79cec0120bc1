#pragma once

#include "ui/framework/base/game_ui.h"

namespace engine {
class Button;
}

class GameInfoListUI;

/// The tab on the left edge of the lobby's HUD that folds the work-status board out and back. Its badge lights while
/// a job of the board is finished or may be finished for free. The arrow and the board stay hidden until every
/// member of staff but the jeweller has been met.
class GameInfoArrow : public CGameUI {
 public:
  ~GameInfoArrow() override;

  void setVisible(bool visible) override;
  void update(float dt) override;
  void setOpacity(uint8_t opacity) override;
  bool init() override;
  void UiEvent() override;
  void Start() override;
  void clear() override;
  void TimelineAniEnd() override;

  /// Refreshes the badge, while the arrow is shown.
  void ArrowAlarmCheck();
  /// Whether a job of the board is finished or inside its free last minutes.
  [[nodiscard]] static bool IsComplete();
  /// The HUD's backdrop changed: the next frame fades the arrow out when a popup is open, otherwise in.
  void requestFade() { fadePending_ = true; }

  [[nodiscard]] GameInfoListUI* list() const { return list_; }

 private:
  void onClickArrow();
  void onArrowMove();
  void onArrowShow();
  void ArrowFaidAction();
  void refreshBadge();
  [[nodiscard]] bool isButtonShown() const;

  bool fadePending_ = true;
  engine::Node* panel_ = nullptr;
  engine::Node* alarmNode_ = nullptr;
  engine::Button* arrowButton_ = nullptr;
  GameInfoListUI* list_ = nullptr;
};
