#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "data/reply.h"
#include "player/shop/shop_records.h"
#include "registry/shop_page.h"

struct DataFundPackage;

/// The player's side of the shop: lasting purchases, the offers opened by levels, attendance, and the red dots.
/// Look-ups give null when there is nothing; what they give lives until the next goods list.
class ShopManager {
 public:
  static ShopManager* getInstancePtr();

  /// Forgets the purchases and offers, and reads the level shop's file.
  void Init();
  void Clear();
  void LoadJson();

  // Purchases

  /// Reads [monthly goods, packages, bundles, funds].
  void ShopListData(Reply lists);
  void BuyMonthGoods(int goodsId);
  void BuyPackageGoods(int goodsId);
  void BuyBundleGoods(int goodsId);
  void BuyFundGoods(int fundId, int step);
  [[nodiscard]] sShopMonthGoods* GetMonthGoods(int goodsId);
  [[nodiscard]] const sShopPackageGoods* GetPackageGoods(int goodsId) const;
  [[nodiscard]] const sShopFundGoods* GetFondGoods(int fundId) const;
  [[nodiscard]] bool IsGroupPackageBuy(int goodsId) const { return bundles_.contains(goodsId); }
  [[nodiscard]] const std::map<int, sShopMonthGoods>& monthGoods() const { return monthly_; }
  [[nodiscard]] const std::map<int, sShopBundleGoods>& bundles() const { return bundles_; }
  [[nodiscard]] const std::map<int, sShopFundGoods>& funds() const { return funds_; }
  /// Records the group package event's own reward as taken.
  void BundleReward();
  /// Records the reward of a fund's `stepCondition` as taken.
  void FundReward(int fundId, int condition);
  [[nodiscard]] static bool IsFundRewardComplete(const DataFundPackage& row, const sShopFundGoods& fund);
  [[nodiscard]] static const DataFundPackage* getFundPackageData(int fundId, int step);
  [[nodiscard]] static const DataFundPackage* getLevelFundPackageData(int fundId, int condition);
  /// At the end of a day: asks for the monthly goods' rewards, and counts the day for the attendance funds.
  void ResetSendGoodsMonth() const;
  void DayUpdate();

  // Level offers

  /// The first reads an array of offers, the second one offer; see `sShopTimeData::Passing`.
  void ShopTimeData(Reply rows);
  void UpdateTimeData(Reply row);
  [[nodiscard]] const sLevelShopInfo* GetLevelShopInfo(int id) const;
  /// The last offer opened up to this level, while it runs.
  [[nodiscard]] const sShopTimeData* FindTimeData(int level) const;
  /// After a level-up, opens the offer of this level, once, and tells the server.
  void EnableLevelTimeData(int level);

  // Attendance. A slot that does not exist is empty and takes nothing.

  /// Reads [weekly reward set, [[slot, count, last time], ...]].
  void AttendListData(Reply values);
  void AttendCountUpdate(AttendEventType slot, int count);
  void AttendTimeUpdate(AttendEventType slot, int64_t time);
  [[nodiscard]] Attendance attendance(AttendEventType slot) const;
  /// Whether this day's reward is the one to take today.
  [[nodiscard]] bool IsGetAttendReward(AttendEventType slot, int day) const;

  // Red dots

  [[nodiscard]] bool IsAttendEventAlarm(AttendEventType slot) const { return attendance(slot).todayOpen; }
  [[nodiscard]] bool IsAlarmCheck() const;
  [[nodiscard]] bool IsFirstPurchaseAlarm() const { return firstPurchase == FirstPurchase::RewardWaiting; }
  [[nodiscard]] bool IsAlarmCheckOther() const { return IsLevelEventAlarm() || IsFirstPurchaseAlarm(); }
  [[nodiscard]] bool IsLevelEventAlarm() const;
  [[nodiscard]] bool IsFundGrowAlarm() const;
  [[nodiscard]] bool IsFundAttendAlarm() const;
  [[nodiscard]] bool IsGroupPackageAlarm() const;

  std::string directory;      ///< Of the level shop's pictures.
  std::string firstEventImg;  ///< The first-purchase event's picture in it.
  int weeklyRewardSet = 0;
  std::vector<int> levelRewardsTaken;
  FirstPurchase firstPurchase = FirstPurchase::None;
  int firstPurchaseGift = 0;

 private:
  ShopManager() = default;

  std::vector<sLevelShopInfo> levelShops_;
  std::map<int, sShopMonthGoods> monthly_;
  std::map<int, sShopPackageGoods> packages_;
  std::map<int, sShopBundleGoods> bundles_;
  std::map<int, sShopFundGoods> funds_;
  std::map<int, sShopTimeData> offers_;
  std::array<Attendance, 3> attendance_;
};
