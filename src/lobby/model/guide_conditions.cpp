/*
 * Decides whether a guide's condition is met, by reading the player's current state from the
 * managers that hold it. One switch maps each kind to a test, and the small helpers above it
 * compare the guide's target, value and level with cards, decks, stores and jobs. Some kinds look
 * at state alone, some accept either the action or the state, and kinds without a case of their
 * own are met by the action alone. Nothing is changed here, so a check can be repeated freely.
 */
#include "lobby/model/guide_conditions.h"

#include <algorithm>

#include "arena/model/arena_manager.h"
#include "data/records/quests.h"
#include "engine/core/clock.h"
#include "net/connection/net_user_info.h"
#include "net/requests/account/network_common.h"
#include "net/requests/world/network_world.h"
#include "player/cards/game_deck_manager.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/game_db_mgr.h"
#include "player/item_manager.h"
#include "player/jobs/global_game_event_mgr.h"
#include "player/school/lobby_npc_manager.h"

using std::ranges::any_of;

namespace {

// As a target, this stands for whichever card the player has.
constexpr int kAnyCard = -1;
constexpr int kLevelsPerGrade = 5;
constexpr int kTopEnchantLevel = 5;

const LobbyNpcManager& school() {
  return *LobbyNpcManager::getInstancePtr();
}

bool checkNpcLevel(const DataGuide& guide) {
  // There may be no entry for the target, which counts as not met, like a level that is too low.
  const sLobbyNpcInfo* npc = LobbyNpcManager::getInstancePtr()->npcInfo(toEnum<SchoolNpc>(guide.conditionTarget));
  return npc && npc->level >= guide.conditionValue;
}

bool checkSkillResearch(const DataGuide& guide) {
  const sResearchInfo* research = school().GetResearchInfo(guide.conditionTarget);
  return research && research->level >= guide.conditionValue;
}

bool checkRssInvenLevel(const DataGuide& guide) {
  // One store must satisfy both parts; the right slot and a high enough level in two different
  // stores do not add up.
  return any_of(school().warehouse(), [&](const sWarehouseInfo& store) {
    return store.slot == guide.conditionTarget && store.level >= guide.conditionValue;
  });
}

bool checkArbiteOpen() {
  // A job id of 0 marks an entry without a job.
  return any_of(GlobalGameEventMgr::getInstancePtr()->arbeits, [](const ArbeitEvent* job) { return job->jobId != 0; });
}

bool checkSoldierRecruit() {
  const auto* job = GlobalGameEventMgr::getInstancePtr()->soldierRecruit.first();
  // Either part is enough. Without a first job, only the hold maximum can meet the condition.
  return NNetworkWorld::getInstancePtr()->GetHoldMax() > 0 || (job && job->state != JobState::Idle);
}

bool isAskedFor(const DataGuide& guide, const GameItem& card) {
  // The wildcard is tested apart because std::cmp_equal compares true values: -1 never equals an
  // unsigned id.
  return guide.conditionTarget == kAnyCard || std::cmp_equal(card.dataId(), guide.conditionTarget);
}

bool hasGradeAbove(const CardList& cards, const DataGuide& guide) {
  // Strictly above: a value of 3 needs a card of grade 4, whereas hasLevel accepts the grade asked
  // for.
  return any_of(
      cards, [&](const GameItem* card) { return isAskedFor(guide, *card) && card->m_nGrade > guide.conditionValue; });
}

bool hasLevel(const CardList& cards, const DataGuide& guide) {
  return any_of(cards, [&](const GameItem* card) {
    // Pairs compare the grade first and the level only on a tie. For grade 3 and level 10, a card
    // at (3, 10) or (4, 1) passes and one at (3, 9) does not.
    return isAskedFor(guide, *card) &&
           std::pair{card->m_nGrade, card->GetLevel()} >= std::pair{guide.conditionValue, guide.conditionLevel};
  });
}

bool isEnchanted(const GameItem* card) {
  return card->m_nReinforce >= 1;
}

bool isFullyEnchanted(const GameItem* card) {
  return card->m_nReinforce == kTopEnchantLevel;
}

bool isAtLevelCap(const GameItem* card) {
  // The cap grows with the grade: a card of grade 3 is at its cap at level 15. Raising the grade
  // lifts the cap, so the same card can stop matching.
  return card->GetLevel() == card->m_nGrade * kLevelsPerGrade;
}

bool hasFilledSlot(const auto& deck) {
  // An id of 0 is an empty slot, so one other id is enough and an empty deck fails.
  return any_of(deck, [](auto id) { return id != 0; });
}

}  // namespace

bool isGuideConditionMet(const DataGuide& guide, GuideCheck check) {
  // A kind that the registry does not know names no condition, so nothing can meet it.
  if (toInt(guide.conditionType) < 0) return false;
  // Where this is combined with a state test below, the action settles the matter without the
  // state being read.
  const bool acted = check == GuideCheck::Action;
  const GameInventory& cards = ItemManager::getInstancePtr()->inventory();
  GameDeckManager& decks = *GameDeckManager::getInstancePtr();

  switch (guide.conditionType) {
    using enum GuideType;
    case ConditionNpcLevel: return checkNpcLevel(guide);
    case ConditionStageClear: return NGameDbMgr::getInstancePtr()->chapter.clearOf(guide.conditionTarget).cleared;
    case ConditionSkillResearch: return checkSkillResearch(guide);
    case ConditionGuildJoin: return acted || userInfo().guildId != 0;
    case ConditionUserLevel: return userInfo().level >= guide.conditionValue;
    case CharacterGrade: return hasGradeAbove(cards.characters(), guide);
    case CharacterLevel: return hasLevel(cards.characters(), guide);
    case ItemGrade: return hasGradeAbove(cards.equipment(), guide);
    case ItemLevel: return hasLevel(cards.equipment(), guide);
    case ArbeitOpen: return checkArbiteOpen();
    case InventoryLevel: return checkRssInvenLevel(guide);
    case CharacterReinforce: return acted || any_of(cards.characters(), isEnchanted);
    case ItemReinforce: return acted || any_of(cards.equipment(), isEnchanted);
    case CharacterMaxLevel: return any_of(cards.characters(), isAtLevelCap);
    case ItemMaxLevel: return any_of(cards.equipment(), isAtLevelCap);
    case CharacterMaxReinforce: return any_of(cards.characters(), isFullyEnchanted);
    case ItemMaxReinforce: return any_of(cards.equipment(), isFullyEnchanted);
    case ItemEquip: return acted || any_of(cards.characters(), &GameItem::IsEquipItem);
    // The deck decides even after an action, so the guide stays open while each slot is empty. The
    // next two cases work alike.
    case EquipJewel: return hasFilledSlot(decks.getDeckList(eDeckType::Jewel));
    case EquipWorldSkill: return hasFilledSlot(decks.getDeckList(eDeckType::WorldSkill));
    case ArenaDeckSetting: return hasFilledSlot(ArenaManager::getInstancePtr()->m_ArenaDeck);
    // Met while the stored time still lies ahead of the clock; once it has passed, the condition
    // no longer holds.
    case NoChargeGacha: return NNetworkCommon::getInstancePtr()->freeCharSummonTime > engine::Clock::instance().now();
    case SoldierRecruit: return acted || checkSoldierRecruit();
    // A check of the state fails for these kinds, so they wait until the action is reported.
    default: return acted;
  }
}
