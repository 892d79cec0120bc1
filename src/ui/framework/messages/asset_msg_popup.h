#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "registry/message_id.h"
#include "ui/framework/messages/message_callback.h"

class BaseLayer;
class GameItem;
struct sShopGoodsInfo;

/// The checks and questions that all screens share. Every scene layer is one, so a screen asks through its layer:
///
///     if (!layer->UsedCharInvenCheck(1) || !layer->UsedGemCheck(price)) return;
///     layer->AskUsedGemCheck(price, {this, [this] { summon(); }});
///
/// A question whose box is open already is not asked again, and its answer is dropped.
class AssetMsgPopup {
 public:
  // Checks: true when the caller may go on. Otherwise the player is told why not, and offered a way out.

  /// Whether the player holds that many gems.
  [[nodiscard]] bool UsedGemCheck(int price);
  /// Whether there is room for that many more equipment cards, and character cards.
  [[nodiscard]] bool UsedItemInvenCheck(int count);
  [[nodiscard]] bool UsedCharInvenCheck(int count);
  /// Whether the card is *not* injured.
  [[nodiscard]] bool IsInjuryCheck(const GameItem* card);

  // Questions

  /// Asks before gems are spent. It does not count them: run `UsedGemCheck` first.
  void AskUsedGemCheck(int price, MessageCallback onSpend);
  /// Offers to save what was edited. Declining closes the top popup.
  void DeckDontSave(MessageCallback onSave);
  /// Offers to show the research of that group.
  void AskLearnResearch(MessageId message, int researchGroup);
  /// Warns that cancelling the named work gives nothing back.
  void AskProcessCancel(std::string_view name, MessageCallback onCancelWork);
  /// The same, with a payload for the callback.
  void AskProcessCancel_2(std::string_view name, simple::mem_ostream payload, MessageCallback onCancelWork);
  /// Buys the goods in the store and reports that to the server. Does nothing while another purchase is under way.
  void AskBuyItem(const sShopGoodsInfo* goods);
  void onSurvey(MessageId message);
  /// OK ends the game.
  void onExitPopup(MessageId message);
  /// Offers to show the guild's place on the world map, unless the school stands there.
  void AskGotoGuildMaster();
  /// Notices whose OK signs in again.
  void ServerChangeOk();
  void DisConnectGameServer();

 protected:
  explicit AssetMsgPopup(BaseLayer& layer) : layer_(layer) {}
  ~AssetMsgPopup() = default;

  void endPurchase() { purchasePending_ = false; }

 private:
  struct InventoryOffer;

  void offerExpansion(const InventoryOffer& offer);
  void onGotoShop();
  void ResearchLink(int researchGroup);

  BaseLayer& layer_;
  bool purchasePending_ = false;
};
