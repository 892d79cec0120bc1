/*
 * Keeps the player's shop state in maps keyed by id. ShopListData, ShopTimeData and AttendListData
 * store whole replies, while the Buy, Reward and Update methods write single changes into the same
 * state. The look-ups and red-dot checks only read it, often against the rows of gameTables(), and
 * cache no result, so a dot follows the data at once. The level table comes from a JSON file, so
 * LoadJson must have run before an offer can be found or opened. End times are measured with
 * getClock(), purchase times with serverTime().
 */
#include "player/shop/shop_manager.h"

#include <algorithm>
#include <tuple>

#include "common/util/calendar.h"
#include "data/json_file.h"
#include "data/normal_data_mgr.h"
#include "data/records/events.h"
#include "data/records/shop.h"
#include "engine/core/clock.h"
#include "net/connection/net_user_info.h"
#include "net/requests/account/network_shop.h"
#include "player/jobs/global_game_event_mgr.h"

namespace {

constexpr int64_t kSecondsPerDay = 86400;
constexpr int kSecondsPerMinute = 60;
constexpr std::size_t kBundlesForTheReward = 4;

template <class Record>
void storeRow(Reply row, std::map<int, Record>& records) {
  // Each row gets a fresh record: the id is known only after Passing, and a fund's Passing appends
  // to its lists, so reading into the stored record would double them.
  Record record;
  record.Passing(row);
  records[record.id] = record;
}

template <class Record>
void LoadShopData(Reply rows, std::map<int, Record>& records) {
  // A row replaces the record that has its id; records whose ids are missing from the rows stay.
  for (const Reply row : rows) storeRow(row, records);
}

// Searches without inserting, which operator[] would do. A const map gives a pointer to const.
auto* entryOf(auto& records, int id) {
  const auto found = records.find(id);
  return found == records.end() ? nullptr : &found->second;
}

/// The first of the rows whose field holds the value, or null.
const auto* firstWith(const auto& rows, auto field, int value) {
  // The pointer leads into the rows themselves, so they must outlive this call.
  const auto found = std::ranges::find(rows, value, field);
  return found == rows.end() ? nullptr : &*found;
}

int64_t serverTime() {
  return GlobalGameEventMgr::getInstancePtr()->serverTime();
}

// The year comes first, so the tuples also compare rightly over New Year: 31 December 2023 is
// {123, 364} and lies before 1 January 2024, {124, 0}.
auto localDay(int64_t time) {
  const std::tm local = engine::Clock::instance().localTime(time);
  return std::tuple{local.tm_year, local.tm_yday};
}

/// The fund's row, when it is of this kind.
const DataFundPackage* rowOfKind(const sShopFundGoods& fund, DataFundPackage::Kind kind) {
  const DataFundPackage* row = ShopManager::getFundPackageData(fund.id, fund.step);
  return row && row->fundKind == kind ? row : nullptr;
}

}  // namespace

ShopManager* ShopManager::getInstancePtr() {
  static ShopManager instance;
  return &instance;
}

void ShopManager::Init() {
  Clear();
  LoadJson();
}

// The level table stays, since it comes from the file and not from the account.
void ShopManager::Clear() {
  monthly_.clear();
  packages_.clear();
  bundles_.clear();
  funds_.clear();
  offers_.clear();
}

void ShopManager::LoadJson() {
  Json::Value document;
  // A failed read leaves the earlier directory, picture and table in place.
  if (!NJsonParse(document, "jsondata/UIDATA/LevelShopInfo.json")) return;
  const Reply file{document};
  directory = file["Directory"].as<std::string>();
  firstEventImg = file["FirstEventImg"].as<std::string>();
  levelShops_.clear();
  for (const Reply row : file["LevelShopID"]) levelShops_.emplace_back().Passing(row);
}

// Purchases

void ShopManager::ShopListData(Reply lists) {
  LoadShopData(lists[0], monthly_);
  LoadShopData(lists[1], packages_);
  LoadShopData(lists[2], bundles_);
  LoadShopData(lists[3], funds_);
}

void ShopManager::BuyMonthGoods(int goodsId) {
  const auto* row = gameTables().GetMultFirstData<DataGoodsList>(goodsId);
  if (!row) return;
  sShopMonthGoods& goods = monthly_.try_emplace(goodsId, sShopMonthGoods{.id = goodsId, .active = 1}).first->second;
  goods.daysLeft += row->days;
  // Time still left is carried over, and a lapsed purchase counts from now: 2 days left and a row
  // of 30 days give 172800 + 2592000 = 2764800 seconds.
  goods.remainingSeconds = std::max<int64_t>(goods.endTime - getClock(), 0) + row->days * kSecondsPerDay;
  goods.endTime = getClock() + goods.remainingSeconds;
}

void ShopManager::BuyPackageGoods(int goodsId) {
  packages_[goodsId] = {goodsId, serverTime(), ""};
}

void ShopManager::BuyBundleGoods(int goodsId) {
  bundles_[goodsId] = {goodsId, serverTime(), ""};
}

void ShopManager::BuyFundGoods(int fundId, int step) {
  // Assigning {} drops the steps taken under an earlier purchase of the same fund.
  sShopFundGoods& fund = funds_[fundId] = {};
  fund.id = fundId;
  fund.step = step;
  // The day of purchase is day 1; DayUpdate adds the later ones for attendance funds.
  fund.dayCount = 1;
  fund.purchaseTime = serverTime();
}

sShopMonthGoods* ShopManager::GetMonthGoods(int goodsId) {
  return entryOf(monthly_, goodsId);
}

const sShopPackageGoods* ShopManager::GetPackageGoods(int goodsId) const {
  return entryOf(packages_, goodsId);
}

const sShopFundGoods* ShopManager::GetFondGoods(int fundId) const {
  return entryOf(funds_, fundId);
}

// The reward is stored as one more bundle, under the id of the event's row. With four bundles held
// this makes five, which puts out IsGroupPackageAlarm.
void ShopManager::BundleReward() {
  const auto* row =
      firstWith(gameTables().all<DataGroupPackage>(), &DataGroupPackage::packageKind, DataGroupPackage::kEventKind);
  if (row) BuyBundleGoods(static_cast<int>(row->id));
}

void ShopManager::FundReward(int fundId, int condition) {
  if (sShopFundGoods* fund = entryOf(funds_, fundId)) fund->takenSteps.push_back(condition);
}

bool ShopManager::IsFundRewardComplete(const DataFundPackage& row, const sShopFundGoods& fund) {
  return std::ranges::count(fund.takenSteps, row.stepCondition) > 0;
}

const DataFundPackage* ShopManager::getFundPackageData(int fundId, int step) {
  return firstWith(gameTables().GetMultData<DataFundPackage>(fundId), &DataFundPackage::fundLevel, step);
}

const DataFundPackage* ShopManager::getLevelFundPackageData(int fundId, int condition) {
  return firstWith(gameTables().GetMultData<DataFundPackage>(fundId), &DataFundPackage::stepCondition, condition);
}

void ShopManager::ResetSendGoodsMonth() const {
  if (!monthly_.empty()) NNetworkShop::Shop_Monthly_Reward_Send();
}

void ShopManager::DayUpdate() {
  for (auto& [id, fund] : funds_) {
    if (rowOfKind(fund, DataFundPackage::Kind::Attendance)) ++fund.dayCount;
  }
}

// Level offers

void ShopManager::ShopTimeData(Reply rows) {
  LoadShopData(rows, offers_);
}

void ShopManager::UpdateTimeData(Reply row) {
  storeRow(row, offers_);
}

const sLevelShopInfo* ShopManager::GetLevelShopInfo(int id) const {
  return firstWith(levelShops_, &sLevelShopInfo::id, id);
}

const sShopTimeData* ShopManager::FindTimeData(int level) const {
  const sShopTimeData* last = nullptr;
  for (const sLevelShopInfo& shop : levelShops_) {
    // The last match in file order wins, so the highest level wins only if the file lists its
    // levels in ascending order.
    if (shop.level <= level && offers_.contains(shop.id)) last = &offers_.at(shop.id);
  }
  // Only that offer's end is tested: once it has run out the result is null, even if an earlier
  // one still runs.
  return last && last->endTime >= getClock() ? last : nullptr;
}

void ShopManager::EnableLevelTimeData(int level) {
  if (userInfo().acknowledgedLevel >= userInfo().level) return;
  const sLevelShopInfo* shop = firstWith(levelShops_, &sLevelShopInfo::level, level);
  // A stored offer is not opened again, even after it has ended, so its time can't restart.
  if (!shop || offers_.contains(shop->id)) return;
  const int seconds = shop->minutes * kSecondsPerMinute;
  offers_[shop->id] = {shop->id, seconds, getClock() + seconds};
  NNetworkShop::Shop_Expose_Update_Send(shop->id);
}

// Attendance

void ShopManager::AttendListData(Reply values) {
  weeklyRewardSet = values[0].as<int>();
  // Slots that the reply leaves out end up empty.
  attendance_ = {};
  for (const Reply row : values[1]) {
    const auto [slot, count, time] = row.as<AttendEventType, int, int64_t>();
    AttendCountUpdate(slot, count);
    AttendTimeUpdate(slot, time);
  }
}

void ShopManager::AttendCountUpdate(AttendEventType slot, int count) {
  if (toIndex(slot) < attendance_.size()) attendance_[toIndex(slot)].count = count;
}

void ShopManager::AttendTimeUpdate(AttendEventType slot, int64_t time) {
  if (toIndex(slot) >= attendance_.size()) return;
  Attendance& record = attendance_[toIndex(slot)];
  record.lastTime = time;
  record.todayOpen = localDay(time) < localDay(getClock());
}

Attendance ShopManager::attendance(AttendEventType slot) const {
  return toIndex(slot) < attendance_.size() ? attendance_[toIndex(slot)] : Attendance{};
}

bool ShopManager::IsGetAttendReward(AttendEventType slot, int day) const {
  const Attendance record = attendance(slot);
  // Days count from 1: with a count of 2, day 3 is the one to take.
  return record.todayOpen && day - 1 == record.count;
}

// Red dots

bool ShopManager::IsAlarmCheck() const {
  return std::ranges::any_of(attendance_, &Attendance::todayOpen);
}

bool ShopManager::IsLevelEventAlarm() const {
  return std::ranges::any_of(gameTables().all<DataLevelUpEvent>(), [this](const DataLevelUpEvent& row) {
    return row.level >= 1 && row.level <= userInfo().level && std::ranges::count(levelRewardsTaken, row.level) == 0;
  });
}

bool ShopManager::IsFundGrowAlarm() const {
  for (const auto& [id, fund] : funds_) {
    const DataFundPackage* row = rowOfKind(fund, DataFundPackage::Kind::Growth);
    // With a condition of 10, level 12 lights the dot until FundReward has stored 10.
    const bool reached = row && row->stepCondition != 0 && userInfo().level >= row->stepCondition;
    if (reached && !IsFundRewardComplete(*row, fund)) return true;
  }
  return false;
}

bool ShopManager::IsFundAttendAlarm() const {
  for (const auto& [id, fund] : funds_) {
    const DataFundPackage* row = rowOfKind(fund, DataFundPackage::Kind::Attendance);
    if (row && fund.dayCount >= row->stepCondition && !IsFundRewardComplete(*row, fund)) return true;
  }
  return false;
}

bool ShopManager::IsGroupPackageAlarm() const {
  return bundles_.size() == kBundlesForTheReward;
}
