// The school view's life, its pictures and its scrolling.

#include "lobby/school/game_lobby_school.h"

#include <algorithm>

#include "battle/actors/ai/ai_controller.h"
#include "battle/actors/fighter/character.h"
#include "battle/actors/manager/character_manager.h"
#include "battle/flow/game_mode.h"
#include "battle/flow/play/game_play_manager.h"
#include "common/game_share.h"
#include "common/game_static.h"
#include "data/json_file.h"
#include "data/reply.h"
#include "engine/core/clock.h"
#include "engine/render/sprite.h"
#include "events/layer_event_mgr.h"
#include "fx/effect_mgr.h"
#include "fx/spine_cache.h"
#include "lobby/school/name_bar_overlay.h"
#include "lobby/school/school_signs.h"
#include "player/game_db_mgr.h"
#include "ui/framework/lobby/lobby_layer.h"

using namespace engine;

namespace {

constexpr std::string_view kBackPicture = "Img/ui/main_map_bg1.png";
constexpr std::string_view kSchoolPicture = "Img/ui/main_map_bg2.png";
constexpr std::string_view kNearPicture = "Img/ui/main_map_bg4.png";
constexpr std::string_view kSunlightEffect = "mainlobby_fx_sunlight";
constexpr int kNearZOrder = 100;

constexpr Vec2 kHalfScreen = kDesignSize.center();
constexpr float kWanderSeconds = 15;
constexpr float kFollowSpeed = 250;
/// The view stops following once the player stands this near its middle.
constexpr float kFollowTolerance = 5;

// How far a touch may have moved, in pixels, to send the player walking and to close the ring.
constexpr float kWalkTapReach = 50;
constexpr float kCloseTapReach = 10;

/// A picture that is missing leaves an empty layer, and the school still works.
Ref<Node> createLayer(std::string_view name, std::string_view picture, Vec2 position) {
  Ref<Node> layer = picture.empty() ? nullptr : Sprite::create(picture);
  if (!layer) layer = make<Node>();
  layer->setName(name);
  layer->setPosition(position);
  layer->setScale(CGameShare::getInstancePtr()->GetLayerBackScale());
  return layer;
}

/// The day on which the shop last greeted the account as the game started.
constexpr std::string_view kShopGreetingDay = "ShopGreetingDay";

/// The shop greets the player at the first start of a day only: every start of the game would otherwise open it.
bool shopGreetsToday() {
  const auto& clock = engine::Clock::instance();
  const std::string today = clock.format(clock.now(), "%Y-%m-%d");
  if (NGameDbMgr::getStringForKey(kShopGreetingDay) == today) return false;
  // Saved as soon as the day differs, so asking already uses up the day's greeting: a second call
  // on that day returns false.
  NGameDbMgr::setStringForKey(kShopGreetingDay, today);
  return true;
}

}  // namespace

bool GameLobbySchool::init() {
  GameStatic::m_bReMovePoint = false;
  GamePlayManager::g_nGameScrollMode = ScrollMode::Campus;
  GameStatic::m_nControlState = GameMode::kAutomaticControl;
  schedule("wander", kWanderSeconds, [this](float) { GuildMemberMove(); });
  scheduleUpdate();
  // Has to come before Start, because LoadScene places its layers by the values read here.
  SchoolMoveInfo();
  return true;
}

void GameLobbySchool::SchoolMoveInfo() {
  Json::Value json;
  // Without the file the members keep their defaults. Both horizontal bounds are then 0, so the
  // school's picture does not scroll.
  if (!NJsonParse(json, "jsondata/UIDATA/LobbySchoolData.json")) return;
  const Reply file{json};
  m_fLobbyScale = file["LobbyScale"].as<float>();
  m_fSchoolSize = file["SchoolSize"].as<float>();
  m_fMapScale = file["MapScale"].as<float>();
  m_fDontMoveHigh = file["DontMoveHigh"].as<float>();
  // When the entry is absent the default of minus infinity stays, which means no lower limit for
  // walks.
  m_fDontMoveLow = file["DontMoveLow"].valueOr(m_fDontMoveLow);
  m_fHighMovePos = file["HighMovePos"].as<float>();
  m_fFirstY = file["First_Y"].as<float>();
  m_fScrollSpeedX = file["ScrollSpeed_X"].as<float>();
  m_fScrollSpeedY = file["ScrollSpeed_Y"].as<float>();
  m_vNearPos = {file["NearPos_X"].as<float>(), file["NearPos_Y"].as<float>()};
  // SchoolSize times MapScale serves as half the picture's width. With 1000 for that product and a
  // half screen of 600, the picture may stand between -400 and 400, where its edge meets the
  // screen's.
  m_fMaxX = m_fSchoolSize * m_fMapScale - kHalfScreen.x;
  m_fMinX = -m_fMaxX;
}

void GameLobbySchool::Start() {
  NEffectMgr::getInstancePtr()->setLayer(ownerLayer());
  LayerEventMgr::RunBgm("bgm_lobby");
  LoadSchool();
}

void GameLobbySchool::LoadSchool() {
  // Goes first, because the touch handling set up below needs the school's picture.
  LoadScene();
  LoadPlayer();
  for (int index = 0; index < kSchoolNpcCount; ++index) placeNpc(toEnum<SchoolNpc>(index));
  LoadGuildMember();
  TouchInit(true, m_pSchoolSprite);
  // The flag is cleared whether or not the shop opens. shopGreetsToday is asked only if the flag
  // was set, so other loads do not use up the day's greeting.
  if (std::exchange(GameStatic::m_bShowShop, false) && shopGreetsToday()) lobby().GetPopupUI(PopupId::Shop);
}

void GameLobbySchool::LoadScene() {
  // The local Ref keeps the new layer alive until it has a parent; the member refers to it only
  // weakly.
  const Ref<Node> back = createLayer("school_back", kBackPicture, {0, m_fFirstY});
  m_pBackSprite = back;
  addChild(back, 0);

  const Ref<Node> school = createLayer("school", kSchoolPicture, {});
  m_pSchoolSprite = school;
  addChild(school, 1);

  // A narrow window's bands carry the sky on above the school and the yard on below it.
  lobby().SetBandPictures(BandPicture{std::string{kBackPicture}, back->position()},
                          BandPicture{std::string{kSchoolPicture}, school->position()});

  const Ref<Node> sunlight = createLayer("school_sunlight", {}, {});
  m_pSunlightNode = sunlight;
  NEffectMgr::getInstancePtr()->CreateUIEffectAuto(kSunlightEffect, sunlight);
  // This layer, the near picture and the name bars are handed to the lobby rather than added as
  // children here, so clear has to remove them by name.
  lobby().AddDamage(sunlight);

  const Ref<Node> near = createLayer("school_near", kNearPicture, m_vNearPos);
  m_pNearSprite = near;
  near->setZOrder(kNearZOrder);
  lobby().AddDamage(near);

  const Ref<NameBarOverlay> nameBars = make<NameBarOverlay>();
  nameBars->setName("school_name_bars");
  nameBars->setFixedBoxes(*school, schoolSignBoxes(school->contentSize()));
  // The overlay is the lobby's, so the lobby outlives it.
  nameBars->setCoveringLayer([&lobby = lobby()]() -> const Node* { return lobby.GetLobbyHudUI(); });
  m_pNameBars = nameBars;
  lobby().AddEffect(nameBars, true);
}

void GameLobbySchool::teardown() {
  clear();
  CGameUI::teardown();
}

void GameLobbySchool::clear() {
  m_vecNpcs = {};
  m_vecLobbyChars.clear();
  m_vecGuildMembers.clear();
  CharacterManager::getInstancePtr()->LobbyClear();
  RemoveEffect(m_pOpenEffect);
  // A layer that is already gone reads as null here and is skipped.
  for (const Weak<Node>& layer : {m_pBackSprite, m_pSchoolSprite, m_pSunlightNode, m_pNearSprite, m_pNameBars}) {
    if (layer) layer->removeFromParent();
  }

  // The textures are released after the layers that show them have been removed.
  for (const auto picture : {kBackPicture, kSchoolPicture, kNearPicture}) GameStatic::removeTextureName(picture);
  NEffectMgr::getInstancePtr()->RemoveUiEffectCache(kSunlightEffect);
  for (const auto type : {SpineCacheType::Character, SpineCacheType::BattleEffect, SpineCacheType::UiEffect}) {
    NSpineCache::getInstancePtr()->RemoveCacheType(type);
  }
  CGameUI::clear();
}

LobbyLayer& GameLobbySchool::lobby() const {
  return *LobbyLayer::of(*this);
}

// The frame

void GameLobbySchool::update(float dt) {
  // The figures are updated before the view follows, so the scrolling works from the player's
  // position in this frame.
  CharacterManager::getInstancePtr()->updatelobby(dt);
  AutoLobbyPosUpdate(dt);
}

void GameLobbySchool::draw(DrawList& /*list*/, const Transform& /*toWorld*/) {
  // Nothing is drawn here: the call serves to set the layer order and the figures' depth once the
  // view is reached in drawing.
  lobby().LayerZOrder(LayerTier::Game);
  LobbySetYPos();
}

void GameLobbySchool::LobbySetYPos() {
  if (m_pPlayer) {
    const float height = m_pPlayer->position().y + kHalfScreen.y;
    // Runs from 0 at the bottom of the screen to 1 at m_fDontMoveHigh, with y 0 at the middle.
    // With a half height of 360 and a limit of 40, a player at y -160 gives 200 / 400, so the back
    // picture sinks by half its full way.
    const float share = height > 0 ? std::min(height / (m_fDontMoveHigh + kHalfScreen.y), 1.f) : 0;
    m_pBackSprite->setPositionY(m_fFirstY - share * m_fHighMovePos * m_fScrollSpeedY);
  }
  const auto& figures = CharacterManager::getInstancePtr()->lobbyMap();
  CharacterManager::GetCharacterPosYScale(figures, m_fDepthFactor, m_fLobbyScale);
}

// Scrolling

float GameLobbySchool::schoolX() const {
  return m_pSchoolSprite->position().x;
}

// The vertical bounds are both 0, so the resulting y is 0 whatever comes in; only x can scroll.
Vec2 GameLobbySchool::withinBounds(Vec2 position) const {
  // Not std::clamp: for a school narrower than the screen the bounds cross, and the lower one wins.
  return {std::max(std::min(position.x, m_fMaxX), m_fMinX), std::max(std::min(position.y, m_fMaxY), m_fMinY)};
}

void GameLobbySchool::LobbyXPosUpdate(float dx) {
  // The back picture moves by a fraction, which makes it look far away: at a speed of 0.25, a dx
  // of 40 moves it 10 to the left. The caller has already moved the school's own picture.
  m_pBackSprite->setPositionX(m_pBackSprite->position().x - m_fScrollSpeedX * dx);
  lobby().LayerMovePos(dx);
  for (const Character* walker : m_vecLobbyChars) {
    // Walk goals are screen positions too, so they shift with the school; otherwise a walker would
    // head for a different spot in it.
    if (walker) walker->ai().EndPosAdd({-dx, 0});
  }
  CGameUI* ring = lobby().FindPopupUI(PopupId::SchoolNpcButton);
  if (ring && ring->isVisible()) ring->setPositionX(ring->position().x - dx);
}

void GameLobbySchool::AutoLobbyPosUpdate(float dt) {
  if (!m_bAutoScroll || !m_pPlayer) return;
  AiController& ai = m_pPlayer->ai();
  const Vec2 player = m_pPlayer->position();

  // Points from the player towards the screen's middle. For a player at (300, -400) and a dt of
  // 0.02 the step is (-3, 4); withinBounds then drops the vertical part, so the view scrolls more
  // slowly the more of the distance is vertical.
  Vec2 step = -player.normalized() * kFollowSpeed * dt;
  const Vec2 wanted = m_pSchoolSprite->position() + step;
  const Vec2 target = withinBounds(wanted);
  // At a bound the step is cleared, so the figures stay put, but following remains on and can go
  // on when the player turns back.
  if (target.x != wanted.x) {
    step = {};
  } else if (std::abs(player.x) < kFollowTolerance && ai.currentState() != AiState::MovePos) {
    // Being near the middle is not enough: a player who is still walking would leave it again, so
    // the walk must have ended as well.
    m_bAutoScroll = false;
  }

  m_pSchoolSprite->setPosition(target);
  // A step of -3 moves the school to the left, which LobbyXPosUpdate expects as a dx of 3.
  LobbyXPosUpdate(-step.x);
  // On top of the shift that every walker gets, so a long walk ends short of its goal.
  ai.EndPosAdd({step.x, 0});
}

bool GameLobbySchool::onTouchBegan(const Touch& touch) {
  // This and the reset below come before the target check, so a touch that lands elsewhere also
  // ends the following and cancels the screen due after the walk.
  m_bAutoScroll = false;
  m_nNextPopupNpc.reset();
  if (touch.target != m_pSchoolSprite) return false;
  lobby().ALLHideUI();
  m_vTouchStartPos = m_pSchoolSprite->position();
  return true;
}

void GameLobbySchool::onTouchMoved(const Touch& touch) {
  Vec2 way = touch.location - touch.start;
  // Turns the window's distance into design units: when the design is twice as wide as the frame,
  // a drag of 30 scrolls by 60.
  way.x *= kDesignSize.width / CGameShare::getInstancePtr()->m_FrameSize.width;
  const float before = schoolX();
  // Counts from the start of the drag rather than adding up moves, so after pulling past a bound
  // the finger has to come back the same way before the picture moves.
  m_pSchoolSprite->setPosition(withinBounds(m_vTouchStartPos + way));
  // Uses the distance really moved after the bounds were applied, so at the edge the figures do
  // not slide over a picture that stands still.
  LobbyXPosUpdate(before - schoolX());
}

void GameLobbySchool::onTouchEnded(const Touch& touch) {
  const float moved = touch.location.distance(touch.start);
  if (moved < kWalkTapReach && m_pPlayer) {
    const Vec2 point = GameStatic::ReTouchPoint(touch.location);
    // Caps the height, lowers it by m_fHighMovePos and then applies the floor. With 100, 20 and a
    // floor of -300, a tap at 250 leads to 80 and one at -400 to -300.
    const float y = std::max(std::min(point.y, m_fDontMoveHigh) - m_fHighMovePos, m_fDontMoveLow);
    m_pPlayer->ai().SetMovepos({point.x, y});
  }
  // A stricter reach than for walking: a touch that moved 30 pixels still sends the player off but
  // leaves the ring open.
  if (moved <= kCloseTapReach && BaseLayer::m_LayerPopupState == PopupId::SchoolNpcButton) lobby().BackClinkUI();
}
