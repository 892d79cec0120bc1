/*
 * Runs a story stage from the side of the player: it turns the deck into fighters, passes touches
 * on, and shows the banners and popups that the stage's flow calls for. Start fills the card
 * slots, GameModeReady spawns their fighters, and later calls from the play manager report waves,
 * wins and losses. The slots link a card to its fighter's id, while the choice of main player and
 * manual play lives in the shared character manager.
 */
#include "battle/flow/stage/game_default_mode.h"

#include <algorithm>

#include "battle/actors/ai/ai_controller.h"
#include "battle/actors/animation/ani_controller.h"
#include "battle/actors/fighter/character.h"
#include "battle/actors/manager/character_manager.h"
#include "battle/flow/events/spawn_events.h"
#include "battle/flow/field_layers.h"
#include "battle/flow/skill_objects/skill_obj_manager.h"
#include "battle/flow/stage/game_stage_manager.h"
#include "common/game_static.h"
#include "fx/re_skeleton_animation.h"
#include "fx/spine_cache.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"

using engine::Vec2;

namespace {

constexpr float kAutoSkillDelay = 3;
constexpr float kFadeWaitTime = 2.5f;

CharacterManager& characters() {
  return *CharacterManager::getInstancePtr();
}

}  // namespace

bool GameDefaultMode::init() {
  GameMode::init();
  assemble(*fieldLayers().stage(), std::make_unique<GameStageManager>(*this));
  return true;
}

void GameDefaultMode::Start() {
  if (!loadBattle()) return;
  layer().CreateUI();
  layer().LayerGameStart();
  CharCardLoad();
  // Walks the slots, so it has to follow CharCardLoad.
  CacheCheck();
}

void GameDefaultMode::update(float dt) {
  FieldMode::update(dt);
  // The touch control gets scaled time: a dt of 0.02 at time scale 2 counts as 0.04.
  touchControl_.update(dt * timeScale());
}

void GameDefaultMode::visit(engine::DrawList& list, const engine::Transform& parentToWorld) {
  touchControl_.updateMarks();
  FieldMode::visit(list, parentToWorld);
}

void GameDefaultMode::AppPause() {
  // The app can be paused while there is no layer, and stageLayer would then dereference nothing.
  if (GetLayer()) stageLayer().GamePause();
}

StageFieldLayer& GameDefaultMode::stageLayer() const {
  return static_cast<StageFieldLayer&>(layer());
}

bool GameDefaultMode::onTouchBegan(const engine::Touch& touch) {
  // Read before the touch is passed on, since that may start a drag. The touch that skips the
  // countdown still reaches the touch control.
  const bool skipsCountdown =
      touchControl_.dragKind() == DragKind::None && GameStatic::m_nPlayState == eGame_Play_Type::Ready;
  if (skipsCountdown) playManager_->ChagneState(eGame_Play_Type::Progress);
  touchControl_.onTouchBegan(touch);
  return true;
}

// The deck

void GameDefaultMode::CharCardLoad() {
  cardSlots_.clear();
  // The stage type is used directly as the deck type, so the two numberings must agree.
  const auto deck = toEnum<eDeckSettingType>(characters().stageType);
  for (GameItem* card : ItemManager::getInstancePtr()->inventory().GetCharInGameCard(deck)) {
    cardSlots_.push_back({.characterId = card->dataId(), .card = card});
  }
}

void GameDefaultMode::CacheCheck() const {
  for (const sCardSlotInfo& slot : cardSlots_) {
    const DataCharacter* row = characters().GetData(slot.characterId);
    // The result is dropped: the call is there to have the skeleton in the cache before the
    // fighter is spawned.
    if (row) NSpineCache::getInstancePtr()->getData(row->skeletonPath);
  }
}

void GameDefaultMode::ReadyPlayer() {
  const auto& positions = playManager_->spawnPositions();
  for (size_t index = 0; index < cardSlots_.size(); ++index) {
    sCardSlotInfo& slot = cardSlots_[index];
    // Cleared even if the card is gone or the spawn fails. A slot left waiting would hold off the
    // stage's defeat check for good.
    slot.waiting = false;
    if (!slot.card) continue;

    const bool hasPlace = index < positions.size();
    EventSpawnHero spawn;
    // With four places and five cards, the fifth fighter is spawned as a ghost at the parking
    // place. Its slot keeps fighter 0, so it cannot be picked as the main player.
    spawn.position = hasPlace ? positions[index] : kParkingPlace;
    spawn.characterId = static_cast<int>(slot.characterId);
    spawn.grade = slot.card->m_nGrade;
    Character* hero = SpawnHero(spawn, slot.card);
    if (!hero) continue;
    hero->ani().SetGhost(!hasPlace);
    if (hasPlace) slot.fighter = hero->instanceId();
  }
  stageLayer().SetPlayer();
  // Comes after the spawns, because it sets the flag on the fighters that exist by now.
  SetManualPlayer(characters().manualPlay);
}

bool GameDefaultMode::IsReadyPlayer() const {
  return std::ranges::any_of(cardSlots_, &sCardSlotInfo::waiting);
}

void GameDefaultMode::SetManualPlayer(bool manual) {
  characters().manualPlay = manual;
  characters().autoSkillDelay = manual ? 0 : kAutoSkillDelay;
  for (Character* player : characters().players()) {
    // At most the main player is manual. Clearing the flag on the rest is what lets a second call
    // move control from one fighter to another.
    player->SetManual(manual && player->instanceId() == characters().mainPlayerId);
  }
}

void GameDefaultMode::ManualCharacterChange(InstanceId fighter) {
  const auto slot = std::ranges::find(cardSlots_, fighter, &sCardSlotInfo::fighter);
  // Slots without a fighter hold 0, so an id of 0 would match one of them.
  if (fighter == 0 || slot == cardSlots_.end()) return;
  // Moves one slot and keeps the order of the others: picking C in A B C D gives C A B D.
  std::rotate(cardSlots_.begin(), slot, slot + 1);
  characters().mainPlayerId = fighter;
  SetManualPlayer(characters().manualPlay);
}

// The flow

void GameDefaultMode::GameModeReady() {
  ReadyPlayer();
}

void GameDefaultMode::GameModePlay() {
  showBanner(kStartBanner);
}

void GameDefaultMode::StageWin() {
  showBanner(kWinBanner);
  // Clears skill objects and back effects as between waves, but leaves the enemies in place.
  UiNextWave(false);
  layer().OutLineClear(true);
}

void GameDefaultMode::StageOver() {
  showBanner(kLoseBanner);
  layer().LayerGameStageOver();
}

void GameDefaultMode::StageOverPopup() {
  stageLayer().ShowInGamePopupUI(InGamePopupKind::GameOver, true);
}

void GameDefaultMode::StageRewardClear() {
  stageLayer().ShowInGamePopupUI(InGamePopupKind::StageClear, true);
}

void GameDefaultMode::ShowPausePopup() {
  stageLayer().ShowInGamePopupUI(InGamePopupKind::Pause, true);
  Pause(true);
}

// Events and fighters

void GameDefaultMode::FadeOut() {
  playManager_->PauseLimitTime();
  if (fadeEffect_) fadeEffect_->removeFromParent();
  fadeEffect_ = showBanner("wave_fadeout01");
  for (Character* player : characters().players()) player->ai().hold(kFadeWaitTime);
  // Must come before the cancel below, while the selection still names the fighter whose skill is
  // waiting.
  if (Character* picked = characters().GetCharacter(touchControl_.selection().fighter)) picked->UndoWaitSkillFire();
  touchControl_.cancel();
}

void GameDefaultMode::ChangeMap(std::string_view name) {
  layer().SetPlayBackGround(name, BackgroundKind::EffectOrPicture);
}

void GameDefaultMode::PlayerPositionFront(const std::vector<Vec2>& points) {
  auto point = points.begin();
  for (Character* player : characters().players()) {
    // A dead player uses up a point too. With three points and the second player dead, the third
    // still gets the third point. Players beyond the last point are parked.
    const Vec2 place = point != points.end() ? *point++ : kParkingPlace;
    player->setPosition(player->isDead() ? kParkingPlace : place);
    if (player->position() == kParkingPlace) continue;
    player->ai().CmdIdle(true);
    player->ani().MoveArrow(1);
  }
}

void GameDefaultMode::UiNextWave(bool removeEnemies) {
  skillObjects_->Reset();
  stageLayer().NextWave();
  layer().EffectBackLayerClear();
  if (removeEnemies) characters().StageCharRemove(characters().enemies());
}

void GameDefaultMode::DeadPalyer(InstanceId player) {
  stageLayer().DeadPalyer(player);
}

void GameDefaultMode::DeadEnemy(InstanceId /*enemy*/) {
  playManager_->DeadEnemy();
}

void GameDefaultMode::ZoomLayer(Vec2 point) {
  stageLayer().startZoom(point);
}

void GameDefaultMode::ImposedStageClear() {
  // A looping stage cannot be cleared this way, and a verdict that has been reached is not
  // replaced.
  if (GamePlayManager::g_cnLoop != 0 || GamePlayManager::isDecided()) return;
  playManager_->ChagneState(eGame_Play_Type::Clear);
}

void GameDefaultMode::ActionCutIn(uint32_t characterId) {
  stageLayer().onCutIn(characterId);
}
