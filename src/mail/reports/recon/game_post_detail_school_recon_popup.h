#pragma once

#include "mail/model/recon_detail.h"
#include "mail/reports/recon/game_post_school_recon_data.h"
#include "mail/reports/recon/recon_report_popup.h"

/// The report of scouts sent to a school.
class GamePostDetailSchoolReconPopup : public recon::ReportPopup<GamePostSchoolReconData, PostSchoolDetailRecon> {
 public:
  GamePostDetailSchoolReconPopup() : ReportPopup({560, 450}) {}
};
