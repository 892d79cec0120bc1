// The manager's parts, the currencies and the records of what was owned. Cards are made and updated in
// item_manager_cards.cpp; equipment, decks and enchantment results are in item_manager_decks.cpp.

#include "player/item_manager.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <utility>

#include "data/normal_data_mgr.h"
#include "player/cards/game_collection.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/cards/set_item_binder.h"
#include "player/game_db/data_default.h"
#include "player/items/item_consume_bag.h"
#include "player/items/jewel_manager.h"

namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kHighestMarkedGrade = 6;

// SetCash, GetCash and IsCashUpdate pass through this check before they index the currency arrays,
// so a type past the end never reaches them.
bool isCurrency(eCashType type) {
  return toIndex(type) < kCashTypeCount;
}

bool isMaterial(int index) {
  return index >= 0 && index < ItemManager::kGuildSkillMaterialCount;
}

/// The gems that buy `amount` at `perGem` each, rounded up.
int gemsFor(int64_t amount, int perGem) {
  if (amount <= 0) return 0;
  // Subtracting 1 before the division and adding 1 after it rounds up without a sum that could
  // overflow. At 30 per gem, 90 gives 89 / 30 + 1 = 3 and 91 gives 90 / 30 + 1 = 4. A rate below 1
  // counts as 1, which rules out a division by zero.
  const int64_t gems = (amount - 1) / std::max(perGem, 1) + 1;
  // The cap is applied in 64 bits, before the narrowing, so a huge amount gives the largest int
  // and not a wrapped one.
  return static_cast<int>(std::min<int64_t>(gems, std::numeric_limits<int>::max()));
}

}  // namespace

ItemManager* ItemManager::getInstancePtr() {
  // Never destroyed: its cards are engine objects, which must not outlive the engine's own statics.
  static auto* const instance = new ItemManager;
  return instance;
}

// The inventory must exist before the body runs, because Clear calls Init on it, while Clear makes
// the other four parts itself.
ItemManager::ItemManager() : m_pInventory{std::make_unique<GameInventory>()} {
  Clear();
}

// Defined here because the header only forward-declares the parts, and unique_ptr needs their
// complete types to delete them.
ItemManager::~ItemManager() = default;

void ItemManager::Init() {
  Clear();
  // Amounts and change flags are reset together, so setting a currency to 0 right after this does
  // not count as a change.
  m_Cash = {};
  m_bCashUpdate = {};
  m_GuildSkillMaterial = {};
  m_IllustrateGrade.clear();
  // Both limits start at the same minimum from the constants, which is why those must be loaded
  // first.
  m_nCharInvenMax = m_nEquipInvenMax = gameConstants().inventorySizeMin;
}

void ItemManager::Clear() {
  // Both lists point at cards in the inventory, so they are emptied before the cards go.
  m_NewCardList.clear();
  m_ReinforceList.clear();
  m_pInventory->Init();
  // The inventory object above is kept and emptied, but these four parts are replaced. A reference
  // from collection(), setItemBinder(), jewels() or consumeBag() must not be kept across this
  // call.
  m_pCollection = std::make_unique<GameCollection>();
  m_pSetItemBinder = std::make_unique<SetItemBinder>();
  m_pJewelManager = std::make_unique<JewelManager>();
  m_pConsumeBag = std::make_unique<ItemConsumeBag>();
}

// The two lists are treated differently: a new card is dropped from its list, while a material
// keeps its entry, with kind, amount and id, and loses only the pointer.
void ItemManager::forgetCard(const GameItem& card) {
  std::erase(m_NewCardList, &card);
  for (sReinforceData& material : m_ReinforceList) {
    if (material.card == &card) material.card = nullptr;
  }
}

const DataItem* ItemManager::getDataItem(DataId dataId) {
  return gameTables().GetNormalData<DataItem>(dataId);
}

void ItemManager::SetCash(eCashType type, int64_t amount) {
  if (!isCurrency(type)) return;
  // The flag is raised only when the amount differs, and is never lowered here. A change from 5 to
  // 8 and back to 5 therefore still reads as an update.
  if (std::exchange(m_Cash[toIndex(type)], amount) != amount) m_bCashUpdate[toIndex(type)] = true;
}

int64_t ItemManager::GetCash(eCashType type) const {
  return isCurrency(type) ? m_Cash[toIndex(type)] : 0;
}

bool ItemManager::IsCashUpdate(eCashType type) {
  // Asking lowers the flag, so of several callers only the first one after a change gets true.
  return isCurrency(type) && std::exchange(m_bCashUpdate[toIndex(type)], false);
}

void ItemManager::SetGuildSkillMaterial(int index, int64_t amount) {
  if (isMaterial(index)) m_GuildSkillMaterial[index] = amount;
}

int64_t ItemManager::GetGuildSkillMaterial(int index) const {
  return isMaterial(index) ? m_GuildSkillMaterial[index] : 0;
}

int ItemManager::TimeToJam(int seconds) const {
  // The constant is a number of gems per minute. With 2, one gem covers 60 / 2 = 30 seconds, and
  // 61 seconds cost 3 gems. Above 60 the division gives 0, which gemsFor raises to one second per
  // gem.
  return gemsFor(seconds, kSecondsPerMinute / std::max(gameConstants().timeToJam, 1));
}

int ItemManager::AtOnceJam(int seconds, int64_t gold, int64_t red, int64_t blue, int64_t yellow) const {
  const auto gemsForLack = [this](eCashType type, int64_t needed, int perGem) -> int64_t {
    // A negative balance counts as 0, so a debt does not raise the price. Needs of 0 or less cost
    // nothing, and with a positive need the subtraction cannot overflow.
    return needed > 0 ? gemsFor(needed - std::max<int64_t>(GetCash(type), 0), perGem) : 0;
  };
  const int stonesPerGem = gameConstants().stoneToJam;
  // Each need is rounded up by itself, so two small lacks cost at least one gem each. The sum is
  // kept in 64 bits, since every part may be as large as the largest int.
  const int64_t gems = TimeToJam(seconds) + gemsForLack(eCashType::Gold, gold, gameConstants().goldToJam) +
                       gemsForLack(eCashType::RedStone, red, stonesPerGem) +
                       gemsForLack(eCashType::BlueStone, blue, stonesPerGem) +
                       gemsForLack(eCashType::YellowStone, yellow, stonesPerGem);
  return static_cast<int>(std::min<int64_t>(gems, std::numeric_limits<int>::max()));
}

bool ItemManager::CharInvenCheck(int more) const {
  // The comparison is strict because a place must remain after the further cards. With a limit of
  // 50 and 49 cards held, 0 more gives true and 1 more gives false.
  return std::ssize(inventory().characters()) + more < m_nCharInvenMax;
}

bool ItemManager::EquipInvenCheck(int more) const {
  return std::ssize(inventory().equipment()) + more < m_nEquipInvenMax;
}

bool ItemManager::isNewCharItem() const {
  return inventory().isNewCharItem();
}

bool ItemManager::isNewEquipItem() const {
  return inventory().isNewEquipItem();
}

void ItemManager::AddIllustrateGrade(DataId dataId, int grade) {
  // Marks add up and are not taken back until Init. A negative grade is ignored, as it would make
  // an invalid shift.
  if (grade >= 0) m_IllustrateGrade[dataId] |= 1 << std::min(grade, kHighestMarkedGrade);
}

int ItemManager::FindIllustrateData(DataId dataId) const {
  const auto entry = m_IllustrateGrade.find(dataId);
  return entry == m_IllustrateGrade.end() ? 0 : entry->second;
}

int ItemManager::GetIllustrateMaxGrade(DataId dataId) const {
  // The shift drops the bit of grade 0, so that the width of the rest is the highest grade itself.
  // Marks for grades 1 and 3 are binary 1010, which becomes 101, of width 3. A card seen only at
  // grade 0 gives 0, like one never seen.
  const auto marksFromGradeOne = static_cast<unsigned>(FindIllustrateData(dataId)) >> 1;
  return static_cast<int>(std::bit_width(marksFromGradeOne));
}

void ItemManager::AddCollection(DataId cardId, int grade) {
  collection().AddCollection(cardId, grade);
}

bool ItemManager::isCheckCollection(DataId cardId) const {
  return collection().FindCollectionCard(cardId) != nullptr;
}

bool ItemManager::isCheckGradeCollection(DataId cardId, int grade) const {
  const sCollectionCardInfo* card = collection().FindCollectionCard(cardId);
  // Only a flag of exactly 1 counts, and a card that the book lacks gives false.
  return card && card->gradeFlag(grade) == 1;
}

bool ItemManager::isCheckCollectionComplite(int goalId) const {
  // A goal that the collection does not know counts as not completed.
  const CollectionReward* reward = collection().FindCollectionReward(goalId);
  return reward && reward->completed;
}

bool ItemManager::IsAlreadyGetReward(int goalId) const {
  return collection().IsAlreadyGetReward(goalId);
}

bool ItemManager::isCollection() const {
  return collection().isCollection();
}

bool ItemManager::LoadCollection(Reply row) {
  return collection().LoadCollection(row);
}

bool ItemManager::LoadCollectionComplite(Reply row) {
  return collection().LoadCollectionComplite(row);
}

bool ItemManager::LoadConsumeItem(Reply row) {
  return consumeBag().LoadConsumeItem(row);
}

bool ItemManager::LoadFoodItem(Reply row) {
  return consumeBag().LoadFoodItem(row);
}

bool ItemManager::LoadFoodMaterial(Reply row) {
  return consumeBag().LoadFoodMaterial(row);
}
