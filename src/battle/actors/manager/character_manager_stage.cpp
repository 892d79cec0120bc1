// What a battle needs besides: statistics, charms, the end of a stage, and loading ahead.

#include <algorithm>
#include <ranges>
#include <utility>

#include "battle/actors/ai/ai_controller.h"
#include "battle/actors/animation/ani_controller.h"
#include "battle/actors/fighter/character.h"
#include "battle/actors/manager/character_manager.h"
#include "battle/actors/manager/skill_effects.h"
#include "common/scene_control.h"
#include "data/normal_data_mgr.h"
#include "data/records/cards.h"
#include "data/records/grades.h"
#include "data/records/skills.h"
#include "engine/render/texture_cache.h"
#include "fx/effect_mgr.h"
#include "fx/sound_mgr.h"
#include "fx/spine_cache.h"
#include "ui/framework/layer/base_layer.h"

using engine::Vec2;

namespace {

constexpr Vec2 kLeavingStep{2000, 0};
constexpr float kLeavingPace = 1.5F;
constexpr float kFarAway = 10000;

// A lazy view that refers to the given list: isDead() is asked while the loop runs, and the list
// must not change until the loop is over.
auto living(const CharacterList& characters) {
  return std::views::filter(characters, [](const Character* character) { return !character->isDead(); });
}

}  // namespace

// Statistics

void CharacterManager::CreateStageStatistics(bool playerSide, InstanceId id, int arenaSlot) {
  const Character* fighter = GetCharacter(id);
  if (!fighter) return;
  // Replaces an entry that the id already has, so its columns start afresh. The rest is copied and
  // stays readable when the fighter is gone.
  statistics_[id] = {.playerSide = playerSide,
                     .arenaSlot = arenaSlot,
                     .characterId = fighter->characterId(),
                     .level = fighter->level(),
                     .grade = fighter->grade()};
}

void CharacterManager::CharAccumStatistics(InstanceId id, float amount, StatisticsColumn column) {
  // Only ids with an entry from CreateStageStatistics are counted; other amounts are dropped.
  // Amounts add up, so 30 and then 12.5 give 42.5.
  const auto found = statistics_.find(id);
  if (found != statistics_.end()) found->second.columns.at(toIndex(column)) += amount;
}

// Charm

void CharacterManager::AddCharmed(InstanceId id) {
  // Releases run last, so the end of a charm that this one replaces would undo it.
  std::erase(releaseQueue_, id);
  charmQueue_.push_back(id);
}

// Waits for UpdateCharmed, as AddCharmed does. After a charm queued in the same round both entries
// stand, and since releases run last the fighter ends up uncharmed.
void CharacterManager::RemoveCharmed(InstanceId id) {
  releaseQueue_.push_back(id);
}

void CharacterManager::UpdateCharmed() {
  // Each queue is emptied before its loop, so an id that is queued in it meanwhile lands in the
  // fresh queue and does not change the one being walked. Ids whose fighter is not found are
  // skipped.
  for (const InstanceId id : std::exchange(charmQueue_, {})) {
    if (Character* character = GetCharacter(id)) OnCharmed(*character, true);
  }
  for (const InstanceId id : std::exchange(releaseQueue_, {})) {
    if (Character* character = GetCharacter(id)) OnCharmed(*character, false);
  }
}

void CharacterManager::OnCharmed(Character& character, bool charmed) {
  // Makes repeated requests harmless: CharBuff can ask for a release both at a tick and at its
  // end, and the second changes nothing.
  if (character.charmed == charmed) return;
  character.charmed = charmed;
  // Taken out of all three lists and then put back, so a fighter stands in exactly one team, as
  // its last. isPlayerSide() is asked only after the flag has changed. charmed_ lists it in
  // addition to its team.
  for (CharacterList* list : {&players_, &enemies_, &charmed_}) std::erase(*list, &character);
  (character.isPlayerSide() ? players_ : enemies_).push_back(&character);
  if (charmed) charmed_.push_back(&character);
}

// The end of a stage

void CharacterManager::StageClear(const CharacterList& winners) {
  for (Character* winner : living(winners)) winner->ani().WinAnimation(false);
}

void CharacterManager::StageOver(const CharacterList& characters) {
  for (Character* character : living(characters)) {
    // Buffs end first, because the end of an ailment in CharBuff switches the AI on again and
    // would undo the line that switches it off.
    character->RemoveBuff();
    character->ani().SetGhost(true);
    character->ai().active = false;
    character->ani().KeySetAnimation("char_idle", true);
  }
}

void CharacterManager::StageOverRunAway(const CharacterList& characters) {
  for (Character* character : living(characters)) {
    character->RemoveBuff();
    character->ani().SetGhost(true);
    // Left on here, unlike in StageOver, since the walk is a command to the AI. The goal is
    // relative: a fighter at x 300 heads for 2300, one at 450 for 2450.
    character->ai().active = true;
    character->forcedEnemy = true;
    character->ai().CmdMovepos(character->position() + kLeavingStep, kLeavingPace, false, 0);
  }
}

void CharacterManager::TeamRunAway(bool toLeft, const CharacterList& characters) {
  for (Character* character : living(characters)) {
    character->RemoveBuff();
    character->ai().BattleRunAwayAi({toLeft ? -kFarAway : kFarAway, 0});
  }
}

void CharacterManager::StageEnemyAllDie(bool all) {
  // Goes through the map and not enemies_, because OnCharmed can move a fighter to another list
  // but leaves the map alone.
  for (Character* enemy : std::views::values(enemyMap_)) {
    // Without `all`, enemies from kSemiBossGrade up keep their health.
    if (all || enemy->ani().GetBossGrade() < kSemiBossGrade) enemy->SetAbility(AbilityType::ThisHp, 0);
  }
}

void CharacterManager::SetPlayerOpacity(const CharacterList& characters, const Character* except, uint8_t opacity) {
  for (Character* character : living(characters)) {
    // With a null `except`, every living one changes.
    if (character != except) character->setOpacity(opacity);
  }
}

void CharacterManager::SetMatrixTime(const CharacterList& characters, float factor) {
  for (Character* character : living(characters)) character->ani().SetMatrixTime(factor);
}

// Resources

void CharacterManager::SpineCache(uint32_t characterId, int grade) {
  const DataCharacter* row = GetData(characterId);
  if (!row) return;
  auto& skeletons = *NSpineCache::getInstancePtr();
  // Called for the loading alone; the result is not used. It comes first because the returns below
  // skip only the skills and the card art.
  skeletons.getData(row->skeletonPath);
  skeletons.setType(row->skeletonPath, SpineCacheType::Character, static_cast<int>(characterId));

  const SceneType scene = SceneControl::m_CurrSceneType;
  if (creatingFigure_) return;
  // Outside a fight, the replays' scene and the figures of the stage selection cache none of their skills.
  if (!inFight_ && (scene == SceneType::BattlePlay || BaseLayer::m_LayerState == LobbyView::StageSelect)) return;
  cacheSkills(characterId, grade);
  if (scene == SceneType::NormalPlay && !row->cardArt.empty()) {
    engine::TextureCache::instance().load(cardArtPaths_.emplace_back("character/card/" + row->cardArt + ".png"));
  }
}

void CharacterManager::cacheSkills(uint32_t characterId, int grade) {
  const auto* gradeRow = gameTables().probe<DataCharGrade>(gradeRowId(characterId, grade));
  if (!gradeRow) return;
  // A fighter loads every effect that its attacks can show, so that the blow that first shows one need not load it. A
  // figure outside a fight, as in the school, never fights, and loads only what its skills name.
  const bool fights = inFight_;
  SkillEffects effects;
  if (fights) effects.addHits();
  for (const int32_t skillId : gradeRow->skillIds) {
    const auto* skill = gameTables().probe<DataSkill>(skillId);
    if (!skill) continue;
    if (fights) {
      effects.addSkill(*skill);
    } else {
      effects.addEffect(skill->skillEffect1);
      effects.addEffect(skill->skillEffect2);
    }
    for (const std::string* sound : {&skill->skillSound1, &skill->skillSound2}) {
      if (!sound->empty()) NSoundMgr::getInstancePtr()->Preload(*sound);
    }
  }
  if (fights) effects.addAction(gradeRow->hitActionId);
  for (const std::string& effect : effects.names()) {
    std::string picture = NEffectMgr::getInstancePtr()->ChannelEffectCache(effect);
    if (fights && !picture.empty()) picturesAhead_.insert(std::move(picture));
  }
}

void CharacterManager::RemoveTypeSpineCache(uint32_t characterId) {
  for (const CharacterMap* characters : {&lobbyMap_, &battleMap_}) {
    // The skeleton stays while any character in either map has this id, so the one that goes must
    // be out of the maps before this is called.
    if (std::ranges::count(std::views::values(*characters), characterId, &Character::characterId) > 0) return;
  }
  if (const DataCharacter* row = GetData(characterId)) NSpineCache::getInstancePtr()->RemoveRetain(row->skeletonPath);
}
