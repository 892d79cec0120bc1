// How the top bar leads from screen to screen, for the player and for the guide.

#include <ranges>

#include "battle/flow/events/game_action_manager.h"
#include "cards/book/game_illustrate_popup.h"
#include "common/node_search.h"
#include "engine/core/log.h"
#include "engine/widgets/button.h"
#include "events/layer_event_mgr.h"
#include "lobby/hud/game_lobby_hud_top.h"
#include "lobby/model/hud_guide.h"
#include "management/playerinfo/game_player_info_popup.h"
#include "registry/deck_type.h"
#include "registry/guide_type.h"
#include "registry/post_kind.h"
#include "registry/string_to_enum.h"
#include "ui/framework/layer/layer_hooks.h"
#include "ui/framework/lobby/lobby_layer.h"

using namespace engine;

namespace {

constexpr std::array kPopupRing{
    PopupId::Guild,
    PopupId::Management,
    PopupId::Deck,
    PopupId::Illustrate,
    PopupId::Post,
    PopupId::Consume,
    PopupId::Summons,
    PopupId::Shop,
    PopupId::SchoolPresident,
    PopupId::SchoolInfirmary,
    PopupId::SchoolWarehouse,
    PopupId::SchoolSecurity,
    PopupId::SchoolTraining,
    PopupId::SchoolPractice,
    PopupId::SchoolArbeit,
    PopupId::SchoolStation,
};
constexpr int kRingPrevious = 0;
constexpr int kRingNext = 1;

/// The detail popups of the reports stand in the order of the detail types, from a battle's on.
constexpr int kReportPopups = toInt(PopupId::PostDetailBattle) - toInt(PostDetailType::Battle);
static_assert(kReportPopups + toInt(PostDetailType::SchoolRecon) == toInt(PopupId::PostDetailSchoolRecon));

/// Where the oldest of the open popups stands in the ring; 0 when none is in it.
std::size_t ringPosition(const std::vector<PopupId>& history) {
  const auto open = std::ranges::find_first_of(history, kPopupRing);
  return open == history.end() ? 0
                               : static_cast<std::size_t>(std::ranges::find(kPopupRing, *open) - kPopupRing.begin());
}

}  // namespace

// From screen to screen

void GameLobbyHudTop::onBackButton() {
  LayerEventMgr::RunLayerEvent(EventId::GuideStepAdvanced);
  auto* guild = lobby().findPopup<LobbyGuildPopup>(lobby().GetLastHistory());
  if (guild && guild->showParentPage()) return;
  lobby().initHudTop();
  lobby().BackClinkUI();
  refreshOnTheMap();
}

void GameLobbyHudTop::refreshOnTheMap() {
  // Back on the chapter map, the bar shows again what waits there, the finger home to a finished guide too. That
  // waits a frame, for the step's end to take the old finger away first.
  if (BaseLayer::m_LayerState != LobbyView::StageSelect || lobby().IsLobbyPopup()) return;
  scheduleOnce("back_on_the_map", 0, [this](float) {
    if (BaseLayer::m_LayerState == LobbyView::StageSelect && !lobby().IsLobbyPopup()) lobby().setHudUI();
  });
}

void GameLobbyHudTop::onPlayerInfo() {
  if (auto* info = dynamic_cast<GamePlayerInfoPopup*>(lobby().ShowLayerPopupUI(PopupId::PlayerInfo))) {
    info->SetAvataTab(0);
  }
}

void GameLobbyHudTop::chatWorldLink(Vec2 tile) {
  lobby().ALLHideUI();
  if (BaseLayer::m_LayerState != LobbyView::World) lobby().ChangeLobbyLayerUI(LobbyView::World, true);
  LayerEventMgr::RunLayerEvent(Delivery::Wait, EventId::WorldGoToTile, tile);
  LayerEventMgr::RunLayerEvent(Delivery::Wait, EventId::WorldTileEffect, tile);
}

void GameLobbyHudTop::stepPopupRing(int direction) {
  if (direction != kRingPrevious && direction != kRingNext) return;
  const std::size_t step = direction == kRingNext ? 1 : kPopupRing.size() - 1;
  const PopupId next = kPopupRing[(ringPosition(lobby().history()) + step) % kPopupRing.size()];

  lobby().ALLHideUI();
  if (next >= PopupId::SchoolPresident) {
    lobby().NextNpcPopupUI(next);
  } else if (next == PopupId::Deck) {
    lobby().GetDeckPopupUI(eDeckSettingType::Stage, false);
  } else {
    lobby().GetPopupUI(next);
  }
}

void GameLobbyHudTop::eventPostDetailPopup(int type) {
  lobby().GetPopupUI(toEnum<PopupId>(kReportPopups + type));
}

void GameLobbyHudTop::eventArenaPopupOpen() {
  lobby().GetPopupUI(PopupId::ArenaRank);
}

void GameLobbyHudTop::eventReIllustePopupOpen() {
  if (auto* book = dynamic_cast<GameIllustratePopup*>(lobby().GetPopupUI(PopupId::Illustrate))) book->reOpenMode();
}

// The guide's steps

void GameLobbyHudTop::eventGuideGotoLobby() {
  if (BaseLayer::m_LayerState != LobbyView::School) return lobby().ChangeLobbyLayerUI(LobbyView::School, true);
  if (LayerGuide* guide = layerHooks().guide) guide->checkCurrentStep();
  LayerEventMgr::RunLayerEvent(EventId::GuideRunNextStep);
}

void GameLobbyHudTop::eventBlindFocusing(int tag, const std::string& action) {
  HudGuide* guide = HudGuide::current();
  if (!action.empty() && guide && guide->isCheckGuideProcessPass(tag, action)) return lobby().OffBlackLayerUI();

  // The HUD comes first, because the people in the school carry small tags too.
  Node* target = getChildByTag_Tarvo(tag, lobby().GetLobbyHudUI());
  if (!target) target = getChildByTag_Tarvo(tag, &lobby());
  if (target) lobby().AttachGuideEffect(target);
}

void GameLobbyHudTop::eventClearFocusing() {
  if (!popupInfo_->isVisible()) return lobby().OffBlackLayerUI();
  if (BaseLayer::m_LayerState == LobbyView::TutoWorld) LayerEventMgr::DirectEvent(EventId::GuideBlackLayer, false);
  pointsWayBack_ = true;
  lobby().AttachGuideEffect(wayBack(), false, true);
}

void GameLobbyHudTop::repointWayBack() {
  if (!pointsWayBack_) return;
  if (!lobby().guideEffect()) {
    pointsWayBack_ = false;
    return;
  }
  // A popup that has come back over the bar shades the arrow. Once none is left, the way goes on as from the arrow.
  Node* close = wayBack();
  lobby().AttachGuideEffect(close, false, true);
  if (close != backButton_) return;
  pointsWayBack_ = false;
  refreshOnTheMap();
}

Node* GameLobbyHudTop::wayBack() const {
  // A popup that is on its way out may still top the history.
  for (const PopupId id : lobby().history() | std::views::reverse) {
    const CGameUI* popup = lobby().FindPopupUI(id);
    if (!popup || !popup->isVisibleInTree()) continue;
    for (const char* name : {"button_exit", "button_close"}) {
      if (Node* close = popup->findByName(name); close && close->isVisibleInTree()) return close;
    }
    break;
  }
  return backButton_;
}

void GameLobbyHudTop::runNextGuideStep() {
  HudGuide* guide = HudGuide::current();
  if (guide && guide->hasStepToRun()) guide->RunGuideProcess(lobby().gameMode());
}

void GameLobbyHudTop::actionFileParser(const std::string& text) {
  const std::optional<Json::Value> json = parseJson(text);
  if (!json) return log::info("Failed to parse {}", text);

  const Reply action{*json};
  if (const auto event = GameActionManager::SetEvent(action)) {
    event->Run(lobby().gameMode());
  } else if (enumNamed<GuideScreen>(action[0].as<std::string>()) == GuideScreen::Recommend) {
    lobby().ShowLayerPopupUI(PopupId::Recommend);
  }
}
