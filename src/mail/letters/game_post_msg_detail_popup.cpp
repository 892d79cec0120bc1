/*
 * Shows one letter from a player, looked up in the mail store anew each time the popup is shown;
 * hiding it clears the texts.
 */
#include "mail/letters/game_post_msg_detail_popup.h"

#include "mail/model/game_post_manager.h"

bool GamePostMsgDetailPopup::init() {
  addCSS("ui/Popup/Lobby_popup/Mailbox/Mail_box_list_mail_detail.csb");
  setNodeVisible("button_delete", false);
  addBtnClosePopup("button_cancel");
  return true;
}

void GamePostMsgDetailPopup::setVisible(bool visible) {
  CGameUI::setVisible(visible);
  TouchInit(visible);
  if (visible) {
    setPost();
  } else {
    fill("", "", "", "");
  }
}

void GamePostMsgDetailPopup::setPost() {
  const auto post = GamePostManager::getInstancePtr()->getPostInfo(GamePostManager::kCurrentPost);
  // The cast gives null both for a post that has gone and for one of another class, so one check
  // covers the two. `post` shares ownership and so keeps the letter alive while `letter` points to
  // it.
  const auto* letter = dynamic_cast<const PostInfoMailPerson*>(post.get());
  if (!letter) {
    fill("", "", "", "");
    return;
  }
  fill(letter->body.title, letter->body.sender, letter->date, letter->body.message);
}

void GamePostMsgDetailPopup::fill(std::string_view title, std::string_view sender, std::string_view date,
                                  std::string_view message) {
  setText("title_mail", title);
  setText("text_send_player_id", sender);
  setText("num_date", date);
  setText("text_mail_message", message);
}
