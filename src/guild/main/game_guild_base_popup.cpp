/*
 * Fills the guild's page from the shared guild record and the first level-up job, and opens the
 * guild's other screens. SetGuildInfo is the full fill, run on each showing and after a level
 * change; refreshGrowth redoes only the experience and level-up part. Both look up the player's
 * member record and the level-up state first, since later steps read them. The level-up buttons
 * only send a request, and the page changes when an event or a new showing refills it. sidePage_
 * records which screen stands in place of the member list.
 */
#include "guild/main/game_guild_base_popup.h"

#include <fmt/format.h>
#include <algorithm>
#include <functional>

#include "common/node_search.h"
#include "data/normal_data_mgr.h"
#include "data/records/guild.h"
#include "engine/text/text_style.h"
#include "engine/widgets/button.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text.h"
#include "events/layer_event_mgr.h"
#include "guild/entry/game_guild_donate_popup.h"
#include "guild/model/chat_slang_filter.h"
#include "guild/popup/guild_pages.h"
#include "guild/widgets/guild_emblem.h"
#include "lobby/popups/game_rank_popup.h"
#include "net/connection/network_mgr.h"
#include "net/requests/guild/network_community.h"
#include "player/jobs/global_game_event_mgr.h"
#include "player/school/lobby_npc_manager.h"
#include "ui/framework/layer/base_layer.h"

namespace {

constexpr int kDonationsPerDay = 5;
constexpr float kNoticeFontSize = 24;
constexpr engine::Color kNoticeColour = engine::Color::rgb(0x1d2233);

using Side = GameGuildBasePopup::SidePage;

constexpr std::pair<const char*, Side> kSideButtons[] = {
    {"button_guild_reward", Side::Rewards}, {"button_guild_skill", Side::Skills}, {"button_guild_support", Side::Help}};

[[nodiscard]] PopupId sidePopup(Side page) {
  switch (page) {
    case Side::Rewards: return PopupId::GuildReward;
    case Side::Skills: return PopupId::GuildSkill;
    case Side::Help: return PopupId::GuildSupport;
    case Side::None: break;
  }
  return PopupId::None;
}

/// Null when the guild has no level-up.
[[nodiscard]] GuildLvUpEvent* levelUpJob() {
  const auto& jobs = GlobalGameEventMgr::getInstancePtr()->guildLevelUp;
  return jobs.empty() ? nullptr : *jobs.begin();
}

[[nodiscard]] std::string masked(std::string_view text) {
  return ChatSlangFilter::getInstancePtr()->ChatSlangCheck(text);
}

}  // namespace

void GameGuildBasePopup::UiEvent() {
  // The events differ in how much they redo: a new level refills the whole page, a badge only the
  // alarms, and experience only the growth part.
  onEvent(EventId::GuildLevelChanged, &GameGuildBasePopup::SetGuildInfo);
  onEvent(EventId::GuildRewardBadgeChanged, &GameGuildBasePopup::setGuildAlarm);
  onEvent(EventId::GuildExperienceChanged, &GameGuildBasePopup::refreshGrowth);
}

void GameGuildBasePopup::Start() {
  engine::Node* root = addCSS("ui/Popup/Lobby_popup/Guild/Guild_base.csb");
  name_ = get<engine::Text>("title_guild_name");
  ability_ = get<engine::Text>("num_guild_ability");
  level_ = get<engine::Text>("num_guild_level");
  exp_ = get<engine::Text>("num_guild_exp");
  expPercent_ = get<engine::Text>("per_guild_exp");
  levelUpTime_ = get<engine::Text>("num_levelup_time");
  expBar_ = get<engine::LoadingBar>("progressbar_guild_exp");
  levelUpBar_ = get<engine::LoadingBar>("progressbar_levelup");
  notice_ = get<engine::ListView>("listview");
  emblem_ = get("node_guild_mark");
  levelUpCover_ = get("blacklayer_levelup_complete");
  for (engine::Node* hidden :
       std::initializer_list<engine::Node*>{expBar_, exp_, expPercent_, levelUpBar_, levelUpTime_})
    setShown(hidden, false);

  addBtnFunc("button_guild_member", &GameGuildBasePopup::onMember);
  management_ = addBtnFunc("button_guild_management", &GameGuildBasePopup::onManagement);
  exit_ = addBtnFunc("button_guild_exit", &GameGuildBasePopup::onLeaveGuild);
  levelUp_ = addBtnFunc("button_levelup", &GameGuildBasePopup::onLevelUp);
  levelUpComplete_ = addBtnFunc("button_levelup_complete", &GameGuildBasePopup::onLevelUpComplete);
  give_ = addBtnFunc("button_give", &GameGuildBasePopup::onGive);
  for (const auto& [button, page] : kSideButtons) addBtnFunc(button, [this, page = page] { onSidePage(page); });
  reward_ = get<engine::Button>("button_guild_reward");
  addBtnFunc("button_trans", [this] { onSchoolScreen(PopupId::SchoolTransport); });
  gathering_ = addBtnFunc("button_gethering", [this] { onSchoolScreen(PopupId::SchoolStation); });
  addBtnFunc("button_worldmap", &GameGuildBasePopup::onWorldMap);
  addBtnFunc("button_guild_rank", &GameGuildBasePopup::onRank);

  BaseLayer* layer = ownerLayer();
  // Making the member page needs a layer; without one, memberPage_ stays null and the page has no
  // member list.
  const engine::Ref<CGameUI> members = layer ? LobbyScreens::make(guildPageMakers().memberPage, *layer) : nullptr;
  if (members) {
    members->Start();
    members->setVisible(false);
    // The local reference ends with Start, so the root's hold on its child is what keeps
    // memberPage_ valid.
    root->addChild(members);
    memberPage_ = members.get();
  }
}

void GameGuildBasePopup::setVisible(bool visible) {
  CGameUI::setVisible(visible);
  if (visible) {
    SetGuildInfo();
  } else {
    // Hiding forgets the side page, so the next showing starts with the member list.
    sidePage_ = SidePage::None;
  }
  setAddNodeBackSprite("ui_board_guildpopupbg_1.png", "node_bg_img");
}

void GameGuildBasePopup::SetGuildInfo() {
  guild_ = &NNetworkCommunity::getInstancePtr()->guildInfo();
  // The order matters: the state set here steers SetDonationUI, and SetLevelUpTime must come after
  // SetDonationUI because it may swap the countdown just shown for the complete button.
  SetMyMemberInfo();
  SetDonationUI();
  SetGuildIcon();
  SetGuildName();
  setText("num_guild_level", fmt::format("{}", guild_->nLevel));
  SetGuildAbility();
  SetGuildExpGuage();
  SetLevelUpTime();
  SetGuildNotice();
  SetListMode();
  setGuildManagerUI();
  setGuildAlarm();
}

void GameGuildBasePopup::refreshGrowth() {
  // An experience event can come before the first fill, when there is no guild record to read yet.
  if (!guild_) return;
  SetMyMemberInfo();
  SetDonationUI();
  SetGuildExpGuage();
  SetLevelUpTime();
}

void GameGuildBasePopup::SetMyMemberInfo() {
  // With no match me_ is null; the page then hides the countdown, offers the exit button and
  // ignores taps on the donate button.
  me_ = guild_->findMember(NNetworkMgr::getInstancePtr()->userInfo().userId);
  state_ = getDonateState();
}

GuildLevelUpState GameGuildBasePopup::getDonateState() const {
  return guildLevelUpState(levelUpJob() != nullptr, guild_->nExp, gameTables().probe<DataGuild>(guild_->nLevel), me_);
}

void GameGuildBasePopup::SetDonationUI() {
  // Running puts the countdown and its cover in place of the experience and the donate button. In
  // the other states those two return, and Ready adds the level-up button.
  const bool running = state_ == GuildLevelUpState::Running;
  setShown(levelUp_, state_ == GuildLevelUpState::Ready);
  setShown(levelUpComplete_, false);
  setShown(give_, !running);
  for (engine::Node* node : std::initializer_list<engine::Node*>{expBar_, exp_, expPercent_}) setShown(node, !running);
  for (engine::Node* node : std::initializer_list<engine::Node*>{levelUpBar_, levelUpTime_, levelUpCover_})
    setShown(node, running);
}

void GameGuildBasePopup::SetGuildIcon() {
  showGuildEmblem(emblem_, guild_->nMark);
}

void GameGuildBasePopup::SetGuildName() {
  setText("title_guild_name", masked(guild_->strGuildName));
}

void GameGuildBasePopup::SetGuildAbility() {
  setTextMoney("num_guild_ability", guild_->nAbility);
}

void GameGuildBasePopup::SetGuildExpGuage() {
  const DataGuild* level = gameTables().probe<DataGuild>(guild_->nLevel);
  const float percent = guildExperiencePercent(guild_->nExp, level);
  if (expBar_) expBar_->setPercent(percent);
  setText("num_guild_exp", fmt::format("{}/{}", guild_->nExp, level ? level->guildExp : 0));
  // The cast cuts the fraction off, so 99.7 shows as 99% and not as a full 100%.
  setText("per_guild_exp", fmt::format("{}%", static_cast<int>(percent)));
  // The two texts take turns, from the start again at every fill.
  for (engine::Node* text : {static_cast<engine::Node*>(exp_), static_cast<engine::Node*>(expPercent_)}) {
    if (!text) continue;
    // A blink stopped halfway can leave a text partly faded, so the opacity goes back to full
    // before a new one begins.
    text->stopAllActions();
    text->setOpacity(255);
  }
  // The blink shows its text, which must stay hidden while the level-up's countdown stands in its place.
  if (state_ == GuildLevelUpState::Running) return;
  setBlinkAction(exp_, true);
  setBlinkAction(expPercent_, false);
}

void GameGuildBasePopup::SetLevelUpTime() {
  GuildLvUpEvent* job = levelUpJob();
  // With no job or no member record, both countdown parts are hidden, even if SetDonationUI has
  // just shown them.
  if (!job || !me_) {
    setShown(levelUpBar_, false);
    setShown(levelUpTime_, false);
    return;
  }
  // Once the time has run out, those who may complete the level-up see its button in place of the countdown; the
  // others see the countdown run out, and no refill follows.
  const int left = std::max(job->secondsLeft(), 0);
  const bool finished = left == 0;
  const bool completes = finished && canRaiseGuildLevel(me_);
  setShown(levelUpComplete_, completes);
  setShown(levelUpBar_, !completes);
  setShown(levelUpTime_, !completes);
  if (completes) return;
  // With 90 seconds left, the countdown is given a full fill as its ending, which comes back here
  // with 0 left and shows the button to those who may use it. At 0 the callback is empty, since
  // another fill would lead straight back here.
  RemainTimeAction(
      levelUpTime_, left, true, finished ? std::function<void()>{} : [this] { SetGuildInfo(); });
  RemainTimeProgress(levelUpBar_, left, job->period);
}

void GameGuildBasePopup::SetGuildNotice() {
  if (!notice_) return;
  // Emptied first, or each fill would add the notice once more.
  notice_->removeAllItems();
  engine::TextStyle style;
  style.font = engine::TextStyle::kDefaultFont;
  style.fontSize = kNoticeFontSize;
  style.color = kNoticeColour;
  const engine::Ref<engine::Text> text = engine::make<engine::Text>(masked(guild_->strNotice), style);
  // The width is set before the height is read below, because wrapping decides how many lines the
  // notice takes. The scroll bar is enabled only for a notice taller than the list.
  text->setWrapWidth(notice_->contentSize().width);
  text->setAnchor({0, 0});
  AddListView(text.get(), notice_);
  notice_->setScrollBarEnabled(text->contentSize().height > notice_->contentSize().height);
}

void GameGuildBasePopup::SetListMode() {
  if (sidePage_ != SidePage::None) {
    // This call can run SetGuildInfo again from inside, through setVisible. A cleared sidePage_
    // afterwards means that the inner fill has already placed the member list, which hiding it
    // here would undo.
    if (BaseLayer* layer = ownerLayer()) layer->BackClinkUI();
    // Closing the side page shows the guild popup again, which has refilled this page with the member list.
    if (sidePage_ == SidePage::None) return;
    setShown(memberPage_, false);
    return;
  }
  setShown(memberPage_, true);
}

void GameGuildBasePopup::setGuildManagerUI() {
  const bool master = me_ && me_->nGrade == GuildGrade::Master;
  setShown(management_, master);
  setShown(exit_, !master);
}

void GameGuildBasePopup::setGuildAlarm() {
  const bool stationBadge = LobbyNpcManager::getInstancePtr()->Station_Pellodrasin_Check() == FacilityBadge::Available;
  AddAlarmSpine(gathering_, stationBadge);
  // Read from the community and not from guild_, which is still null if a badge event comes before
  // the first fill. A guild id of 0 gives no reward badge.
  const Guild_Info& guild = NNetworkCommunity::getInstancePtr()->guildInfo();
  AddAlarmSpine(reward_, guild.nGuildUid != 0 && guild.IsGuildReward());
}

void GameGuildBasePopup::onMember() {
  if (BaseLayer* layer = ownerLayer()) layer->GetPopupUI(PopupId::GuildMember, true);
}

void GameGuildBasePopup::onManagement() {
  // An open side page is closed first and the member list put back, so that no side page is left
  // over when the management page takes its turn.
  if (sidePage_ != SidePage::None) {
    if (BaseLayer* layer = ownerLayer()) layer->BackClinkUI();
  }
  setShown(memberPage_, true);
  sidePage_ = SidePage::None;
  LayerEventMgr::RunLayerEvent(EventId::ShowGuildPage, static_cast<int>(GuildPageMakers::Manage), true);
}

void GameGuildBasePopup::onLeaveGuild() {
  if (BaseLayer* layer = ownerLayer())
    layer->SetMsgPopup(MessageId::AskLeaveGuild, [] { NNetworkCommunity::getInstancePtr()->Guild_Leave_Send(); });
}

void GameGuildBasePopup::onLevelUp() {
  NNetworkCommunity::getInstancePtr()->Guild_LvUp_Start_Send();
}

void GameGuildBasePopup::onLevelUpComplete() {
  NNetworkCommunity::getInstancePtr()->Guild_LvUp_Complete_Send();
}

void GameGuildBasePopup::onGive() {
  BaseLayer* layer = ownerLayer();
  if (!me_ || !layer) return;
  // A member with 5 donations gets the message; one with 3 gets the donation popup, which is told
  // of those 3.
  if (me_->nContributeCount == kDonationsPerDay) {
    layer->SetMsgPopup(MessageId::GuildDonationLimit);
    return;
  }
  if (auto* donate = layer->open<GameGuildDonatePopup>(PopupId::GuildDonate))
    donate->setDonationCount(me_->nContributeCount);
}

void GameGuildBasePopup::onSidePage(SidePage page) {
  BaseLayer* layer = ownerLayer();
  if (!layer) return;
  // The old side page is closed before anything else, because closing it can refill this page with
  // the member list showing. The list is hidden and the new page recorded only after that, so the
  // refill can't undo either.
  if (sidePage_ != SidePage::None) layer->BackClinkUI();
  setShown(memberPage_, false);
  sidePage_ = page;
  layer->GetPopupUI(sidePopup(page), false, false);
}

void GameGuildBasePopup::onSchoolScreen(PopupId screen) {
  // The layer answers for a member of staff whom the player has not met yet.
  if (BaseLayer* layer = ownerLayer()) layer->GetNpcPopupUI(screen, false);
}

void GameGuildBasePopup::onWorldMap() {
  if (BaseLayer* layer = ownerLayer()) layer->GetPopupUI(PopupId::HudMap);
}

void GameGuildBasePopup::onRank() {
  BaseLayer* layer = ownerLayer();
  auto* rank = layer ? layer->open<GameRankPopup>(PopupId::GameRank, true) : nullptr;
  if (!rank) return;
  rank->SetRankType(GameRankPopup::Tab::Guilds);
  rank->SetRankButtonType(GameRankPopup::Tab::Guilds);
}
