/*
 * Shows a server notice as a card that opens its web page or its full text. SetItem keeps a copy
 * of the notice, which the buttons read later. onInfo falls back to onRead when the link does not
 * pass isWebAddress.
 */
#include "mail/box/game_post_notice_cell.h"

#include <algorithm>

#include "mail/box/post_rows.h"
#include "platform/google_bridge.h"
#include "ui/framework/layer/base_layer.h"
#include "ui/framework/messages/game_msg_popup.h"

bool GamePostNoticeCell::init() {
  addCSS("ui/Popup/Lobby_popup/Mailbox/Mail_box_list_notice.csb");
  if (engine::Node* bg = get("bg_notice_list")) setContentSize(bg->contentSize());
  addBtnFunc("button_info", &GamePostNoticeCell::onInfo);
  addBtnFunc("bg_notice_list", &GamePostNoticeCell::onRead);
  return true;
}

void GamePostNoticeCell::SetItem(const sNoti& notice) {
  setVisible(true);
  notice_ = notice;
  setCellUI();
}

void GamePostNoticeCell::setCellUI() {
  setText("title_notice", notice_.title);
  const PostLines lines = splitPostLines(notice_.body);
  setNodeVisible("text_notice_1", true);
  showPostLines(*this, lines, "text_notice_1", "text_notice_2");
}

bool GamePostNoticeCell::isWebAddress(std::string_view link) {
  const bool web = link.starts_with("http://") || link.starts_with("https://");
  return web && std::ranges::none_of(link, [](unsigned char byte) { return byte <= ' ' || byte == 0x7f; });
}

void GamePostNoticeCell::onInfo() {
  if (!isWebAddress(notice_.link)) return onRead();
  GoogleBridge::callStaticJavaFuncS("openWebURL", notice_.link);
}

void GamePostNoticeCell::onRead() {
  // Without an owner layer or a message box the tap does nothing.
  BaseLayer* layer = ownerLayer();
  GameMsgPopup* box = layer ? layer->SetMsgPopup(MessageId::System) : nullptr;
  if (!box) return;
  box->SetCaptionText(notice_.title);
  box->SetMsgText(notice_.body);
}
