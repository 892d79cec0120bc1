/*
 * Offers four summons and sends the one tapped, paid by the first means that applies: a free turn
 * for a single summon, a ticket, or gems after a confirmation. The buttons, handlers and summon
 * kinds run in parallel, so one index from 0 to 3 picks the same summon in each, 0 and 1 being the
 * single ones. Showing the screen in the lobby redraws the free times, ticket counts and prices.
 * The times of the next free summons live in NNetworkCommon, where the display and the tap both
 * read them.
 */
#include "shop/summons/game_summons_ui.h"

#include "common/node_search.h"
#include "data/string_table.h"
#include "engine/core/clock.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "fx/re_skeleton_animation.h"
#include "net/requests/account/network_common.h"
#include "player/item_manager.h"
#include "shop/summons/summon_offer.h"
#include "ui/framework/lobby/lobby_layer.h"

using namespace engine;

namespace {

/// The summons screen's buttons, in the order of `SummonKind`.
constexpr std::array<const char*, 4> kButtons{"button_char_normal", "button_item_normal", "button_char_premium",
                                              "button_item_premium"};

NNetworkCommon& summons() {
  return *NNetworkCommon::getInstancePtr();
}

int64_t now() {
  return Clock::instance().now();
}

int64_t held(eCashType type) {
  return ItemManager::getInstancePtr()->GetCash(type);
}

}  // namespace

GameSummonsUI::~GameSummonsUI() {
  RemoveEffect(illustration_);
}

bool GameSummonsUI::init() {
  TouchLock();
  addCSS("ui/Popup/Lobby_popup/Summon/Summon.csb");
  const std::array handlers{&GameSummonsUI::onCharGacha, &GameSummonsUI::onItemGacha, &GameSummonsUI::onCharElevenGacha,
                            &GameSummonsUI::onItemElevenGacha};
  for (size_t index = 0; index < kButtons.size(); ++index)
    buttons_[index] = addBtnFunc(kButtons[index], handlers[index]);
  // The texts are looked up below their own button, because both single buttons use the same node
  // names.
  const auto single = [this](Button* button) {
    return FreeSummon{.waiting = get("text", button),
                      .time = get<Text>("time", button),
                      .price = get<Text>("num", get("node_gem", button))};
  };
  charFree_ = single(buttons_[0]);
  itemFree_ = single(buttons_[1]);
  spine_ = get("node_spine");
  return true;
}

void GameSummonsUI::Start() {
  // The handle keeps a second call from adding another illustration while the first is there.
  if (!illustration_) onEffect("ui_illust_post_npc_idle", illustration_, {}, spine_);
}

void GameSummonsUI::setVisible(bool visible) {
  CGameUI::setVisible(visible);
  LobbyLayer* lobby = LobbyLayer::of(*this);
  if (!lobby) return;
  if (!visible) return lobby->initHudTop();
  updateFreeGachaTime();
  lobby->AttachHudTop(this, 0);
  UpdateTicket();
  UpdateButton();
}

// The free summons

void GameSummonsUI::updateFreeGachaTime() {
  showFree(charFree_, summons().freeCharSummonTime, summonOffer(SummonKind::Character).gemPrice(),
           &GameSummonsUI::CharGachaFree);
  showFree(itemFree_, summons().freeItemSummonTime, summonOffer(SummonKind::Item).gemPrice(),
           &GameSummonsUI::ItemGachaFree);
}

void GameSummonsUI::showFree(FreeSummon& summon, int64_t freeTime, int price, void (GameSummonsUI::*onFree)()) {
  // A remaining time of 0 is already free, as in summon, which tests freeTime <= now(). Otherwise
  // the countdown is given the same onFree, so that the price can turn into the free mark while
  // the screen stays open.
  const int64_t remaining = freeTime - now();
  if (remaining <= 0) return (this->*onFree)();
  RemainTimeAction(summon.time, remaining, true, [this, onFree] { (this->*onFree)(); });
  if (summon.price) summon.price->setText(std::to_string(price));
  setShown(summon.waiting, true);
}

void GameSummonsUI::CharGachaFree() {
  markFree(charFree_);
}

void GameSummonsUI::ItemGachaFree() {
  markFree(itemFree_);
}

void GameSummonsUI::markFree(const FreeSummon& summon) {
  if (summon.price) summon.price->setText(localText("STRING_FREE"));
  setShown(summon.waiting, false);
}

// Tickets

void GameSummonsUI::UpdateTicket() {
  for (size_t index = 0; index < buttons_.size(); ++index) {
    setText("num", std::to_string(held(summonOffer(kSummonKinds[index]).ticket)), get("node_ticket", buttons_[index]));
  }
}

void GameSummonsUI::UpdateButton() {
  for (size_t index = 0; index < buttons_.size(); ++index) {
    // A held ticket hides the gem price, in line with summon, which takes tickets before gems.
    const bool hasTicket = held(summonOffer(kSummonKinds[index]).ticket) != 0;
    setNodeVisible("node_ticket", hasTicket, buttons_[index]);
    setNodeVisible("node_gem", !hasTicket, buttons_[index]);
  }
  // The single summons show theirs with the free mark.
  for (size_t index = 2; index < buttons_.size(); ++index) {
    setTextMoney("num", summonOffer(kSummonKinds[index]).gemPrice(), get("node_gem", buttons_[index]));
  }
}

// Summoning

void GameSummonsUI::onCharGacha() {
  summon(0);
}

void GameSummonsUI::onItemGacha() {
  summon(1);
}

void GameSummonsUI::onCharElevenGacha() {
  summon(2);
}

void GameSummonsUI::onItemElevenGacha() {
  summon(3);
}

void GameSummonsUI::summon(int index) {
  BaseLayer* layer = ownerLayer();
  const SummonKind kind = kSummonKinds.at(index);
  if (!layer || !hasRoomFor(*layer, kind)) return;

  const SummonOffer& offer = summonOffer(kind);
  // Only the offers of one card have a free time, so the eleven-card ones go straight to the
  // tickets.
  if (offer.cards == 1) {
    // This is a reference, so the assignment below changes the shared time and not a copy.
    int64_t& freeTime = offer.characters ? summons().freeCharSummonTime : summons().freeItemSummonTime;
    if (freeTime <= now()) {
      // Moved ahead before the request goes out: at a time of 1000 it becomes 87400, so another
      // tap right away no longer counts as free.
      freeTime = now() + 86400;
      offer.characters ? NNetworkCommon::Char_Gacha_Send(SummonPayment::Free)
                       : NNetworkCommon::Item_Gacha_Send(SummonPayment::Free);
      return;
    }
  }
  if (held(offer.ticket) != 0) {
    sendPaidSummon(kind);
    return;
  }
  if (!layer->UsedGemCheck(offer.gemPrice())) return;
  // The index is captured by value, since the answer may come after this call has returned.
  layer->AskUsedGemCheck(offer.gemPrice(), {this, [this, index] { sendWithGems(index); }});
}

// The confirmation and the four public Send methods all end here; the result is true whatever
// becomes of the request.
bool GameSummonsUI::sendWithGems(int index) {
  sendPaidSummon(kSummonKinds.at(index));
  return true;
}

bool GameSummonsUI::CharGachaSend() {
  return sendWithGems(0);
}

bool GameSummonsUI::ItemGachaSend() {
  return sendWithGems(1);
}

bool GameSummonsUI::CharElevenGachaSend() {
  return sendWithGems(2);
}

bool GameSummonsUI::ItemElevenGachaSend() {
  return sendWithGems(3);
}
