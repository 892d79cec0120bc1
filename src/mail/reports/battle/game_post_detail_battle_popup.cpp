/*
 * Wraps the battle body in a scrolling list and hands it the current report at each fill, while
 * the base class handles closing, deleting and replaying.
 */
#include "mail/reports/battle/game_post_detail_battle_popup.h"

#include "engine/widgets/list_view.h"
#include "mail/model/post_detail.h"
#include "mail/reports/battle/game_post_detail_battle.h"
#include "registry/popup_id.h"
#include "ui/framework/layer/base_layer.h"

bool GamePostDetailBattlePopup::init() {
  GamePostDetailPopup::init();
  loadReport("ui/Popup/Lobby_popup/Mailbox/Mail_box_list_battle_detail_0.csb",
             {PostDetailType::Battle, PostDetailType::CollectBattle});
  list_ = get<engine::ListView>("listview_info");
  if (list_) list_->setScrollBarEnabled(false);
  addBtnFunc("button_soldier_info", &GamePostDetailBattlePopup::onSoldier);
  return true;
}

void GamePostDetailBattlePopup::Start() {
  const auto content = CreateUI<GamePostDetailBattle>(ownerLayer());
  if (!content) return;
  content->Start();
  // A plain pointer that does not keep the body alive. It stays null when the body could not be
  // made, and `fill` then skips it.
  content_ = content.get();
  AddListView(content_, list_);
}

void GamePostDetailBattlePopup::fill() {
  if (content_) content_->setUI(currentReport<PostDetailBattle>());
  // A reused popup would otherwise open where the last report was scrolled to.
  if (list_) list_->jumpToTop();
}

void GamePostDetailBattlePopup::onSoldier(engine::Widget* sender) {
  if (!sender || !currentReport<PostDetailBattle>()) return;
  if (BaseLayer* layer = ownerLayer()) layer->GetPopupUI(PopupId::PostDetailSoldier, true, false);
}
