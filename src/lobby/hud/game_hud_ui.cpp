/*
 * Ties the lobby's HUD together: it loads the frame, hangs the two bottom bars, the location piece
 * and the compass in it, and passes modes, badge checks and map positions on to them. init() finds
 * the nodes and Start() builds the pieces that the other methods use directly, so both must have
 * run first. A popup's backdrop comes in through setHudPopupMode() and goes out through
 * popupBgClose(), which fades it but leaves its nodes in place. setHudMode() ends by raising
 * CheckBadges, which comes back to onHudAlarmCheck().
 */
#include "lobby/hud/game_hud_ui.h"

#include "common/game_share.h"
#include "engine/actions/actions.h"
#include "events/layer_event_mgr.h"
#include "fx/effect_mgr.h"
#include "guild/support/game_guild_support_ui.h"
#include "lobby/hud/game_lobby_hud_bottom_left.h"
#include "lobby/hud/game_lobby_hud_bottom_right.h"
#include "lobby/hud/game_world_hud_compass.h"
#include "lobby/hud/game_world_hud_location.h"
#include "registry/hud_mode.h"
#include "school/services/board/game_info_arrow.h"
#include "ui/framework/lobby/lobby_layer.h"

using namespace engine;

namespace {

// The bars (1) lie below the popup backdrop (3), which can cover them, while the top bar (5) and
// the work arrow (6) are given places in front of it.
constexpr int kBarZOrder = 1;
constexpr int kMapToolZOrder = 2;
constexpr int kPopupBackgroundZOrder = 3;
constexpr int kTopBarZOrder = 5;
constexpr int kWorkBoardZOrder = 6;

constexpr float kFadeSeconds = 0.3f;

constexpr std::string_view kClubRoomBackdrop = "Img/ui/ui_guildpopup_bg.png";
// Popups that share the club room picture; any other popup gets the common backdrop effect.
constexpr PopupId kClubRoomPopups[] = {PopupId::Guild, PopupId::GuildMember, PopupId::GuildReward, PopupId::GuildSkill,
                                       PopupId::GuildManager};

}  // namespace

// Null when the screen has no owner layer or when that layer's HUD is of another type, so callers
// have to check.
GameHudUI* GameHudUI::of(const CGameUI& screen) {
  return screen.ownerLayer() ? dynamic_cast<GameHudUI*>(screen.ownerLayer()->GetLobbyHudUI()) : nullptr;
}

bool GameHudUI::init() {
  layout_ = addCSS("ui/Public/HUD/hud_frame.csb");
  compassHolder_ = get("node_my_pos");
  locationHolder_ = get("node_navi");
  return true;
}

void GameHudUI::UiEvent() {
  onEvent(EventId::GuildSupportChanged, &GameHudUI::onGuildSupportChanged);
  onEvent(EventId::CheckBadges, &GameHudUI::onHudAlarmCheck);
}

void GameHudUI::Start() {
  const CGameShare& screen = *CGameShare::getInstancePtr();
  lobby().AttachHudTop(this, kTopBarZOrder);
  workArrow_ = addUI<GameInfoArrow>(this, kWorkBoardZOrder);

  popupBackground_ = add<Node>();
  popupBackground_->setZOrder(kPopupBackgroundZOrder);
  popupBackground_->setScale(screen.GetLayerBackScale());

  rightBar_ = addUI<GameLobbyHudBottomRight>(this, kBarZOrder);
  leftBar_ = addUI<GameLobbyHudBottomLeft>(this, kBarZOrder);

  const float scale = screen.GetLayerUIScale();
  layout_->setScale(scale);
  // The map's tools stand at the right of the design's width; shrunk with the frame, they move out again to the right
  // edge of a screen wider than 16:9.
  const Vec2 reach{screen.GetLayerUIAdd_X_Position(1), 0};
  // These shifts add to the layout's own positions, so running Start() twice would move the
  // holders twice.
  for (Node* holder : {locationHolder_, compassHolder_}) holder->setPosition(holder->position() + reach);
  location_ = addUI<GameWorldHudLocation>(locationHolder_);
  locationHolder_->setZOrder(kMapToolZOrder);
  locationHolder_->setPosition(locationHolder_->position() - Vec2{0, screen.GetLayerUIAdd_Y_Position(scale)});
  compass_ = addUI<GameWorldHudCompass>(compassHolder_);
  compassHolder_->setZOrder(kMapToolZOrder);

  // Comes last because setHudMode() touches the holders and both bars made above.
  startUI();
}

void GameHudUI::startUI() {
  // A layer state without a HUD mode leaves the HUD as it stands.
  if (const auto mode = hudModeOf(BaseLayer::m_LayerState)) setHudMode(*mode);
}

void GameHudUI::setHudMode(eHudMode mode) {
  setVisible(mode != eHudMode::Hidden);
  // Depends on the order of eHudMode: a mode declared after Hidden would keep these visibilities
  // as they were, yet still reach both bars below.
  if (mode < eHudMode::Hidden) {
    compassHolder_->setVisible(showsMap(mode));
    locationHolder_->setVisible(showsMap(mode));
    if (workArrow_) workArrow_->setVisible(mode == eHudMode::School || showsMap(mode));
    leftBar_->setVisible(mode != eHudMode::StageSelect);
  }
  if (mode != eHudMode::Hidden) {
    leftBar_->setHudMode(mode);
    rightBar_->setHudMode(mode);
  }
  LayerEventMgr::RunLayerEventUnit(EventId::CheckBadges);
}

void GameHudUI::setHudPopupMode(PopupId popup) {
  if (popup != PopupId::None) fillPopupBackground(popup);
  popupBgShow();
  leftBar_->onShowGuide();
}

void GameHudUI::fillPopupBackground(PopupId popup) {
  // The new backdrop fades in from where the old one was, so that nothing shows through between two popups.
  const auto& content = popupBackground_->children();
  // Has to be read before the children go. If the old backdrop is halfway through a fade at 120,
  // the new one starts at 120; with no old one it starts at 0.
  const auto opacity = content.empty() ? 0 : content.front()->opacity();

  popupBackground_->removeAllChildren();
  if (std::ranges::count(kClubRoomPopups, popup) > 0) {
    popupBackdrop_ = kClubRoomBackdrop;
    setAddNodeSpriteFrame(popupBackdrop_, popupBackground_);
  } else {
    popupBackdrop_.clear();
    NEffectMgr::getInstancePtr()->CreateUIEffectAuto("fx_bg_eff", popupBackground_);
  }
  // content refers to the live child list, so this loop reaches the backdrop just added, not the
  // removed one.
  for (Node* backdrop : content) backdrop->setOpacity(opacity);
}

void GameHudUI::popupBgShow() {
  for (Node* backdrop : popupBackground_->children()) {
    // Ends a fade-out that may still be running, which would otherwise work against the fade-in.
    backdrop->stopAllActions();
    backdrop->runAction(act::fadeIn(kFadeSeconds));
  }
  // A narrow window's bands go on with the full-size screen's backdrop while one covers the scene.
  BaseLayer& layer = *ownerLayer();
  std::optional<BandPicture> band;
  if (!popupBackdrop_.empty()) band = BandPicture{popupBackdrop_, layer.toLocal(popupBackground_->toWorld({}))};
  layer.SetBandCover(true, band);
  if (workArrow_) workArrow_->requestFade();
}

void GameHudUI::popupBgClose() {
  for (Node* backdrop : popupBackground_->children()) {
    backdrop->stopAllActions();
    // Backdrops that are already invisible need no fade.
    if (backdrop->opacity() != 0) backdrop->runAction(act::fadeOut(kFadeSeconds));
  }
  ownerLayer()->SetBandCover(false);
  if (workArrow_) workArrow_->requestFade();
}

void GameHudUI::WorldLocationUpdate(Vec2 tile, Vec2 mapPosition) {
  location_->SetWorldLocation(tile);
  location_->SetWorldMapLocation(mapPosition);
}

void GameHudUI::WorldCompassUpdate(bool show, float distance, float angle) {
  compass_->setVisible(show);
  if (show) compass_->SetCompassUpdate(distance, angle);
}

void GameHudUI::onGuildSupportChanged() {
  rightBar_->setSupportUpdate();
  const auto* lobby = dynamic_cast<LobbyLayer*>(ownerLayer());
  auto* support = lobby ? lobby->findPopup<GameGuildSupportUI>(PopupId::GuildSupport) : nullptr;
  // Only an open, visible support popup is reloaded.
  if (support && support->isVisible()) support->ReLoadData(false);
}

void GameHudUI::onHudAlarmCheck() {
  leftBar_->LeftAlarmCheck();
  rightBar_->RightAlarmCheck();
  if (workArrow_) workArrow_->ArrowAlarmCheck();
}
