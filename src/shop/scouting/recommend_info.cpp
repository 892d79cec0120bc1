/*
 * Fills the panel of one recommended card and sends its scouts. setRecommendInfo copies the entry
 * into the fields, then derives the premium price and the state of the buttons from them. The tap
 * handlers work from those stored values, so the panel has to be filled again after the entry
 * changes.
 */
#include "shop/scouting/recommend_info.h"

#include <fmt/format.h>

#include "data/normal_data_mgr.h"
#include "data/records/cards.h"
#include "engine/widgets/button.h"
#include "net/connection/net_user_info.h"
#include "net/requests/items/network_item.h"
#include "player/item_manager.h"
#include "shop/scouting/scout_price.h"
#include "ui/framework/layer/base_layer.h"

using namespace engine;

bool RecommendInfo::init() {
  addCSS("ui/Popup/Lobby_popup/Recommend/Recommend_list.csb");
  free_ = addBtnFunc("button_free_scout", &RecommendInfo::onFreeScout);
  premium_ = addBtnFunc("button_premium_scout", &RecommendInfo::onPremiumScout);
  for (const char* hidden : {"free_black_layer", "premium_black_layer", "text_scout"}) setNodeVisible(hidden, false);
  return true;
}

void RecommendInfo::setRecommendInfo(const sCardRecommend& entry, int slot) {
  // The scout requests number the cards from 1, so slot 0 is sent as 1.
  number_ = slot + 1;
  dataId_ = static_cast<int>(entry.dataId);
  stars_ = entry.grade;
  freeLeft_ = entry.freeScoutsLeft;
  result_ = entry.state;
  const auto* row = gameTables().probe<DataItem>(entry.dataId);
  // -1 marks a card without a row, since 0 is within the range accepted below.
  rarity_ = row ? row->rarity : -1;
  setText("text_prefix", row ? row->modifier : "");
  setText("text_char_name", row ? row->name : "");
  Node* grade = get("node_rare_grade");
  if (grade) grade->removeAllChildren();
  if (rarity_ >= 0 && rarity_ <= 3) SetRareLevel(grade, rarity_, true);
  // A count outside 1 to 6 hides all the stars: 7 shows none, not six.
  const bool starsKnown = stars_ >= 1 && stars_ <= kMaxStars;
  for (int star = 1; star <= kMaxStars; ++star) {
    setNodeVisible(fmt::format("star_{}", star), starsKnown && stars_ >= star);
  }
  setText("num", fmt::format("({}/{})", freeLeft_, kFreeScouts), free_);
  // The price is worked out from rarity_ and stars_, so both must be set by now.
  setButtonPremiumValue();
  setState();
}

void RecommendInfo::setButtonPremiumValue() {
  premiumPrice_ = premiumScoutPrice(rarity_, stars_);
  // A price of 0 means that there is none: the label is emptied, and onPremiumScout ignores the
  // tap.
  if (premiumPrice_ == 0) {
    setText("num", "", premium_);
    return;
  }
  setTextMoney("num", premiumPrice_, premium_);
  const bool affordable = ItemManager::getInstancePtr()->IsUsedCash(eCashType::Gem, premiumPrice_);
  setTextColor("num", affordable ? kWhite : kRed, premium_);
}

void RecommendInfo::setState() {
  setNodeVisible("free_black_layer", freeLeft_ <= 0);
  // The free button stays touchable with no scouts left, so that a tap can explain why nothing
  // happens. Only a card already scouted turns it off, which is why that case comes afterwards and
  // overrides this.
  if (free_) free_->setTouchEnabled(true);
  const bool scouted = result_ == sCardRecommend::kScouted;
  setNodeVisible("text_scout", scouted);
  setNodeVisible("premium_black_layer", scouted);
  if (scouted) {
    setNodeVisible("free_black_layer", true);
    if (free_) free_->setTouchEnabled(false);
  }
  if (premium_) premium_->setTouchEnabled(!scouted);
}

void RecommendInfo::onFreeScout() {
  if (freeLeft_ <= 0) {
    if (BaseLayer* layer = ownerLayer()) layer->SetMsgPopup(MessageId::NoFreeScoutLeft);
    return;
  }
  NNetworkItem::CharCard_Scout_Send(ScoutType::Free, number_);
}

void RecommendInfo::onPremiumScout() {
  // A card without a price, of unknown rarity or stars, cannot be scouted for gems.
  if (premiumPrice_ == 0) return;
  // The gems are checked again at the tap, because they may have changed since the label was
  // coloured.
  if (!ItemManager::getInstancePtr()->IsUsedCash(eCashType::Gem, premiumPrice_)) {
    if (BaseLayer* layer = ownerLayer()) layer->SetMsgPopup(MessageId::NotEnoughGems);
    return;
  }
  NNetworkItem::CharCard_Scout_Send(ScoutType::WithGems, number_);
}
