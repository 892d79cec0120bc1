/*
 * Sends the shop's commands and turns their replies into gift posts, shop records and events. The
 * purchase commands share one builder, which adds the receipt and signature, locks the UI and
 * hooks up the caller's callback. Most results follow one path: addGift() puts the goods into the
 * mail box, and the post that comes back names the goods to record in ShopManager. Without a gift
 * that record is not made, but the closing events and popups still run. A fund differs, as its
 * purchase brings no gift and its steps are claimed one by one later.
 */
#include "net/requests/account/network_shop.h"

#include "data/normal_data_mgr.h"
#include "data/records/shop.h"
#include "events/layer_event_mgr.h"
#include "mail/model/game_post_manager.h"
#include "mail/model/post_gift.h"
#include "net/requests/request.h"
#include "player/rewards/reward_mgr.h"
#include "player/rewards/reward_names.h"
#include "player/shop/shop_manager.h"

namespace {

ShopManager& shop() {
  return *ShopManager::getInstancePtr();
}

Request purchase(CommandId command, uint32_t goods, const std::string& receipt, const std::string& signature,
                 DoneCallback done) {
  // The request is returned unsent, so a caller can still add fields of its own, as the fund does
  // with its category.
  Request request = Request::purchase(command, goods);
  request.set("receipt", receipt).set("signature", signature).lockUI();
  // The senders default to an empty callback, which is not registered at all.
  if (done) request.whenDone(std::move(done));
  return request;
}

/// Null when `gift` holds none.
const PostGift* addGift(Reply gift, GiftKind kind = GiftKind::Purchase) {
  // The empty check comes first, so a reply without goods creates no post. Callers must test the
  // result before they read goodsId from it.
  return gift.empty() ? nullptr : GamePostManager::getInstancePtr()->AddPostGiftResult(gift, kind);
}

// Runs whether or not the reply held a gift, so listeners cannot take PurchaseCompleted as proof
// that goods arrived.
void announcePurchase() {
  LayerEventMgr::RunLayerEventUnit(EventId::ShopChanged);
  LayerEventMgr::RunLayerEventUnit(EventId::PurchaseCompleted);
}

void announceReward() {
  LayerEventMgr::RunLayerEventUnit(EventId::ShopChanged);
  LayerEventMgr::RunPopupMsg(MessageId::ShopRewardSent);
}

}  // namespace

bool NNetworkShop::Shop_list_Send() {
  return Request{CommandId::ShopList}.send(Shop_list_Resurt);
}

void NNetworkShop::Shop_list_Resurt(Reply reply) {
  shop().Init();
  shop().ShopListData(reply[2]);
  shop().ShopTimeData(reply[3]);
}

// Purchases

bool NNetworkShop::Shop_Monthly_Send(uint32_t goods, const std::string& receipt, const std::string& signature,
                                     DoneCallback done) {
  return purchase(CommandId::ShopMonthlyPurchase, goods, receipt, signature, std::move(done)).send(Shop_Monthly_Resurt);
}

void NNetworkShop::Shop_Monthly_Resurt(Reply reply) {
  // The reply has room for two gifts. Both become posts, but only the first tells which monthly
  // goods were bought; the second is not needed for the record.
  const PostGift* gift = addGift(reply[2][0]);
  addGift(reply[2][1]);
  if (gift) shop().BuyMonthGoods(gift->goodsId);
  announcePurchase();
}

bool NNetworkShop::Shop_Package_Send(uint32_t goods, const std::string& receipt, const std::string& signature,
                                     DoneCallback done) {
  return purchase(CommandId::ShopPackagePurchase, goods, receipt, signature, std::move(done)).send(Shop_Package_Resurt);
}

bool NNetworkShop::Shop_Always_Send(uint32_t goods, const std::string& receipt, const std::string& signature,
                                    DoneCallback done) {
  // These goods share the package's result handler, so they are also recorded through
  // BuyPackageGoods().
  return purchase(CommandId::ShopAlwaysPurchase, goods, receipt, signature, std::move(done)).send(Shop_Package_Resurt);
}

void NNetworkShop::Shop_Package_Resurt(Reply reply) {
  if (const PostGift* gift = addGift(reply[2])) shop().BuyPackageGoods(gift->goodsId);
  announcePurchase();
}

bool NNetworkShop::Shop_Fund_Send(uint32_t goods, int category, const std::string& receipt,
                                  const std::string& signature, DoneCallback done) {
  return purchase(CommandId::ShopFundPurchase, goods, receipt, signature, std::move(done))
      .set("category", category)
      .send(Shop_Fund_Resurt);
}

void NNetworkShop::Shop_Fund_Resurt(Reply reply) {
  // Both values are taken from the reply and not from what was sent, so the record follows what
  // the server booked.
  const auto [fund, category] = reply[2].as<int, int>();
  shop().BuyFundGoods(fund, category);
  announcePurchase();
}

bool NNetworkShop::Shop_Bundle_Send(uint32_t goods, const std::string& receipt, const std::string& signature,
                                    DoneCallback done) {
  return purchase(CommandId::ShopBundlePurchase, goods, receipt, signature, std::move(done)).send(Shop_Bundle_Resurt);
}

void NNetworkShop::Shop_Bundle_Resurt(Reply reply) {
  if (const PostGift* gift = addGift(reply[2])) shop().BuyBundleGoods(gift->goodsId);
  announcePurchase();
}

// What purchases pay out later

bool NNetworkShop::Shop_Bundle_Reward_Send(uint32_t goods) {
  return Request{CommandId::ShopBundleReward}.set("shop_uid", goods).lockUI().send(Shop_Bundle_Reward_Resurt);
}

void NNetworkShop::Shop_Bundle_Reward_Resurt(Reply reply) {
  // Only the presence of a gift matters here: BundleReward() takes no goods id.
  if (addGift(reply[2])) shop().BundleReward();
  announceReward();
}

bool NNetworkShop::Shop_Monthly_Reward_Send() {
  return Request{CommandId::ShopMonthlyReward}.send(Shop_Monthly_Reward_Resurt);
}

void NNetworkShop::Shop_Monthly_Reward_Resurt(Reply reply) {
  // Each entry becomes its own post. Unlike the other claims, this one raises no event and shows
  // no popup of its own.
  for (const Reply gift : reply[2]) addGift(gift);
}

bool NNetworkShop::Shop_Fund_Reward_Send(int goods, int condition) {
  return Request{CommandId::ShopFundReward}
      .set("shop_uid", goods)
      .set("condition", condition)
      .send(Shop_Fund_Reward_Resurt);
}

void NNetworkShop::Shop_Fund_Reward_Resurt(Reply reply) {
  // The server repeats the condition of the claimed step, which saves carrying it over from the
  // send.
  const int condition = reply[2][0].as<int>();
  std::vector<sGameReward> gifts;
  if (const PostGift* gift = addGift(reply[2][1])) {
    shop().FundReward(gift->goodsId, condition);
    // The reward text is built from the fund's table rows, since several rows can belong to one
    // step. With rows for the conditions 10, 20 and 20, a claim for 20 lists the last two.
    for (const DataFundPackage& step : gameTables().GetMultData<DataFundPackage>(static_cast<RowId>(gift->goodsId))) {
      if (step.stepCondition == condition)
        gifts.push_back(tableReward(step.rewardType, step.rewardParam1, step.rewardParam2));
    }
  }
  LayerEventMgr::RunLayerEventUnit(EventId::ShopChanged);
  // Without a gift the list is still empty at this point.
  NRewardMgr::SayRewardsMailed(gifts);
}

bool NNetworkShop::First_Purchase_Reward_Send() {
  return Request{CommandId::ShopPurchaseFirstReward}.send(First_Purchase_Reward_Resurt);
}

void NNetworkShop::First_Purchase_Reward_Resurt(Reply reply) {
  // The cast gives null both for a missing gift and for a post of another type, and then the first
  // purchase is not marked as taken.
  if (const auto* gift = dynamic_cast<const PostGiftFirst*>(addGift(reply[2], GiftKind::FirstPurchase))) {
    shop().firstPurchase = FirstPurchase::RewardTaken;
    shop().firstPurchaseGift = gift->value;
  }
  LayerEventMgr::RunLayerEventUnit(EventId::FirstPurchaseChanged);
  LayerEventMgr::RunPopupMsg(MessageId::FirstPurchaseRewardSent);
}

// Level offers

bool NNetworkShop::Shop_Expose_Update_Send(uint32_t offer) {
  return Request{CommandId::ShopExposeUpdate}.set("shop_uid", offer).send(Shop_Expose_Update_Resurt);
}

void NNetworkShop::Shop_Expose_Update_Resurt(Reply reply) {
  // Only the time data is updated; the list of goods is not loaded again as Shop_list_Resurt does.
  shop().UpdateTimeData(reply[2]);
}
