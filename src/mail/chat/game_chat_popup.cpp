#include "mail/chat/game_chat_popup.h"

#include <cstdlib>
#include <vector>

#include "common/util/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text_field.h"
#include "events/layer_event_mgr.h"
#include "guild/model/chat_slang_filter.h"
#include "mail/chat/chat_table_cell.h"
#include "mail/model/game_post_manager.h"
#include "net/connection/net_user_info.h"
#include "net/connection/socket_io_mgr.h"
#include "net/requests/guild/network_community.h"
#include "player/game_db_mgr.h"
#include "ui/framework/lists/game_table_view_ui.h"
#include "ui/framework/lobby/lobby_layer.h"

using engine::Size;

namespace {

constexpr std::array<std::string_view, kChatChannelCount> kTabNames{"tap_all", "tap_guild", "tap_system"};
/// The list leaves this much of the chat area's width free, half on each side.
constexpr float kListMargin = 120;
constexpr int kListDownZOrder = 100;
/// Beyond the buffer's end a row only holds the place.
constexpr Size kEmptyCellSize{250, 250};
constexpr size_t kMostEntriesForOlder = 100;

bool inGuild() {
  return userInfo().guildId != 0;
}

GamePostManager& mail() {
  return *GamePostManager::getInstancePtr();
}

}  // namespace

int GameChatPopup::m_chatType = 0;

bool GameChatPopup::init() {
  BasePopup::init();
  addCSS("ui/Public/Chat/Chat_base.csb");
  field_ = get<engine::TextField>("textfield_chat");
  if (field_) {
    // Enter sends as the button does, and the field keeps the keyboard for the next line.
    field_->setCallback([this](engine::TextField* field, engine::TextFieldEvent event) {
      if (event != engine::TextFieldEvent::Submitted) return;
      onSend();
      if (isVisible()) field->setFocused(true);
    });
  }
  if (engine::Button* down = addBtnFunc("button_listup", &GameChatPopup::onListDown)) down->setZOrder(kListDownZOrder);
  for (size_t tab = 0; tab < kTabNames.size(); ++tab) {
    tabs_[tab] = addBtnFunc(kTabNames[tab], &GameChatPopup::onTap);
  }
  // The emoticons have no page yet.
  addBtnFunc("button_emoticon", [] {});
  addBtnFunc("button_enter", &GameChatPopup::onSend);
  area_ = get("bg_chat_arena");
  return true;
}

void GameChatPopup::UiEvent() {
  onEvent(EventId::ChatChanged, &GameChatPopup::chatRefresh);
  onEvent(EventId::OlderChatLoaded, &GameChatPopup::chatTopRefresh);
}

void GameChatPopup::Start() {
  list_ = addUI<GameTableViewUI>();
  list_->createCell = [this](int index) -> engine::Ref<engine::Node> {
    const engine::Ref<ChatTableCell> cell = CreateUI<ChatTableCell>(ownerLayer());
    if (CChatData* entry = entryAt(index)) ChatTableCell::SetChatData(*cell, *entry);
    return cell;
  };
  list_->updateCell = [this](int index, engine::Node* cell) {
    if (!cell) return cell;
    if (CChatData* entry = entryAt(index)) {
      ChatTableCell::SetChatData(*cell, *entry);
    } else {
      cell->removeAllChildren();
    }
    return cell;
  };
  list_->sizeOfCell = [this](int index) {
    CChatData* entry = entryAt(index);
    if (!entry) return kEmptyCellSize;
    if (!entry->sizeMeasured) {
      const engine::Ref<engine::Node> scratch = engine::make<engine::Node>();
      ChatTableCell::SetChatData(*scratch, *entry);
    }
    return entry->cellSize;
  };
  if (area_ && area_->parent()) {
    listSize_ = {area_->contentSize().width - kListMargin, area_->contentSize().height};
    listPlace_ = toLocal(area_->parent()->toWorld(area_->position())) - engine::Vec2{kListMargin / 2, 0};
  }
  list_->CreateTableView(listSize_);
  list_->SetFillOrder(engine::FillOrder::BottomUp);
  list_->setAnchor({0.5f, 0});
  list_->setPosition(listPlace_ - engine::Vec2{listSize_.width / 2, listSize_.height / 2});
  setTap(inGuild() ? m_chatType : 0);
}

void GameChatPopup::setVisible(bool visible) {
  const bool showing = visible && !isVisible();
  CGameUI::setVisible(visible);
  if (showing && list_) onchatRefresh();
}

CChatData* GameChatPopup::entryAt(int index) const {
  const ChatLog::Entries& entries = mail().chatEntries(channel());
  if (index < 0 || index >= std::ssize(entries)) return nullptr;
  return entries[index].get();
}

// Tabs

void GameChatPopup::onTap(engine::Widget* button) {
  for (size_t tab = 0; tab < kTabNames.size(); ++tab) {
    if (button != tabs_[tab]) continue;
    if (static_cast<ChatChannel>(tab) == ChatChannel::Guild && !inGuild()) return;
    setTap(static_cast<int>(tab));
    return;
  }
}

void GameChatPopup::setTap(int tab) {
  m_chatType = tab;
  for (size_t each = 0; each < tabs_.size(); ++each) {
    engine::Button* button = tabs_[each];
    if (!button) continue;
    const bool chosen = static_cast<int>(each) == tab;
    BtnSelect(button, chosen);
    setNodeVisible("text", chosen, button);
    setNodeVisible("text_off", !chosen, button);
  }
  onchatRefresh();
  // The HUD's line follows the tab.
  LayerEventMgr::RunLayerEvent(EventId::HudChatChanged);
}

// The list

void GameChatPopup::onchatRefresh() {
  if (!list_) return;
  list_->SetTableViewCount(mail().getChattingSize(channel()));
  list_->ReLoadData();
}

void GameChatPopup::onListDown() {
  onchatRefresh();
}

void GameChatPopup::chatRefresh() {
  loading_ = false;
  link_.clear();
  linkText_.clear();
  if (list_) list_->setTableTouch(true);
  onchatRefresh();
}

void GameChatPopup::chatTopRefresh() {
  loading_ = false;
  if (!list_) return;
  list_->setTableTouch(true);
  list_->SetTableViewCount(mail().getChattingSize(channel()));
  list_->ViewReLoadData();
}

void GameChatPopup::update(float /*dt*/) {
  if (!list_ || channel() != ChatChannel::Guild || loading_) return;
  const size_t held = mail().chatEntries(ChatChannel::Guild).size();
  if (held > kMostEntriesForOlder) return;
  const float view = list_->GetViewSIze().height;
  const float content = list_->getTableContentSize().height;
  const float offset = list_->GetOffset().y;
  if (view > content || content + offset - view >= -kPullForOlder) return;
  list_->setTableTouch(false);
  loading_ = true;
  NNetworkCommunity::getInstancePtr()->Guild_Chat_List_Send(userInfo().guildId, static_cast<int>(held));
}

// Sending

void GameChatPopup::setLinkData(std::string_view link) {
  const size_t cut = link.find("<br>");
  if (cut == std::string_view::npos) {
    link_.clear();
    linkText_ = link;
  } else {
    link_ = link.substr(0, cut);
    linkText_ = link.substr(cut + 4);
  }
  if (field_) field_->setText(linkText_);
}

void GameChatPopup::onSend() {
  if (!field_) return;
  const std::string text = field_->text();
  if (text.empty()) return;
  if (text.front() == '/') {
    ChatCommand(text);
    if (LobbyLayer* lobby = LobbyLayer::of(*this)) lobby->BackClinkUI();
    return;
  }
  if (channel() == ChatChannel::System) return;
  const std::string masked = ChatSlangFilter::getInstancePtr()->ChatSlangCheck(text);
  NSocketIoMgr::getInstancePtr()->Chat_Send(m_chatType, masked, link_);
  field_->setText("");
}

void GameChatPopup::ChatCommand(std::string_view text) {
  std::vector<std::string> words;
  StrSplit(text, words, " ");
  if (words.empty()) return;
  if (words[0] == "/hud") {
    LobbyLayer* lobby = LobbyLayer::of(*this);
    CGameUI* hud = lobby ? lobby->GetLobbyHudUI() : nullptr;
    if (!hud) return;
    hud->setVisible(words.size() > 1 && std::atoi(words[1].c_str()) != 0);
  } else if (words[0] == "/buy") {
    NGameDbMgr::analytics_GuideComplete(1);
    NGameDbMgr::analytics_QuestComplete(1);
    NGameDbMgr::analytics_BuyToJam(1, 1);
    NGameDbMgr::analytics_Attack(1);
    NGameDbMgr::analytics_Attack_Guild(1, 1);
    NGameDbMgr::analytics_Gacha(1);
    NGameDbMgr::analytics_StageClear(1);
  }
}
