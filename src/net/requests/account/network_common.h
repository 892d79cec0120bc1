#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "data/reply.h"
#include "net/requests/account/other_details.h"
#include "registry/ids.h"

/// How a single summon is paid: a paid one takes a ticket if there is one, and else gems.
enum class SummonPayment { Free = 0, Paid = 1 };

/// The commands of the account features that belong to no larger domain. Each send says whether its command was
/// queued. The instance holds what their screens read.
class NNetworkCommon {
 public:
  static NNetworkCommon* getInstancePtr();

  static bool Guide_reward_Send(int guide);
  static bool Lobby_Enter_Send();
  static bool Level_Up_Event_Reward_Send(int level);
  static bool Push_Option_Save_Send(const std::vector<int>& switches);

  // Summons, whose cards are in `ItemManager::m_NewCardList` afterwards, and the collection book.
  static bool Char_Gacha_Send(SummonPayment type);
  static bool Item_Gacha_Send(SummonPayment type);
  /// These two check the price and the room themselves, and show the error.
  static bool Char_Eleven_Gacha_Send();
  static bool Item_Eleven_Gacha_Send();
  static bool Gacha_Ticket_List_Send();
  static bool Card_Collection_Send();
  static bool Card_Collection_Reward_Send(int category, int collection);

  // The rankings, which `NGameDbMgr` keeps, and what stands behind their rows.
  static bool Player_Rank_Send();
  static bool Guild_Rank_Send();
  /// The replies of these two open the popups. The second argument is kept for them only if the command is queued.
  static bool Other_Player_Info_Send(UserId player, OtherPlayerSummary summary);
  static bool Other_Guild_Info_Send(GuildId guild, const std::array<int, 3>& emblem);

  // The market and the gift box, which are jobs of `GlobalGameEventMgr`.
  static bool Market_List_Send();
  static bool Market_ReNew_Send();
  static bool Market_Buy_Send(int slot);
  static bool Gift_Box_Info_Send();
  static bool Gift_Box_Open_Send();
  static bool Gift_Box_Receive_Send();

  // Attendance, which `ShopManager` keeps.
  static bool Attend_List_Send();
  static bool Attend_Monthly_Reward_Send();
  static bool Attend_Weekly_Reward_Send();
  static bool Attend_Event_Reward_Send();

  /// No eleven summon goes out while this is set. The popup that shows the cards clears it, and so does a failure.
  bool summonPending = false;
  /// When the next single summons are free, on the device's clock.
  int64_t freeCharSummonTime = 0;
  int64_t freeItemSummonTime = 0;

  OtherPlayerSummary otherPlayer;
  sOtherPlayerDetail otherPlayerDetail;
  sOtherGuildDetail otherGuildDetail;

 private:
  NNetworkCommon() = default;

  static void Guide_reward_Resurt(Reply reply);
  static void Level_Up_Event_Reward_Result(int level, Reply reply);

  static void Char_Gacha_Resurt(Reply reply);
  static void Item_Gacha_Resurt(Reply reply);
  static void Char_Eleven_Gacha_Resurt(Reply reply);
  static void Item_Eleven_Gacha_Resurt(Reply reply);
  static void Gacha_Ticket_List_Resurt(Reply reply);
  static void Card_Collection_Resurt(Reply reply);
  static void Card_Collection_Reward_Resurt(int collection, Reply reply);

  static void Player_Rank_Resurt(Reply reply);
  static void Guild_Rank_Resurt(Reply reply);
  static void Other_Player_Info_Resurt(Reply reply);
  static void Other_Guild_Info_Resurt(Reply reply);

  static void Market_List_Resurt(Reply reply);
  static void Market_ReNew_Resurt(Reply reply);
  static void Market_Buy_Resurt(int slot, Reply reply);
  static void Gift_Box_Info_Resurt(Reply reply);
  static void Gift_Box_Open_Resurt(Reply reply);
  static void Gift_Box_Receive_Resurt(Reply reply);
  static void Attend_List_Resurt(Reply reply);
};
