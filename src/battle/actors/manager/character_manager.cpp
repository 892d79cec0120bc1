// The table, and the life of characters: creation, the frame and removal.

#include "battle/actors/manager/character_manager.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "battle/actors/ai/ai_controller.h"
#include "battle/actors/animation/ani_controller.h"
#include "battle/actors/fighter/character.h"
#include "battle/actors/model/character_table.h"
#include "battle/screens/widgets/gauge_stack.h"
#include "battle/screens/widgets/hp_gauge.h"
#include "common/scene_control.h"
#include "data/normal_data_mgr.h"
#include "engine/render/texture_cache.h"
#include "fx/re_skeleton_animation.h"
#include "fx/spine_cache.h"
#include "player/cards/game_item.h"

using namespace engine;

namespace {

constexpr int kCharacterZOrder = 100;
constexpr int kArenaGrade = 1;
/// How far above its gauge the escorted one's mark floats.
constexpr float kVipMarkLift = 60;

Character* lookUp(const CharacterManager::CharacterMap& characters, InstanceId id) {
  const auto found = characters.find(id);
  return found != characters.end() ? found->second : nullptr;
}

// A snapshot, so that a loop over it survives characters leaving the map on the way.
CharacterList listOf(const CharacterManager::CharacterMap& characters) {
  const auto values = std::views::values(characters);
  return {values.begin(), values.end()};
}

// The last step of creation. Callers set the item first, then this starts the character and gives
// it its default AI, so changes to the AI have to follow this call.
void start(Character& character, bool hpBar, bool vip = false) {
  character.ani().hpBarAllowed = hpBar;
  character.Start();
  character.ai().CreateDefaultAi(vip);
}

// Null when the character has no item row. Level and grade are set before SetAbility, and the
// figure's instance id serves as the card's index.
Ref<GameItem> makeLobbyCard(const Character& figure, int grade) {
  const auto* item = gameTables().probe<DataItem>(figure.characterId());
  if (!item) return nullptr;
  auto card = make<GameItem>(*item);
  card->m_nSvIndex = figure.instanceId();
  card->m_nLevel = 1;
  card->SetGrade(grade);
  card->SetAbility();
  return card;
}

}  // namespace

CharacterManager* CharacterManager::getInstancePtr() {
  // Allocated once and not deleted, so the manager is still there for code that runs while the
  // program shuts down.
  static auto* const manager = new CharacterManager;
  return manager;
}

CharacterManager::CharacterManager() {
  // The cache asks about players alone: a character that is in the fight only as an enemy doesn't
  // count as in use here. Capturing this is sound because the manager lives until the program
  // ends.
  NSpineCache::getInstancePtr()->isCharacterInUse = [this](int characterId) {
    return GetTypePlayer(characterId) != nullptr;
  };
}

void CharacterManager::Init() {
  passives_ = {};
}

void CharacterManager::StageClear() {
  commandFilter = nullptr;
  passives_.Init();
  globalGhost = false;
  updateGate = true;
  loopBonus = {};
  FreeCharacterAll();
  // The queues are emptied after the characters have been cleared, so whatever their removal may
  // add is dropped as well and doesn't reach the next stage. Figures in the lobby are left alone.
  pendingRemovals_.clear();
  statistics_.clear();
  charmQueue_.clear();
  releaseQueue_.clear();
  for (const std::string& path : std::exchange(cardArtPaths_, {})) TextureCache::instance().remove(path);
  EndFight();
}

void CharacterManager::BeginFight() {
  inFight_ = true;
}

void CharacterManager::EndFight() {
  inFight_ = false;
  for (const std::string& picture : std::exchange(picturesAhead_, {}))
    TextureCache::instance().forgetDecodedAhead(picture);
}

void CharacterManager::LobbyClear() {
  for (Character* figure : listOf(lobbyMap_)) figure->Clear();
}

void CharacterManager::Clear() {
  StageClear();
  LobbyClear();
  Init();
  commands_.clear();
  CharacterTable::getInstancePtr()->Clear();
}

// The character table

bool CharacterManager::LoadData() {
  return LoadData(readDataFile);
}

bool CharacterManager::LoadData(const DataFileReader& files) {
  return CharacterTable::getInstancePtr()->LoadData(files);
}

const DataCharacter* CharacterManager::GetData(uint32_t characterId) const {
  return CharacterTable::getInstancePtr()->GetData(characterId);
}

void CharacterManager::GetGroupCharData(uint32_t groupId, std::vector<const DataCharacter*>& rows) const {
  CharacterTable::getInstancePtr()->GetGroupCharData(groupId, rows);
}

// Creation

Ref<Character> CharacterManager::build(GameMode* mode, uint32_t characterId) {
  // Null when the table has no such row or the character can't be made. The id is given here,
  // before a caller files the character under it. Ids count up and StageClear doesn't restart
  // them, so one kept from an earlier stage doesn't point to a newcomer.
  const DataCharacter* row = GetData(characterId);
  Ref<Character> character = row ? Character::createWithData(mode, *row) : nullptr;
  if (!character) return nullptr;
  character->attackData.attackerId = ++lastId_;
  character->setZOrder(kCharacterZOrder);
  return character;
}

void CharacterManager::enlist(Character& character, bool player) {
  // A fighter stands in the common map, in its side's map and in its side's list, which sets the
  // order of updates. EraseContainer has to undo all three, so a new container needs a line there
  // too.
  battleMap_[character.instanceId()] = &character;
  (player ? playerMap_ : enemyMap_)[character.instanceId()] = &character;
  (player ? players_ : enemies_).push_back(&character);
  // Marks a character whose row calls it a hero but who fights for the enemy.
  character.forcedEnemy = !player && character.row().side == DataCharacter::Side::Hero;
}

Character* CharacterManager::CreateCharacter(GameMode* mode, uint32_t characterId, int grade, GameItem* card,
                                             bool player, bool hpBar) {
  const Ref<Character> fighter = build(mode, characterId);
  if (!fighter) return nullptr;
  enlist(*fighter, player);
  fighter->SetGameItem(grade, card);
  // Passives come with a card, so a fighter created without one starts with none from here. They
  // are added after the item is set and before the fighter starts.
  if (card) {
    passives_.CharInsertPassive(*fighter);
    passives_.CharInsertPlayerPassive(*fighter);
  }
  start(*fighter, hpBar);
  return fighter;
}

Character* CharacterManager::CreateArenaCharacter(GameMode* mode, uint32_t characterId, int arenaSlot, bool player) {
  const Ref<Character> fighter = CreateCharacter(mode, characterId, kArenaGrade, nullptr, player, false);
  if (!fighter) return nullptr;
  fighter->ai().SetPlayAI("", true);
  // Only slots other than 0 have the cool-downs of their two skills initialised here.
  if (arenaSlot != 0) {
    fighter->ai().InitSkillCoolTime(kFirstSkillSlot);
    fighter->ai().InitSkillCoolTime(kSecondSkillSlot);
  }
  if (!player) {
    fighter->ani().AttachShadow(ShadowKind::Enemy);
    fighter->ani().MoveArrow(-1);
  }
  // A slot out of range still gives a working fighter; it just stands in no arena list.
  if (arenaSlot >= 0 && arenaSlot < kArenaSlotCount) arenaLists_[arenaSlot].push_back(fighter);
  return fighter;
}

Character* CharacterManager::CreateVipCharacter(GameMode* mode, uint32_t characterId, int grade) {
  const Ref<Character> vip = build(mode, characterId);
  if (!vip) return nullptr;
  // The escorted one counts as a player and is updated with them; vipMap_ holds it in addition.
  enlist(*vip, true);
  vipMap_[vip->instanceId()] = vip;
  vip->SetGameItem(grade, nullptr);
  start(*vip, true, true);
  if (Node* mark = vip->ani().RunEffectUI("guard_stage_protectmark")) {
    // Divided by the row's scale so that the mark keeps its distance on a scaled figure: 60 plus a
    // gauge height of 140 at scale 2 gives 100.
    mark->setPositionY((kVipMarkLift + vip->GetGaugeHeight()) / vip->row().scale);
  }
  return vip;
}

Character* CharacterManager::CreateTempCharacter(GameItem* card) {
  const Ref<Character> figure = card ? createFigure(card->dataId(), card->m_nGrade, card) : nullptr;
  if (figure) figure->ani().SetGhost(true);
  return figure;
}

Character* CharacterManager::CreateTempCharacter(uint32_t characterId, int grade) {
  return createFigure(characterId, grade, nullptr);
}

Character* CharacterManager::createFigure(uint32_t characterId, int grade, GameItem* card) {
  // Without a game mode, the figure's death is reported to nobody.
  const Ref<Character> figure = build(nullptr, characterId);
  if (!figure) return nullptr;
  // Up only while SetGameItem runs, so that code called from there can tell a figure from a
  // fighter.
  creatingFigure_ = true;
  figure->SetGameItem(grade, card);
  creatingFigure_ = false;
  start(*figure, true);
  // Comes after start, which creates the AI.
  figure->ai().active = false;
  // Filed in the maps but not in players_: look-ups and FreeCharacterAll find the figure, while
  // update passes it by.
  battleMap_[figure->instanceId()] = figure;
  playerMap_[figure->instanceId()] = figure;
  return figure;
}

Character* CharacterManager::CreateLobbyCharacter(GameMode* mode, uint32_t characterId, int grade, bool noController) {
  const Ref<Character> figure = build(mode, characterId);
  if (!figure) return nullptr;
  figure->SetGameItem(grade, makeLobbyCard(*figure, grade));
  if (!noController) figure->CreateLobbyController();
  start(*figure, false);
  // Only the lobby map holds the figure, so updatelobby moves it and StageClear leaves it
  // standing.
  lobbyMap_[figure->instanceId()] = figure;
  return figure;
}

// Look-up

Character* CharacterManager::GetCharacter(InstanceId id) const {
  // Fighters come first; the lobby is searched only when no fighter has the id.
  Character* fighter = lookUp(battleMap_, id);
  return fighter ? fighter : lookUp(lobbyMap_, id);
}

Character* CharacterManager::GetPlayer(InstanceId id) const {
  return lookUp(playerMap_, id);
}

Character* CharacterManager::GetTypePlayer(uint32_t characterId) const {
  // Gives the first match in the map's order. Players without an item row are passed over.
  for (Character* player : std::views::values(playerMap_)) {
    if (player->itemRow() && player->itemRow()->id == characterId) return player;
  }
  return nullptr;
}

const CharacterList& CharacterManager::arenaList(int slot) const {
  // A shared empty list, so that a slot out of range can still return a reference.
  static const CharacterList kNobody;
  return slot >= 0 && slot < kArenaSlotCount ? arenaLists_[slot] : kNobody;
}

// Removal

void CharacterManager::RemoveCharacter(InstanceId id) {
  // Lobby figures go at once. Anyone else waits for the next update, so a fighter can be removed
  // in the middle of a frame without vanishing from under the code that is still using it.
  if (lobbyMap_.contains(id)) {
    EraseLobbyCharacter(id);
  } else {
    pendingRemovals_.push_back(id);
  }
}

void CharacterManager::RemoveAllPlayer() {
  StageCharRemove(listOf(playerMap_));
}

// A copy: the list may be one of ours, which each removal changes.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void CharacterManager::StageCharRemove(CharacterList characters) {
  for (const Character* character : characters) RemoveCharacter(character->instanceId());
}

void CharacterManager::EraseLobbyCharacter(InstanceId id) {
  if (Character* figure = lookUp(lobbyMap_, id)) figure->Clear();
}

void CharacterManager::EraseContainer(InstanceId id) {
  // Looked up before the maps forget the id, because the lists are searched by pointer. An unknown
  // id changes nothing.
  Character* const character = GetCharacter(id);
  if (!character) return;
  for (CharacterMap* map : {&battleMap_, &playerMap_, &enemyMap_, &vipMap_, &lobbyMap_}) map->erase(id);
  for (CharacterList* list : {&players_, &enemies_, &charmed_}) std::erase(*list, character);
  for (CharacterList& list : arenaLists_) std::erase(list, character);
  std::erase(charmQueue_, id);
  std::erase(releaseQueue_, id);
}

void CharacterManager::PendingFreeCharacter() {
  // Takes the whole queue first, so ids added while characters are being cleared wait for the next
  // call. An id whose character has already gone is skipped.
  for (const InstanceId id : std::exchange(pendingRemovals_, {})) {
    Character* character = GetCharacter(id);
    if (!character) continue;
    character->Clear();
    if (SceneControl::m_CurrSceneType == SceneType::Lobby) RemoveTypeSpineCache(character->characterId());
  }
}

void CharacterManager::FreeCharacterAll() {
  for (Character* character : listOf(battleMap_)) character->Clear();
}

// The frame

void CharacterManager::update(float dt) {
  // A step of 0 or a closed gate stops everything, the waiting removals included.
  if (dt == 0 || !updateGate) return;
  // Removals come first, so nobody due to go acts in this frame. Gauges come last, as they are
  // stacked by where the fighters have ended up.
  PendingFreeCharacter();
  UpdateGameEvent();
  // Taken now, so that whoever the players bring in waits for the next frame on either side.
  CharacterList enemies = enemies_;
  charlist_update(players_, dt);
  charlist_update(std::move(enemies), dt);
  UpdateCharmed();
  liftGauges();
}

void CharacterManager::liftGauges() const {
  std::vector<StackedGauge> stacked;
  std::vector<AniController*> owners;
  for (const CharacterList* side : {&players_, &enemies_}) {
    for (Character* character : *side) {
      const GamePlayerHPGaugeUI* gauge = character ? character->ani().hpGauge() : nullptr;
      if (!gauge || !gauge->isVisibleInTree()) continue;
      // Last frame's lift is taken off before measuring; otherwise it would count into the new
      // bounds and the gauge would drift.
      character->ani().liftGauge(0);
      stacked.push_back({gauge->shownBounds(), character->toWorld({}).y, character->instanceId()});
      // Gauges and owners share an index, so stackGauges must keep the order of its list.
      owners.push_back(&character->ani());
    }
  }
  stackGauges(stacked);
  for (size_t index = 0; index < owners.size(); ++index) {
    // A lift of 0 needs no call, since the first loop has already set it.
    if (stacked[index].lift != 0) owners[index]->liftGauge(stacked[index].lift);
  }
}

void CharacterManager::updatelobby(float dt) {
  if (!updateGate) return;
  // Runs over a copy, so a figure may leave the lobby during its own update; one torn down by an
  // earlier figure is skipped.
  for (Character* figure : listOf(lobbyMap_)) {
    if (!figure->isTornDown()) figure->update(dt);
  }
}

// A copy: whoever a fighter brings in waits for the next frame.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void CharacterManager::charlist_update(CharacterList characters, float dt) {
  for (Character* character : characters) {
    // Asked just before each update, because a fighter earlier in the list may have killed or torn
    // down a later one in this same pass.
    if (!character->isDead() && !character->isTornDown()) character->update(dt);
  }
}
