// How the lobby layer builds and opens popups.

#include <algorithm>

#include "common/game_share.h"
#include "data/shop_goods_info.h"
#include "events/layer_event_mgr.h"
#include "player/jobs/global_game_event_mgr.h"
#include "player/school/lobby_npc_manager.h"
#include "registry/accel_situation.h"
#include "ui/framework/actions/motion_actions.h"
#include "ui/framework/lobby/lobby_layer.h"
#include "ui/framework/lobby/lobby_roles.h"
#include "ui/framework/lobby/lobby_screens.h"
#include "ui/framework/popups/world_map_game_popup.h"

using namespace engine;

namespace {

constexpr int kFirstPopupZOrder = 100;
/// Where popups wait while the chat is open.
constexpr float kOffScreenX = 10000;

void runPopIn(CGameUI& screen) {
  constexpr float kSeconds = 0.3f;
  constexpr float kEndDegrees = 110;
  screen.runAction(ScaleToSin::create(kSeconds, 0.f, kEndDegrees, CGameShare::getInstancePtr()->GetLayerUIScale()));
}

/// Who runs the facility of that screen.
std::optional<SchoolNpc> staffOf(PopupId id) {
  if (id == PopupId::SchoolTransport) return SchoolNpc::Station;
  if (id < PopupId::SchoolPresident || id > PopupId::SchoolRecruit) return std::nullopt;
  // The enums must keep the same order, as the offset is the staff number: SchoolPresident gives 0
  // and the id after it gives 1. SchoolTransport does not follow this rule and is answered first.
  return toEnum<SchoolNpc>(toInt(id) - toInt(PopupId::SchoolPresident));
}

/// Tells a speed-up popup what it is for and shows it. Null for any other screen.
LobbyAccelPopup* showSpeedUp(CGameUI* screen, AccelSituation situation, GlobalEvent* job, ConsumeType type) {
  auto* speedUp = dynamic_cast<LobbyAccelPopup*>(screen);
  auto* list = dynamic_cast<LobbyConsumePopup*>(screen);
  // Both interfaces are needed before anything is set, so a screen with just one is left
  // untouched. A null screen also ends here, since dynamic_cast passes null on.
  if (!speedUp || !list) return nullptr;
  speedUp->SetSituation(situation);
  list->setConsumeType(type);
  speedUp->SetGlobalEvent(job);
  screen->setVisible(true);
  return speedUp;
}

}  // namespace

// Built popups

CGameUI* LobbyLayer::FindPopupUI(PopupId id) const {
  const auto found = popups_.find(id);
  return found != popups_.end() ? found->second.get() : nullptr;
}

// A screen is built on first use and then reused, hidden or not, until unVisibleRemoveUI drops it.
// Callers must therefore set its content at each opening, or it still has that of the last one.
CGameUI* LobbyLayer::CreateAndFindPopupUI(PopupId id) {
  if (CGameUI* built = FindPopupUI(id)) return built;
  const Ref<CGameUI> screen = lobbyScreens().makePopup(id, *this);
  if (!screen) return nullptr;

  screen->Start();
  screen->setTag(toInt(id));
  screen->setScale(CGameShare::getInstancePtr()->GetLayerUIScale());
  if (popupKind(id) == PopupKind::Small) {
    AddUIMsgPopup(screen);
  } else {
    AddUIPopup(screen);
  }
  // Start has already run by now, so a lookup of this id from within Start finds nothing. The
  // entry also lets isPopup recognise a small popup among the toasts and tooltips of the message
  // tier.
  popups_[id] = screen;
  return screen;
}

// World popups count as small for the bar's title, but BackSmallClose looks for PopupKind::Small
// alone.
bool LobbyLayer::IsSmollPopup(PopupId id) {
  const PopupKind kind = popupKind(id);
  return kind == PopupKind::Small || kind == PopupKind::World;
}

// Looks through the whole history, not just its top, so HudBgClose keeps the backdrop while a
// full-size popup lies under smaller ones.
bool LobbyLayer::IsLobbyPopup() const {
  return std::ranges::any_of(history_, [](PopupId id) { return popupKind(id) == PopupKind::Main; });
}

void LobbyLayer::unVisibleRemoveUI() {
  for (const auto& [id, screen] : std::map{popups_}) {
    // A hidden screen that is still in the history stays, because going back will show it again.
    if (!screen || screen->isVisible() || std::ranges::count(history_, id) > 0) continue;
    if (topBar_ && topBar_->isWithin(screen)) initHudTop();
    // The copied map still holds a reference, so the screen outlives this erase and can be taken
    // from its parent on the next line.
    popups_.erase(id);
    screen->removeFromParent();
  }
}

void LobbyLayer::hidePopup(PopupId id) {
  if (CGameUI* screen = FindPopupUI(id)) screen->setVisible(false);
}

// Opening

CGameUI* LobbyLayer::GetPopupUI(PopupId id, bool hidePrevious, bool keepNextClose) {
  // Counted before this popup joins the history: with two entries it gets 102, over those at 100
  // and 101.
  const int zOrder = kFirstPopupZOrder + static_cast<int>(history_.size());
  CGameUI* screen = CreateAndFindPopupUI(id);
  if (!screen) return nullptr;
  screen->setVisible(true);
  screen->setZOrder(zOrder);

  if (!hidePrevious) {
    checkGuide();
  } else if (m_LayerPopupState != id) {
    // The previous popup is hidden but keeps its place in the history, which is how
    // BackHistoryClose can bring it back.
    hidePopup(m_LayerPopupState);
  }
  if (!keepNextClose) {
    // A popup from NextClosePopupUI lasts until the next opening: it leaves the history here, so
    // going back skips it. If it is the one being opened now, it stays visible and is recorded
    // afresh below.
    const PopupId transient = std::exchange(nextClosePopup_, PopupId::None);
    std::erase(history_, transient);
    if (transient != id) hidePopup(transient);
  }

  // Must come before InsertUIHistory, which records m_LayerPopupState. An id already in the
  // history moves to its end, so it is held once.
  m_LayerPopupState = id;
  InsertUIHistory(true);
  setHudTopMode(id);
  // Smaller popups leave the backdrop as it is, so a full-size one beneath them keeps its own.
  if (popupKind(id) == PopupKind::Main) setHudBackdrop(id);
  LayerEventMgr::RunLayerEventUnit(EventId::LobbyScreenChanged);
  return screen;
}

CGameUI* LobbyLayer::GetLobbyPopupUI(PopupId id) {
  return ShowLayerPopupUI(id);
}

CGameUI* LobbyLayer::ShowLayerPopupUI(PopupId id) {
  CGameUI* screen = GetPopupUI(id);
  onShowScale(screen);
  return screen;
}

void LobbyLayer::ChangeLayerPopupUI(PopupId id) {
  // Tested before ALLHideUI, so an id with no factory leaves the open screens and the history
  // alone.
  if (!lobbyScreens().popups.contains(id)) return;
  ALLHideUI();
  GetPopupUI(id);
}

CGameUI* LobbyLayer::NextClosePopupUI(PopupId id, bool hidePrevious) {
  if (CGameUI* screen = id == nextClosePopup_ ? FindPopupUI(id) : nullptr) {
    if (!screen->isVisible()) screen->setVisible(true);
    return screen;
  }
  CGameUI* screen = GetPopupUI(id, hidePrevious);
  // Set after GetPopupUI, which may clear this field. Asking for the same id again then returns
  // the screen early, with the history unchanged.
  if (screen) nextClosePopup_ = id;
  return screen;
}

void LobbyLayer::onShowScale(CGameUI* screen) {
  if (!screen) return;
  if (!screen->isVisible()) screen->setVisible(true);
  runPopIn(*screen);
  LayerEventMgr::AddCheckActionNode(screen);
}

CGameUI* LobbyLayer::GetWorldPopupUI(PopupId id, Vec2 tile, bool hidePrevious) {
  auto* popup = open<WorldMapGamePopup>(id, hidePrevious);
  if (popup) popup->setWorldPos(tile);
  return popup;
}

CGameUI* LobbyLayer::GetWorldPopupUI(PopupId id, WorldObject* object, bool hidePrevious) {
  auto* popup = open<WorldMapGamePopup>(id, hidePrevious);
  if (popup) popup->setWorldObject(object);
  return popup;
}

CGameUI* LobbyLayer::GetNpcPopupUI(PopupId id, bool hidePrevious) {
  const std::optional<SchoolNpc> npc = staffOf(id);
  if (!npc) return nullptr;
  // Checked before GetPopupUI, so a facility that is not open yet gives a message and never enters
  // the history.
  if (LobbyNpcManager::getInstancePtr()->npcLevel(*npc) == 0) {
    SetMsgPopup(MessageId::FacilityNotOpen);
    return nullptr;
  }
  CGameUI* screen = GetPopupUI(id, hidePrevious);
  if (!as<LobbyFacilityPopup>(screen)) return nullptr;
  onShowScale(screen);
  return screen;
}

// Unlike GetNpcPopupUI, this tests no staff level and plays no pop-in.
CGameUI* LobbyLayer::NextNpcPopupUI(PopupId id) {
  CGameUI* screen = GetPopupUI(id);
  if (!as<LobbyFacilityPopup>(screen)) return nullptr;
  screen->setVisible(true);
  return screen;
}

CGameUI* LobbyLayer::GetDeckPopupUI(eDeckSettingType mode, bool hidePrevious) {
  CGameUI* screen = GetPopupUI(PopupId::Deck, hidePrevious);
  auto* deck = as<LobbyDeckPopup>(screen);
  if (!deck) return nullptr;
  // The mode is read again on closing: for Monster and Boss, subPopupClose hands the target tile
  // back to the world popup.
  deck->setPopupMode(mode);
  onShowScale(screen);
  return screen;
}

CGameUI* LobbyLayer::GetChatPopupUI(std::string_view link) {
  CGameUI* screen = GetPopupUI(PopupId::Chat);
  auto* chat = as<LobbyChatPopup>(screen);
  if (!chat) return nullptr;
  chat->setLinkData(link);
  screen->setVisible(true);
  return screen;
}

// Popups under the chat are moved aside, not hidden, and their ids wait in coveredByChat_ in
// history order. With A and B open, the history becomes just the chat, and HideChatPopup restores
// A, B.
void LobbyLayer::ShowChatPopup() {
  if (!lobbyScreens().popups.contains(PopupId::Chat)) return;
  std::erase(history_, PopupId::Chat);
  for (const PopupId id : std::exchange(history_, {})) {
    // A popup already moved aside must not be recorded twice: its x is now 10000, and saving that
    // would lose the place to return to.
    if (std::ranges::count(coveredByChat_, id, &CoveredPopup::id) > 0) continue;
    CGameUI* screen = FindPopupUI(id);
    coveredByChat_.push_back({id, screen ? static_cast<int>(screen->position().x) : 0});
    if (screen) screen->setPositionX(kOffScreenX);
  }
  GetPopupUI(PopupId::Chat);
}

void LobbyLayer::HideChatPopup() {
  std::erase(history_, PopupId::Chat);
  hidePopup(PopupId::Chat);
  std::ranges::copy(uncoverPopups(), std::back_inserter(history_));
  // The chat's title would stay on the bar over the screen it covered: give the bar that screen's title, or none.
  const auto beneath = std::find_if(history_.rbegin(), history_.rend(), [](PopupId id) { return !IsSmollPopup(id); });
  setHudTopMode(beneath == history_.rend() ? PopupId::None : *beneath);
  if (history_.empty()) HudBgClose();
}

std::vector<PopupId> LobbyLayer::uncoverPopups() {
  std::vector<PopupId> ids;
  for (const auto& [id, x] : std::exchange(coveredByChat_, {})) {
    if (CGameUI* screen = FindPopupUI(id)) screen->setPositionX(static_cast<float>(x));
    // Ids without a built screen are returned too, so the restored history is complete; GetPopupUI
    // can build such a screen when going back reaches it.
    ids.push_back(id);
  }
  return ids;
}

CGameUI* LobbyLayer::ShowAccelPopup(AccelSituation situation, GlobalEvent* job, ConsumeType type) {
  CGameUI* screen = GetPopupUI(PopupId::Accel);
  return showSpeedUp(screen, situation, job, type) ? screen : nullptr;
}

void LobbyLayer::onMoveAccelPopup(MarchId march) {
  GlobalEvent* job = GlobalGameEventMgr::getInstancePtr()->findMarch(march);
  // A march that is no longer found opens nothing, as the job is looked up before the popup.
  if (!job) return;
  if (auto* popup = showSpeedUp(GetPopupUI(PopupId::MoveAccel), AccelSituation::None, job, ConsumeType::MoveAccel)) {
    popup->setJobText(std::to_string(march));
  }
}

void LobbyLayer::onGuideCutIn(uint32_t cutIn, bool hidePrevious, bool animate) {
  CGameUI* screen = GetPopupUI(PopupId::GuideCutIn, hidePrevious);
  auto* popup = as<LobbyCutInPopup>(screen);
  if (!popup) return;
  if (!popup->SetCutIn(cutIn)) {
    // The popup had to be opened before it could be asked for the cut-in, so an unknown one is
    // undone by a step back through the history.
    BackHistoryClose();
  } else if (animate) {
    runPopIn(*screen);
  }
}

void LobbyLayer::onActionAlarm(int alarm) {
  CGameUI* screen = FindPopupUI(PopupId::ActionAlarm);
  // An alarm already on screen just takes the new number and keeps its place in the history; a
  // hidden one is opened again in the usual way.
  if (!screen || !screen->isVisible()) screen = GetPopupUI(PopupId::ActionAlarm);
  if (auto* popup = as<LobbyAlarmPopup>(screen)) popup->SetActionAlarm(alarm);
}

void LobbyLayer::ShowConfirmUI(const sShopGoodsInfo* goods) {
  if (!goods) return;
  // Goods with no confirm picture skip the picture popup and go straight to AskBuyItem.
  if (goods->confirmPicture.empty()) {
    AskBuyItem(goods);
  } else if (auto* popup = open<LobbyShopConfirmPopup>(PopupId::ShopConfirm)) {
    popup->SetShopConfirm(goods);
  }
}
