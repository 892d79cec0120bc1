/*
 * Runs the mail box popup: four tabs over one shared list, with buttons that act on a whole tab.
 * Every change of tab goes through setButtonTap, which switches the tab's nodes, loads its entries
 * by loadList and confirms unread mail. The list's callback reads tab_ and the copies in notices_
 * and posts_, so these must be set before the list reloads. Showing and hiding the popup also adds
 * and removes the illustration and the alarm marks.
 */
#include "mail/box/game_post_popup.h"

#include <fmt/format.h>

#include <cstdlib>

#include "common/util/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "fx/effect_mgr.h"
#include "fx/re_skeleton_animation.h"
#include "mail/box/game_post_cell.h"
#include "net/requests/account/network_msg.h"
#include "player/game_db_mgr.h"
#include "player/rewards/reward_mgr.h"
#include "ui/framework/lists/game_table_view_ui.h"
#include "ui/framework/lobby/lobby_layer.h"

namespace {

// In the order of the tabs' enum values, notice, battle, gift and mail, because the index is cast
// to the tab and back. The node names below must keep the same order.
constexpr std::array<std::string_view, kPostTabCount> tapButton{"button_notice", "button_battle", "button_gift",
                                                                "button_message"};
constexpr std::array<std::string_view, kPostTabCount> tapNode{"node_notice", "node_battle", "node_gift", "node_mail"};
constexpr int kListZOrder = 99;

GamePostManager& mail() {
  return *GamePostManager::getInstancePtr();
}

}  // namespace

bool GamePostPopup::init() {
  TouchLock();
  engine::Node* root = addCSS("ui/Popup/Lobby_popup/Mailbox/Mail_box_base.csb");
  addBtnClosePopup("button_exit");
  for (size_t tab = 0; tab < tabs_.size(); ++tab) {
    sTabPostButton& record = tabs_[tab];
    record.button = addBtnFunc(tapButton[tab], &GamePostPopup::onButtonTap);
    record.textOn = record.button ? get("text_on", record.button) : nullptr;
    record.textOff = record.button ? get("text_off", record.button) : nullptr;
    record.content = get(tapNode[tab]);
    tabButtons_[tab] = record.button;
  }
  numNow_ = get<engine::Text>("num_now");
  setText("num_full", "100");
  emptyText_ = get("notice");
  // Leaves only the notice tab's content in view, until Start picks the tab to open.
  for (const size_t tab : {1, 2, 3}) {
    if (tabs_[tab].content) tabs_[tab].content->setVisible(false);
  }
  // Both delete-alls go at once, with no question first.
  tabs_[1].all = addBtnFunc("button_delete_all", &GamePostPopup::onBattleDeleteAll, tabs_[1].content);
  // The tabs reuse button names such as button_delete_all, so each search is given its own tab's
  // content.
  tabs_[2].all = addBtnFunc("button_receive_all", &GamePostPopup::onGiftReceiveAll, tabs_[2].content);
  if (engine::Button* giftDelete = addBtnFunc(
          "button_delete_all", [] {}, tabs_[2].content)) {
    giftDelete->setVisible(false);
  }
  tabs_[3].all = addBtnFunc("button_delete_all", &GamePostPopup::onMailDeleteAll, tabs_[3].content);
  addBtnFunc("button_send", &GamePostPopup::onMsgSend);

  // The placeholder only lends its place and size to the real list, then is hidden.
  engine::Node* placeholder = get("ListView_1");
  list_ = addUI<GameTableViewUI>(root, kListZOrder);
  if (placeholder && placeholder->parent() && root) {
    // The placeholder's position is taken as its centre and the list's as its corner. A
    // placeholder of 600 by 800 centred at 320, 500 puts the list at 20, 100.
    const engine::Vec2 centre = root->toLocal(placeholder->parent()->toWorld(placeholder->position()));
    list_->setPosition(centre -
                       engine::Vec2{placeholder->contentSize().width / 2, placeholder->contentSize().height / 2});
    placeholder->setVisible(false);
  }
  // Cells are filled on demand, so the index is checked against the current copy, and tab_ decides
  // which of the two copies it counts in.
  list_->setCells<GamePostCell>(GamePostCell::kSize, [this](GamePostCell& cell, int index) {
    if (tab_ == ePostTabType::Notice) {
      if (index < std::ssize(notices_)) cell.SetItem(notices_[index]);
    } else if (index < std::ssize(posts_)) {
      cell.SetItem(posts_[index]);
    }
  });
  list_->CreateTableView(placeholder ? placeholder->contentSize() : engine::Size{});
  illustHolder_ = get("node_illust");
  return true;
}

void GamePostPopup::UiEvent() {
  onEvent(EventId::MailChanged, &GamePostPopup::postListRefresh);
}

void GamePostPopup::Start() {
  // Notice here means that no tab was asked for, so the popup stays on the one it has.
  const ePostTabType opening = mail().takeOpeningTab();
  setButtonTap(opening != ePostTabType::Notice ? opening : tab_);
  settingNotiRead();
}

void GamePostPopup::setVisible(bool visible) {
  CGameUI::setVisible(visible);
  LobbyLayer* lobby = LobbyLayer::of(*this);
  if (visible) {
    if (const ePostTabType tab = mail().takeOpeningTab(); tab != ePostTabType::Notice) setButtonTap(tab);
    newAlarm();
    setSpineIllust();
    if (lobby) lobby->AttachHudTop(this, 0);
    return;
  }
  removeSpineIllust();
  // Back to the notices while hidden, so that the next showing starts there unless another tab is
  // asked for.
  setButtonTap(ePostTabType::Notice);
  if (lobby) lobby->initHudTop();
  // Comes after setButtonTap, which touches the alarm mark of the tab that it opens.
  for (engine::Button* button : tabButtons_) {
    if (button) RemoveAlarmSpine(button);
  }
}

void GamePostPopup::clear() {
  // Goes first, so that illust_ is already null when the base clears.
  removeSpineIllust();
  CGameUI::clear();
}

// Serves taps, openings and refreshes alike, so calling it with the current tab is the way to
// reload.
void GamePostPopup::setButtonTap(ePostTabType tab) {
  tab_ = tab;
  for (size_t each = 0; each < tabs_.size(); ++each) {
    const bool chosen = static_cast<int>(each) == toInt(tab);
    const sTabPostButton& record = tabs_[each];
    if (record.textOn) record.textOn->setVisible(chosen);
    if (record.textOff) record.textOff->setVisible(!chosen);
    if (record.content) record.content->setVisible(chosen);
  }
  ButtonTabEnable(tabButtons_[toIndex(tab)], tabButtons_);
  loadList(tab);
  if (engine::Button* button = tabButtons_[toIndex(tab)]) AddAlarmSpine(button, false);
  // Notices are not confirmed to the server; settingNotiRead keeps their ids on the device.
  if (tab == ePostTabType::Notice) return;
  const sPostReadCheck* read = mail().getPostReadCheck(tab);
  // Sent only while the manager holds unread mail for the tab, so refreshing a read tab sends
  // nothing.
  if (read && read->unread) NNetworkMsg::Msg_Confirm_Send(tab);
}

void GamePostPopup::loadList(ePostTabType tab) {
  if (tab == ePostTabType::Notice) {
    notices_ = mail().notices();
    list_->SetTableViewCount(static_cast<int>(notices_.size()));
    if (emptyText_) emptyText_->setVisible(notices_.empty());
  } else {
    // The copy is replaced before the count is set, because the list's callback reads from it.
    posts_ = mail().posts(tab);
    list_->SetTableViewCount(static_cast<int>(posts_.size()));
    if (numNow_) numNow_->setText(fmt::format("{}", posts_.size()));
    if (emptyText_) emptyText_->setVisible(posts_.empty());
    // With nothing in the tab, its button for all entries is disabled.
    if (engine::Button* all = tabs_[toIndex(tab)].all) all->setEnabled(!posts_.empty());
  }
  list_->ReLoadData();
}

// Adds the ids of the current notices to the stored list, once each. With "3,5" stored and notices
// 5 and 8, the text grows to "3,5," and then "3,5,8,", and loses its last comma to become "3,5,8".
// If all are known, the comma added first is taken off again, and the text ends as it began.
void GamePostPopup::settingNotiRead() {
  std::string text = NGameDbMgr::getStringForKey(kNoticeReadKey);
  std::vector<std::string> old;
  StrSplit(text, old, ",");
  const std::vector<sNoti> notices = GamePostManager::getInstancePtr()->notices();
  bool appended = false;
  if (!notices.empty() && !text.empty()) {
    text += ",";
    appended = true;
  }
  for (const sNoti& notice : notices) {
    // Compared as whole numbers, so that id 5 is not found inside 15.
    const bool known =
        std::ranges::any_of(old, [&](const std::string& id) { return std::atoi(id.c_str()) == notice.id; });
    if (known) continue;
    text += fmt::format("{},", notice.id);
    appended = true;
  }
  if (appended && text.ends_with(',')) text.pop_back();
  NGameDbMgr::setStringForKey(kNoticeReadKey, text);
}

void GamePostPopup::newAlarm() {
  for (size_t tab = 0; tab < tabButtons_.size(); ++tab) {
    if (tabButtons_[tab]) AddAlarmSpine(tabButtons_[tab], mail().IsNewPostCheckType(static_cast<ePostTabType>(tab)));
  }
}

void GamePostPopup::setSpineIllust() {
  // Showing the popup again while the effect is there must not add a second one.
  if (illust_ || !illustHolder_) return;
  illust_ = NEffectMgr::getInstancePtr()->CreateUIEffect("ui_illust_post_npc_idle", illustHolder_);
}

void GamePostPopup::removeSpineIllust() {
  if (!illust_) return;
  illust_->removeFromParent();
  illust_ = nullptr;
}

void GamePostPopup::postListRefresh() {
  // Keeps the player on the same tab while its entries are read afresh.
  setButtonTap(tab_);
}

void GamePostPopup::onButtonTap(engine::Widget* button) {
  for (size_t tab = 0; tab < tabButtons_.size(); ++tab) {
    if (button == tabButtons_[tab]) return setButtonTap(static_cast<ePostTabType>(tab));
  }
}

void GamePostPopup::onBattleDeleteAll() {
  // Id 0 stands where a single row passes its post's id, so the tab alone names what goes.
  NNetworkMsg::Msg_Remove_Send(0, ePostTabType::Battle);
}

void GamePostPopup::onMailDeleteAll() {
  NNetworkMsg::Msg_Remove_Send(0, ePostTabType::Mail);
}

void GamePostPopup::onGiftReceiveAll(engine::Widget* button) {
  std::vector<PostId> gifts;
  // Read from the manager, not from the list's copy, so that gifts which came since the last load
  // are included.
  for (const auto& post : mail().posts(ePostTabType::Gift)) {
    if (post) gifts.push_back(post->id);
  }
  if (gifts.empty()) return;
  NRewardMgr& rewards = *NRewardMgr::getInstancePtr();
  // The place and the emptied reward list are prepared before the request goes out, so that
  // nothing left from earlier rewards mixes with this one.
  rewards.m_RewardPos = LayerPos(button);
  rewards.ClearReward();
  NNetworkMsg::Msg_Gift_Recv_All(std::move(gifts));
}

void GamePostPopup::onMsgSend() {
  if (BaseLayer* layer = ownerLayer()) layer->GetPopupUI(PopupId::PostSend, false);
}
