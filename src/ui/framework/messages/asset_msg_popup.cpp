/*
 * Runs the checks and questions that screens share: gems, inventory room, injured cards, purchases
 * and notices about the server. A check that fails opens a message box through the layer and
 * returns false at once; what the player chooses comes later, through the callback given to that
 * box. Checks can lead into each other, as an offer of more inventory room first needs enough
 * gems. A store purchase lives in an object of its own, so its result is handled without the
 * layer.
 */
#include "ui/framework/messages/asset_msg_popup.h"

#include "common/util/text.h"
#include "data/shop_goods_info.h"
#include "data/string_table.h"
#include "engine/scene/director.h"
#include "events/layer_event_mgr.h"
#include "net/connection/network_login.h"
#include "net/connection/network_mgr.h"
#include "net/connection/socket_io_mgr.h"
#include "net/requests/guild/network_community.h"
#include "net/requests/items/network_item.h"
#include "platform/analytics.h"
#include "platform/in_app.h"
#include "player/cards/game_item.h"
#include "player/game_db_mgr.h"
#include "player/item_manager.h"
#include "player/shop/shop_manager.h"
#include "shop/model/kept_receipts.h"
#include "shop/model/shop_goods.h"
#include "ui/framework/layer/base_layer.h"
#include "ui/framework/layer/layer_hooks.h"
#include "ui/framework/messages/game_msg_popup.h"
#include "ui/framework/messages/outside_link.h"
#include "world/map/model/world_records.h"

using namespace engine;

namespace {

/// A purchase in the store. It stands apart from the layer that began it, since what is paid must reach the server.
class StorePurchase : public Object {
 public:
  // Keeps its own copy of the goods, since the store answers long after the caller's pointer was
  // handed in.
  explicit StorePurchase(sShopGoodsInfo goods) : goods_(std::move(goods)) {}

  void onPaid(const std::string& order, const std::string& receipt, const std::string& signature) const {
    noteFirstPurchase();
    tracePurchase(order, {}, goods_.label, std::to_string(goods_.fundCategory), goods_.price, 1);
    send(receipt, signature);
  }

 private:
  static void noteFirstPurchase() {
    ShopManager& shop = *ShopManager::getInstancePtr();
    // Only the first purchase moves the state on. Without this test a later one would set it back
    // to `RewardWaiting`.
    if (shop.firstPurchase != FirstPurchase::None) return;
    shop.firstPurchase = FirstPurchase::RewardWaiting;
    LayerEventMgr::RunLayerEventUnit(EventId::FirstPurchaseChanged);
  }

  void send(const std::string& receipt, const std::string& signature) const {
    KeptReceipts::report({goods_.kind, goods_.goodsId, goods_.fundCategory, receipt, signature});
  }

  sShopGoodsInfo goods_;
};

// The push connection is reset before the login request goes out, and the relogin flag is set
// before sending, so that it already stands when the answer arrives.
void onGameReset() {
  NSocketIoMgr& pushes = *NSocketIoMgr::getInstancePtr();
  pushes.Clear();
  pushes.Init();
  NNetworkLogin& login = *NNetworkLogin::getInstancePtr();
  login.setReloginPending(true);
  login.Login_Send(NNetworkMgr::getInstancePtr()->userInfo().userId);
}

}  // namespace

// What differs between the equipment and the character inventory, so that `offerExpansion` can
// serve both.
struct AssetMsgPopup::InventoryOffer {
  int limit;
  MessageId question;
  ResultCode atLargest;
  InventoryKind kind;
};

// Checks

bool AssetMsgPopup::UsedGemCheck(int price) {
  if (ItemManager::getInstancePtr()->IsUsedCash(eCashType::Gem, price)) return true;
  layer_.SetMsgPopup(MessageId::AskGoToGemShop, [this] { onGotoShop(); });
  return false;
}

void AssetMsgPopup::onGotoShop() {
  // With the shop already last in the history, opening it again is skipped.
  if (layer_.GetLastHistory() != PopupId::Shop) layer_.GetPopupUI(PopupId::Shop, true);
}

// Returns false even when an expansion is offered: the caller has to stop, and the player must
// start the action again after expanding.
bool AssetMsgPopup::UsedItemInvenCheck(int count) {
  const ItemManager& items = *ItemManager::getInstancePtr();
  if (items.EquipInvenCheck(count)) return true;
  offerExpansion({.limit = items.m_nEquipInvenMax,
                  .question = MessageId::AskExpandItemInventory,
                  .atLargest = ResultCode::NotEmptyItemInventory,
                  .kind = InventoryKind::Equipment});
  return false;
}

bool AssetMsgPopup::UsedCharInvenCheck(int count) {
  const ItemManager& items = *ItemManager::getInstancePtr();
  if (items.CharInvenCheck(count)) return true;
  offerExpansion({.limit = items.m_nCharInvenMax,
                  .question = MessageId::AskExpandCharInventory,
                  .atLargest = ResultCode::NotEmptyCharInventory,
                  .kind = InventoryKind::Characters});
  return false;
}

// Ends in one of three ways: an error when there is no price for the current limit, the gem shop
// question when the price is too high, or the offer itself. With a limit of 50 and an
// `inventoryOpenSize` of 10, the box's second text is filled with 50 and 60.
void AssetMsgPopup::offerExpansion(const InventoryOffer& offer) {
  const DataDefault& constants = NGameDbMgr::getInstancePtr()->constants();
  const std::optional<int> price = constants.expansionPrice(offer.limit);
  if (!price) return LayerEventMgr::RunErrorMsg(offer.atLargest);
  if (!UsedGemCheck(*price)) return;
  // The callback copies `kind`, because `offer` is a temporary of the caller and is gone by the
  // time the player answers.
  GameMsgPopup* box =
      layer_.SetMsgPopup(offer.question, [kind = offer.kind] { NNetworkItem::Inven_Extend_Send(kind); });
  if (!box) return;
  box->SetPrice(*price);
  box->SetAddText_2(fillText(localText("STRING_INVEN_EXPEND"), offer.limit, offer.limit + constants.inventoryOpenSize));
}

bool AssetMsgPopup::IsInjuryCheck(const GameItem* card) {
  // A null card counts as not injured, so a caller that needs a card must test for it separately.
  if (!card || card->m_nState != CardState::Injured) return true;
  layer_.SetMsgPopup(MessageId::AskCureCard, [this] { layer_.GetNpcPopupUI(PopupId::SchoolInfirmary, true); });
  return false;
}

// Questions

void AssetMsgPopup::AskUsedGemCheck(int price, MessageCallback onSpend) {
  GameMsgPopup* box = layer_.SetMsgPopup(MessageId::AskUseGems, std::move(onSpend));
  if (!box) return;
  // Replaces the row's own text, which `SetMsgPopup` has already put in the box, with one that
  // names the price.
  box->SetMsgText(fillText(localText("STRING_USED_JAM"), price));
  box->SetPrice(price);
}

void AssetMsgPopup::DeckDontSave(MessageCallback onSave) {
  // The empty braces stand for the payload; saving is the OK answer, and closing the top popup the
  // other one.
  layer_.SetMsgPopup(MessageId::AskSaveDeck, {}, std::move(onSave), [this] { layer_.BackHistoryClose(); });
}

void AssetMsgPopup::AskLearnResearch(MessageId message, int researchGroup) {
  layer_.SetMsgPopup(message, [this, researchGroup] { ResearchLink(researchGroup); });
}

void AssetMsgPopup::ResearchLink(int researchGroup) {
  CGameUI* screen = layer_.GetNpcPopupUI(PopupId::SchoolPresident, false);
  // The screen may fail to open and the hook may be unset; in either case the research is not
  // shown.
  if (screen && layerHooks().showResearch) layerHooks().showResearch(*screen, researchGroup);
}

void AssetMsgPopup::AskProcessCancel(std::string_view name, MessageCallback onCancelWork) {
  AskProcessCancel_2(name, {}, std::move(onCancelWork));
}

void AssetMsgPopup::AskProcessCancel_2(std::string_view name, simple::mem_ostream payload,
                                       MessageCallback onCancelWork) {
  layer_.SetMsgPopup(MessageId::Question, fillText(localText("STRING_CANCEL_DONT_PAYBACK"), name), std::move(payload),
                     std::move(onCancelWork), {});
}

// Ignores null goods, goods that are not sellable and a request made while another is pending. The
// flag is raised before billing starts, so a second tap meanwhile does nothing.
void AssetMsgPopup::AskBuyItem(const sShopGoodsInfo* goods) {
  if (!goods || purchasePending_ || !isSellable(*goods)) return;
  purchasePending_ = true;
  const auto purchase = make<StorePurchase>(*goods);
  // The callback holds the purchase itself but only a weak link to the layer. A payment is
  // therefore reported even if the layer has closed, while the pending flag is cleared only on a
  // layer that still exists, paid or not.
  const auto onBuyItem = [purchase, layer = Weak<BaseLayer>{&layer_}](bool paid, const std::string& order,
                                                                      const std::string& receipt,
                                                                      const std::string& signature) {
    if (layer) layer->endPurchase();
    if (paid) purchase->onPaid(order, receipt, signature);
  };
  InApp::getInstancePtr()->requestBilling(goods->productId, goods->productId, *purchase, onBuyItem);
}

void AssetMsgPopup::onSurvey(MessageId message) {
  // The address is read when the player agrees, not when the question is asked.
  layer_.SetMsgPopup(message, [] { openOutsideLink(NGameDbMgr::getInstancePtr()->constants().surveyAddress); });
}

void AssetMsgPopup::onExitPopup(MessageId message) {
  layer_.SetMsgPopup(message, [] { Director::instance().end(); });
}

void AssetMsgPopup::AskGotoGuildMaster() {
  const Guild_Info& guild = NNetworkCommunity::getInstancePtr()->guildInfo();
  const Vec2 place{guild.fPosX, guild.fPosY};
  // Nothing is asked without a guild, which has uid 0, or when the player's own tile is already
  // the guild's.
  if (guild.nGuildUid == 0 || ownAvata().tile == place) return;
  // The place is captured by value, so the answer leads to the position that was known when the
  // question was asked.
  layer_.SetMsgPopup(MessageId::AskGoToGuildMaster,
                     [place] { LayerEventMgr::RunLayerEvent(EventId::GoToWorldLink, place, false); });
}

void AssetMsgPopup::ServerChangeOk() {
  layer_.SetMsgPopup(MessageId::ServerChanged, onGameReset);
}

void AssetMsgPopup::DisConnectGameServer() {
  layer_.SetMsgPopup(MessageId::ServerDisconnected, onGameReset);
}
