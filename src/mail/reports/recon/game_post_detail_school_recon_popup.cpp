/*
 * Shows a school's scouting report: init() loads the layout and finds the list, Start() puts the
 * content into that list, and fill() hands it the current report.
 */
#include "mail/reports/recon/game_post_detail_school_recon_popup.h"

#include "engine/widgets/list_view.h"
#include "mail/reports/recon/game_post_school_recon_data.h"
#include "mail/reports/recon/recon_list.h"

namespace {

constexpr engine::Size kContentSize{560, 450};

}  // namespace

bool GamePostDetailSchoolReconPopup::init() {
  GamePostDetailPopup::init();
  loadReport("ui/Popup/Lobby_popup/Mailbox/Mail_box_list_battle_detail_6.csb");
  list_ = get<engine::ListView>("listview_info");
  return true;
}

void GamePostDetailSchoolReconPopup::Start() {
  content_ = recon::addContent<GamePostSchoolReconData>(*this, list_, kContentSize);
}

void GamePostDetailSchoolReconPopup::fill() {
  const auto* report = currentReport<PostSchoolDetailRecon>();
  // Without a content or a report of this type, nothing is changed.
  if (content_ && report) content_->setPostData(*report);
}
