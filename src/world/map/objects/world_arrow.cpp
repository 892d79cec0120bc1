/*
 * Draws a march as a road and a walking figure, and plays the battle at its end. `AttachChild`
 * builds both for the first time, and `ResetAttach` starts them again after the record has
 * changed. Both run `SetArrowTime` first, because the road's speed and the figure's place come
 * from the walking times it works out. `startWalk` then moves the figure, and a march to battle
 * ends in `ShowAttackSprite`, which puts a brawl in place of road and figure. Those two belong to
 * the overlay and are held weakly here, so they are tested before use.
 */
#include "world/map/objects/world_arrow.h"

#include <algorithm>
#include <utility>

#include "data/normal_data_mgr.h"
#include "data/records/world.h"
#include "engine/actions/actions.h"
#include "engine/core/clock.h"
#include "engine/layout/layouts.h"
#include "engine/tilemap/tile_map.h"
#include "events/layer_event_mgr.h"
#include "net/connection/net_user_info.h"
#include "player/game_db/data_default.h"
#include "player/jobs/global_game_event_mgr.h"
#include "world/map/model/own_guild.h"
#include "world/map/model/world_obj_mgr.h"
#include "world/map/objects/parts_skeleton_animation.h"
#include "world/map/objects/world_boss.h"
#include "world/map/objects/world_char.h"
#include "world/map/quads/ani_move_char.h"
#include "world/map/quads/arrow_fast.h"
#include "world/map/screen/game_world_battle_ui.h"
#include "world/map/screen/game_world_boss_damage_ui.h"

namespace {

using enum eWorld_Move;
namespace act = engine::act;

/// The end of a march to battle is the battle itself.
constexpr int kBattleSeconds = 3;
/// With no more than this left to walk, the battle starts at once.
constexpr int kShortestWalkSeconds = 2;
constexpr float kFrameSeconds = 0.05f;
constexpr int kBrawlFrames = 6;
constexpr float kBrawlSeconds = 2;
/// From this many tiles on, the march of a stranger among strangers shows only where it ends.
constexpr float kFarMarchTiles = 25.6f;
/// The panel of two schools at war stands this far above the defender.
constexpr engine::Vec2 kBattlePanelRaise{0, 200};

bool isMusterBattle(eWorld_Move kind) {
  return kind == MusterAttackMove || kind == BackstreetAttackMove || kind == SchoolAttackMove;
}

bool isBattle(eWorld_Move kind) {
  return kind == Attack || kind == RaidMove || kind == MonsterMove || isMusterBattle(kind);
}

bool isDrawn(const CArrowData& march) {
  constexpr eWorld_Move kUnseen[] = {MusterRequest, Collecting, BackstreetMusterRequest, SchoolMusterRequest,
                                     SchoolSupport};
  return !march.isWaiting() && std::ranges::count(kUnseen, march.kind) == 0;
}

// The order of the tests matters. The player's own march comes first, and a player in a guild
// never gets as far as the distance. Without a guild, a march over 30 tiles that neither starts
// nor ends at the player's school is a `FarStranger`, while one over 20 tiles is a plain
// `Stranger`.
RoadType roadTypeOf(const CArrowData& march) {
  const CAvataData& own = ownAvata();
  if (march.ownerName == own.name) return RoadType::Own;
  if (own_guild::exists()) return own_guild::hasMember(march.ownerId) ? RoadType::GuildMate : RoadType::Stranger;
  const bool concernsPlayer = march.startTile == own.tile || march.endTile == own.tile;
  const bool isFar = march.startTile.distance(march.endTile) >= kFarMarchTiles;
  return isFar && !concernsPlayer ? RoadType::FarStranger : RoadType::Stranger;
}

// No time left gives speed 0 instead of a division by zero, as when `ResetAttach` meets a march
// whose walk is over.
float speedOver(float distance, float seconds) {
  return seconds > 0 ? distance / seconds : 0;
}

NWorldObjMgr& world() {
  return *NWorldObjMgr::getInstancePtr();
}

}  // namespace

void WorldArrow::SetArrowData(CArrowData march) {
  data_ = std::move(march);
  // The way home starts where the monster stood, so the start tile is the one to clear.
  if (data_.kind == MonsterReturnWin) world().WorldObjectDead(data_.startTile);
}

ArrowFast* WorldArrow::road() const {
  return road_;
}

AniMoveChar* WorldArrow::figure() const {
  return figure_;
}

// The emoticon's bubble is a child of the figure and leaves the overlay with it.
void WorldArrow::removeAttachments() {
  if (road_) road_->removeFromParent();
  if (figure_) figure_->removeFromParent();
}

void WorldArrow::AttachChild(engine::TileMap& map, const WorldLayers& layers) {
  // Map and layers are kept even when nothing is drawn below, because `PosExChange` and later
  // calls need them.
  map_ = &map;
  layers_ = layers;
  // An existing road makes a second call do nothing. `SetArrowTime` stands last, so the walking
  // times are worked out only for a march that passes the other tests.
  if (road_ || !layers.overlay || data_.parentId != 0 || data_.remainingSeconds <= 0 || !SetArrowTime()) return;
  TilePosToLayerPos();
  AttachArrow(speedOver(start_.distance(end_), walkSeconds_));
  if (AttachChar(false)) startWalk();
}

void WorldArrow::ResetAttach(bool recreateFigure) {
  if (!road_ || !figure_ || data_.remainingSeconds <= 0 || !SetArrowTime()) return;
  // Only the rest of the way counts here: a figure 300 units from the end with 10 seconds left
  // gives a speed of 30, whatever the whole march takes.
  AttachArrow(speedOver(figure_->position().distance(end_), static_cast<float>(walkSecondsLeft_)));
  if (!AttachChar(recreateFigure)) return;
  // `ShowAttackSprite` may have hidden the figure, and its old move would run on beside the new
  // one if it were not stopped.
  figure_->setVisible(true);
  figure_->stopAllActions();
  startWalk();
  ResetPopup();
}

void WorldArrow::ReturnExChange() {
  // The record must turn round first, since `PosExChange` reads the new ends from it.
  data_.ReturnExChange();
  PosExChange();
}

void WorldArrow::PosExChange() {
  TilePosToLayerPos();
  data_.emoticon = 0;
}

// Works out the length of the walk and what is left of it. A battle's last 3 seconds are no part
// of the walk: a total of 60 with 20 left gives a walk of 57 with 17 left, and with 2 left the
// walk is over. Other marches walk to the very end. On false the old times stay.
bool WorldArrow::SetArrowTime() {
  if (!isDrawn(data_)) return false;
  const int secondsLeft = static_cast<int>(data_.arrivalTime - engine::Clock::instance().now());
  const auto total = static_cast<float>(data_.totalSeconds);
  if (isBattle(data_.kind)) {
    walkSeconds_ = std::max<float>(kBattleSeconds, total - kBattleSeconds);
    walkSecondsLeft_ = std::max(kBattleSeconds, secondsLeft) - kBattleSeconds;
  } else {
    walkSeconds_ = total;
    walkSecondsLeft_ = std::max(0, secondsLeft);
  }
  return true;
}

void WorldArrow::TilePosToLayerPos() {
  // Before `AttachChild` there is no map, and the ends stay as they are until it calls this again.
  if (!map_) return;
  start_ = tilePosition(*map_, data_.startTile);
  end_ = tilePosition(*map_, data_.endTile);
}

void WorldArrow::AttachArrow(float speed) {
  // The road is always built anew, so that it takes up the present speed, ends and road type.
  if (road_) road_->removeFromParent();
  const auto road = engine::make<ArrowFast>();
  road->SetArrowType(roadTypeOf(data_));
  road->CreateArrow(start_, end_, speed);
  layers_.overlay->addChild(road, WorldLayers::kRoadZ);
  road_ = road;
}

bool WorldArrow::AttachChar(bool recreate) {
  const auto& pictures = gameConstants().worldMoveAniFile;
  const std::size_t index = toIndex(data_.kind);
  // A kind beyond the table or with an empty picture name has no figure; its road stays without
  // one.
  if (index >= pictures.size() || pictures[index].empty()) return false;
  if (figure_ && !recreate) return true;
  if (figure_) figure_->removeFromParent();

  // The share of the way already behind the figure: 17 of 57 seconds left puts it at about 0.7 of
  // the way. A walk that takes no time puts it at the end.
  const float walked = walkSeconds_ > 0 ? 1 - static_cast<float>(walkSecondsLeft_) / walkSeconds_ : 1;
  const auto figure = engine::make<AniMoveChar>();
  figure->CreateTexture(pictures[index]);
  figure->CreateAniSprite(engine::lerp(start_, end_, walked), kFrameSeconds);
  // The callback holds a bare `this`, so the figure must not take touches once this object is
  // gone.
  figure->TouchInit([this](engine::Widget*, engine::TouchPhase phase) {
    if (phase == engine::TouchPhase::Ended) worldAutoMoveAndOnPopupEvent();
  });
  layers_.overlay->addChild(figure, WorldLayers::kFigureZ);
  figure_ = figure;
  return true;
}

void WorldArrow::startWalk() {
  SetBattleTimeAction();
  SetBossRaidHpAction();
  // A figure made anew comes without a bubble, so the emoticon in the record is shown again.
  SetEmoticon(data_.emoticon);
  figure_->SetRotateY(end_.x < start_.x ? 180 : 0);
}

// The time left already leaves out the 3 seconds of battle, so a battle march that arrives in 5
// seconds or less goes straight into the brawl.
void WorldArrow::SetBattleTimeAction() {
  const auto walk = act::moveTo(static_cast<float>(walkSecondsLeft_), end_);
  if (!isBattle(data_.kind)) {
    figure_->runAction(walk);
  } else if (walkSecondsLeft_ > kShortestWalkSeconds) {
    figure_->runAction(act::sequence({walk, act::call([this] { ShowAttackSprite(); })}));
  } else {
    ShowAttackSprite();
  }
}

void WorldArrow::ShowAttackSprite() {
  WorldObject* target = world().FindWorldObject(data_.endTile);
  // With nothing on the end tile there is no brawl, and road and figure stay in sight.
  if (!target || !figure_) return;
  target->SetDmgAnimation();
  AttachBattleResultUI();

  const auto brawl = engine::make<AniSpriteFast>();
  brawl->CreateTexture(isMusterBattle(data_.kind) ? "world_gether_battle.png" : "world_attack_battle.png");
  brawl->CreateAniSprite(end_, kFrameSeconds, kBrawlFrames);
  brawl->lifetime = kBrawlSeconds;
  // The brawl is a sibling of the figure, not its child, or hiding the figure would hide it too.
  figure_->parent()->addChild(brawl, WorldLayers::kRoadZ);
  // Both are hidden and not removed, because `ResetAttach` does nothing unless they still exist.
  figure_->setVisible(false);
  if (road_) road_->setVisible(false);
}

void WorldArrow::AttachBattleResultUI() {
  if (data_.kind != Attack && data_.kind != MusterAttackMove) return;
  if (data_.id == world().selectedMarchId) LayerEventMgr::RunLayerEvent(EventId::SelectedMarchArrived);
  // The panel is for battles between two other schools; the player's own battles end here, after
  // the event for a selected march.
  if (getBattleResultType() != BattleRole::Others || !layers_.overlay) return;
  const auto* attacker = world().find<WorldChar>(data_.startTile);
  const auto* defender = world().find<WorldChar>(data_.endTile);
  if (!attacker || !defender) return;
  const auto panel = CGameUI::CreateUI<GameWorldBattleUI>(nullptr);
  if (!panel) return;
  panel->SetBattleData(*attacker, *defender);
  panel->setPosition(end_ + kBattlePanelRaise);
  layers_.overlay->addChild(panel, WorldLayers::kPanelZ);
  panel->removeAction();
}

// The start is tested first, so a march from the player's school counts as an attack whatever
// stands at its end. A tile without a school is not the player's.
WorldArrow::BattleRole WorldArrow::getBattleResultType() const {
  const auto isPlayersSchool = [](engine::Vec2 tile) {
    const auto* school = world().find<WorldChar>(tile);
    return school && school->data().userId == userInfo().userId;
  };
  if (isPlayersSchool(data_.startTile)) return BattleRole::PlayerAttacks;
  return isPlayersSchool(data_.endTile) ? BattleRole::PlayerDefends : BattleRole::Others;
}

void WorldArrow::SetBossRaidHpAction() {
  if (data_.kind != RaidReturn || data_.raidDamage == 0) return;
  // Damage counts in 10000ths of full health, so dividing by 100 gives percent: 2500 shows as 25.
  if (layers_.overlay) GameWorldBossDamageUI::showOn(*layers_.overlay, start_, 0, data_.raidDamage / 100);
  auto* boss = world().find<WorldBoss>(data_.startTile);
  // A raid returns from the boss's tile. Damage that reaches the hit points in the record kills:
  // 1500 against 1200 does, 1000 does not.
  if (boss && boss->data().hp <= data_.raidDamage) boss->RunDeadAni();
}

void WorldArrow::SetEmoticon(uint32_t emoticon) {
  if (emoticon == 0) return;
  // Stored before the figure is tested, so that an emoticon that comes too early is shown by
  // `startWalk`.
  data_.emoticon = emoticon;
  if (!figure_) return;
  if (!bubble_) {
    const auto bubble = engine::Layouts::instance().load("ui/Popup/World_popup/World_emoticon_speech.csb");
    figure_->addChild(bubble);
    bubble_ = bubble;
  }
  engine::Node* holder = bubble_->findByName("node_emoticon");
  if (!holder) return;
  // The old face goes before the new one is looked up, so an unknown emoticon leaves the bubble
  // empty.
  holder->removeAllChildren();
  const auto* row = gameTables().GetNormalData<DataEmoticon>(emoticon);
  const auto face = row ? PartsSkeletonAnimation::load("Img/ui/effect/" + row->skeletonFile) : nullptr;
  if (!face) return;
  face->setAnimation(0, row->animationName, true);
  holder->addChild(face);
}

void WorldArrow::SetCliping(bool clipped) {
  if (road_) road_->clipped = clipped;
  if (figure_) figure_->clipped = clipped;
}

// Passes the new times on: the event tells listeners about a selected march again, and the job of
// the player's own march gets its clocks set.
void WorldArrow::ResetPopup() const {
  if (data_.id == world().selectedMarchId) LayerEventMgr::RunLayerEvent(EventId::MarchSelected, data_.id);
  WorldMoveEvent* job = data_.isOwn() ? GlobalGameEventMgr::getInstancePtr()->findMarch(data_.id) : nullptr;
  if (!job) return;
  job->arrow->setTimes(data_.totalSeconds, data_.remainingSeconds);
  job->setTimes(data_.totalSeconds + 1, data_.remainingSeconds);
}

void WorldArrow::worldAutoMoveAndOnPopupEvent() const {
  world().selectedMarchId = data_.id;
  LayerEventMgr::RunLayerEvent(EventId::MarchSelected, data_.id);
}
