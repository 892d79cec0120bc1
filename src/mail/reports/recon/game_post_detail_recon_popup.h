#pragma once

#include "mail/model/recon_detail.h"
#include "mail/reports/recon/game_post_detail_recon_data.h"
#include "mail/reports/recon/recon_report_popup.h"

/// The report of scouts sent to a player.
class GamePostDetailReconPopup : public recon::ReportPopup<GamePostDetailReconData, PostDetailRecon> {
 public:
  GamePostDetailReconPopup() : ReportPopup({560, 650}) {}

 protected:
  /// Also hides the defenders, whose stars and levels are not texts.
  void showEmpty() override;
};
