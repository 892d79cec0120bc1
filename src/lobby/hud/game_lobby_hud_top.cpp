// What the top bar shows.

#include "lobby/hud/game_lobby_hud_top.h"

#include "common/game_share.h"
#include "common/util/numbers.h"
#include "data/normal_data_mgr.h"
#include "data/records/grades.h"
#include "data/string_table.h"
#include "engine/widgets/button.h"
#include "events/layer_event_mgr.h"
#include "mail/chat/game_chat_popup.h"
#include "mail/model/game_post_manager.h"
#include "net/connection/net_user_info.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "player/jobs/global_game_event_mgr.h"
#include "registry/shop_page.h"
#include "registry/string_to_enum.h"
#include "shop/store/game_shop_popup_ui.h"
#include "shop/tooltips/game_tool_tip.h"
#include "ui/framework/actions/gauge_actions.h"
#include "ui/framework/actions/motion_actions.h"
#include "ui/framework/lobby/lobby_layer.h"

using namespace engine;

namespace {

struct CashSlot {
  eCashType currency;
  /// The consumables that give more of it. Gems have none: they come from the shop.
  ConsumeType refill;
  std::string_view node;
  std::string_view button;
};

// The tap and hold handlers made in init keep references into this table, so it must outlive the
// bar, as it does at namespace scope. Each currency stands here once, because the maps of amounts
// and timed slots are keyed by it.
constexpr CashSlot crHudCashSlot[] = {
    {eCashType::Gem, {}, "bg_gem", "button_gem"},
    {eCashType::Gold, ConsumeType::Gold, "bg_gold", "button_gold"},
    {eCashType::RedStone, ConsumeType::RedStone, "bg_redstone", "button_redstone"},
    {eCashType::BlueStone, ConsumeType::BlueStone, "bg_bluestone", "button_bluestone"},
    {eCashType::YellowStone, ConsumeType::YellowStone, "bg_yellowstone", "button_yellowstone"},
    {eCashType::Energy, ConsumeType::Energy, "bg_energy", "button_energy"},
    {eCashType::WorldEnergy, ConsumeType::WorldEnergy, "bg_worldenergy", "button_worldenergy"},
    {eCashType::ArenaTicket, ConsumeType::ArenaTicket, "bg_ticket_arena", "button_ticket_arena"},
};

constexpr float kFullGauge = 100;
constexpr float kSecondsPerGauge = 0.3f;

// Share of the level's requirement on a scale of 100: 150 of 200 gives 75. A missing row or a zero
// requirement gives an empty gauge instead of a division by zero.
float expPercent(int exp, const DataPlayerLevel* level) {
  if (!level || level->playerExp == 0) return 0;
  return kFullGauge * static_cast<float>(exp) / static_cast<float>(level->playerExp);
}

const DataPlayerLevel* levelRow(int level) {
  return gameTables().probe<DataPlayerLevel>(level);
}

void pulse(Text& amount) {
  constexpr float kSeconds = 0.3f;
  constexpr float kFromDegrees = 40;
  constexpr float kToDegrees = 140;
  // Ends a pulse that is still running and restores the plain size, so that quick changes neither
  // stack nor start from a half-scaled text.
  amount.stopAllActions();
  amount.setScale(1);
  amount.runAction(ScaleToSin::create(kSeconds, kFromDegrees, kToDegrees, 1.f));
}

void moveBy(Node* node, Vec2 by) {
  if (node) node->setPosition(node->position() + by);
}

bool isArenaPopup(PopupId popup) {
  return popup == PopupId::ArenaRank || popup == PopupId::ArenaDeck || popup == PopupId::ArenaDetail;
}

}  // namespace

bool GameLobbyHudTop::init() {
  addCSS("ui/Public/HUD/hud_frame_top.csb", SCREEN_RANGE::CenterTop);
  // The bar is laid out on the design's width and shrunk to a wide screen's height: its two ends move out by what
  // the shrinking took, so that they reach the screen's sides as the corner bars do.
  const float reach = CGameShare::getInstancePtr()->GetLayerUIAdd_X_Position(1);
  for (const char* end : {"node_player_info", "node_popup_info", "bg_chat"}) moveBy(get(end), {-reach, 0});
  moveBy(get("node_cash"), {reach, 0});
  // This node must be found first: the gauge is looked up inside it, and later updates limit their
  // searches to it as well.
  playerInfo_ = setNodeVisible("node_player_info", true);
  expGauge_ = get<LoadingBar>("loading_bar_exp", playerInfo_);
  popupInfo_ = setNodeVisible("node_popup_info", false);

  backButton_ = addBtnFunc("button_back", &GameLobbyHudTop::onBackButton);
  SetButtonSound(backButton_, "Button_back");
  chatText_ = setText("text_1", "", addBtnFunc("bg_chat", [this] { lobby().ShowChatPopup(); }));
  addBtnFunc("button_player_info", &GameLobbyHudTop::onPlayerInfo);

  for (const CashSlot& slot : crHudCashSlot) {
    Node* node = get(slot.node);
    const auto onTap = [this, &slot] { onCash(slot.currency, slot.refill); };
    const auto onHold = [this, &slot](Widget* sender, TouchPhase phase) {
      onCashToolTip(slot.currency, *sender, phase);
    };
    addBtnFunc(slot.button, onTap, node);
    // Each slot has children of the same names, such as "button_tooltip" and "num", so the lookups
    // are confined to the slot's own node.
    addBtnFunc("button_tooltip", onHold, node);

    Text* amount = amounts_[slot.currency] = get<Text>("num", node);
    // Having a "time" text is what makes a currency a timed one. Such a slot gets its
    // "held/maximum" text from showRefill and takes turns with the other timed slots on the bar.
    if (auto* time = node->find<Text>("time")) timedSlots_[slot.currency] = {node, amount, time};
  }
  return true;
}

void GameLobbyHudTop::UiEvent() {
  onEvent(EventId::PlayerStatsChanged, &GameLobbyHudTop::setPlayerInfo);
  // The event carries three values; the handler ignores the middle one and takes the new
  // experience and level from the others.
  onEvent(EventId::PlayerExpGained, &GameLobbyHudTop::eventUserExpGuage);
  onEvent(EventId::HudChatChanged, &GameLobbyHudTop::chatRefresh);
  onEvent(EventId::TopBarIgnored, [] {});

  onEvent(EventId::GoToWorldLink, &GameLobbyHudTop::chatWorldLink);
  onEvent(EventId::StepPopupRing, &GameLobbyHudTop::stepPopupRing);
  onEvent(EventId::ReportDetailLoaded, &GameLobbyHudTop::eventPostDetailPopup);
  onEvent(EventId::OpenArena, &GameLobbyHudTop::eventArenaPopupOpen);
  onEvent(EventId::ReopenCollection, &GameLobbyHudTop::eventReIllustePopupOpen);

  onEvent(EventId::GuideGoToLobby, &GameLobbyHudTop::eventGuideGotoLobby);
  onEvent(EventId::GuideBlindFocus, &GameLobbyHudTop::eventBlindFocusing);
  onEvent(EventId::GuideFocusClear, &GameLobbyHudTop::eventClearFocusing);
  onEvent(EventId::GuideStepAdvanced, [this] { lobby().RemoveGuideInit(); });
  onEvent(EventId::GuideRunNextStep, &GameLobbyHudTop::runNextGuideStep);
  onEvent(EventId::GuideRunAction, &GameLobbyHudTop::actionFileParser);
}

void GameLobbyHudTop::Start() {
  WealthUpdate();
  // Fills the chat line through the event that UiEvent binds to chatRefresh, not by a direct call.
  LayerEventMgr::RunLayerEvent(EventId::HudChatChanged);
}

void GameLobbyHudTop::WealthUpdate() {
  setPlayerInfo();
  setResources();
}

// The player and the title

void GameLobbyHudTop::setPlayerInfo() {
  const sNetUserInfo& user = userInfo();
  setText("text_player_name", user.nickname);
  setPortrait();
  setLevel();
  setTextMoney("num_player_ability", user.ability, playerInfo_);
  expGauge_->setPercent(expPercent(user.exp, levelRow(user.level)));
  LayerEventMgr::RunLayerEvent(EventId::PlayerNameBarChanged);
}

void GameLobbyHudTop::setPortrait() {
  const GameInventory& cards = ItemManager::getInstancePtr()->inventory();
  const GameItem* card = cards.FindCharSvIndex(userInfo().mainCardId);
  // When the main card is not in the inventory, the first character stands in. With no characters
  // at all the portrait stays as it was.
  if (!card && !cards.characters().empty()) card = cards.characters().front();
  if (card) setRepresent(get("node_main_char_img"), static_cast<int>(card->dataId()), false);
}

void GameLobbyHudTop::setLevel() {
  setText("num_level", fmt::format("Lv.{}", userInfo().level), playerInfo_);
}

void GameLobbyHudTop::eventUserExpGuage(int exp, int /*unused*/, int level) {
  sNetUserInfo& user = userInfo();
  const DataPlayerLevel* before = levelRow(user.level);
  const DataPlayerLevel* after = levelRow(level);
  if (!before || !after) return;

  const float from = expPercent(user.exp, before);
  // A level gained adds a full lap. From 150 of 200 to 100 of 400 on the next level, the gauge
  // runs from 75 to 125, so it fills up and goes on to 25.
  const float to = expPercent(exp, after) + (level != user.level ? kFullGauge : 0);
  // Time follows the distance: 50 points take 0.15 seconds. A loss of experience within a level
  // would be negative and is cut to zero.
  const float seconds = std::max(to - from, 0.f) / kFullGauge * kSecondsPerGauge;
  expGauge_->stopAllActions();
  expGauge_->runAction(LoadingGaugeToLoof::create(seconds, from, to, false));

  const bool reached = level != user.level;
  // Stored only now, because the gauge's start needed the old values, and before the events below,
  // so that their listeners find the new level in the user's data.
  user.level = level;
  user.exp = exp;
  setLevel();
  if (reached) LayerEventMgr::RunLayerEventUnit(EventId::PlayerLevelReached);
  LayerEventMgr::RunLayerEventUnit(EventId::CheckLevelUp);
}

void GameLobbyHudTop::setHudMode(PopupId popup) {
  // Set before the calls below, since the title and the choice of the timed slot both read it. A
  // small popup is recorded too, though it leaves the title and the player's panel as they are.
  mode_ = popup;
  if (setPopupTitle()) {
    // The player's panel shows only in the school with no popup open; everywhere else the title
    // takes its place.
    const bool showsTitle = popup != PopupId::None || BaseLayer::m_LayerState != LobbyView::School;
    popupInfo_->setVisible(showsTitle);
    playerInfo_->setVisible(!showsTitle);
  }
  setHudResourcesUI();
  repointWayBack();
}

bool GameLobbyHudTop::setPopupTitle() {
  if (LobbyLayer::IsSmollPopup(mode_)) return false;
  // Without a popup the title names the lobby view, otherwise the popup. The number becomes a
  // registry name, and that name is the key into the string table.
  const int screen = mode_ == PopupId::None ? toInt(BaseLayer::m_LayerState) : toInt(mode_);
  const std::string* title = NStringTable::getInstance()->probe(NStringToEnum::getInstance()->IntToStringUI(screen));
  // A screen without an entry gets an empty title, so the previous screen's title does not linger.
  setText("text_popup_title_name", title ? *title : "");
  return true;
}

void GameLobbyHudTop::chatRefresh() {
  // Follows the channel held in the chat popup's static state, so the bar shows the last line of
  // the channel chosen there.
  const auto channel = static_cast<ChatChannel>(GameChatPopup::m_chatType);
  chatText_->setText(GamePostManager::getInstancePtr()->lastChatLine(channel));
}

// Currencies

void GameLobbyHudTop::setResources() {
  ItemManager& items = *ItemManager::getInstancePtr();
  for (const auto& [currency, amount] : amounts_) {
    if (items.IsCashUpdate(currency)) pulse(*amount);
    // Timed slots are left out because showRefill writes them with their maximum; a plain number
    // here would be overwritten at once.
    if (!timedSlots_.contains(currency)) amount->setText(numberSymbol(items.GetCash(currency)));
  }
  // The energy maximums come from the player's level, so without a row for it none of the three
  // timed slots is refreshed.
  if (const DataPlayerLevel* level = levelRow(userInfo().level)) {
    setArenaTicket(ArenaTicketAddEvent::kMaximum);
    setEnergyTime(level->maxEnergy);
    setWorldEnergyTime(level->maxWorldEnergy);
  }
}

void GameLobbyHudTop::setEnergyTime(int maximum) {
  const auto* refill = GlobalGameEventMgr::getInstancePtr()->energy.first();
  showRefill(eCashType::Energy, maximum, refill ? refill->secondsLeft() : 0);
}

void GameLobbyHudTop::setWorldEnergyTime(int maximum) {
  const auto* refill = GlobalGameEventMgr::getInstancePtr()->worldEnergy.first();
  // A refill marked full counts as no time left, which keeps showRefill from starting a countdown.
  showRefill(eCashType::WorldEnergy, maximum, refill && !refill->full ? refill->secondsLeft() : 0);
}

void GameLobbyHudTop::setArenaTicket(int maximum) {
  const auto* refill = GlobalGameEventMgr::getInstancePtr()->arenaTicket.first();
  showRefill(eCashType::ArenaTicket, maximum, refill ? refill->secondsLeft() : 0);
}

void GameLobbyHudTop::showRefill(eCashType currency, int maximum, int secondsToNext) {
  const auto found = timedSlots_.find(currency);
  if (found == timedSlots_.end()) return;
  const sEnergyNode& slot = found->second;
  const int64_t held = ItemManager::getInstancePtr()->GetCash(currency);
  slot.amount->setText(fmt::format("{}/{}", held, maximum));
  // With 30 of 100 held and 90 seconds to go, the slot reads "30/100" and counts down. With 120 of
  // 100 it reads "120/100" and "Max", since the amount may exceed the maximum.
  if (held < maximum && secondsToNext > 0) {
    RemainTimeAction(slot.time, secondsToNext);
  } else {
    // A countdown still running on this text would write over "Max".
    slot.time->stopAllActions();
    slot.time->setText("Max");
  }
}

void GameLobbyHudTop::setHudResourcesUI() {
  eCashType shown = eCashType::Energy;
  // Tested before the small popups, so the world views keep their own energy on show whatever is
  // open.
  if (BaseLayer::m_LayerState == LobbyView::World || BaseLayer::m_LayerState == LobbyView::TutoWorld) {
    shown = eCashType::WorldEnergy;
  } else if (LobbyLayer::IsSmollPopup(mode_)) {
    // A small popup outside the world views leaves the slot of the screen beneath it.
    return;
  } else if (mode_ != PopupId::None && isArenaPopup(BaseLayer::m_LayerPopupState)) {
    shown = eCashType::ArenaTicket;
  }
  // Exactly one currency matches, so the timed slots never overlap in their shared place.
  for (const auto& [currency, slot] : timedSlots_) slot.node->setVisible(currency == shown);
}

void GameLobbyHudTop::onCash(eCashType currency, ConsumeType refill) {
  lobby().HideToolTip();
  if (currency != eCashType::Gem) {
    const int64_t held = ItemManager::getInstancePtr()->GetCash(currency);
    // Passes the amount held along with the kind of consumable, so the popup receives both from
    // this tap.
    LayerEventMgr::RunLayerEvent(EventId::ShowUseConsumePopup, refill, held);
  } else if (lobby().GetLastHistory() != PopupId::Shop) {
    // The gem's "+" leads to where gems are sold.
    if (auto* shop = dynamic_cast<GameShopPopupUI*>(lobby().GetPopupUI(PopupId::Shop, true))) {
      // Selects the gem page only after the shop has been opened. If the shop already tops the
      // history, the tap changes nothing there.
      shop->SetSelectBtn(toInt(ShopPage::Gem));
    }
  }
}

void GameLobbyHudTop::onCashToolTip(eCashType currency, const Widget& sender, TouchPhase phase) {
  // Movement is ignored so that the tip stays while the finger slides. Any phase other than the
  // start then hides it.
  if (phase == TouchPhase::Moved) return;
  if (phase != TouchPhase::Began) return lobby().HideToolTip();
  if (auto* toolTip = dynamic_cast<GameToolTip*>(lobby().toolTip())) {
    // Placed where the touch began, not at the slot's own position.
    toolTip->SetToolCashTipPos(sender.touchBeganPosition());
    toolTip->SetCashToolTip(currency);
  }
}
