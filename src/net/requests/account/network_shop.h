#pragma once

#include <cstdint>
#include <string>

#include "data/reply.h"
#include "net/connection/command_callbacks.h"

/// The commands of the shop. What is bought or claimed arrives as a gift post, and `ShopManager` keeps the record.
/// Each send says whether its command was queued.
class NNetworkShop {
 public:
  static bool Shop_list_Send();

  /// These hand the store's proof of a purchase to the server, which decides whether it counts. `done` hears how the
  /// command ended.
  static bool Shop_Monthly_Send(uint32_t goods, const std::string& receipt, const std::string& signature,
                                DoneCallback done = {});
  static bool Shop_Package_Send(uint32_t goods, const std::string& receipt, const std::string& signature,
                                DoneCallback done = {});
  static bool Shop_Always_Send(uint32_t goods, const std::string& receipt, const std::string& signature,
                               DoneCallback done = {});
  static bool Shop_Fund_Send(uint32_t goods, int category, const std::string& receipt, const std::string& signature,
                             DoneCallback done = {});
  static bool Shop_Bundle_Send(uint32_t goods, const std::string& receipt, const std::string& signature,
                               DoneCallback done = {});

  /// `goods` is the bonus for having bought all the bundles.
  static bool Shop_Bundle_Reward_Send(uint32_t goods);
  static bool Shop_Monthly_Reward_Send();
  /// `condition` is the level or the number of days that opens the step.
  static bool Shop_Fund_Reward_Send(int goods, int condition);
  static bool First_Purchase_Reward_Send();

  /// Starts the time of a level's offer.
  static bool Shop_Expose_Update_Send(uint32_t offer);

 private:
  static void Shop_list_Resurt(Reply reply);
  static void Shop_Monthly_Resurt(Reply reply);
  /// Also for the goods that are always on sale.
  static void Shop_Package_Resurt(Reply reply);
  static void Shop_Fund_Resurt(Reply reply);
  static void Shop_Bundle_Resurt(Reply reply);
  static void Shop_Bundle_Reward_Resurt(Reply reply);
  static void Shop_Monthly_Reward_Resurt(Reply reply);
  static void Shop_Fund_Reward_Resurt(Reply reply);
  static void First_Purchase_Reward_Resurt(Reply reply);
  static void Shop_Expose_Update_Resurt(Reply reply);
};
