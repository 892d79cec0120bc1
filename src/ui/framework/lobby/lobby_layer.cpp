// The lobby layer's life, its main views and its HUD.

#include "ui/framework/lobby/lobby_layer.h"

#include <algorithm>

#include "common/game_share.h"
#include "engine/core/log.h"
#include "events/layer_event_mgr.h"
#include "fx/effect_mgr.h"
#include "fx/re_skeleton_animation.h"
#include "fx/spine_cache.h"
#include "registry/hud_mode.h"
#include "ui/framework/actions/motion_actions.h"
#include "ui/framework/layer/layer_hooks.h"
#include "ui/framework/lobby/lobby_roles.h"
#include "ui/framework/lobby/lobby_screens.h"
#include "ui/framework/lobby/reward_flight.h"
#include "ui/framework/popups/game_popup.h"
#include "world/map/model/world_affect_manager.h"

using namespace engine;

namespace {

constexpr std::string_view kBackdropSkeleton = "Img/ui/effect/fx_bg_eff";
constexpr std::string_view kTransitionEffect = "ui_fx_worldloading";

constexpr int kHudZOrder = 10;
constexpr int kTopBarZOrder = 5;
constexpr int kSoldierToolTipZOrder = 1000;

constexpr float kZoomSeconds = 1.5f;
constexpr float kZoomFromDegrees = 40;
constexpr float kZoomToDegrees = 90;

// What zoomIn scales. The tiers of the damage numbers, the HUD and the popups are not among them
// and keep their size.
constexpr LayerTier kZoomedTiers[] = {LayerTier::Back, LayerTier::EffectBack, LayerTier::Game,
                                      LayerTier::Zoom, LayerTier::Skill,      LayerTier::EffectFront};
// The tiers whose children LayerMovePos shifts. Back is left out, as the main view itself stands
// there.
constexpr LayerTier kScrolledTiers[] = {LayerTier::EffectBack,  LayerTier::Game,   LayerTier::Skill,
                                        LayerTier::EffectFront, LayerTier::Damage, LayerTier::Guide};

bool isMap(LobbyView view) {
  return view == LobbyView::World || view == LobbyView::TutoWorld;
}

/// The view zooms in between the school and a map, and when a map is built anew.
bool zoomsBetween(LobbyView from, LobbyView to) {
  // School to World zooms, and so does World to World; School to School and World to TutoWorld do
  // not.
  if (from == LobbyView::School) return isMap(to);
  return isMap(from) && (to == from || to == LobbyView::School);
}

// Null when no guide is hooked in or it is not a LobbyGuide, so callers test it first.
LobbyGuide* guide() {
  return dynamic_cast<LobbyGuide*>(layerHooks().guide);
}

}  // namespace

LobbyLayer* LobbyLayer::of(const CGameUI& screen) {
  return dynamic_cast<LobbyLayer*>(screen.ownerLayer());
}

LobbyLayer::LobbyLayer() : rewardFlight_{std::make_unique<RewardFlight>(*this)} {}

// Defined here because the header only declares RewardFlight, and the unique_ptr needs the whole
// type to delete it.
LobbyLayer::~LobbyLayer() = default;

bool LobbyLayer::init() {
  BaseLayer::init();
  WorldAffectManager::getInstancePtr()->UpdateWorldAffect();
  return true;
}

void LobbyLayer::Start() {
  BaseLayer::Start();
  // Puts the skeleton into the cache, from which Destroy removes it again.
  NSpineCache::getInstancePtr()->getData(kBackdropSkeleton);
  const bool newPlayer = guide() && guide()->isNewPlayer();
  CreateUI();
  showFirstView(newPlayer);
}

void LobbyLayer::update(float dt) {
  // The transition's complete listener clears the flag, through EffectComplete; until then the
  // base's update is left out.
  if (!changingView_) BaseLayer::update(dt);
}

void LobbyLayer::Destroy() {
  NSpineCache::getInstancePtr()->Remove(kBackdropSkeleton);
  rewardFlight_->clear();
  BaseLayer::Destroy();
}

void LobbyLayer::Clear() {
  history_.clear();
  // The bar may hang under the HUD or under a popup, and this layer owns a Ref to it, so it is
  // both taken out of its parent and released.
  if (topBar_) topBar_->removeFromParent();
  topBar_.reset();
  LayerEventMgr::clearCheckActionNodes();
  BaseLayer::Clear();
}

void LobbyLayer::checkGuide() {
  if (guide()) guide()->checkProcess();
}

// Main views

void LobbyLayer::showFirstView(bool newPlayer) {
  if (m_LayerState == LobbyView::TutoWorld) {
    ChangeLobbyLayerUI(LobbyView::TutoWorld, false);
  } else if (newPlayer && lobbyScreens().views.contains(LobbyView::TutoWorld)) {
    // This way round there is no transition, and CreateLobbyLayerUI does not touch the HUD's mode,
    // so the mode is set by hand. The event follows once the map and the mode are in place.
    CreateLobbyLayerUI(LobbyView::TutoWorld, false);
    setLobbyHudMode(eHudMode::TutoWorld);
    LayerEventMgr::RunLayerEvent(EventId::TutorialMapStart);
  } else {
    CreateLobbyLayerUI(m_LayerState, false);
  }
}

void LobbyLayer::CreateLobbyLayerUI(LobbyView view, bool record) {
  constexpr LobbyView kNoView{-1};
  if (view == kNoView) return;
  // Building the same view anew leaves the history as it is.
  if (view != builtView_) InsertUIHistory(record);
  m_LayerState = view;
  log::debug("lobby view: {}", view);
  setHudTopMode(PopupId::None);

  if (view_) view_->removeFromParent();
  // view_ is weak, so this Ref keeps the screen alive until AddBack gives it a parent.
  const Ref<CGameUI> screen = lobbyScreens().makeView(view, *this);
  view_ = screen;
  if (screen) {
    screen->Start();
    if (auto* role = as<LobbyMainView>(screen)) role->gotoBefore();
    AddBack(screen);
  }
  // Set even if no screen came of it, so the next call compares with the view last asked for.
  builtView_ = view;
  LayerEventMgr::RunLayerEventUnit(EventId::CheckLevelUp);
}

void LobbyLayer::ChangeLobbyLayerUI(LobbyView view, bool record) {
  // Kept for ChangeLayerLobbyUI, which builds the view only when the transition effect reaches its
  // event.
  pendingView_ = view;
  pendingRecord_ = record;
  history_.clear();
  // The zoom is decided now, while m_LayerState still names the old view; building the new one
  // overwrites it.
  ChangeLayerUIEffect(zoomsBetween(m_LayerState, view));
  LayerEventMgr::RunLayerEventUnit(EventId::LobbyScreenChanged);
}

void LobbyLayer::ChangeLayerUIEffect(bool zoom) {
  if (auto* effect = NEffectMgr::getInstancePtr()->RunEffect(kTransitionEffect, tier(LayerTier::UiEffect), {})) {
    // Touches stay locked until EffectComplete, which the complete listener calls.
    ShowLockPopupUI(true);
    effect->setToSetupPose();
    effect->setScale(CGameShare::getInstancePtr()->GetLayerBackScale());
    effect->setEventListener([this, effect, zoom](const TrackEntry&, const SkeletonEvent&) {
      ChangeLayerLobbyUI();
      if (zoom && view_) zoomIn();
      // Later events of the same effect must not build the view again. This comes last, as the
      // captured values may go with the listener.
      effect->setEventListener(nullptr);
    });
    effect->setCompleteListener([this, effect](const TrackEntry&) {
      EffectComplete();
      effect->setCompleteListener(nullptr);
    });
  }
  // The guide's marks belong to the old view and go at once, without waiting for the effect's
  // event.
  LayerEventMgr::RunLayerEvent(EventId::RemoveBlackLayer);
  RemoveGuideEffect();
}

void LobbyLayer::ChangeLayerLobbyUI() {
  // Set before the building starts, so that no update reaches the base while the view is half
  // made.
  changingView_ = true;
  CreateLobbyLayerUI(pendingView_, pendingRecord_);
  // A view without a mode of its own leaves the HUD in the mode it has.
  if (const auto mode = hudModeOf(pendingView_)) setLobbyHudMode(*mode);
  if (view_) view_->setVisible(true);
}

void LobbyLayer::zoomIn() {
  for (const LayerTier which : kZoomedTiers) {
    tier(which)->runAction(ScaleToSin::create(kZoomSeconds, kZoomFromDegrees, kZoomToDegrees, 1.f));
    LayerEventMgr::AddHoldEventNode(tier(which));
  }
}

void LobbyLayer::EffectComplete() {
  // The flag and the lock are lifted first, so the guide's check meets a lobby that runs and takes
  // touches again.
  changingView_ = false;
  ShowLockPopupUI(false);
  checkGuide();
}

void LobbyLayer::AddHero(Node* node) {
  addUpright(node, kHeroTag);
}

void LobbyLayer::AddEffectGame(Node* node) {
  addUpright(node, kGameEffectTag);
}

void LobbyLayer::addUpright(Node* node, int tag) {
  Node* ground = tier(LayerTier::Game);
  if (!node || !ground) return;
  node->setTag(tag);
  node->setRotation3D({0, 0, 0});
  ground->addChild(node);
}

void LobbyLayer::SetLayerPos() {
  BaseLayer::SetLayerPos();
  // Runs after the base has placed the tiers, so the ground ends up without rotation whatever the
  // base gave it.
  if (Node* ground = tier(LayerTier::Game)) ground->setRotation3D({0, 0, 0});
}

void LobbyLayer::LayerMovePos(float dx) {
  // The children move, not the tiers, whose own positions stay as they were set. A dx of 10 takes
  // a child from x 200 to 190.
  const auto shift = [dx](Node& node) { node.setPositionX(node.position().x - dx); };
  for (const LayerTier which : kScrolledTiers) {
    if (!tier(which)) continue;
    for (Node* child : tier(which)->children()) shift(*child);
  }
  Node* finger = guideEffect();
  // UiEffect is not among the scrolled tiers, so a finger that stands directly in it is moved
  // here. Under any other parent it is left alone, since it may already have moved with that
  // parent.
  if (finger && finger->parent() == tier(LayerTier::UiEffect)) shift(*finger);
}

// The HUD

void LobbyLayer::CreateUI() {
  ClearToolTip();
  CreateHudTop();
  // An existing HUD is kept. hud_ is weak, so the local Ref holds a new one until AddUI takes it.
  if (const Ref<CGameUI> hud = hud_ ? nullptr : LobbyScreens::make(lobbyScreens().hud, *this)) {
    hud_ = hud;
    hud->Start();
    hud->setVisible(true);
    hud->setZOrder(kHudZOrder);
    AddUI(hud);
  }
  CreateArenaVersusUI();
  CreateToolTip();
  CreateSoldierToolTip();
}

void LobbyLayer::CreateHudTop() {
  if (topBar_) return;
  // The bar gets no parent here and lives by this Ref alone until placeTopBar puts it under a
  // screen.
  topBar_ = LobbyScreens::make(lobbyScreens().topBar, *this);
  if (!topBar_) return;
  topBar_->Start();
  topBar_->setScale(CGameShare::getInstancePtr()->GetLayerUIScale());
}

void LobbyLayer::CreateArenaVersusUI() {
  const Ref<CGameUI> versus = LobbyScreens::make(lobbyScreens().arenaVersus, *this);
  if (!versus) return;
  versus->setVisible(false);
  versus->Start();
  AddUIMsgPopup(versus);
}

void LobbyLayer::CreateSoldierToolTip() {
  if (soldierToolTip_) return;
  const Ref<CGameUI> toolTip = LobbyScreens::make(lobbyScreens().soldierToolTip, *this);
  if (!toolTip) return;
  soldierToolTip_ = toolTip;
  toolTip->Start();
  toolTip->setZOrder(kSoldierToolTipZOrder);
  AddUIMsgPopup(toolTip);
  toolTip->setVisible(false);
}

void LobbyLayer::setHudUI() {
  if (auto* hud = as<LobbyHud>(hud_)) hud->startUI();
}

void LobbyLayer::setLobbyHudMode(eHudMode mode) {
  if (auto* hud = as<LobbyHud>(hud_)) hud->setHudMode(mode);
}

void LobbyLayer::setHudBackdrop(PopupId id) {
  if (auto* hud = as<LobbyHud>(hud_)) hud->setHudPopupMode(id);
}

void LobbyLayer::setHudTopMode(PopupId popup) {
  if (auto* bar = as<LobbyTopBar>(topBar_)) bar->setHudMode(popup);
}

void LobbyLayer::AttachHudTop(Node* parent, int zOrder) {
  if (!parent) return;
  // A parent with a scale of its own passes it on to the bar. With a UI scale of 1.2, a parent at
  // 1.2 gets the bar at 1, and a parent at 1 gets it at 1.2.
  const bool parentIsScaled = parent->scaleX() != 1;
  placeTopBar(parent, zOrder, parentIsScaled ? 1 : CGameShare::getInstancePtr()->GetLayerUIScale());
}

void LobbyLayer::AttachHudTopChild(Node* parent, float parentScale) {
  // For an unscaled parent the bar takes the inverse of the back scale: 1.25 gives 0.8, which
  // comes out at 1 under an ancestor scaled by 1.25.
  placeTopBar(parent, 0, parentScale != 1 ? 1 : 1 / CGameShare::getInstancePtr()->GetLayerBackScale());
}

void LobbyLayer::initHudTop() {
  AttachHudTop(hud_, kTopBarZOrder);
}

void LobbyLayer::placeTopBar(Node* parent, int zOrder, float scale) {
  if (!topBar_ || !parent) return;
  topBar_->setScale(scale);
  topBar_->setPosition({0, CGameShare::getInstancePtr()->GetLayerUIAdd_Y_Position(scale)});
  // The bar must leave its former parent before it can join the new one; topBar_ keeps it alive in
  // between.
  topBar_->detach();
  parent->addChild(topBar_, zOrder);
}

void LobbyLayer::SetSoldierToolTip(std::span<const int> kinds, std::span<const int> counts, Vec2 point) {
  auto* toolTip = as<LobbySoldierToolTip>(soldierToolTip_);
  if (!toolTip) return;
  // Filled before it is shown, so the former contents do not appear.
  toolTip->SetSoldierTooltip(kinds, counts, point);
  soldierToolTip_->setVisible(true);
}

void LobbyLayer::HideSoldierToolTip() {
  if (soldierToolTip_) soldierToolTip_->setVisible(false);
}

std::optional<engine::Rect> LobbyLayer::popupRoom() const {
  // How far a window stays below the bar.
  constexpr float kBarGap = 4;
  const CGameUI* bar = topBar_;
  // A bar under a hidden screen sets no limit.
  if (!bar || !bar->isVisibleInTree()) return std::nullopt;
  const engine::Rect barBox = GamePopup::shownBox(*bar);
  if (barBox.empty()) return std::nullopt;
  // A window taller than the design shows the lobby in a band across its middle; the room ends at the band's foot.
  const CGameShare& share = *CGameShare::getInstancePtr();
  // The smaller scale is the one at which the whole design fits. Say the design is 640 high, that
  // scale is 1 and the frame is 800 high: the band is 640 high and its foot lies at 80.
  const float shown = kDesignSize.height * std::min(share.m_DesignScale.width, share.m_DesignScale.height);
  const float foot = std::max(0.f, (share.m_FrameSize.height - shown) / 2);
  const float top = barBox.y - kBarGap;
  // Going on with a foot of 80, a bar whose lower edge is at 700 puts the top at 696 and leaves a
  // height of 616.
  return engine::Rect{0, foot, share.m_FrameSize.width, top - foot};
}
