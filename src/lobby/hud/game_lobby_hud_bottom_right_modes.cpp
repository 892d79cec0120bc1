// The HUD's four mode buttons.

#include "common/util/text.h"
#include "engine/widgets/button.h"
#include "fx/effect_mgr.h"
#include "fx/re_skeleton_animation.h"
#include "lobby/hud/game_lobby_hud_bottom_right.h"
#include "lobby/model/hud_guide.h"
#include "net/connection/net_user_info.h"
#include "net/requests/account/network_common.h"
#include "player/game_db_mgr.h"
#include "ui/framework/layer/layer_hooks.h"
#include "ui/framework/lobby/lobby_layer.h"
#include "ui/framework/lobby/lobby_roles.h"
#include "ui/framework/lobby/lobby_screens.h"
#include "ui/framework/messages/game_msg_popup.h"
#include "world/map/screen/game_world_map.h"
#include "world/map/screen/game_world_tile_map.h"
#include "world/map/tutorial/game_tuto_tile_map.h"

using namespace engine;

namespace {

constexpr int kFingerZOrder = 1;

// Presses for a view that is not registered are ignored, so no animation starts for a switch that
// could not follow.
bool isRegistered(LobbyView view) {
  return lobbyScreens().views.contains(view);
}

}  // namespace

// Fills the mode's entry but creates no effects; Start() makes the idle one and the first press
// the action one. The effects name is kept as a view, so the text passed in must outlive the bar,
// as the literals in init() do.
void GameLobbyHudBottomRight::addModeButton(eHudMode mode, std::string_view button, std::string_view anchor,
                                            std::string_view effects, void (GameLobbyHudBottomRight::*onPress)()) {
  ModeButton& added = modeButtons_[mode];
  added.button = addBtnFunc(button, onPress);
  added.anchor = get(anchor);
  added.effects = effects;
}

// Presses

void GameLobbyHudBottomRight::onSchool() {
  const auto* view = dynamic_cast<LobbyMainView*>(lobby().GetLobbyLayerUI());
  // While the view plays its intro, the press does nothing.
  if (view && view->isInIntro()) return;

  // Read before playAction(), because without an effect that call switches the view at once, and
  // m_LayerState could then name the new view.
  const bool leavesMap = BaseLayer::m_LayerState == LobbyView::World || BaseLayer::m_LayerState == LobbyView::TutoWorld;
  playAction(eHudMode::School);
  GameWorldTileMap::m_bTouchBegin = false;
  if (leavesMap) NNetworkCommon::Lobby_Enter_Send();
}

void GameLobbyHudBottomRight::onStage() {
  // A locked stage button gives no message, unlike the arena's and the city's.
  if (HudGuide::isOpen(HudGuide::Feature::Stages) && isRegistered(LobbyView::StageSelect)) {
    playAction(eHudMode::StageSelect);
  }
}

void GameLobbyHudBottomRight::onArena() {
  // Level 9 gets the message with 10 filled in; level 10 goes on to the arena.
  if (userInfo().level < kArenaLevel) {
    if (GameMsgPopup* box = lobby().SetMsgPopup(MessageId::ArenaLocked)) {
      box->SetMsgText(fillText(box->rowText(), kArenaLevel));
    }
  } else if (lobbyScreens().popups.contains(PopupId::ArenaRank)) {
    playAction(eHudMode::Arena);
  }
}

void GameLobbyHudBottomRight::onWorld() {
  // None means locked, Real opens the player's own city map, and the three lessons between them go
  // to the tutorial map.
  if (worldAction_ == WorldAction::None) {
    lobby().SetMsgPopup(MessageId::WorldLocked);
  } else if (worldAction_ == WorldAction::Real) {
    World_Func_Real();
  } else {
    startLesson();
  }
}

void GameLobbyHudBottomRight::World_Func_Real() {
  if (!isRegistered(LobbyView::World)) return;
  // Set before the switch, so that the map opens on the player's own server even if another one
  // was selected earlier.
  GameWorldMap::m_cnSelectServer = userInfo().serverId;
  playAction(eHudMode::World);
}

void GameLobbyHudBottomRight::startLesson() {
  if (!isRegistered(LobbyView::TutoWorld)) return;
  using Lesson = GameTutoTileMap::Lesson;
  // The lesson is stored before the view changes. None and Real name no lesson and leave without a
  // switch.
  switch (worldAction_) {
    case WorldAction::MonsterLesson: GameTutoTileMap::m_cnTutoState = Lesson::Monsters; break;
    case WorldAction::AttackLesson: GameTutoTileMap::m_cnTutoState = Lesson::Attack; break;
    case WorldAction::ResourceLesson: GameTutoTileMap::m_cnTutoState = Lesson::Resources; break;
    case WorldAction::None:
    case WorldAction::Real: return;
  }
  // Changes the view directly, with no press animation and therefore no wait for its event.
  lobby().ChangeLobbyLayerUI(LobbyView::TutoWorld, true);
}

// The animation of a press

void GameLobbyHudBottomRight::playAction(eHudMode mode) {
  chosenMode_ = mode;
  // Throws for a mode that has no button; the four added in init() are the valid ones.
  ModeButton& pressed = modeButtons_.at(mode);
  const std::string name = fmt::format("{}_action", pressed.effects);
  // The first press creates the effect, and later ones show it again and restart its animation.
  // For the stages the name is "ui_button_stage_action".
  if (pressed.action) {
    pressed.action->setVisible(true);
    pressed.action->setAnimation(0, name, false);
  } else if (!onEffect(name, pressed.action, {}, pressed.anchor)) {
    // With no effect there will be no callbacks, so both steps are run here in their usual order.
    // The return skips the lock and the listeners, and the button still works.
    EffectEvent();
    EffectComplete();
    return;
  }

  if (pressed.idle) pressed.idle->setVisible(false);
  pressed.action->setEventListener([this](const TrackEntry&, const SkeletonEvent&) { EffectEvent(); });
  pressed.action->setCompleteListener([this](const TrackEntry&) { EffectComplete(); });
  // The change of view lifts the lock when it ends, and the arena when it shows.
  lobby().ShowLockPopupUI(true);
  // The other buttons stay off until EffectComplete(), so that a second press cannot change
  // chosenMode_ midway.
  if (mode != eHudMode::Arena) setModeButtonsTouchable(false);
}

// The actual switch, called from the animation's event and before EffectComplete() when there is
// no animation.
void GameLobbyHudBottomRight::EffectEvent() {
  switch (chosenMode_) {
    case eHudMode::School: return lobby().ChangeLobbyLayerUI(LobbyView::School, true);
    case eHudMode::StageSelect: return lobby().ChangeLobbyLayerUI(LobbyView::StageSelect, true);
    case eHudMode::World: return lobby().ChangeLobbyLayerUI(LobbyView::World, true);
    case eHudMode::TutoWorld: return lobby().ChangeLobbyLayerUI(LobbyView::TutoWorld, true);
    case eHudMode::Arena: lobby().GetPopupUI(PopupId::ArenaRank); return;
    case eHudMode::Hidden: return;
  }
}

void GameLobbyHudBottomRight::EffectComplete() {
  for (const auto& [mode, button] : modeButtons_) {
    // A button without both effects is skipped. One that was never pressed has no action effect,
    // and its idle one was not hidden.
    if (!button.idle || !button.action) continue;
    button.action->setVisible(false);
    button.idle->setVisible(true);
  }
  setModeButtonsTouchable(true);
  // The arena is a popup that EffectEvent() has just opened, and hiding everything here would
  // close it again.
  if (chosenMode_ != eHudMode::Arena) lobby().ALLHideUI();
}

void GameLobbyHudBottomRight::setModeButtonsTouchable(bool touchable) {
  for (const auto& [mode, button] : modeButtons_) button.button->setTouchEnabled(touchable);
}

// Locks

void GameLobbyHudBottomRight::setLocked(eHudMode mode, bool locked) {
  // The lock is only a matter of looks: it greys the idle effect and leaves the button touchable,
  // so each press handler makes its own check.
  if (ReSkeletonAnimation* idle = modeButtons_.at(mode).idle) {
    idle->setShader(NEffectMgr::getInstancePtr()->GetShaderState(locked ? ShaderIndex::DarkGray : ShaderIndex::Normal));
  }
}

void GameLobbyHudBottomRight::ArenaButtonOpenCheck() {
  setLocked(eHudMode::Arena, userInfo().level < kArenaLevel);
}

void GameLobbyHudBottomRight::StageButtonOpenCheck() {
  setLocked(eHudMode::StageSelect, !HudGuide::isOpen(HudGuide::Feature::Stages));
}

void GameLobbyHudBottomRight::WorldButtonOpenCheck() {
  // Only None is raised to Real. A lesson set by the guide stays in force even when the city is
  // open, and it counts as unlocked below.
  if (worldAction_ == WorldAction::None && HudGuide::isOpen(HudGuide::Feature::World)) worldAction_ = WorldAction::Real;
  setLocked(eHudMode::World, worldAction_ == WorldAction::None);
}

void GameLobbyHudBottomRight::onTutoWorldReady(int action) {
  // Numbers outside 0 to 4, such as -1 or 5, are dropped before the cast and leave the present
  // action alone.
  if (action < toInt(WorldAction::None) || action > toInt(WorldAction::Real)) return;
  worldAction_ = toEnum<WorldAction>(action);
  // Refreshes the lock's look, and turns a 0 straight into Real if the city is already open.
  WorldButtonOpenCheck();
}

void GameLobbyHudBottomRight::gotoShoolGuideCheck() {
  HudGuide* guide = HudGuide::current();
  if (BaseLayer::m_LayerState != LobbyView::StageSelect || !guide) return;
  // Any finished guide waits for its reward at the school, so the finger shows the way back there.
  const LayerGuide* steps = layerHooks().guide;
  // Without a layer guide this is false, and the finger then depends on the stage check alone.
  const bool done = steps && steps->isGuideDone();
  if (!done && !guide->IsStageClearGuide(NGameDbMgr::getInstancePtr()->chapter.playStage)) return;
  Button* school = modeButtons_.at(eHudMode::School).button;
  // The finger is placed at the middle of the school button, in the button's own coordinates.
  lobby().CreateGuideEffect(school, school->contentSize().center(), kFingerZOrder);
}
