#pragma once

#include "ui/framework/base/game_ui.h"

/// The button over a tile that replays the battle just fought there. The map fades it in; outside the world tutorial
/// it goes after 10 s.
class GameReplayPopup : public CGameUI {
 public:
  static constexpr float kShownSeconds = 10;

  bool init() override;
  void update(float dt) override;

  /// The battle report, a post of the mail box.
  void SetReportId(int reportId) { reportId_ = reportId; }
  [[nodiscard]] int reportId() const { return reportId_; }
  /// Also of every direct child, so that the layout fades with it.
  void setOpacity(uint8_t opacity) override;

  /// Replays the report at once when its detail is at hand; else asks for it, and the detail's reply starts the replay.
  /// While the mail box waits for a detail to replay, a touch does nothing.
  void onReplay();

 private:
  int reportId_ = 0;
  float shownSeconds_ = 0;
};
