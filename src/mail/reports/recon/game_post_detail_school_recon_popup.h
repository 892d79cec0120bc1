#pragma once

#include "mail/reports/base/game_post_detail_popup.h"

namespace engine {
class ListView;
}  // namespace engine

class GamePostSchoolReconData;

/// The report of scouts sent to a school.
class GamePostDetailSchoolReconPopup : public GamePostDetailPopup {
 public:
  bool init() override;
  void Start() override;

  /// Refills the content from the current report.
  void setData() { fill(); }

 protected:
  void fill() override;

 private:
  engine::ListView* list_ = nullptr;
  GamePostSchoolReconData* content_ = nullptr;
};
