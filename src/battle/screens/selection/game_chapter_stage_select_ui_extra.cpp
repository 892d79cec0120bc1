/*
 * Builds and runs the map of a chapter. Start reads the layout and makes the player's figure, and
 * has to come before SetChapter, which takes the rivals' places and scales from that layout. The
 * goto methods choose a stage and reach it through showStage, which rebuilds the chapter first.
 * Each frame moves the figures, carries on a fling, and then renews depth order and scale. A touch
 * scrolls the map and sends the player's figure walking, while a tapped rival or title bar ends in
 * selectStage.
 */
#include "battle/screens/selection/game_chapter_stage_select_ui_extra.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "battle/actors/ai/ai_controller.h"
#include "battle/actors/animation/ani_controller.h"
#include "battle/actors/fighter/character.h"
#include "battle/actors/manager/character_manager.h"
#include "battle/screens/selection/chapter_progress.h"
#include "battle/screens/selection/game_stage_info_bar_ui.h"
#include "battle/screens/selection/game_stage_select_ui.h"
#include "common/game_share.h"
#include "common/game_static.h"
#include "data/json_file.h"
#include "data/normal_data_mgr.h"
#include "data/records/stages.h"
#include "engine/core/random.h"
#include "events/layer_event_mgr.h"
#include "fx/effect_mgr.h"
#include "fx/re_skeleton_animation.h"
#include "fx/spine_cache.h"
#include "net/connection/network_mgr.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/game_db_mgr.h"
#include "player/item_manager.h"
#include "ui/framework/layer/base_layer.h"
#include "ui/framework/layer/layer_hooks.h"

using namespace engine;

namespace {

constexpr float kMapWidth = 1920;
// How far the map can slide: the part of its width that does not fit the design screen.
constexpr float kScrollRange = kMapWidth - kDesignSize.width;
constexpr Size kWalkBox{2560, 720};

constexpr int kFirstGuide = 1;

constexpr uint32_t kDefaultCharacter = 10101;
constexpr size_t kStageDeckSlots = 4;
constexpr Vec2 kPlayerStart{-555, -180};
constexpr float kPlayerSpeed = 1.5f;
/// Where the player's character stands from a stage of an even and of an odd index.
constexpr std::array<Vec2, 2> kVisitOffsets{{{-70, 30}, {-60, -30}}};

constexpr float kRivalSpeed = 0.1f;
constexpr int kPatrolCount = 3;
constexpr float kForEver = -1;
constexpr Vec2 kStageEffectOffset{65, 21};
constexpr float kBarLift = 100;

DataChapter& progress() {
  return NGameDbMgr::getInstancePtr()->chapter;
}

bool stageExists(StageId stage) {
  return gameTables().probe<DataStageSettingInfo>(stage) != nullptr;
}

/// The representative, or else the first of the stage deck.
uint32_t playerCharacterId() {
  const GameInventory& cards = ItemManager::getInstancePtr()->inventory();
  // A representative that is not in the inventory falls through to the deck.
  if (const GameItem* card = cards.FindCharSvIndex(NNetworkMgr::getInstancePtr()->userInfo().mainCardId)) {
    return card->dataId();
  }
  const CardList& deck = cards.deck(eDeckSettingType::Stage);
  // Looks at no more than the first four slots and skips empty ones. A shorter deck is not read
  // past its end.
  for (size_t slot = 0; slot < std::min(kStageDeckSlots, deck.size()); ++slot) {
    if (deck[slot]) return deck[slot]->dataId();
  }
  return kDefaultCharacter;
}

}  // namespace

// Life

bool GameChapterStageSelectUIExtra::init() {
  scenery_ = add<Node>();
  scenery_->setName("chapter_scenery");
  ground_ = add<Node>();
  for (Node* layer : {scenery_, ground_}) layer->setScale(CGameShare::getInstancePtr()->GetLayerBackScale());
  scheduleUpdate();
  return true;
}

void GameChapterStageSelectUIExtra::UiEvent() {
  // Sent by the title bars; a touched rival calls selectStage directly.
  onEvent(EventId::StageSelected, &GameChapterStageSelectUIExtra::selectStage);
  onEvent(EventId::GuideFocusStage, &GameChapterStageSelectUIExtra::pointAtStage);
}

void GameChapterStageSelectUIExtra::Start() {
  // These limits are global, so the map sets its own before any figure starts to walk.
  GameStatic::m_Move_Max_X = GameStatic::m_Move_Max_Npc_X = kWalkBox.width;
  GameStatic::m_Move_Max_Y = GameStatic::m_Move_Max_Npc_Y = GameStatic::m_Move_Max_H = kWalkBox.height;
  LoadJson();
  addPlayer();
  // Touches are refused until this is set, when the layout has been read and the player's figure
  // tried.
  started_ = true;
  scrollTo(0);
  // The cast also yields null when there is no guide or it is of another type; then no step is
  // run.
  const auto* guide = dynamic_cast<const LobbyGuide*>(layerHooks().guide);
  if (guide && guide->currentGuide() == kFirstGuide) LayerEventMgr::RunLayerEvent(EventId::GuideRunNextStep);
}

void GameChapterStageSelectUIExtra::LoadJson() {
  Json::Value file;
  // If the file can't be read, the layout keeps its default values.
  if (NJsonParse(file, "jsondata/UIDATA/StageSelect.json")) data_ = StageSelectData{file};
}

void GameChapterStageSelectUIExtra::clear() {
  CGameUI::clear();
  rivals_.clear();
  CharacterManager::getInstancePtr()->LobbyClear();
  if (!backgroundName_.empty()) NEffectMgr::getInstancePtr()->RemoveUiEffectCache(backgroundName_);
  // Spines are dropped by type, not by name, so this is not limited to the figures of the last
  // chapter.
  for (const auto type : {SpineCacheType::Character, SpineCacheType::BattleEffect, SpineCacheType::UiEffect}) {
    NSpineCache::getInstancePtr()->RemoveCacheType(type);
  }
  GameStatic::RemoveNoPackerSprite();
}

void GameChapterStageSelectUIExtra::setVisible(bool visible) {
  CGameUI::setVisible(visible);
  TouchInit(visible);
}

void GameChapterStageSelectUIExtra::update(float dt) {
  // The figures move first, so that order and scale below follow from this frame's positions.
  CharacterManager::getInstancePtr()->updatelobby(dt);
  DeltaUpdate(dt);
  CharZorderUpdate();
  SetCharacterPosYScale();
}

// Building a chapter

Character* GameChapterStageSelectUIExtra::addFigure(uint32_t characterId, float speedFactor) {
  Character* figure =
      CharacterManager::getInstancePtr()->CreateLobbyCharacter(ownerLayer()->gameMode(), characterId, 1);
  if (!figure) return nullptr;
  // The factor multiplies the figure's own speed: the player's gets 1.5 times its speed, a rival a
  // tenth.
  figure->SetAbility(AbilityType::MoveSpeed, figure->GetAbility(AbilityType::MoveSpeed) * speedFactor);
  figure->visitMargin = kMapWidth;
  ground_->addChild(figure);
  return figure;
}

void GameChapterStageSelectUIExtra::addPlayer() {
  player_ = addFigure(playerCharacterId(), kPlayerSpeed);
  // The map works without the player's figure; other methods test for it too.
  if (!player_) return;
  player_->setName("stage_walker");
  player_->setScale(data_.playerStartScale);
  player_->setPosition(kPlayerStart);
  player_->ai().SetSchoolAi();
}

void GameChapterStageSelectUIExtra::SetChapter(int chapter) {
  chapter_ = chapter;
  showBackground();

  rivals_.clear();
  // Iterates over a copy, because removing a child changes the list it came from. The player's
  // figure is spared and lives on from chapter to chapter.
  for (const Ref<Node>& child : std::vector{ground_->children()}) {
    if (child.get() != player_.get()) child->removeFromParent();
  }
  const auto stages = data_.stages(GameStatic::m_nStageMode, chapter);
  for (int index = 0; const ChapterStagePosInfo& stage : stages) {
    // The rival has to come before the marks, which read its height to place the title bar.
    addRival(stage, index);
    addMarks(stage, index++);
  }
  // Done at once, so the new figures need not wait for the next update to be sorted and scaled.
  CharZorderUpdate();
  SetCharacterPosYScale();

  page_.SetChapterInfo(chapter);
  page_.SetArrowVisble(chapter);
  page_.SetChapterTitle(data_.title(GameStatic::m_nStageMode, chapter));
}

void GameChapterStageSelectUIExtra::showBackground() {
  NEffectMgr& effects = *NEffectMgr::getInstancePtr();
  // The old name is needed to drop its cached effect, so this has to happen before the name is
  // replaced.
  if (!backgroundName_.empty()) effects.RemoveUiEffectCache(backgroundName_);
  scenery_->removeAllChildren();
  backgroundName_ = data_.background(chapter_);
  // Half the scroll range is the map's centre at scroll 0, the same shift that scrollTo gives the
  // ground.
  effects.CreateUIEffectAuto(backgroundName_, scenery_, {kScrollRange / 2, 0});
  if (backgroundName_.empty()) return;
  BaseLayer& layer = *ownerLayer();
  layer.SetBandPicture(BandPicture{backgroundName_, layer.toLocal(scenery_->toWorld({})), scenery_});
}

void GameChapterStageSelectUIExtra::addRival(const ChapterStagePosInfo& stage, int index) {
  Character* rival = addFigure(stage.characterId, kRivalSpeed);
  // A rival that could not be made still takes a slot, so that a position in this list stays equal
  // to the stage index.
  rivals_.push_back({rival, stage.scale.y});
  if (!rival) return;

  rival->setName(fmt::format("stage_rival_{}", index + 1));
  rival->setPosition(stage.position);
  rival->spawnPoint = stage.position;
  rival->ani().SetGhost(true);
  const auto onTouch = [this, index](Widget*, TouchPhase phase) {
    if (phase == TouchPhase::Ended) selectStage(chapter_, index);
  };
  rival->TouchInit(true, onTouch, Character::TouchReach::Drawn);

  AiController& ai = rival->ai();
  // A beaten rival lies stunned in an endless loop; the others get one of the patrols petrol_0 to
  // petrol_2 at random.
  if (progress().clearOf(GameStatic::ConvertStage(chapter_, index + 1)).cleared) {
    ai.CmdCompulsion("char_stun", kForEver, /*loop=*/true, /*ghost=*/true, /*stand=*/false);
    ai.AiStart();
  } else {
    ai.SetPlayAI(fmt::format("petrol_{}", Random::instance().integer(0, kPatrolCount - 1)), false);
    ai.CmdIdle(false);
  }
  // A negative x scale mirrors the figure. SetCharacterPosYScale later keeps that sign and takes
  // only the y scale as its base.
  rival->setScale(stage.scale.x, stage.scale.y);
}

void GameChapterStageSelectUIExtra::addMarks(const ChapterStagePosInfo& stage, int index) {
  const Vec2 effectPlace = stage.position + kStageEffectOffset;
  if (Node* effect = NEffectMgr::getInstancePtr()->CreateUIEffectAuto(stage.effect, ground_, effectPlace)) {
    effect->setScale(1 + data_.depthScale(effectPlace.y));
  }

  Node* holder = ground_->add<Node>();
  holder->setName(fmt::format("stage_{}", index + 1));
  holder->setPosition(stage.position);
  auto* bar = addUI<GameStageInfoBarUI>(holder);
  bar->SetChapterStage(chapter_, index);
  bar->SetUIType(stage.type);
  bar->setScale(data_.barScale);
  const Character* rival = rivalAt(index);
  // With a gauge height of 200 and a bar scale of 0.5 the bar sits at 100 + 200 * 0.5 = 200;
  // without a rival it sits at 100.
  bar->setPositionY(kBarLift + (rival ? rival->GetGaugeHeight() : 0) * data_.barScale);

  const StageClear record = progress().clearOf(GameStatic::ConvertStage(chapter_, index + 1));
  const StageLock lock = getCheckStage(chapter_, index);
  bar->SetStar(record.grade);
  // A cleared stage is lit even if the order of progress would still call it locked.
  bar->SetStageFlag(record.cleared || lock != StageLock::Locked);
  // The mark is for a current stage still to be beaten, not for one that already has a clear.
  if (!record.cleared && lock == StageLock::Current) bar->SetLastStageEffect();
}

Character* GameChapterStageSelectUIExtra::rivalAt(int index) const {
  // Null for an index outside the chapter, and also for a rival that was never made or no longer
  // exists.
  return index >= 0 && index < std::ssize(rivals_) ? rivals_[static_cast<size_t>(index)].figure.get() : nullptr;
}

// Going to a stage

void GameChapterStageSelectUIExtra::preChapter() {
  // Going back lands on the last stage of the chapter before, index 9, and going forward on the
  // first. At either end of the chapters nothing happens.
  if (chapter_ > 0) showStage(chapter_ - 1, kStagesInChapter - 1);
}

void GameChapterStageSelectUIExtra::nextChapter() {
  if (chapter_ < kChapterCount - 1) showStage(chapter_ + 1, 0);
}

void GameChapterStageSelectUIExtra::gotoNextStageCharcter() {
  const int mode = GameStatic::m_nStageMode;
  StageId stage = progress().nextStage(mode);
  // With no next stage known, the progress is loaded from the local store and its play stage is
  // used.
  if (stage == 0) {
    progress().LoadClintDB();
    stage = progress().playStage;
  }
  StagePlace place = GameStatic::StagePassing(stage);
  // A next stage without a table row lies beyond the last one. Chapter 10, stage 1 becomes chapter
  // 9, stage 10, with chapters counted from 0.
  if (!stageExists(stage)) place = {mode, place.chapter - 1, kStagesInChapter};
  rememberedStage_[mode] = GameStatic::ConvertStage(place.chapter, place.stage);
  showStage(place.chapter, place.stage - 1);
}

void GameChapterStageSelectUIExtra::gotoBeforeStageCharcter() {
  const int mode = GameStatic::m_nStageMode;
  // Indexing adds a 0 for a mode not visited yet, which leads to the fallbacks: the stage played
  // last, then the next stage if that one belongs to another mode, and at last the first stage.
  StageId stage = rememberedStage_[mode];
  if (stage == 0) stage = progress().playStage;
  if (stage == 0 || GameStatic::StagePassing(stage).mode != mode) stage = progress().nextStage(mode);
  if (!stageExists(stage)) stage = GameStatic::ConvertStage(0, 1);
  const StagePlace place = GameStatic::StagePassing(stage);
  showStage(place.chapter, place.stage - 1);
}

void GameChapterStageSelectUIExtra::showStage(int chapter, int index) {
  SetChapter(chapter);
  onGotoStageCharcter(index, true);
}

void GameChapterStageSelectUIExtra::onGotoStageCharcter(int index, bool scroll) {
  const Character* rival = rivalAt(index);
  if (!rival) return;
  // Index 3 is odd, so it takes the second offset and the figure stands 60 to the left of the
  // rival and 30 below.
  const Vec2 place = rival->position() + kVisitOffsets[static_cast<size_t>(index) % kVisitOffsets.size()];
  // This places the figure at once instead of having it walk there.
  if (player_) player_->setPosition(place);
  if (scroll) scrollTo(-place.x);
}

void GameChapterStageSelectUIExtra::selectStage(int chapter, int index) {
  LayerEventMgr::RunLayerEvent(EventId::OpenStageEntry, GameStatic::ConvertStage(chapter, index + 1));
  // The map stays where it is, since the player has just tapped a stage that is in view.
  onGotoStageCharcter(index, false);
}

void GameChapterStageSelectUIExtra::pointAtStage(StageId stage) {
  Character* rival = rivalAt(GameStatic::StagePassing(stage).stage - 1);
  if (!rival) return;
  ownerLayer()->AttachGuideEffect(rival);
  if (Node* finger = ownerLayer()->guideEffect()) finger->setScale(-1, 1);
}

// Scrolling

bool GameChapterStageSelectUIExtra::onTouchBegan(const Touch& touch) {
  if (!started_) return false;
  // A new touch stops a map that is still gliding.
  fling_ = {};
  dragStartTime_ = clock_;
  dragStartScroll_ = scenery_->position().x;
  // Walk targets are in the ground's coordinates, so the current scroll has to be taken out of the
  // touch point.
  Vec2 target = ground_->toLocal(touch.location);
  // Unlike std::clamp, this stays defined if the bottom limit is above the top one; the bottom
  // then wins.
  target.y = std::max(data_.walkBottom, std::min(target.y, data_.walkTop));
  if (player_) player_->ai().SetMovepos(target);
  return true;
}

void GameChapterStageSelectUIExtra::onTouchMoved(const Touch& touch) {
  // Measured from the start of the drag, so no error builds up. From a scroll of -200, a finger
  // 100 to the left at a width scale of 2 gives -200 - 50 = -250.
  scrollTo(dragStartScroll_ + (touch.location.x - touch.start.x) / CGameShare::getInstancePtr()->GetWidthScale());
}

void GameChapterStageSelectUIExtra::onTouchEnded(const Touch& touch) {
  const float dragged = clock_ - dragStartTime_;
  const float seconds = data_.flingSeconds - dragged;
  // Only a drag shorter than the configured time glides on, for what is left of it: 0.5 configured
  // and 0.2 dragged leave 0.3 seconds. The finger's whole travel becomes the starting speed per
  // second. The tests also keep DeltaUpdate from dividing by zero.
  if (dragged > 0 && seconds > 0) fling_ = {touch.location.x - touch.start.x, seconds, seconds};
}

void GameChapterStageSelectUIExtra::onTouchCancelled(const Touch& /*touch*/) {
  fling_ = {};
}

void GameChapterStageSelectUIExtra::scrollTo(float x) {
  // 0 shows the map's left end and minus the range its right end. Every scroll goes through here,
  // so the map can't be pulled past its edges.
  const float scroll = std::clamp(x, -kScrollRange, 0.f);
  scenery_->setPosition({scroll, 0});
  ground_->setPosition({scroll + kScrollRange / 2, 0});
}

void GameChapterStageSelectUIExtra::DeltaUpdate(float dt) {
  // Runs on without a fling too, because drags are timed by this clock.
  clock_ += dt;
  if (fling_.secondsLeft <= 0) return;
  fling_.secondsLeft = std::max(fling_.secondsLeft - dt, 0.f);
  // The speed fades evenly to zero: a fling of -300 with half its time left moves the map at -150
  // per second.
  scrollTo(scenery_->position().x + fling_.speed * fling_.secondsLeft / fling_.seconds * dt);
}

// Depth

void GameChapterStageSelectUIExtra::CharZorderUpdate() {
  std::vector<Node*> backToFront{ground_->children().begin(), ground_->children().end()};
  // A higher y is further back and is drawn first: heights 100, -50 and 30 get the orders 0, 2 and
  // 1. The stable sort keeps figures of equal height from swapping places.
  std::ranges::stable_sort(backToFront, std::greater{}, [](const Node* node) { return node->position().y; });
  for (int zOrder = 0; Node * node : backToFront) node->setZOrder(zOrder++);
}

void GameChapterStageSelectUIExtra::SetCharacterPosYScale() {
  const auto scaleByDepth = [this](Character* figure, float base) {
    if (!figure) return;
    const float scale = base + data_.depthScale(figure->position().y);
    // Walking figures turn by the sign of their x scale, so copysign changes the size and keeps
    // the facing.
    figure->setScale(std::copysign(scale, figure->scaleX()), scale);
  };
  for (const Rival& rival : rivals_) scaleByDepth(rival.figure, rival.baseScale);
  scaleByDepth(player_, data_.playerScale);
}
