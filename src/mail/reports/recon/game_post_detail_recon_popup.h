#pragma once

#include "mail/reports/base/game_post_detail_popup.h"

namespace engine {
class ListView;
}  // namespace engine

class GamePostDetailReconData;

/// The report of scouts sent to a player.
class GamePostDetailReconPopup : public GamePostDetailPopup {
 public:
  bool init() override;
  void Start() override;

  /// Refills the content from the current report.
  void setData() { fill(); }

 protected:
  void fill() override;
  /// Also hides the defenders, whose stars and levels are not texts.
  void showEmpty() override;

 private:
  engine::ListView* list_ = nullptr;
  GamePostDetailReconData* content_ = nullptr;
};
