/*
 * Empties the report; an empty deck hides each card the content made.
 */
#include "mail/reports/recon/game_post_detail_recon_popup.h"

void GamePostDetailReconPopup::showEmpty() {
  GamePostDetailPopup::showEmpty();
  if (content_) content_->SetDefDeck({});
}
