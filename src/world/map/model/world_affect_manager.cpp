/*
 * Gathers the player's world bonuses from buffs, staff, research, heroes, jewels and guild skills.
 * Each source has its own sum, which its update method empties and rebuilds from the managers that
 * own the data. `AddWorldAffect` then adds the six sums into the total that `worldBonus` reads, so
 * a rebuilt source has no effect until that has run. Buffs are the exception to the full update
 * and have to be refreshed through `UpdateConsumeAffect`.
 */
#include "world/map/model/world_affect_manager.h"

#include <algorithm>

#include "data/normal_data_mgr.h"
#include "data/records/card_bonuses.h"
#include "data/records/guild.h"
#include "data/records/school.h"
#include "data/records/supplies.h"
#include "net/connection/net_user_info.h"
#include "player/cards/game_deck_manager.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "player/items/jewel_manager.h"
#include "player/jobs/global_game_event_mgr.h"
#include "player/school/lobby_npc_manager.h"

namespace {

// Several buffs may raise the same bonus, and then their values add up: `AtkBuff`, `StatusRage`
// and `FoodAtkBuff` all go to `BattleDamagePerPlus`.
struct BuffBonus {
  ConsumeType buff;
  WorldAffectType bonus;
};

/// The other buffs, the raid foods among them, raise no world bonus.
constexpr BuffBonus kBuffBonuses[] = {
    {ConsumeType::AtkBuff, WorldAffectType::BattleDamagePerPlus},
    {ConsumeType::DefBuff, WorldAffectType::BattleDefencePerPlus},
    {ConsumeType::HpBuff, WorldAffectType::BattleHpPerPlus},
    {ConsumeType::RaidAtkBuff, WorldAffectType::RaidAtkPlus},
    {ConsumeType::RaidDefBuff, WorldAffectType::RaidDefPlus},
    {ConsumeType::RaidHpBuff, WorldAffectType::RaidHpPlus},
    {ConsumeType::ArenaAtkBuff, WorldAffectType::PvpDamagePerPlus},
    {ConsumeType::ArenaDefBuff, WorldAffectType::PvpDefencePerPlus},
    {ConsumeType::ArenaHpBuff, WorldAffectType::PvpHpPerPlus},
    {ConsumeType::StatusRage, WorldAffectType::BattleDamagePerPlus},
    {ConsumeType::FoodArenaAtkBuff, WorldAffectType::PvpDamagePerPlus},
    {ConsumeType::FoodArenaDefBuff, WorldAffectType::PvpDefencePerPlus},
    {ConsumeType::FoodArenaHpBuff, WorldAffectType::PvpHpPerPlus},
    {ConsumeType::FoodAtkBuff, WorldAffectType::BattleDamagePerPlus},
    {ConsumeType::FoodDefBuff, WorldAffectType::BattleDefencePerPlus},
    {ConsumeType::FoodHpBuff, WorldAffectType::BattleHpPerPlus},
    {ConsumeType::FoodRockAtkBuff, WorldAffectType::RockAtkPlus},
    {ConsumeType::FoodRockDefBuff, WorldAffectType::RockDefPlus},
    {ConsumeType::FoodRockHpBuff, WorldAffectType::RockHpPlus},
    {ConsumeType::FoodScissorAtkBuff, WorldAffectType::ScissorAtkPlus},
    {ConsumeType::FoodScissorDefBuff, WorldAffectType::ScissorDefPlus},
    {ConsumeType::FoodScissorHpBuff, WorldAffectType::ScissorHpPlus},
    {ConsumeType::FoodPaperAtkBuff, WorldAffectType::PaperAtkPlus},
    {ConsumeType::FoodPaperDefBuff, WorldAffectType::PaperDefPlus},
    {ConsumeType::FoodPaperHpBuff, WorldAffectType::PaperHpPlus},
};

/// Adds one of a card's two world skills, at the card's grade.
void addWorldSkill(WorldAffect& sum, const GameItem& card, sCharWorldSkill DataCharWorldSkill::*which) {
  // A card without a row in the table has no world skill and adds nothing.
  const auto* row = gameTables().probe<DataCharWorldSkill>(card.dataId());
  if (!row) return;
  // `which` picks the normal or the leader skill from the row, so one function serves both.
  const sCharWorldSkill& skill = row->*which;
  sum.add(skill.affectKind, skill.valueAt(card.m_nGrade));
}

}  // namespace

WorldAffectManager* WorldAffectManager::getInstancePtr() {
  static WorldAffectManager instance;
  return &instance;
}

// The buffs enter the total as `UpdateConsumeAffect` last left them. The sum has to come last, or
// the total would still hold the old sources.
void WorldAffectManager::UpdateWorldAffect() {
  UpdateHeroAffect();
  UpdateJewelAffect();
  UpdateReseachAffect();
  UpdateNpcAffect();
  UpdateGuildAffect();
  AddWorldAffect();
}

void WorldAffectManager::AddWorldAffect() {
  // Starts from nothing, so that repeated calls don't count a source twice.
  total_ = {};
  for (const WorldAffect* source : {&consumables_, &staff_, &research_, &heroes_, &jewels_, &guild_}) total_ += *source;
}

const DataNpcWorldAffect* WorldAffectManager::GetNpcWorldAffect(int id, int level) {
  return gameTables().probeLevel<DataNpcWorldAffect>(id, level);
}

void WorldAffectManager::UpdateConsumeAffect() {
  consumables_ = {};
  for (const ConsumeBuffEvent* job : GlobalGameEventMgr::getInstancePtr()->buffs) {
    // A buff that has run out asks for this update while it is still listed.
    if (job->completed) continue;
    const auto* entry = std::ranges::find(kBuffBonuses, job->buffKind, &BuffBonus::buff);
    // The buffs that the table leaves out end the search at its end and are skipped.
    if (entry != std::end(kBuffBonuses)) consumables_.add(entry->bonus, job->value);
  }
}

void WorldAffectManager::UpdateNpcAffect() {
  staff_ = {};
  for (int index = 0; index < kSchoolNpcCount; ++index) {
    const auto* npc = gameTables().probe<NpcData>(index);
    // The loop runs over every staff index, and one without a record is passed over.
    if (!npc) continue;
    const int level = LobbyNpcManager::getInstancePtr()->npcLevel(toEnum<SchoolNpc>(index));
    for (const int id : npc->worldAffectIds) {
      // The bonus depends on the member's present level, so a level-up calls for this update. A
      // level without a row gives nothing.
      if (const DataNpcWorldAffect* row = GetNpcWorldAffect(id, level)) staff_.add(row->affectKind, row->affectValue);
    }
  }
}

void WorldAffectManager::UpdateReseachAffect() {
  research_ = {};
  for (const auto& [id, research] : LobbyNpcManager::getInstancePtr()->research()) {
    // Research may be listed without a data row, and it then adds no bonus.
    if (research.data) research_.add(research.data->affectKind, research.data->affectValue);
  }
}

void WorldAffectManager::UpdateGuildAffect() {
  guild_ = {};
  for (const GuildSkillInfoEvent* skill : GlobalGameEventMgr::getInstancePtr()->guildSkills) {
    // The row is looked up by skill and level together, and its value is used as it stands, not
    // multiplied by the level.
    const DataGuildSkillLv* row = gameTables().GetGuildSkillLvData(skill->skillId, skill->level);
    if (row) guild_.add(row->affectKind, row->affectValue);
  }
}

void WorldAffectManager::UpdateHeroAffect() {
  heroes_ = {};
  GameInventory& inventory = ItemManager::getInstancePtr()->inventory();
  const GameItem* leader = inventory.FindCharSvIndex(userInfo().mainCardId);
  // Without a leader the method ends here, so the cards of the world skill deck add nothing
  // either.
  if (!leader) return;
  addWorldSkill(heroes_, *leader, &DataCharWorldSkill::normalSkill);
  // Only the leader's card gives its leader skill. The cards in the deck below give their normal
  // one alone.
  addWorldSkill(heroes_, *leader, &DataCharWorldSkill::leaderSkill);
  for (const CardId id : GameDeckManager::getInstancePtr()->getDeckList(eDeckType::WorldSkill)) {
    // An id of 0 is not looked up, and a card that is no longer in the inventory is skipped.
    const GameItem* card = id != 0 ? inventory.FindCharSvIndex(id) : nullptr;
    if (card) addWorldSkill(heroes_, *card, &DataCharWorldSkill::normalSkill);
  }
}

void WorldAffectManager::UpdateJewelAffect() {
  jewels_ = {};
  for (const uint32_t id : GameDeckManager::getInstancePtr()->getDeckList(eDeckType::Jewel)) {
    const JewelItem* jewel = ItemManager::getInstancePtr()->jewels().FindJewelItem(static_cast<DataId>(id));
    // A jewel may stay in the deck after the player has run out of it, and it then gives nothing.
    // Owning more than one does not multiply the bonus, which is added once for each place in the
    // deck.
    if (!jewel || jewel->count < 1) continue;
    for (const auto& bonus : jewel->data->bonuses) jewels_.add(bonus.affectKind, bonus.affectValue);
  }
}
