/*
 * Shows a letter as a row of the mail box, with a message too wide for its box cut and followed by
 * dots. init measures the box and makes the dots, and setCellUI uses both for each letter. The
 * detail and delete buttons act on the post that SetItem kept.
 */
#include "mail/box/game_post_mail_cell.h"

#include "data/records/messages.h"
#include "engine/widgets/text.h"
#include "mail/box/post_rows.h"
#include "mail/model/game_post_manager.h"
#include "mail/model/post_info.h"
#include "net/requests/account/network_msg.h"
#include "ui/framework/layer/base_layer.h"

bool GamePostMailCell::init() {
  addCSS("ui/Popup/Lobby_popup/Mailbox/Mail_box_list_mail.csb");
  if (engine::Node* bg = findByName("bg_mail_list")) setContentSize(bg->contentSize());
  message_ = get<engine::Text>("text_message");
  if (message_) {
    // Read before setCellUI first changes the area, since the content size no longer tells the
    // designed box after that.
    messageLimit_ = message_->contentSize();
    // A clone, so that the dots have the message's look; it is placed beside the message under the
    // same parent.
    more_ = message_->clone();
    more_->setText(".....");
    more_->setPosition({message_->position().x + messageLimit_.width, message_->position().y});
    more_->setVisible(false);
    message_->parent()->addChild(more_);
  }
  addBtnFunc("button_info", &GamePostMailCell::onDetail);
  addBtnFunc("button_delete", &GamePostMailCell::onDelete);
  return true;
}

void GamePostMailCell::SetItem(std::shared_ptr<PostInfo> post) {
  setVisible(true);
  post_ = std::move(post);
  setCellUI();
}

void GamePostMailCell::setCellUI() {
  if (!post_) return;
  const auto* letter = dynamic_cast<const PostInfoMailPerson*>(post_.get());
  // A guild letter carries no words of its own.
  setText("title_mail", letter ? letter->body.title : "");
  setText("text_player_id", letter ? letter->body.sender : "");
  setText("time_num", post_->date);
  if (message_) {
    // The area is lifted first so that the width measured is that of the whole text, not of the
    // box set for an earlier letter.
    message_->setArea({});
    message_->setText(letter ? letter->body.message : "");
    // With a box 300 wide, a text of 420 gets the area back and shows the dots, while one of 200
    // stays free and hides them.
    const bool overflows = message_->textSize().width > messageLimit_.width;
    if (overflows) message_->setArea(messageLimit_);
    if (more_) {
      more_->setPositionX(message_->position().x + message_->contentSize().width);
      more_->setVisible(overflows);
    }
  }
  engine::Node* icon = get("node_icon");
  if (!icon) return;
  icon->removeAllChildren();
  const DataPost* row = getPostData(*post_, 0, -1);
  if (row && !row->picture.empty()) setAddNodeSpriteFrame(row->picture, icon);
}

void GamePostMailCell::onDetail() {
  if (!post_) return;
  GamePostManager::getInstancePtr()->m_nCurrentPost = post_->id;
  if (BaseLayer* layer = ownerLayer()) layer->GetPopupUI(PopupId::PostDetail, false);
}

void GamePostMailCell::onDelete() {
  if (post_) NNetworkMsg::Msg_Remove_Send(post_->id, post_->tab);
}
