/*
 * Runs the left bar from a table of seven shortcuts, each naming a button, its popup and, for all
 * but the inventory, a function that decides its badge. init() makes the buttons and keeps the
 * rows with a check in shortcuts_, which CheckFuncUpdate() walks at the start, on a mode change
 * and on a badge check. Start() creates the banner that onShowGuide() uses, so it must run before
 * setHudMode(). summonsOpen_ links the summon button's look to onButton(), which refuses the popup
 * while it is false.
 */
#include "lobby/hud/game_lobby_hud_bottom_left.h"

#include "engine/core/clock.h"
#include "engine/widgets/button.h"
#include "lobby/guide/game_lobby_hud_guide.h"
#include "lobby/model/guide_manager.h"
#include "mail/model/game_post_manager.h"
#include "management/list/game_management_list.h"
#include "management/popup/game_management_popup.h"
#include "net/connection/net_user_info.h"
#include "net/connection/network_login.h"
#include "net/requests/account/network_common.h"
#include "net/requests/guild/network_community.h"
#include "player/game_db_mgr.h"
#include "player/item_manager.h"
#include "player/jobs/global_game_event_mgr.h"
#include "player/school/lobby_npc_manager.h"
#include "player/shop/shop_manager.h"
#include "registry/shader_index.h"
#include "ui/framework/lobby/lobby_layer.h"
#include "ui/framework/lobby/lobby_screens.h"
#include "world/map/model/world_affect_manager.h"

using namespace engine;

namespace {

// Without a guild the answer is false, which takes the badge away; in a guild whose own member
// entry is not there yet, the answer is nothing and the badge stays as it was.
std::optional<bool> GuildCheckFunc() {
  NNetworkCommunity& community = *NNetworkCommunity::getInstancePtr();
  Guild_Info& guild = community.guildInfo();
  if (guild.nGuildUid == 0) return false;
  const Guild_Member* member = community.GetMyGuildMemberInfo();
  if (!member) return std::nullopt;

  // Runs before IsGuildReward() is asked, so that the answer reflects the rewards left after it.
  guild.TimeRemoveGuildReward();
  // Waiting applicants count for the guild's master only.
  const bool hasApplicants = member->nGrade == GuildGrade::Master && !guild.listRequest.empty();
  return guild.IsGuildReward() || hasApplicants ||
         LobbyNpcManager::getInstancePtr()->Station_Pellodrasin_Check() == FacilityBadge::Available;
}

std::optional<bool> ManagementCheckFunc() {
  const ItemManager& items = *ItemManager::getInstancePtr();
  return items.isNewCharItem() || items.isNewEquipItem();
}

std::optional<bool> IllustRateCheckFunc() {
  return ItemManager::getInstancePtr()->isCollection();
}

std::optional<bool> PostCheckFunc() {
  return GamePostManager::getInstancePtr()->IsNewPostCheck();
}

std::optional<bool> SummonCheckFunc() {
  if (!HudGuide::isOpen(HudGuide::Feature::Summons)) return std::nullopt;
  const NNetworkCommon& common = *NNetworkCommon::getInstancePtr();
  // One free summon is enough, so the earlier time decides: with times 500 and 900 and a clock at
  // 600, 500 <= 600 shows the badge.
  return std::min(common.freeCharSummonTime, common.freeItemSummonTime) <= Clock::instance().now();
}

std::optional<bool> ShopCheckFunc() {
  const ShopManager& shop = *ShopManager::getInstancePtr();
  return shop.IsLevelEventAlarm() || shop.IsFundGrowAlarm() || shop.IsGroupPackageAlarm();
}

constexpr struct {
  std::string_view name;
  PopupId popup;
  std::optional<bool> (*check)();
} crHudLeftButton[] = {
    {"button_guild", PopupId::Guild, GuildCheckFunc},
    {"button_management", PopupId::Management, ManagementCheckFunc},
    {"button_guide", PopupId::Illustrate, IllustRateCheckFunc},
    {"button_mailbox", PopupId::Post, PostCheckFunc},
    {"button_inventory", PopupId::Consume, nullptr},
    {"button_summon", PopupId::Summons, SummonCheckFunc},
    {"button_shop", PopupId::Shop, ShopCheckFunc},
};

}  // namespace

bool GameLobbyHudBottomLeft::init() {
  addCornerLayout("ui/Public/HUD/hud_frame_bottom_left.csb", SCREEN_RANGE::LeftBottom);
  for (const auto& row : crHudLeftButton) {
    // The row may be captured by reference because the table is static data and outlives the
    // button.
    Button* button = addBtnFunc(row.name, [this, &row] { onButton(row.popup); });
    // The badge's place is taken from the button's "pop" node once, here, and reused at each
    // refresh.
    if (row.check) shortcuts_.push_back({button, get("pop", button)->position(), row.check});
  }
  addBtnFunc("button_move_status", [this] { togglePopup(PopupId::MoveList); });
  addBtnFunc("button_occupation", &GameLobbyHudBottomLeft::onOccupation);
  addBtnFunc("button_buff_list", &GameLobbyHudBottomLeft::onBuffList);
  addBtnFunc("button_server_list", &GameLobbyHudBottomLeft::onServerList);
  return true;
}

void GameLobbyHudBottomLeft::UiEvent() {
  onEvent(EventId::MarchesChanged, &GameLobbyHudBottomLeft::onMarchesChanged);
  onEvent(EventId::SummonsUnlocked, &GameLobbyHudBottomLeft::onOpenSummonBtn);
}

void GameLobbyHudBottomLeft::Start() {
  CheckFuncUpdate();
  onMarchesChanged();
  banner_ = addUI<GameLobbyHudGuide>();
  banner_->SetParentNode(get("node_guide_quest"));
}

// The mode is not used. What differs between views comes from BaseLayer::m_LayerState, which must
// already hold the new view when this is called.
void GameLobbyHudBottomLeft::setHudMode(eHudMode /*mode*/) {
  onShowGuide();
  CheckFuncUpdate();
  onMarchesChanged();

  const LobbyView view = BaseLayer::m_LayerState;
  setNodeVisible("node_move_status", view != LobbyView::TutoWorld);
  setNodeVisible("button_move_status", view != LobbyView::TutoWorld);
  setNodeVisible("button_server_list", view == LobbyView::World);
  summonBtnOpen();
}

void GameLobbyHudBottomLeft::onShowGuide() {
  banner_->setGuideUI(guideManager().checkGuide());
}

void GameLobbyHudBottomLeft::CheckFuncUpdate() {
  for (const auto& [button, badgePosition, check] : shortcuts_) {
    // The condition asks whether there is an answer, not whether it is true: a false answer still
    // goes through to switch the badge off, and only an empty one skips the button.
    if (const std::optional<bool> show = check()) AddAlarmSpine(button, badgePosition, *show);
  }
}

void GameLobbyHudBottomLeft::onMarchesChanged() {
  const auto teams = static_cast<int>(worldBonus(WorldAffectType::WorldTeamCountPlus));
  // Two marches with a bonus of five teams read "(2/5)".
  setText("num_move_team", fmt::format("({}/{})", GlobalGameEventMgr::getInstancePtr()->marches.size(), teams));
  setNodeVisible("button_occupation", !userInfo().occupations.empty());
}

void GameLobbyHudBottomLeft::summonBtnOpen() {
  setSummonsOpen(HudGuide::isOpen(HudGuide::Feature::Summons));
}

void GameLobbyHudBottomLeft::setSummonsOpen(bool open) {
  summonsOpen_ = open;
  // Only the shader changes. The grey button still takes presses, and onButton() answers them with
  // the locked message.
  onButtonShader(get<Button>("button_summon"), open ? ShaderIndex::Normal : ShaderIndex::DarkGray);
}

void GameLobbyHudBottomLeft::onButton(PopupId popup) {
  if (popup == PopupId::Summons && !summonsOpen_) {
    lobby().SetMsgPopup(MessageId::SummonsLocked);
    return;
  }
  // A popup that is not registered is dropped here, before anything on the screen is hidden for
  // it.
  if (!lobbyScreens().popups.contains(popup)) return;

  if (popup == PopupId::Management) {
    // The management popup is created before it is shown, so that its list gets setFirstOpen()
    // first. This branch leaves other popups open, unlike the one below.
    if (auto* management = dynamic_cast<GameManagementPopup*>(lobby().CreateAndFindPopupUI(popup))) {
      if (GameManagementList* list = management->list()) list->setFirstOpen();
    }
  } else {
    lobby().ALLHideUI();
  }
  lobby().ShowLayerPopupUI(popup);
}

void GameLobbyHudBottomLeft::onOccupation() {
  // Asked again at the press, as the occupations may have changed since the button was last
  // refreshed.
  if (!userInfo().occupations.empty()) lobby().GetPopupUI(PopupId::WorldFortSupport);
}

void GameLobbyHudBottomLeft::onBuffList(Widget* button) {
  if (isShown(PopupId::BuffList)) {
    lobby().FindPopupUI(PopupId::BuffList)->setVisible(false);
  } else if (CGameUI* list = lobby().GetPopupUI(PopupId::BuffList)) {
    const Size size = button->contentSize();
    // The button's corner at its full width and height, (80, 60) for a button of 80 by 60, is
    // taken to world space and then into the space of the list's parent, where setPosition()
    // counts.
    list->setPosition(list->parent()->toLocal(button->toWorld({size.width, size.height})));
  }
}

void GameLobbyHudBottomLeft::onServerList() {
  if (NGameDbMgr::getInstancePtr()->serverList.empty()) {
    // With no list yet, the press only asks the server for it; the popup is not opened here.
    NNetworkLogin::getInstancePtr()->Server_List_Send();
  } else {
    lobby().GetPopupUI(PopupId::WorldList);
  }
}
