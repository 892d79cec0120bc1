/*
 * Shows a gift as a row of the mail box and opens its detail when the button is pressed. SetItem
 * looks up the text row and the title, then either fills the cell or blanks it. onReceive works on
 * the post kept there.
 */
#include "mail/box/game_post_gift_cell.h"

#include <fmt/format.h>

#include <optional>

#include "data/normal_data_mgr.h"
#include "data/records/messages.h"
#include "data/records/shop.h"
#include "mail/box/post_rows.h"
#include "mail/model/game_post_manager.h"
#include "mail/model/post_gift.h"
#include "ui/framework/layer/base_layer.h"

namespace {

// Only this kind may take its title from the shop's goods instead of the text row.
constexpr int kPurchaseKind = 2;

/// The gift's title, or nothing when a purchase names goods that the shop no longer lists.
std::optional<std::string> titleOf(const PostInfo& post, const DataPost* row) {
  // An empty string still counts as a title, while nullopt makes SetItem blank the cell.
  if (!row) return std::string();
  if (post.kind != kPurchaseKind) return row->title;
  const auto* gift = dynamic_cast<const PostGift*>(&post);
  if (!gift) return std::string();
  // Goods types 1 to 3 are shown under the shop's title, 4 and 5 under the row's own. Another type
  // gives an empty title, shown as a bare pair of brackets.
  if (gift->goodsType >= 1 && gift->goodsType <= 3) {
    const auto* goods = gameTables().probe<DataShopList>(static_cast<RowId>(gift->goodsId));
    if (!goods) return std::nullopt;
    return goods->shopTitle;
  }
  if (gift->goodsType == 4 || gift->goodsType == 5) return row->title;
  return std::string();
}

}  // namespace

bool GamePostGiftCell::init() {
  addCSS("ui/Popup/Lobby_popup/Mailbox/Mail_box_list_gift.csb");
  if (engine::Node* bg = get("bg_gift_list")) setContentSize(bg->contentSize());
  info_ = get("text_gift_info");
  addBtnFunc("button_recieve", &GamePostGiftCell::onReceive);
  // A single gift cannot be thrown away.
  addBtnFunc("button_delete", [] {});
  return true;
}

void GamePostGiftCell::SetItem(std::shared_ptr<PostInfo> post) {
  setVisible(true);
  post_ = std::move(post);
  if (!post_) return;
  const DataPost* row = getPostData(*post_);
  const std::optional<std::string> title = titleOf(*post_, row);
  engine::Node* icon = get("node_gift");
  // Done before the early return below, so that a blanked cell loses its old icon too.
  if (icon) icon->removeAllChildren();
  setText("time_num", post_->date);
  setNodeVisible("time_num", false);
  if (!row || !title) {
    // Nothing of an earlier gift stays in the row.
    setText("title_gift", "");
    showPostLines(*this, {}, "text_gift", "text_gift_2");
    return;
  }
  setText("title_gift", fmt::format("[{}]", *title));
  showPostLines(*this, splitPostLines(row->postText), "text_gift", "text_gift_2");
  if (icon && !row->picture.empty()) setAddNodeSpriteFrame(row->picture, icon);
}

void GamePostGiftCell::onReceive() {
  if (!post_) return;
  GamePostManager& mail = *GamePostManager::getInstancePtr();
  // Set ahead of both branches, so that whatever they start finds the chosen post.
  mail.m_nCurrentPost = post_->id;
  // The popup opens here only when the detail is already at hand; otherwise the manager is just
  // asked for it.
  if (mail.cachedDetail(post_->id)) {
    if (BaseLayer* layer = ownerLayer()) layer->GetPopupUI(PopupId::PostGiftDetail, false);
  } else {
    mail.getPostDetail(post_->id);
  }
}
