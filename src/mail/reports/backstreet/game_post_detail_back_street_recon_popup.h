/*
 * Holds one scouting page in a list; the page is made in Start and only filled again after that.
 */
#pragma once

#include "mail/reports/base/game_post_detail_popup.h"

namespace engine {
class ListView;
}

class GamePostDetailBackStreetReconData;

/// The scouting report of a back street.
class GamePostDetailBackStreetReconPopup : public GamePostDetailPopup {
 public:
  bool init() override;
  void Start() override;

 protected:
  void fill() override;

 private:
  engine::ListView* list_ = nullptr;
  // Null until Start has made the page, and fill does nothing while it is.
  GamePostDetailBackStreetReconData* data_ = nullptr;
};
