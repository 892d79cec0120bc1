#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "data/reply.h"
#include "engine/scene/ref.h"
#include "player/cards/card_list.h"
#include "registry/card_state.h"
#include "registry/cash_type.h"
#include "registry/ids.h"

class GameCollection;
class GameInventory;
class ItemConsumeBag;
class JewelManager;
class SetItemBinder;
struct DataItem;

/// What became of one material of the last enchantment.
struct sReinforceData {
  static constexpr int kReturned = 2;

  int kind = 0;  ///< `kReturned` for a material that was not used.
  int amount = 0;
  CardId id = 0;
  GameItem* card = nullptr;  ///< Null once the card is gone.
};

/// What a change of equipment touched.
struct EquipChange {
  uint32_t characterLocalId = 0;
  std::vector<CardId> changed;  ///< By slot: the piece taken off, then the piece put on.
};

/// Everything that the player possesses. It stores and answers: it never talks to the server, and whoever changes a
/// currency announces that.
///
/// A reader takes one row of a reply. It is false, and changes nothing, when the row's card is not held or cannot be
/// made. Below, a row's "id" is the card's server id, and "count" is `m_nCount`.
class ItemManager {
 public:
  static constexpr int kGuildSkillMaterialCount = 5;

  static ItemManager* getInstancePtr();
  ~ItemManager();

  /// Starts an account with nothing. Call it after the tables and the constants are loaded; the parts are made anew.
  void Init();

  [[nodiscard]] GameInventory& inventory() const { return *m_pInventory; }
  [[nodiscard]] GameCollection& collection() const { return *m_pCollection; }
  [[nodiscard]] SetItemBinder& setItemBinder() const { return *m_pSetItemBinder; }
  [[nodiscard]] JewelManager& jewels() const { return *m_pJewelManager; }
  [[nodiscard]] ItemConsumeBag& consumeBag() const { return *m_pConsumeBag; }
  /// Null, and reported, when the item table lacks the id.
  [[nodiscard]] static const DataItem* getDataItem(DataId dataId);

  // Currencies. A type or an index that does not exist holds 0 and takes nothing.

  void SetCash(eCashType type, int64_t amount);
  [[nodiscard]] int64_t GetCash(eCashType type) const;
  /// Whether the amount has changed since this was last asked.
  bool IsCashUpdate(eCashType type);
  /// Whether the player can pay the price.
  [[nodiscard]] bool IsUsedCash(eCashType type, int64_t price) const { return GetCash(type) >= price; }
  void SetGuildSkillMaterial(int index, int64_t amount);
  [[nodiscard]] int64_t GetGuildSkillMaterial(int index) const;

  /// The gems that it costs to skip this time.
  [[nodiscard]] int TimeToJam(int seconds) const;
  /// The gems that it costs to skip this time and to buy what the player lacks of these needs.
  [[nodiscard]] int AtOnceJam(int seconds, int64_t gold, int64_t red, int64_t blue, int64_t yellow) const;

  /// Whether there would still be room after `more` further cards.
  [[nodiscard]] bool CharInvenCheck(int more = 0) const;
  [[nodiscard]] bool EquipInvenCheck(int more = 0) const;
  [[nodiscard]] bool isNewCharItem() const;
  [[nodiscard]] bool isNewEquipItem() const;

  // The grades at which each type of card has been seen on this account since the login.

  void AddIllustrateGrade(DataId dataId, int grade);
  /// Bit g is set for grade g; the grades above 6 count as 6.
  [[nodiscard]] int FindIllustrateData(DataId dataId) const;
  /// 0 when there is none.
  [[nodiscard]] int GetIllustrateMaxGrade(DataId dataId) const;

  // The collection book; see GameCollection.

  void AddCollection(DataId cardId, int grade);
  [[nodiscard]] bool isCheckCollection(DataId cardId) const;
  [[nodiscard]] bool isCheckGradeCollection(DataId cardId, int grade) const;
  [[nodiscard]] bool isCheckCollectionComplite(int goalId) const;
  [[nodiscard]] bool IsAlreadyGetReward(int goalId) const;
  [[nodiscard]] bool isCollection() const;
  bool LoadCollection(Reply row);
  bool LoadCollectionComplite(Reply row);

  // The bag; see ItemConsumeBag.

  bool LoadConsumeItem(Reply row);
  bool LoadFoodItem(Reply row);
  bool LoadFoodMaterial(Reply row);

  // Making cards. Each gives null, or false, when the item table lacks the data id.

  /// A bare card, which is not in the inventory yet.
  [[nodiscard]] engine::Ref<GameItem> CreateItem(uint32_t localId, DataId dataId, int count, int grade, int level,
                                                 int exp);
  /// A finished card in the inventory. Equipment draws its extra stats only with `roll`; other cards always do.
  GameItem* CreateItemReward(CardId id, DataId dataId, int grade, int level, bool roll);
  /// The same for a battle's stand-in, which has no server id and leaves no grade mark. Remove it afterwards.
  GameItem* CreateItem(DataId dataId, int grade, int level, bool roll);
  /// A summoned character, [id, data id, grade, state, tier]; it joins `m_NewCardList`.
  bool DefaultCreateChar(Reply row);
  /// Summoned equipment, [id, data id, grade, extra stats]; it joins `m_NewCardList`.
  bool DefaultCreateItem(Reply row);
  /// Draws one extra stat from each pool of the card's item row, each of another kind, and appends them.
  static void SetEquipItemAbility(GameItem& card);
  /// Replaces the extra stats from [[kind, total], ...], dividing each total by the card's present grade.
  static void AbilityItemUpdate(GameItem& card, Reply extras);

  // The card lists. A card that is held already keeps its grade, level and count.

  /// [id, data id, grade, level, count, tier, skill levels, state, lock, enchant level, enchant experience]
  bool LoadCharCard(Reply row);
  /// [id, data id, grade, level, count, wearer, slot, lock, enchant level, enchant experience, extra stats]
  bool LoadItemCard(Reply row);
  /// [id, data id, grade, level, count, wearer, slot, -, lock, extra stats]
  bool LoadStageRewardItemCard(Reply row);

  // Updates of characters.

  /// [id, -, grade, experience, level, count, tier, skill levels, state, lock]
  bool UpdateCharCard_FullInfo(Reply row);
  /// [id, -, grade, level, count]
  bool UpdateCharCard_SimpleInfo(Reply row);
  /// [id, -, grade, level, count, tier, state]
  bool UpdateCharCard_StateInfo(Reply row);
  /// [id, -, grade, level, count, tier, state, enchant level, enchant experience]
  bool UpdateCharCard_SimpleInfoState(Reply row);
  /// [id, -, grade, level, count, enchant level, state]. True only when the card was away until now.
  bool UpdateCharCard_WorldComeback(Reply row);
  /// [id, -, state]
  bool CharStateChange(Reply row);
  /// The character is being cured.
  bool CharStateChangeCure(CardId id);
  /// [id, lock]
  bool CharLocked(Reply row);
  /// [id, enchant level, enchant experience]
  bool LoadReinforceCharCard(Reply row);

  // Updates of equipment.

  /// [id, -, grade, level, count, -, -, state, lock, extra stats]
  bool UpdateItemCard_FullInfo(Reply row);
  /// [id, -, grade, level, count, enchant level, enchant experience]. Gives the card, or null.
  GameItem* UpdateItemCard_SimpleInfo(Reply row);
  /// [id, lock]
  bool ItemLocked(Reply row);
  /// [id, enchant level, enchant experience]
  bool LoadReinforceItemCard(Reply row);

  /// Sets the lock (1 is locked), or the activity (anything but ready is active), and announces a change.
  static void LockCommand(GameItem& card, int lock);
  static void ActiveCommand(GameItem& card, CardState state);
  /// Whether the card is held at another grade than this one.
  [[nodiscard]] bool IsCheckCharCardGradeUp(CardId id, int grade) const;
  [[nodiscard]] bool IsCheckItemCardGradeUp(CardId id, int grade) const;

  // Removing cards; false when the card is not held.

  bool RemoveChar(CardId id);
  bool RemoveItem(CardId id);
  bool RemoveSvIndexChar(CardId id) { return RemoveChar(id); }
  bool RemoveSvIndexItem(CardId id) { return RemoveItem(id); }

  // Equipment, decks and enchantment.

  /// Dresses a character from an array of ids, one for each slot. Gives nothing when the character is not held.
  std::optional<EquipChange> SetCharEquipItem(CardId character, Reply pieces);
  /// Loads a deck of ten slots and the defence soldiers from [deck, id..., [[soldier, count], ...]]. Always true.
  bool SetCardDeck(Reply row);
  /// The answer to a save, [deck, [five ids], [[soldier, count], ...]], which also moves the soldiers. Always true.
  bool SetCarDeckSave(Reply row);
  /// The strongest characters, ready ones first, no two of one type.
  [[nodiscard]] CardList GetAutoDeckList(int count, bool onlyReady) const;

  /// Each appends [kind, amount, id] to `m_ReinforceList`.
  bool AddReinforceCharMaterial(Reply row);
  bool AddReinforceItemMaterial(Reply row);
  /// Appends an array of ids as returned materials.
  bool AddReinforceReturn(Reply ids);

  int m_nCharInvenMax = 0;
  int m_nEquipInvenMax = 0;
  CardList m_NewCardList;                       ///< Of the last summon, whose reply empties it first.
  std::vector<sReinforceData> m_ReinforceList;  ///< Of the last enchantment, whose reply empties it first.

 private:
  friend class GameInventory;

  ItemManager();

  /// Empties the inventory, and replaces the other parts with empty ones over the present tables.
  void Clear();
  /// Drops the pointers to a card that is leaving the inventory.
  void forgetCard(const GameItem& card);
  /// A card that leaves no grade mark and is in no inventory.
  [[nodiscard]] static engine::Ref<GameItem> bareCard(uint32_t localId, DataId dataId, int grade, int level);
  /// Puts a card with the next local id and this server id into the inventory. Its numbers are not computed yet.
  [[nodiscard]] GameItem* addOwned(CardId id, DataId dataId, int count, int grade, int level);
  /// The card of a list row: `held`, or else a new one in the inventory. Uses up a local id either way.
  [[nodiscard]] GameItem* cardOfListRow(GameItem* held, Reply row);
  /// Gives a card that no row describes its extra stats, tier and numbers.
  static void finishCard(GameItem& card, bool roll);

  std::array<int64_t, kCashTypeCount> m_Cash{};
  std::array<bool, kCashTypeCount> m_bCashUpdate{};
  std::array<int64_t, kGuildSkillMaterialCount> m_GuildSkillMaterial{};
  std::unique_ptr<GameInventory> m_pInventory;
  std::unique_ptr<GameCollection> m_pCollection;
  std::unique_ptr<SetItemBinder> m_pSetItemBinder;
  std::unique_ptr<JewelManager> m_pJewelManager;
  std::unique_ptr<ItemConsumeBag> m_pConsumeBag;
  uint32_t m_nGenerateNum = 1;  ///< The next local id. It counts on across logins.
  std::map<DataId, int> m_IllustrateGrade;
};
