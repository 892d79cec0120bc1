#include "guild/members/game_guild_member.h"

#include "engine/widgets/list_view.h"
#include "guild/members/game_guild_member_info.h"
#include "net/requests/guild/network_community.h"
#include "ui/framework/layer/base_layer.h"

namespace {

/// Where the member page stands on the guild's main page; alone, the same layout is centred.
constexpr engine::Vec2 kPagePlace{210, -107};

}  // namespace

void GameGuildMember::Start() {
  engine::Node* layout = addCSS("ui/Popup/Lobby_popup/Guild/Guild_member.csb");
  layout->setPosition(layout->position() - kPagePlace);
  list_ = get<engine::ListView>("list_view");
  addBtnFunc("button_secession", &GameGuildMember::onGuildLeave);
  setNodeVisible("node_attendance", false);
}

void GameGuildMember::setVisible(bool visible) {
  BasePopup::setVisible(visible);
  if (visible) AddMemberList();
}

void GameGuildMember::AddMemberList() {
  Guild_Info& guild = NNetworkCommunity::getInstancePtr()->guildInfo();
  if (!guild.bFilled || !list_) return;
  guild.bFilled = false;
  list_->removeAllItems();
  for (const Guild_Member& member : guild.listMember) {
    const engine::Ref<GameGuildMemberInfo> row = CreateUI<GameGuildMemberInfo>(ownerLayer());
    if (!row) continue;
    static_cast<CGameUI&>(*row).Start();
    row->SetMemberInfo(member);
    AddListView(row, list_);
  }
}

void GameGuildMember::onGuildLeave() {
  if (BaseLayer* layer = ownerLayer()) layer->SetMsgPopup(MessageId::AskLeaveGuild, {this, [] { SendGuildLeave(); }});
}

void GameGuildMember::SendGuildLeave() {
  NNetworkCommunity::getInstancePtr()->Guild_Leave_Send();
}
