#pragma once

#include <string>
#include <vector>

#include "data/reply.h"
#include "net/requests/job_types.h"
#include "registry/accel_situation.h"
#include "registry/deck_type.h"
#include "registry/ids.h"
#include "registry/result_code.h"

struct sWorldMoveSoldier;

enum class InventoryKind { Characters = 0, Equipment = 1 };
enum class ScoutType { Free = 0, WithGems = 1 };

/// The commands for what the player owns: cards and their decks, equipment, consumables, jewels and food.
/// Each send says whether its command was queued. Two lists that make pairs must be of one length, or none is sent.
class NNetworkItem {
 public:
  /// For a comeback that has no march to remove.
  static constexpr MarchId kNoMarch = 0;

  static bool Inven_Extend_Send(InventoryKind kind);

  // Characters. A lock is 1 or 0.
  static bool CharCard_Inven_Send();
  static bool CharCard_Lock_Send(const std::vector<CardId>& cards, const std::vector<uint32_t>& locks);
  static bool CharCard_Sell_Send(const std::vector<CardId>& cards);
  static bool CharCard_LvUp_Send(CardId card, const std::vector<DataId>& foods, const std::vector<int>& counts);
  /// Leaves the UI lock to the caller, and lifts it when the server refuses. Shares its number with the comeback.
  static bool CharCard_Reinforce_Send(CardId card, const std::vector<CardId>& materials);
  static bool CharCard_Train_Start_Send(CardId card, int slot, JobStart type);
  static bool CharCard_Train_Complete_Send(int slot, JobFinish type);
  static bool CharCard_Recover_Start_Send(const std::vector<CardId>& cards, JobStart type);
  static bool CharCard_Recover_Complete_Send(JobFinish type);
  static bool CharCard_Recommend_Send();
  /// `number` counts the recommendations from 1.
  static bool CharCard_Scout_Send(ScoutType type, int number);

  // Decks. A list of slots has 0 for an empty one.
  static bool CharCard_Deck_Send(eDeckSettingType kind, const std::vector<sWorldMoveSoldier>& decks);
  static bool CharCard_Deck_Leave_Send(CardId card);
  /// The comeback: asks what became of these cards and kinds of soldiers, and then removes the march.
  static bool CharCard_Deck_Inven_Send(MarchId march, const std::vector<CardId>& cards,
                                       const std::vector<DataId>& soldiers);
  static bool World_Skill_Deck_Change_Send(const std::vector<CardId>& slots);
  static bool World_Skill_Deck_Leave_Send();

  // Equipment
  static bool ItemCard_Inven_Send();
  /// `slots` is what the character wears afterwards.
  static bool ItemCard_Equip_Send(CardId character, const std::vector<CardId>& slots);
  static bool ItemCard_Lock_Send(const std::vector<CardId>& items, const std::vector<uint32_t>& locks);
  static bool ItemCard_Sell_Send(const std::vector<CardId>& items);
  static bool ItemCard_Practice_Start_Send(CardId item, int slot, JobStart type);
  static bool ItemCard_Practice_Complete_Send(int slot, JobFinish type);
  /// Leaves the UI lock to the caller, and lifts it when the server refuses.
  static bool ItemCard_Reinforce_Send(CardId item, const std::vector<CardId>& materials);

  // Consumables
  static bool Comsume_Item_Inven_Send();
  /// `data` names what it is used on (a slot, a staff member, a march, a new name); `numeric` sends it as a number.
  static bool Comsume_Item_Use_Send(DataId consumable, int count, AccelSituation situation, const std::string& data,
                                    bool numeric);
  static bool Comsume_Item_Buy_Send(DataId consumable, int count);

  // Jewels
  static bool Jewel_Inven_Send();
  static bool Jewel_Deck_Send(const std::vector<uint32_t>& slots);
  static bool Jewel_Sell_Send(const std::vector<DataId>& jewels, const std::vector<int>& counts);
  static bool Jewel_Combine_Start_Send(JobStart type, DataId jewel);
  static bool Jewel_Combine_Complete_Send(JobFinish type);

  // Food
  static bool Food_Inven_Send();
  static bool Food_Cook_Start_Send(JobStart type, DataId recipe);
  static bool Food_Cook_Complete_Send(JobFinish type);
  static bool Food_Used_Send(DataId food);

 private:
  static void Inven_Extend_Resurt(Reply reply);
  static void CharCard_Inven_Resurt(Reply reply);
  static void CharCard_Lock_Resurt(ResultCode code, Reply reply);
  static void CharCard_Sell_Resurt(Reply reply);
  static void CharCard_LvUp_Resurt(Reply reply);
  static void CharCard_Reinforce_Resurt(ResultCode code, Reply reply);
  static void CharCard_Train_Start_Resurt(Reply reply);
  static void CharCard_Train_Complete_Resurt(ResultCode code, Reply reply);
  static void CharCard_Recover_Start_Resurt(Reply reply);
  static void CharCard_Recover_Complete_Resurt(Reply reply, JobFinish type);
  static void CharCard_Recommend_Resurt(Reply reply);
  static void CharCard_Scout_Resurt(Reply reply);

  static void CharCard_Deck_Resurt(Reply reply);
  static void CharCard_Deck_Leave_Resurt(Reply reply);
  static void CharCard_Deck_Inven_Resurt(MarchId march, Reply reply);
  static void World_Skill_Deck_Change_Result(Reply reply);
  static void World_Skill_Deck_Leave_Result(Reply reply);

  static void ItemCard_Inven_Resurt(Reply reply);
  static void ItemCard_Equip_Resurt(Reply reply);
  static void ItemCard_Lock_Resurt(ResultCode code, Reply reply);
  static void ItemCard_Sell_Resurt(Reply reply);
  static void ItemCard_Practice_Start_Resurt(Reply reply);
  static void ItemCard_Practice_Complete_Resurt(Reply reply);
  static void ItemCard_Reinforce_Resurt(ResultCode code, Reply reply);

  static void Comsume_Item_Inven_Result(Reply reply);
  static void Comsume_Item_Use_Result(Reply reply);
  static void Comsume_Item_Buy_Result(Reply reply);
  /// Stores the currencies, refill timers and nickname that the reply to every use carries.
  static void Comsume_Use_Data(Reply player);
  /// Applies what a use did to a job, a buff or a march, or what it gave.
  static void Comsume_Use_Accel(AccelSituation situation, Reply value, const std::string& data, DataId consumable);

  static void Jewel_Inven_Resurt(Reply reply);
  static void Jewel_Deck_Resurt(Reply reply);
  static void Jewel_Sell_Resurt(Reply reply);
  static void Jewel_Combine_Start_Resurt(Reply reply);
  static void Jewel_Combine_Complete_Resurt(ResultCode code, Reply reply);

  static void Food_Inven_Resurt(Reply reply);
  static void Food_Cook_Start_Resurt(Reply reply);
  static void Food_Cook_Complete_Resurt(Reply reply);
  static void Food_Used_Result(DataId food, Reply reply);
};
