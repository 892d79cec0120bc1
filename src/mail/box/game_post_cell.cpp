/*
 * Holds one cell of each kind for a row of the mail box and passes the item to the cell that fits.
 * Start makes the cells, and until then SetItem has nothing to fill. Each SetItem hides all of
 * them first, so that a reused row never shows two kinds at once.
 */
#include "mail/box/game_post_cell.h"

#include "mail/box/game_post_battle_result_cell.h"
#include "mail/box/game_post_gift_cell.h"
#include "mail/box/game_post_mail_cell.h"
#include "mail/box/game_post_notice_cell.h"

void GamePostCell::Start() {
  battle_ = addUI<GamePostBattleResultCell>();
  notice_ = addUI<GamePostNoticeCell>();
  gift_ = addUI<GamePostGiftCell>();
  mail_ = addUI<GamePostMailCell>();
  hideAll();
}

void GamePostCell::hideAll() {
  for (CGameUI* cell : std::initializer_list<CGameUI*>{battle_, notice_, gift_, mail_}) {
    if (cell) cell->setVisible(false);
  }
}

void GamePostCell::SetItem(std::shared_ptr<PostInfo> post) {
  setVisible(true);
  hideAll();
  // With no post the row stays visible but empty.
  if (!post) return;
  switch (post->tab) {
    case ePostTabType::Battle:
      if (battle_) battle_->SetItem(std::move(post));
      break;
    case ePostTabType::Gift:
      if (gift_) gift_->SetItem(std::move(post));
      break;
    case ePostTabType::Mail:
      if (mail_) mail_->SetItem(std::move(post));
      break;
    default: break;
  }
}

void GamePostCell::SetItem(const sNoti& notice) {
  noticeCopy_ = notice;
  hideAll();
  if (notice_) notice_->SetItem(noticeCopy_);
}
