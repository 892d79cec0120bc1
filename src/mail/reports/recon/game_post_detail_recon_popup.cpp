#include "mail/reports/recon/game_post_detail_recon_popup.h"

#include "engine/widgets/list_view.h"
#include "mail/reports/recon/game_post_detail_recon_data.h"
#include "mail/reports/recon/recon_list.h"

namespace {

constexpr engine::Size kContentSize{560, 650};

}  // namespace

bool GamePostDetailReconPopup::init() {
  GamePostDetailPopup::init();
  loadReport("ui/Popup/Lobby_popup/Mailbox/Mail_box_list_battle_detail_6.csb");
  list_ = get<engine::ListView>("listview_info");
  return true;
}

void GamePostDetailReconPopup::Start() {
  content_ = recon::addContent<GamePostDetailReconData>(*this, list_, kContentSize);
}

void GamePostDetailReconPopup::fill() {
  const auto* report = currentReport<PostDetailRecon>();
  if (content_ && report) content_->setPostData(*report);
}

void GamePostDetailReconPopup::showEmpty() {
  GamePostDetailPopup::showEmpty();
  if (content_) content_->SetDefDeck({});
}
