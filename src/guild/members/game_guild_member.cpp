#include "guild/members/game_guild_member.h"

#include "engine/widgets/list_view.h"
#include "guild/members/game_guild_member_info.h"
#include "net/requests/guild/network_community.h"
#include "ui/framework/layer/base_layer.h"

namespace {

/// Where the member page stands on the guild's main page; alone, the same layout is centred.
constexpr engine::Vec2 kPagePlace{210, -107};
/// The room of the member page's check-in, above the list.
constexpr float kCheckInHeight = 100;

}  // namespace

void GameGuildMember::Start() {
  engine::Node* layout = addCSS("ui/Popup/Lobby_popup/Guild/Guild_member.csb");
  layout->setPosition(layout->position() - kPagePlace);
  list_ = get<engine::ListView>("list_view");
  addBtnFunc("button_secession", &GameGuildMember::onGuildLeave);
  // Without the page's check-in, the list takes its room too; its foot stays where it is.
  if (engine::Node* attendance = setNodeVisible("node_attendance", false); attendance && list_) {
    const engine::Size size = list_->contentSize();
    const float taller = kCheckInHeight;
    list_->setContentSize({size.width, size.height + taller});
    list_->setPosition(list_->position() + engine::Vec2{0, taller * list_->anchor().y});
  }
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
