/*
 * Takes a title, a receiver and a message from three text fields and sends them as a letter.
 * Sending does not close the popup: `onSend` only makes the request, and the MailSent event later
 * runs `postSendClose`, which reports the success and steps back. Cancelling takes the same step
 * back without the message. Hiding the popup empties the fields, so the next letter starts afresh.
 */
#include "mail/letters/game_post_send_popup.h"

#include "engine/widgets/text_field.h"
#include "events/layer_event_mgr.h"
#include "guild/model/chat_slang_filter.h"
#include "net/requests/account/network_msg.h"
#include "ui/framework/layer/base_layer.h"

bool GamePostSendPopup::init() {
  addCSS("ui/Popup/Lobby_popup/Mailbox/Mail_box_list_mail_send.csb");
  title_ = get<engine::TextField>("text_field_mail_title");
  receiver_ = get<engine::TextField>("text_field_recieve_player_id");
  message_ = get<engine::TextField>("text_field_mail_message");
  addBtnFunc("button_send", &GamePostSendPopup::onSend);
  addBtnFunc("button_cancel", &GamePostSendPopup::onClose);
  return true;
}

void GamePostSendPopup::UiEvent() {
  onEvent(EventId::MailSent, &GamePostSendPopup::postSendClose);
}

void GamePostSendPopup::setVisible(bool visible) {
  CGameUI::setVisible(visible);
  TouchInit(visible);
  if (visible) return;
  for (engine::TextField* field : {title_, receiver_, message_}) {
    if (field) field->setText("");
  }
}

void GamePostSendPopup::sendNickName(std::string_view nickname) {
  // A name given before `init` is lost, since the field is still null then, and hiding the popup
  // wipes it.
  if (receiver_) receiver_->setText(nickname);
}

void GamePostSendPopup::onSend() {
  if (!title_ || !receiver_ || !message_) return;
  const std::string& title = title_->text();
  const std::string& receiver = receiver_->text();
  const std::string& message = message_->text();
  // Only the first empty field is reported, in the order title, receiver, message, and nothing is
  // sent.
  if (title.empty()) return LayerEventMgr::RunErrorMsg(ResultCode::MsgSendEmptyTitle);
  if (receiver.empty()) return LayerEventMgr::RunErrorMsg(ResultCode::MsgSendEmptyRecv);
  if (message.empty()) return LayerEventMgr::RunErrorMsg(ResultCode::MsgSendEmptyMsg);
  // The receiver goes as typed: a masked name would name nobody.
  const ChatSlangFilter& filter = *ChatSlangFilter::getInstancePtr();
  NNetworkMsg::Msg_MsgSend_Send(filter.ChatSlangCheck(title), receiver, filter.ChatSlangCheck(message), 0);
}

void GamePostSendPopup::onClose() {
  // The same back step as after sending, so that the lobby's history forgets the writer too.
  if (BaseLayer* layer = ownerLayer()) layer->BackClinkUI();
}

void GamePostSendPopup::postSendClose() {
  BaseLayer* layer = ownerLayer();
  if (!layer) return;
  layer->SetMsgPopupError(ResultCode::LetterSent);
  layer->BackClinkUI();
}
