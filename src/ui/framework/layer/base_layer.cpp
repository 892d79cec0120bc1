#include "ui/framework/layer/base_layer.h"

#include <fmt/format.h>

#include "common/game_share.h"
#include "common/game_static.h"
#include "common/scene_control.h"
#include "engine/core/random.h"
#include "engine/layout/layouts.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/widget.h"
#include "events/layer_event_mgr.h"
#include "fx/effect_mgr.h"
#include "fx/re_skeleton_animation.h"
#include "lobby/model/alarm_mgr.h"
#include "player/jobs/global_game_event_mgr.h"
#include "ui/framework/base/game_ui.h"
#include "ui/framework/layer/layer_hooks.h"
#include "ui/framework/layer/pose_copy.h"
#include "world/map/model/arrive_list_mgr.h"

using namespace engine;

namespace {

/// By `LayerTier`.
constexpr std::array<std::string_view, kLayerTierCount> kTierNames{
    "Back_Layer",           "e_Effect_Back_Layer", "e_Game_Layer", "e_Zoom_Layer",    "e_Skill_Layer",
    "e_Effect_Front_Layer", "e_Damage_Layer",      "e_UI_Layer",   "e_OutLine_Layer", "e_Ui_Popup_Layer",
    "e_Ui_Msg_Popup_Layer", "e_Ui_Effect_Layer",   "Stage_Layer",  "e_Guide_Layer",   "e_Lock_Layer"};
constexpr int kTierSpacing = 10;
constexpr int kAboveTiers = kTierSpacing * static_cast<int>(kLayerTierCount);

constexpr float kJobCheckInterval = 0.5f;
constexpr float kFadeHeadStart = 0.1f;

/// The layer that started last. Only compared: an older one that goes late must not empty the bus under it.
const BaseLayer* currentLayer = nullptr;

constexpr std::string_view kBandBackdrop = "band_backdrop";
constexpr std::string_view kBandMirror = "band_mirror";
constexpr std::string_view kBandShade = "band_shade";

Node* addLetterBoxBar(Node& layer, std::string_view layout) {
  const Ref<Node> bar = CGameUI::getCSS(layout);
  bar->setVisible(false);
  // Over all the bar shows, the darkness of a popup that dims the window, as the bars stand above the popups.
  const Node* backdrop = bar->childByName(kBandBackdrop);
  const Rect area = backdrop ? backdrop->boundingBox() : Rect{};
  Panel* shade = bar->add<Panel>(area.size());
  shade->setName(kBandShade);
  shade->setAnchor({});
  shade->setPosition(area.origin());
  shade->setVisible(false);
  layer.addChild(bar, kAboveTiers);
  return bar;
}

/// How deep below a tier a popup's darkness may lie: the popup, its layout, and the darkness in it.
constexpr int kDarknessDepth = 4;

/// The colour of a see-through darkness over the whole window among what the node shows, the last drawn; none when
/// there is no such darkness.
void findDarkness(const Node& node, int depth, const Rect& window, std::optional<Color>& found) {
  if (!node.isVisible() || node.displayedColor().a == 0) return;
  if (const auto* panel = dynamic_cast<const Panel*>(&node)) {
    const Color fill = panel->fillColor();
    const int alpha = fill.a * node.displayedColor().a / 255;
    const Rect box = node.worldBounds();
    if (alpha > 0 && alpha < 255 && box.x <= window.x && box.y <= window.y && box.maxX() >= window.maxX() &&
        box.maxY() >= window.maxY()) {
      found = Color{fill.r, fill.g, fill.b, static_cast<uint8_t>(alpha)};
    }
  }
  if (depth == 0) return;
  for (const Node* child : node.children()) findDarkness(*child, depth - 1, window, found);
}

/// The ending of the name of a backdrop's twin without writing, which the art makes for a backdrop that has some: in
/// the mirror it would read backwards.
constexpr std::string_view kBandTwin = "_band";
constexpr std::string_view kLayoutEnding = ".csb";

/// The name of what the bands show of the backdrop: its twin when there is one, else the backdrop itself.
std::string bandTwinOf(std::string_view backdrop) {
  const bool isLayout = backdrop.ends_with(kLayoutEnding);
  const std::string_view stem = isLayout ? backdrop.substr(0, backdrop.size() - kLayoutEnding.size()) : backdrop;
  const std::string twin = fmt::format("{}{}{}", stem, kBandTwin, isLayout ? kLayoutEnding : "");
  const bool exists =
      isLayout ? Layouts::instance().exists(twin) : NEffectMgr::getInstancePtr()->uiEffectInfo(twin) != nullptr;
  return exists ? twin : std::string{backdrop};
}

/// Shows in the bar that stands on the frame's edge at height `edge` a backdrop mirrored at that edge, in place of the
/// screens' backdrop that the bar's layout holds; with none the bar shows nothing there. The bar's clipping panel keeps
/// what lies beyond the edge out of the frame.
void showBand(Node& bar, float edge, const BandPicture* picture, bool named) {
  Node* panel = bar.findByName(kBandBackdrop);
  if (!panel) return;
  if (Node* old = panel->findByName(kBandMirror)) old->removeFromParent();
  panel->setVisible(picture || !named);
  for (Node* layout : panel->children()) layout->setVisible(!picture);
  if (!picture) return;
  const Ref<Node> mirror = make<Node>();
  mirror->setName(kBandMirror);
  // A point of the frame at height y is seen again at 2 x edge - y, which is edge - y from the bar.
  mirror->setPosition(panel->localTransform().unapply({picture->position.x, edge - picture->position.y}));
  mirror->setScale(1, -1);
  panel->addChild(mirror);
  Node* holder = mirror.get();
  if (Node* original = picture->follows.get()) holder = mirror->add<PoseCopy>(*original);
  const std::string shown = bandTwinOf(picture->name);
  if (Layouts::instance().exists(shown)) {
    const Ref<Node> copy = CGameUI::getCSS(shown);
    copy->setPosition({});
    holder->addChild(copy);
    return;
  }
  // What the node that shows it holds, which a copy of its pose moves.
  if (holder != mirror.get()) holder = holder->add<Node>();
  NEffectMgr& effects = *NEffectMgr::getInstancePtr();
  if (effects.uiEffectInfo(shown)) {
    effects.CreateUIEffect(shown, holder);
  } else {
    holder->addChild(Sprite::create(shown));
  }
}

void LayerTouchEffect(Widget& screen) {
  const Vec2 point = screen.toLocal(screen.touchBeganPosition());
  constexpr std::string_view kMark = "touch_screen";
  NEffectMgr& effects = *NEffectMgr::getInstancePtr();
  // The first scenes run before the effects are loaded.
  ReSkeletonAnimation* mark = effects.EffectInfo(kMark) ? effects.RunEffect(kMark, &screen, point) : nullptr;
  if (!mark) return;
  mark->setRotation(Random::instance().real(0, 360));
  mark->setFixedStep(true);
}

}  // namespace

BaseLayer::BaseLayer() : AssetMsgPopup(*this) {}

BaseLayer::~BaseLayer() {
  if (currentLayer == this) currentLayer = nullptr;
}

bool BaseLayer::init() {
  NEffectMgr::getInstancePtr()->ChannelRemove();
  scheduleUpdate();
  schedule("GameEventUpdate", kJobCheckInterval, [](float) { GlobalGameEventMgr::getInstancePtr()->CompleteUpdate(); });
  topBar_ = addLetterBoxBar(*this, "ui/Public/HUD/hud_letterbox_top.csb");
  bottomBar_ = addLetterBoxBar(*this, "ui/Public/HUD/hud_letterbox_bottom.csb");
  return true;
}

void BaseLayer::Start() {
  currentLayer = this;
  CreateLayer();
  LayerEvent();
  NAlarmMgr::getInstancePtr()->SetBaseLayer(this);
  LayerEventMgr::SceneStart();
  NArriveListMgr::getInstancePtr()->ArriveEffectCheck();
}

void BaseLayer::ShowAlarmMessage(std::string_view text) {
  SetSystemMsg(MessageId::Status, text);
}

Ref<Node> BaseLayer::CreateAlarmBox() {
  const LayerHooks::ScreenFactory& factory = layerHooks().alarmBox;
  if (!factory) return nullptr;
  return factory(this);
}

void BaseLayer::AddAlarmBox(Node& box) {
  AddEffectUIFront(&box);
  holdPassing();
}

void BaseLayer::AdoptAlarmBox(Node& box) {
  dynamic_cast<CGameUI&>(box).setOwnerLayer(this);
  AddEffectUIFront(&box);
  holdPassing();
}

void BaseLayer::CreateLayer() {
  for (size_t index = 0; index < kLayerTierCount; ++index) {
    Node* node = add<Node>();
    node->setName(kTierNames[index]);
    node->setZOrder(kTierSpacing * static_cast<int>(index));
    tiers_[index] = node;
  }
  SetLayerPos();
  LayerCreateEffect();
  TouchInit();
}

void BaseLayer::SetLayerPos() {
  const CGameShare& screen = *CGameShare::getInstancePtr();
  setPosition(screen.m_FrameSize.center());
  setScale(screen.GetWidthScale());

  const bool isInGame = SceneControl::m_CurrSceneType > SceneType::Relogin;
  for (const auto& [bar, side] : {std::pair{topBar_, 1.0f}, std::pair{bottomBar_, -1.0f}}) {
    if (!bar) continue;
    bar->setPosition({0, side * kDesignSize.height / 2});
    bar->setVisible(isInGame);
  }
}

void BaseLayer::SetBandPictures(const std::optional<BandPicture>& top, const std::optional<BandPicture>& bottom) {
  bandPictures_ = {top, bottom};
  bandsNamed_ = true;
  showBands();
}

void BaseLayer::SetBandCover(bool covered, const std::optional<BandPicture>& backdrop) {
  const std::optional<BandPicture> picture = covered ? backdrop : std::nullopt;
  if (covered == bandCover_ && picture == coverPicture_) return;
  bandCover_ = covered;
  coverPicture_ = picture;
  showBands();
}

void BaseLayer::showBands() {
  const float edge = kDesignSize.height / 2;
  for (const auto& [bar, side, index] : {std::tuple{topBar_.get(), 1.0f, 0}, std::tuple{bottomBar_.get(), -1.0f, 1}}) {
    if (!bar) continue;
    const std::optional<BandPicture>& shown = bandCover_ ? coverPicture_ : bandPictures_[index];
    showBand(*bar, side * edge, shown ? &*shown : nullptr, bandsNamed_ && !bandCover_);
  }
}

void BaseLayer::TouchInit() {
  Widget* screen = add<Widget>(kDesignSize);
  screen->setZOrder(kAboveTiers);
  screen->setTouchEnabled(true);
  screen->setSwallowTouches(false);
  screen->setTouchCallback([this](Widget* sender, TouchPhase phase) {
    if (phase == TouchPhase::Began) {
      LayerTouchEffect(*sender);
      onTouchBegan(sender->touchBeganPosition());
    } else if (phase == TouchPhase::Ended) {
      LayerEventMgr::DirectEvent(EventId::ScreenTouched, sender->touchEndPosition());
      onTouchEnded(sender->touchEndPosition());
    }
  });
}

void BaseLayer::onTouchBegan(Vec2 /*point*/) {
  HideToolTip();
}

void BaseLayer::update(float dt) {
  if (currentLayer != this) return;
  liftShortLock();
  LayerEventMgr::LayerEventUpdate();
  NAlarmMgr::getInstancePtr()->AlarmRemove();
  RemoveMsgPopup();
  GuideErrorReRun(dt);
  shadeCoveredGuide();
  shadeBands();
  holdPassing();
}

void BaseLayer::shadeBands() {
  std::optional<Color> darkness;
  const Rect window = Rect::of({}, Director::instance().frameSize());
  for (const LayerTier which : {LayerTier::Popup, LayerTier::MsgPopup}) {
    if (const Node* holder = tier(which)) findDarkness(*holder, kDarknessDepth, window, darkness);
  }
  for (Node* bar : {topBar_.get(), bottomBar_.get()}) {
    if (!bar || !bar->isVisible()) continue;
    auto* shade = dynamic_cast<Panel*>(bar->childByName(kBandShade));
    if (!shade) continue;
    shade->setVisible(darkness.has_value());
    if (darkness) shade->setFillColor(*darkness);
  }
}

void BaseLayer::AppBack() {
  onExitPopup(MessageId::AskExit);
}

void BaseLayer::Pause() {
  Director::instance().scheduler().setTimeScale(0);
}

void BaseLayer::Resume() {
  GameStatic::OnSpeedMode(GameStatic::m_bOnSpeedMode);
}

// Fades

ReSkeletonAnimation* BaseLayer::createFade(std::string_view effect) {
  NEffectMgr& effects = *NEffectMgr::getInstancePtr();
  // The first scenes run before the effects are loaded.
  if (!effects.uiEffectInfo(effect)) return nullptr;
  ReSkeletonAnimation* fade = effects.CreateUIEffectAuto(effect, tier(LayerTier::Stage));
  if (fade) fade->setScale(CGameShare::getInstancePtr()->GetLayerBackScale());
  return fade;
}

void BaseLayer::LayerCreateEffect() {
  if (createFade_) createFade_->removeFromParent();
  ReSkeletonAnimation* fade = createFade("screen_change_white_fade-out");
  createFade_ = fade;
  if (fade) {
    fade->setEventListener([fade](const TrackEntry&, const SkeletonEvent&) {
      fade->setVisible(false);
      fade->setEventListener(nullptr);
    });
    fade->update(kFadeHeadStart);
  }
  CreateInvisiblePopup();
}

void BaseLayer::ChangeScene(SceneType scene) {
  nextScene_ = scene;
  if (changeFade_) return;
  ReSkeletonAnimation* fade = createFade("screen_change_white_fade-in");
  changeFade_ = fade;
  if (!fade) return SceneControl::NextChangeScene(scene);

  fade->setEventListener([this, fade](const TrackEntry&, const SkeletonEvent&) {
    fade->setEventListener(nullptr);
    // Out of its tier, so that it covers the emptied scene until the switch.
    addChild(fade, kAboveTiers - 1);
    SceneControl::NextChangeScene(nextScene_);
    Clear();
  });
}

// Tear-down

void BaseLayer::teardown() {
  Destroy();
  Clear();
}

void BaseLayer::Destroy() {
  if (tutorial_) tutorial_->clear();
}

void BaseLayer::Clear() {
  const bool isCurrent = currentLayer == this;
  if (isCurrent) NAlarmMgr::getInstancePtr()->DetachBaseLayer();
  RemoveGuideInit();
  ClearToolTip();
  ClearLayer();
  if (!isCurrent) return;
  m_LayerPopupState = PopupId::None;
  LayerEventMgr::Clear();
  NEffectMgr::getInstancePtr()->ChannelRemove();
}

void BaseLayer::ClearLayer() {
  if (battleUi_) battleUi_->removeFromParent();
  for (Node* node : tiers_) {
    if (node) node->removeFromParent();
  }
}
