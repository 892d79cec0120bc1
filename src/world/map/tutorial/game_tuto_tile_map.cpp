/*
 * Runs the tutorial's own map, where the world is built from a local file. Start loads the map,
 * its bounds, the lesson rows and the hidden ring; showing the screen then clears what stood there
 * and builds the current lesson through setTutoUI. The intro comes first and passes into the
 * gathering lesson when it ends or is skipped. Objects are held in objects_ and also entered in
 * the world's object manager, so both have to be filled and cleared together. Guide events move
 * the map, choose tiles and open the ring, while update lifts the touch lock once a lesson allows
 * it.
 */
#include "world/map/tutorial/game_tuto_tile_map.h"

#include <algorithm>

#include "common/game_share.h"
#include "common/game_static.h"
#include "data/json_file.h"
#include "engine/actions/actions.h"
#include "engine/render/color_layer.h"
#include "engine/scene/director.h"
#include "engine/tilemap/tile_map.h"
#include "engine/widgets/button.h"
#include "events/layer_event_mgr.h"
#include "fx/effect_mgr.h"
#include "fx/re_skeleton_animation.h"
#include "fx/spine_cache.h"
#include "lobby/hud/game_hud_ui.h"
#include "lobby/model/guide_manager.h"
#include "mail/model/game_post_manager.h"
#include "ui/framework/layer/base_layer.h"
#include "world/map/model/world_obj_mgr.h"
#include "world/map/objects/world_arrow.h"
#include "world/map/objects/world_char.h"
#include "world/map/objects/world_monster.h"
#include "world/map/objects/world_object_layer.h"
#include "world/map/objects/world_resource.h"
#include "world/map/screen/game_world_tile_map.h"
#include "world/map/screen/tile_geometry.h"
#include "world/map/screen/world_tile_ring.h"

using engine::Vec2;
namespace act = engine::act;

namespace {

constexpr std::string_view kMapFile = "Ready/citymap/TutoMap.tmx";
constexpr std::string_view kDataFile = "jsondata/UIDATA/TutoWorld.json";
constexpr std::string_view kGroundLayer = "gl_0";
constexpr std::string_view kIntroEffect = "intro_start_stroy";
constexpr std::string_view kSkipTitle = " Skip ";

constexpr int kObjectNodeZ = 6;
constexpr int kEffectNodeZ = 7;
constexpr int kIntroBackdropZ = -1;
constexpr int kIntroEffectZ = 10;
constexpr int kSkipTitleSize = 30;
constexpr Vec2 kSkipPosition{540, 310};
constexpr float kLessonScale = 0.85f;
/// A touch has to move this far before the map follows it.
constexpr float kDragThreshold = 10;
constexpr float kGuideDelay = 1;
/// The guide that a new player starts with.
constexpr int kFirstGuide = 1;

NWorldObjMgr& world() {
  return *NWorldObjMgr::getInstancePtr();
}

GuideManager& guide() {
  return guideManager();
}

}  // namespace

GameTutoTileMap::GameTutoTileMap() = default;

GameTutoTileMap::~GameTutoTileMap() = default;

engine::TileMap* GameTutoTileMap::tileMap() const {
  return tileMap_;
}

bool GameTutoTileMap::init() {
  // Objects from an earlier map must be gone before the lessons add theirs to the same manager.
  world().ClearAllObject();
  auto& skeletons = *NSpineCache::getInstancePtr();
  for (const std::string_view key : GameWorldTileMap::kDroppedSkeletons) skeletons.Remove(key);
  return true;
}

void GameTutoTileMap::UiEvent() {
  onEvent(EventId::TutorialMapStart, &GameTutoTileMap::TutoFirstRun);
  onEvent(EventId::TutorialMusterAttack, &GameTutoTileMap::TutoGatherRun);
  onEvent(EventId::WorldGoToTile, &GameTutoTileMap::TutoMapPosition);
  onEvent(EventId::GuideFocusWorldRing, &GameTutoTileMap::ShowWorldSelectPopup);
  onEvent(EventId::TutorialSelectTile, &GameTutoTileMap::TutoSelectPosition);
}

// The map

void GameTutoTileMap::Start() {
  LayerEventMgr::RunBgm("bgm_world");
  const engine::Ref<engine::TileMap> map = engine::TileMap::load(kMapFile);
  // Without the map there are no bounds or object nodes, and the ring, which hangs on effectNode_,
  // is not made. The lesson rows are still read.
  if (map) {
    addChild(map);
    tileMap_ = map;
    mapLayer_ = map->layer(kGroundLayer);
    if (mapLayer_) {
      mapLayer_->setZOrder(0);
      mapLayer_->setDrawsTiles(true);
    }
    const engine::Size size = map->grid().extent();
    const float scale = scaleX();
    const engine::Size frame = engine::Director::instance().frameSize();
    // These are limits for the map's position, which is negative because the map slides left and
    // down under the screen. With a 1280 by 720 frame, scale 1 and a map 5120 wide, x stays
    // between 1280 - 5120 - 384 = -4224 and -640 - 256 = -896. They have to be set before
    // GotoTileMove, which clamps to them.
    bounds_ = {.upperX = -frame.width / 2 / scale - 256,
               .lowerX = frame.width / scale - size.width - 384,
               .upperY = -frame.height / 2 / scale - 128,
               .lowerY = frame.height / scale - size.height - 192};
    GotoTileMove(kHomeTile);
    objectNode_ = map->add<WorldObjectLayer>();
    objectNode_->setZOrder(kObjectNodeZ);
    effectNode_ = map->add<engine::Node>();
    effectNode_->setZOrder(kEffectNodeZ);
    // AttachWorldObject hands these nodes to each object it places, so they must exist before a
    // lesson is built.
    layers_ = {objectNode_, effectNode_};
  }
  TutoDataLoad();
  MultTouchInit(true);
  // Comes after the map, since the ring becomes a child of effectNode_.
  CreateWorldTargetPopup();
}

void GameTutoTileMap::TutoDataLoad() {
  Json::Value file;
  // A file that can't be read leaves the rows as they were, and the lesson is built from those.
  if (!NJsonParse(file, kDataFile)) return;
  const Reply data{file};
  firstScene_ = data["FirstScene"].as<std::string>();
  battleMail_ = data["BattleMail"].json();
  gatherMail_ = data["GatherMail"].json();
  schools_ = data["GuideNPC"].json();
  monsters_ = data["GuideMonster"].json();
  fields_ = data["GuideRss"].json();
  // Column, row and duration in one entry: 12, 40 and 30 give a start at tile (12, 40) and 30
  // seconds.
  const auto [column, row, seconds] = data["Gather"].as<int, int, int>();
  gatherStart_ = {static_cast<float>(column), static_cast<float>(row)};
  gatherSeconds_ = seconds;
}

void GameTutoTileMap::CreateWorldTargetPopup() {
  // Unlike the city map's, this ring has no map to ask for tile types.
  if (effectNode_) targetPopup_ = attachTileRing(ownerLayer(), *effectNode_, nullptr);
}

WorldTileRing* GameTutoTileMap::tileRing() const {
  // Gives null both when no ring was made and when the screen is of another kind, so callers need
  // one check before they use targetPopup_.
  return dynamic_cast<WorldTileRing*>(targetPopup_.get());
}

Vec2 GameTutoTileMap::GetTileToPosTransPos(Vec2 tile) const {
  return tileMap_ ? tilePosition(*tileMap_, tile) : Vec2{};
}

void GameTutoTileMap::GotoTileMove(Vec2 tile) {
  // The map moves by the opposite of the tile's position, then is kept in its bounds. With x
  // limits of -4224 and -896, a tile at x = 3000 puts the map at -3000, while one at 500 asks for
  // -500 and gets -896.
  if (tileMap_) tileMap_->setPosition(bounds_.keep(-GetTileToPosTransPos(tile)));
}

void GameTutoTileMap::onMultTouchMoved(std::span<const engine::Touch> touches) {
  if (touches.size() != 1 || !tileMap_) return;
  const engine::Touch& touch = touches.front();
  if (touch.start.distance(touch.location) < kDragThreshold) return;
  // The touch moves in screen units but the map's position is scaled by this screen, hence the
  // division: at a scale of 0.85, 17 units of finger travel move the map by 20.
  tileMap_->setPosition(bounds_.keep(tileMap_->position() + touch.delta() / scaleX()));
}

void GameTutoTileMap::onMultTouchEnded(std::span<const engine::Touch> touches) {
  if (touches.size() == 1) SelectWorldLayer(touches.front().location);
}

void GameTutoTileMap::SelectWorldLayer(Vec2 point) {
  if (!mapLayer_) return;
  const Vec2 local = mapLayer_->toLocal(point);
  // The pick counts y from the top edge, while the layer's y grows upwards, so it is taken from
  // the map's height.
  selectedTile_ = TileFromPosition({local.x, mapLayer_->grid().extent().height - local.y});
  if (WorldTileRing* ring = tileRing()) {
    // The ring follows the chosen tile but is not shown here; ShowWorldSelectPopup does that.
    ring->SetWorldTilePos(selectedTile_);
    targetPopup_->setPosition(GetTileToPosTransPos(selectedTile_));
  }
}

Vec2 GameTutoTileMap::TileFromPosition(Vec2 point) const {
  // The geometry is made anew for each call, so it uses the current map and gives (0, 0) when
  // there is none.
  return WorldTileGeometry{tileMap_}.pick(point);
}

// The lessons

void GameTutoTileMap::setVisible(bool visible) {
  CGameUI::setVisible(visible);
  // Runs on hiding as well as on showing, so a lesson is built from scratch each time and its
  // objects don't outlast the view.
  ObjectClear();
  if (!visible) return;
  if (BaseLayer* layer = ownerLayer()) {
    layer->ALLHideUI();
    // Keeps touches locked while the lesson is set up; update takes the lock away again.
    layer->ShowLockPopupTuto(true);
  }
  setTutoUI();
}

void GameTutoTileMap::TutoMapPosition(Vec2 tile) {
  selectedTile_ = tile;
  GotoTileMove(tile);
}

void GameTutoTileMap::TutoSelectPosition(Vec2 tile) {
  selectedTile_ = tile;
  onTutoSelectPosition();
}

void GameTutoTileMap::ShowWorldSelectPopup(int button) {
  WorldTileRing* ring = tileRing();
  if (!ring) return;
  targetPopup_->setVisible(true);
  // Uses the tile chosen last, by a touch, a guide event or the last row of setMakeNpc. The
  // commands for that tile are set up before one of them is marked.
  ring->SetWorldTilePos(selectedTile_);
  targetPopup_->setPosition(GetTileToPosTransPos(selectedTile_));
  ring->SetGuideSelectButton(button);
}

void GameTutoTileMap::setTutoUI() {
  GameStatic::m_bShowShop = false;
  // The intro has no objects; IntroComplete changes the lesson and comes back here to build it.
  if (m_cnTutoState == Lesson::Intro) return runIntro();

  setScale(kLessonScale);
  // Must come before setAttachPlayer, which reads the copy without checking that it exists.
  setCopyPlayData();
  setAttachPlayer();
  // The lessons build on one another by falling through: Gathering adds the fields, then the
  // schools and the monsters; Resources starts at the fields and Attack at the schools. Monsters
  // stands alone and adds just its monsters.
  switch (m_cnTutoState) {
    case Lesson::Monsters: setMakeMonster(); break;
    case Lesson::Gathering:
      // The gathering mail marks the lesson as done. Until it exists, the lock is lifted and the
      // first scene plays instead.
      if (GamePostManager::getInstancePtr()->getPostInfo(kGatheringPost)) {
        setGatherAfter();
      } else if (BaseLayer* layer = ownerLayer()) {
        layer->ShowLockPopupTuto(false);
        layer->SetSenario(false, firstScene_);
      }
      [[fallthrough]];
    case Lesson::Resources: setMakeRss(); [[fallthrough]];
    case Lesson::Attack:
      setMakeNpc();
      AtkGuideCheck();
      setMakeMonster();
      break;
    case Lesson::Intro: break;
  }

  BaseLayer* layer = ownerLayer();
  if (auto* hud = layer ? dynamic_cast<GameHudUI*>(layer->GetLobbyHudUI()) : nullptr) {
    hud->WorldCompassUpdate(false, 0, 0);
    hud->WorldLocationUpdate(kHomeTile, engine::Director::instance().frameSize().center());
  }
}

void GameTutoTileMap::runIntro() {
  BaseLayer* layer = ownerLayer();
  engine::Node* top = layer ? layer->tier(LayerTier::Lock) : nullptr;
  ReSkeletonAnimation* effect = top ? NEffectMgr::getInstancePtr()->CreateUIEffectAuto(kIntroEffect, top) : nullptr;
  // Without its animation nothing would ever end the intro.
  if (!effect) return IntroComplete();

  const engine::Size frame = engine::Director::instance().frameSize();
  const auto backdrop = engine::make<engine::ColorLayer>(engine::Color::rgb(0xffffff), frame);
  backdrop->setAnchor({});
  // With its anchor at the corner, the backdrop is shifted back by half the frame to lie around
  // the tier's origin: a 1280 by 720 frame runs from (-640, -360) to (640, 360).
  backdrop->setPosition(-frame.center());
  top->addChild(backdrop, kIntroBackdropZ);
  introBackdrop_ = backdrop;

  const CGameShare& share = *CGameShare::getInstancePtr();
  effect->setToSetupPose();
  effect->setVisible(true);
  effect->setZOrder(kIntroEffectZ);
  effect->setTimeScale(1);
  effect->setScale(share.GetLayerUIScale());
  effect->setCompleteListener([this](const engine::TrackEntry&) { IntroComplete(); });
  intro_ = effect;

  // The button is a child of the animation, so hiding the animation in IntroComplete hides the
  // button too.
  auto* skip = effect->add<engine::Button>();
  skip->setTitle(kSkipTitle);
  skip->titleText().setFontSize(kSkipTitleSize);
  skip->titleText().setTextColor(engine::Color::rgb(0x000000));
  skip->setTouchEnabled(true);
  skip->setName("button_intro_skip");
  skip->setPosition(kSkipPosition - Vec2{share.GetLayerUIAdd_X_Position(), share.GetLayerUIAdd_Y_Position()});
  skip->setClickCallback([this](engine::Widget*) { IntroComplete(); });
}

void GameTutoTileMap::IntroComplete() {
  // The animation may be missing, because runIntro also comes here when it could not make one.
  if (auto* effect = dynamic_cast<ReSkeletonAnimation*>(intro_.get())) {
    effect->setVisible(false);
    // After a skip the animation could still reach its end; without its listener it can't complete
    // the intro a second time.
    effect->setCompleteListener(nullptr);
  }
  if (introBackdrop_) introBackdrop_->setVisible(false);
  // Has to change before setTutoUI, which would otherwise start the intro again.
  m_cnTutoState = Lesson::Gathering;
  setTutoUI();
}

void GameTutoTileMap::setCopyPlayData() {
  playerCopy_.emplace().SetData(ownAvata());
  // The lesson places the player on its own home tile, whatever tile the player's real record
  // names. The change is made on the copy.
  playerCopy_->tile = kHomeTile;
}

void GameTutoTileMap::setAttachPlayer() {
  const auto school = engine::make<WorldChar>(*playerCopy_);
  school->CreateSpine();
  school->SetState();
  AttachWorldObject(kHomeTile, school);
}

void GameTutoTileMap::AttachWorldObject(Vec2 tile, WorldObject* object) {
  // Tiles within a lesson have to differ: a second object on a tile takes over the first one's
  // entry, and ObjectClear then no longer reaches the first through objects_.
  objects_[tile] = object;
  if (tileMap_) object->placeOn(*tileMap_, layers_);
  world().AddNewObject(tile, object);
}

void GameTutoTileMap::setMakeNpc() {
  for (const Reply row : Reply{schools_}) {
    CAvataData record;
    record.SetAvataInfo(row);
    const auto school = engine::make<WorldChar>(record);
    school->CreateSpine();
    school->SetState();
    school->SetBuff();
    AttachWorldObject(record.tile, school);
    // The last row wins, so the guide can open the ring on that school without a touch before it.
    selectedTile_ = record.tile;
  }
}

void GameTutoTileMap::setMakeRss() {
  // The lesson is built again each time the map shows, and its fields must not be listed twice.
  std::erase_if(searches_, [](const auto& entry) { return entry.first.first == WorldSearchKind::Resource; });
  for (const Reply row : Reply{fields_}) {
    CRssData record;
    record.SetRssInfo(row);
    const auto field = engine::make<WorldResource>(record);
    field->CreateSpine();
    AttachWorldObject(record.tile, field);
    // The rows leave the field's last value empty, so the search shows what the field holds.
    searches_[{WorldSearchKind::Resource, record.kind}].push_back({.kind = WorldSearchKind::Resource,
                                                                   .extra = record.kind,
                                                                   .tile = record.tile,
                                                                   .dataId = static_cast<int>(record.dataId),
                                                                   .level = record.level,
                                                                   .amount = record.reserve});
  }
}

void GameTutoTileMap::setMakeMonster() {
  // Monsters share one list under the sub-kind -1, so a search has to ask for exactly that. It is
  // emptied first, because the lesson may be built more than once.
  auto& found = searches_[{WorldSearchKind::Monster, -1}];
  found.clear();
  for (const Reply row : Reply{monsters_}) {
    CMonsterData record;
    record.read(row);
    const auto monster = engine::make<WorldMonster>(record);
    monster->CreateSpine();
    AttachWorldObject(record.tile, monster);
    found.push_back({.kind = WorldSearchKind::Monster,
                     .extra = -1,
                     .tile = record.tile,
                     .dataId = static_cast<int>(record.monsterId),
                     .level = record.level});
  }
}

std::vector<WorldSearchData> GameTutoTileMap::SearchDataList(WorldSearchKind kind, int subKind, int maxLevel) const {
  // Kind and sub-kind must both match an entry; there is no wildcard for the sub-kind.
  const auto found = searches_.find({kind, subKind});
  if (found == searches_.end()) return {};
  std::vector<WorldSearchData> results;
  // The limit is inclusive and -1 means none: from levels 3, 5 and 8, a limit of 5 returns 3 and
  // 5, in the order of the rows.
  std::ranges::copy_if(found->second, std::back_inserter(results),
                       [maxLevel](const WorldSearchData& entry) { return maxLevel == -1 || entry.level <= maxLevel; });
  return results;
}

void GameTutoTileMap::AtkGuideCheck() const {
  // The attack guide starts only when the guide stands at the world attack step and has finished
  // its process.
  if (guide().currentGuide() == guide().locks().worldAttack && guide().IsProcessMax()) {
    guide().runGuide(GuideType::WorldAttack);
  }
}

void GameTutoTileMap::setGatherAfter() {
  // Lets update lift the lock, which it otherwise holds back throughout the Gathering lesson.
  gatherDone_ = true;
  // Finds the player's school, which setAttachPlayer put on the home tile earlier in the same
  // setTutoUI run.
  if (auto* school = dynamic_cast<WorldChar*>(objectAt(kHomeTile))) {
    school->data().state = AvataState::Lost;
    school->SetState();
  }
  if (guide().currentGuide() != kFirstGuide) return;
  // The HUD takes on the map's mode, and looks at the guide anew, as the view fades in; the first target is on it.
  runAction(act::sequence({act::delay(kGuideDelay), act::call([this] {
                             BaseLayer* layer = ownerLayer();
                             // Checked again because the guide may have moved on, or the layer
                             // gone, during the delay.
                             if (!layer || guide().currentGuide() != kFirstGuide) return;
                             guide().initGuideProcess();
                             guide().startRunning();
                             guide().RunGuideProcess(layer->gameMode());
                           })}));
}

void GameTutoTileMap::onTutoSelectPosition() {
  WorldObject* school = objectAt(selectedTile_);
  BaseLayer* layer = ownerLayer();
  if (!school || !layer) return;
  // A widget among the children counts as the touch area, so choosing the same school again
  // doesn't stack a second one on it.
  const bool hasTouchArea = std::ranges::any_of(school->children(), [](const engine::Ref<engine::Node>& child) {
    return dynamic_cast<engine::Widget*>(child.get());
  });
  if (!hasTouchArea) {
    constexpr engine::Size kTouchArea{256, 128};
    constexpr float kTouchAreaX = -44;
    auto* area = school->add<engine::Widget>(kTouchArea);
    area->setPositionX(kTouchAreaX);
    area->setTouchEnabled(true);
    area->setClickCallback([](engine::Widget* touched) {
      // The area takes one click and then switches itself off.
      touched->setClickCallback({});
      touched->setTouchEnabled(false);
    });
  }
  layer->AttachGuideEffect(school, true, false);
}

WorldObject* GameTutoTileMap::objectAt(Vec2 tile) const {
  const auto found = objects_.find(tile);
  return found == objects_.end() ? nullptr : found->second.get();
}

void GameTutoTileMap::update(float dt) {
  CGameUI::update(dt);
  if (m_cnTutoState == Lesson::Intro) return;
  ArrowUpdate();
  ObjectUpdate();
  // The lock stays while events are being held, and in the Gathering lesson until gatherDone_ is
  // set. Otherwise it is lifted again on each update, so a lock set elsewhere for this screen does
  // not last.
  if (LayerEventMgr::IsHoldingEvents() || (m_cnTutoState == Lesson::Gathering && !gatherDone_)) return;
  if (BaseLayer* layer = ownerLayer()) layer->ShowLockPopupTuto(false);
}

// Clearing

void GameTutoTileMap::ObjectClear() {
  world().ClearAllObject();
  // The map is emptied before its objects are cleared, so code that a clear() sets off can neither
  // find them through objects_ nor disturb the loop. The marches below are handled the same way.
  for (const auto& [tile, object] : std::exchange(objects_, {})) object->clear();
  playerCopy_.reset();
  for (const auto& [id, march] : std::exchange(marches_, {})) march->clear();
  dyingMonsters_.clear();
}

void GameTutoTileMap::clear() {
  // The objects go before the cached skeletons, so that none is still on the map when the caches
  // are emptied.
  ObjectClear();
  auto& skeletons = *NSpineCache::getInstancePtr();
  skeletons.RemoveCacheType(SpineCacheType::BattleEffect);
  skeletons.RemoveCacheType(SpineCacheType::UiEffect);
  CGameUI::clear();
}

void GameTutoTileMap::teardown() {
  ObjectClear();
  // The intro and its backdrop hang on the layer's lock tier, not under this screen, so the base
  // teardown would not take them along. IntroComplete merely hides them.
  if (intro_) intro_->removeFromParent();
  if (introBackdrop_) introBackdrop_->removeFromParent();
  CGameUI::teardown();
}
