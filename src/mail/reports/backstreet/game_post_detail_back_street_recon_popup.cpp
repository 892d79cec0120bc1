/*
 * Shows the scouting report of a back street as a list with a single page. init finds the list,
 * Start creates the page and puts it in, and fill hands it the current report at each showing.
 */
#include "mail/reports/backstreet/game_post_detail_back_street_recon_popup.h"

#include "engine/widgets/list_view.h"
#include "mail/model/recon_detail.h"
#include "mail/reports/backstreet/game_post_detail_back_street_recon_data.h"

bool GamePostDetailBackStreetReconPopup::init() {
  GamePostDetailPopup::init();
  loadReport("ui/Popup/Lobby_popup/Mailbox/Mail_box_list_battle_detail_6.csb");
  list_ = get<engine::ListView>("listview_info");
  return true;
}

void GamePostDetailBackStreetReconPopup::Start() {
  const auto data = CreateUI<GamePostDetailBackStreetReconData>(ownerLayer());
  if (!data) return;
  data->Start();
  data_ = data.get();
  AddListView(data_, list_);
}

void GamePostDetailBackStreetReconPopup::fill() {
  if (!data_) return;
  const auto* report = currentReport<PostBackStreetDetailRecon>();
  data_->setVisible(true);
  // Without a report the page stays as the base popup emptied it.
  if (report) data_->setPostData(*report);
  if (list_) list_->jumpToTop();
}
