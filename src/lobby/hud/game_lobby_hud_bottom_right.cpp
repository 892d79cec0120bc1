// The HUD's right bar, but for its mode buttons.

#include "lobby/hud/game_lobby_hud_bottom_right.h"

#include "engine/actions/actions.h"
#include "engine/core/clock.h"
#include "engine/widgets/button.h"
#include "events/layer_event_mgr.h"
#include "lobby/hud/game_lobby_hud_event_ui.h"
#include "net/connection/net_user_info.h"
#include "net/requests/guild/network_community.h"
#include "player/jobs/global_game_event_mgr.h"
#include "player/quests/achieve_quest_mgr.h"
#include "player/shop/shop_manager.h"
#include "ui/framework/actions/text_actions.h"
#include "ui/framework/lobby/lobby_layer.h"

using namespace engine;

namespace {

// Both the limit at which the button goes away and the total shown in its label.
constexpr int kGiftBoxesPerDay = 20;

// The offer for the player's present level, or null; it decides both whether the button shows and
// whether a press opens anything.
const sShopTimeData* runningOffer() {
  return ShopManager::getInstancePtr()->FindTimeData(userInfo().level);
}

}  // namespace

bool GameLobbyHudBottomRight::init() {
  using Bar = GameLobbyHudBottomRight;
  layout_ = addCornerLayout("ui/Public/HUD/hud_frame_bottom_right.csb", SCREEN_RANGE::RightBottom);
  // Starts the bar in its school form, matching the initial chosenMode_, until setHudMode() sets
  // the real one.
  setNodeVisible("node_not_lobby", false);

  addModeButton(eHudMode::School, "button_lobby", "node_lobby_button", "ui_button_lobby", &Bar::onSchool);
  addModeButton(eHudMode::World, "button_world", "node_world_button", "ui_button_worldmap", &Bar::onWorld);
  addModeButton(eHudMode::StageSelect, "button_stage", "node_stage_button", "ui_button_stage", &Bar::onStage);
  addModeButton(eHudMode::Arena, "button_arena", "node_arena_button", "ui_button_arena", &Bar::onArena);

  addBtnFunc("button_gift_box", [this] { lobby().GetPopupUI(PopupId::GiftBox); });
  addBtnFunc("button_market", [this] { lobby().GetPopupUI(PopupId::Market); });
  addBtnFunc("button_first_purchase", [this] { lobby().GetPopupUI(PopupId::FirstPurchase); });
  addBtnFunc("button_search", [this] { togglePopup(PopupId::WorldSearch); });
  addBtnFunc("button_guild_help", &Bar::onAllSupport);
  addBtnFunc("button_quest", &Bar::onQuestButton);
  addBtnFunc("button_level_package", &Bar::onLevelShop);
  return true;
}

void GameLobbyHudBottomRight::UiEvent() {
  using Bar = GameLobbyHudBottomRight;
  onEvent(EventId::CheckQuestBadge, &Bar::QuestAlarmCheck);
  onEvent(EventId::GiftBoxButtonChanged, &Bar::GiftBoxBtnUpdate);
  onEvent(EventId::TutorialWorldReady, &Bar::onTutoWorldReady);
  onEvent(EventId::TutorialStageReady, &Bar::StageButtonOpenCheck);
  onEvent(EventId::CheckLevelGoodsButton, &Bar::LevelShopButtonOpenCheck);
  // A level reached in the school opens the arena's button at once.
  onEvent(EventId::PlayerLevelReached, &Bar::ArenaButtonOpenCheck);
  onEvent(EventId::ScreenTouched, &Bar::onHideHudEventButton);
}

void GameLobbyHudBottomRight::Start() {
  for (auto& [mode, button] : modeButtons_) {
    // The idle effects have to exist before the checks below, because setLocked() shades only an
    // idle effect that is there.
    onEffect(fmt::format("{}_idle", button.effects), button.idle, {}, button.anchor);
  }
  ArenaButtonOpenCheck();
  WorldButtonOpenCheck();
  StageButtonOpenCheck();
  CreateHudEvent();
}

// Takes down the mode buttons' effects through their handles before the base class does its own
// clearing.
void GameLobbyHudBottomRight::clear() {
  for (auto& [mode, button] : modeButtons_) {
    RemoveEffect(button.idle);
    RemoveEffect(button.action);
  }
  HudPiece::clear();
}

void GameLobbyHudBottomRight::setHudMode(eHudMode mode) {
  // playAction() writes this field too, and EffectEvent() reads it to choose the view, so a call
  // made while a press is still animating changes what that animation's event opens.
  chosenMode_ = mode;
  const bool atSchool = mode == eHudMode::School;
  setNodeVisible("node_not_lobby", !atSchool);
  setNodeVisible("node_lobby", atSchool);
  setNodeVisible("button_search", showsMap(mode));
  setNodeVisible("button_market", atSchool);
  setNodeVisible("node_gift_box", atSchool);
  // The button stays through the purchase itself and goes only once the reward has been taken.
  setNodeVisible("button_first_purchase", ShopManager::getInstancePtr()->firstPurchase != FirstPurchase::RewardTaken);
  setSupportUpdate();

  QuestAlarmCheck();
  ArenaButtonOpenCheck();
  WorldButtonOpenCheck();
  StageButtonOpenCheck();
  LevelShopButtonOpenCheck();
  gotoShoolGuideCheck();
  // Sent as an event, so that this bar's GiftBoxBtnUpdate() and any other listener refresh
  // together.
  LayerEventMgr::RunLayerEventUnit(EventId::GiftBoxButtonChanged);
}

// Events

void GameLobbyHudBottomRight::CreateHudEvent() {
  events_ = addUI<GameLobbyHudEventUI>(get("node_event"));
}

void GameLobbyHudBottomRight::onHideHudEventButton(Vec2 touch) {
  // A touch on the toggle is left to the toggle, so that the two do not both act on it.
  if (!events_ || events_->isOnToggle(touch)) return;
  // Not at once: the shortcuts have yet to hear this touch, and a hidden one would drop it.
  runAction(act::call([this] { events_->EventShow(false); }));
}

// Badges

void GameLobbyHudBottomRight::RightAlarmCheck() {
  FirstAlarmCheck();
  AddAlarmSpine(get("node_red_dot", get("button_market")), IsMarketAlarm());
  if (events_) events_->AlarmCheck();
}

void GameLobbyHudBottomRight::QuestAlarmCheck() {
  const NAchieveQuestMgr& quests = *NAchieveQuestMgr::getInstancePtr();
  // Reward points, a cleared daily quest or a cleared stepped quest each suffice for the badge.
  const bool rewardWaits = quests.IsPointReward() || quests.IsClearQuestType(DataQuestList::Category::Daily) ||
                           quests.IsClearQuestType(DataQuestList::Category::Stepped);
  AddAlarmSpine(get("node_quest_alram"), {}, rewardWaits);
}

void GameLobbyHudBottomRight::FirstAlarmCheck() {
  AddAlarmSpine(get("node_red_dot", get("button_first_purchase")),
                ShopManager::getInstancePtr()->IsFirstPurchaseAlarm());
}

bool GameLobbyHudBottomRight::IsMarketAlarm() {
  const MarketEvent* market = GlobalGameEventMgr::getInstancePtr()->market.first();
  // Counts the slots whose bought value is 0. Values of 1, 0, 1 give a count of one and show the
  // badge; with no market, or with every slot bought, there is none.
  return market && std::ranges::count(market->slots, 0, &sMarketSlot::bought) > 0;
}

// The gift box

void GameLobbyHudBottomRight::GiftBoxBtnUpdate() {
  const GiftBoxEvent* box = GlobalGameEventMgr::getInstancePtr()->giftBox.first();
  if (!box) return;
  // A box number of 19 still gets a label; at 20 the button is hidden and the layout's timeline is
  // paused at 0.
  if (box->boxNumber >= kGiftBoxesPerDay) {
    setNodeVisible("button_gift_box", false);
    setTimelinePause(layout_, 0);
    return;
  }

  auto* label = get<Text>("num_gift_box");
  // Drops the countdown of an earlier call, which would otherwise keep writing to the same label
  // and end with a call of its own.
  label->stopAllActions();
  // Stands before the early return so that the badge is switched off as well as on.
  AddAlarmSpine(get("node_gift_alram"), {}, box->openSent);
  if (box->openSent) return onGiftReady();

  // A time already past becomes 0 rather than a negative duration, so the label moves on to the
  // number without a wait.
  const int seconds = std::max(box->secondsLeft(), 0);
  const auto countdown = TextTimeTo::create(static_cast<float>(seconds), seconds, false, TimeForm::Minutes);
  countdown->brackets = true;
  label->runAction(act::sequence({countdown, act::call([this] { onGiftReady(); })}));
}

void GameLobbyHudBottomRight::onGiftReady() {
  // The box is looked up again because the event may have ended while the countdown ran. Box 3
  // reads "3/20".
  if (const GiftBoxEvent* box = GlobalGameEventMgr::getInstancePtr()->giftBox.first()) {
    setText("num_gift_box", fmt::format("{}/{}", box->boxNumber, kGiftBoxesPerDay));
  }
}

// The offer of a level

void GameLobbyHudBottomRight::LevelShopButtonOpenCheck() {
  // Must come before runningOffer(), which looks for the offer this call may have enabled for the
  // level.
  ShopManager::getInstancePtr()->EnableLevelTimeData(userInfo().level);
  const sShopTimeData* offer = runningOffer();
  Node* button = setNodeVisible("button_level_package", offer != nullptr);
  // The label gets the time left, not the end time: an offer ending at 1000 with the clock at 400
  // runs for 600.
  if (offer) RemainTimeAction(get<Text>("time_remain", button), offer->endTime - Clock::instance().now());
}

void GameLobbyHudBottomRight::onLevelShop() {
  // The offer can run out while its button is still on the screen, so the press checks for it
  // again.
  if (runningOffer()) lobby().GetPopupUI(PopupId::LevelGoods);
}

// Quests and the guild

void GameLobbyHudBottomRight::onQuestButton() {
  lobby().ALLHideUI();
  lobby().GetPopupUI(PopupId::Quest, true);
}

void GameLobbyHudBottomRight::setSupportUpdate() {
  // Follows the local list of requests, so it has to be called after each change to that list, as
  // onAllSupport() does.
  setNodeVisible("node_guild_help", !NNetworkCommunity::getInstancePtr()->m_listSupport.empty());
}

void GameLobbyHudBottomRight::onAllSupport() {
  NNetworkCommunity& community = *NNetworkCommunity::getInstancePtr();
  // If the request is not sent, the list and the button stay, and the player can press again.
  if (!community.Accel_On_Support_Send(NNetworkCommunity::kAllRequests)) return;
  // The local list is emptied without waiting for an answer, which lets setSupportUpdate() below
  // hide the button at once.
  community.RemoveGuildSupport(NNetworkCommunity::kAllRequests);
  lobby().SetMsgPopup(MessageId::GuildHelpGiven);
  setSupportUpdate();
}
