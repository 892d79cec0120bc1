/*
 * Lets the player spend many pieces of a held consumable in one request. SetConsumeData or
 * SetAccelData stores the item through take and then resets the slider, whose callback redraws the
 * texts by way of SetSliderBar and SetUseNum. For speed-ups, update also redraws the times, as
 * they run down without any touch. onUse sends the slider's count with the situation and job text;
 * take clears these two, so a caller sets them after SetAccelData.
 */
#include "shop/consumables/game_accel_chain_popup.h"

#include <fmt/format.h>

#include <optional>
#include <string_view>

#include "common/game_static.h"
#include "data/records/supplies.h"
#include "engine/core/clock.h"
#include "engine/widgets/widget.h"
#include "net/requests/items/network_item.h"
#include "player/item_manager.h"
#include "player/items/item_consume_bag.h"
#include "player/jobs/global_event.h"
#include "player/rewards/reward_mgr.h"
#include "registry/consume_type.h"
#include "shop/cells/game_consume_item.h"
#include "shop/consumables/chain_count.h"
#include "ui/framework/lobby/lobby_layer.h"

using namespace engine;

namespace {

constexpr int kSecondsPerMinute = 60;

/// Arena tickets are not among the currencies with an icon; this popup counts them with the card count's.
std::string_view holdingIcon(eCashType currency) {
  return currency == eCashType::ArenaTicket ? "ui_icon_info_cardcount.png" : cashIcon(currency);
}

// For these kinds the popup shows the job's time before and after, instead of amounts.
bool countsTime(ConsumeType type) {
  return type == ConsumeType::AllTimeAccel || type == ConsumeType::CureTimeAccel ||
         type == ConsumeType::ResearchTimeAccel;
}

int64_t now() {
  return Clock::instance().now();
}

}  // namespace

bool GameAccelChainPopup::init() {
  if (!GamePopup::init()) return false;
  addCSS("ui/Popup/Lobby_popup/Inventory/Inventory_chain_popup.csb");
  DontTouch(get("bg_popup"), true);
  addBtnFunc("button_ok", &GameAccelChainPopup::onUse);
  addBtnFunc("button_cancel", &GameAccelChainPopup::onClose);
  slider_.bind(*this, "slidebar", "button_minus", "button_plus", [this](int count) { SetSliderBar(count); });
  return true;
}

void GameAccelChainPopup::setVisible(bool visible) {
  GamePopup::setVisible(visible);
  TouchInit(visible);
  // Once hidden, the popup has no item, so held returns null until the next Set call.
  if (!visible) item_.reset();
}

// The item is a weak reference and its count can fall while the popup is open, so a released item
// and a used-up one both come back as null.
CConsumeItem* GameAccelChainPopup::held() const {
  CConsumeItem* item = item_.get();
  return item && item->count != 0 ? item : nullptr;
}

void GameAccelChainPopup::take(CConsumeItem* item, bool speedUp) {
  // Cleared for each new item, so that a situation or job from an earlier opening is not sent with
  // this one.
  situation_ = AccelSituation::None;
  jobText_.clear();
  item_ = item;
  setText("text_item_name", item->data->consumeName);
  Node* holder = get("node_consumeitem");
  if (holder) holder->removeAllChildren();
  GameConsumeItem* icon = speedUp ? addUI<GameConsumeAccelItem>(holder) : addUI<GameConsumeItem>(holder);
  if (icon) icon->SetConsumeItem(item);
}

void GameAccelChainPopup::SetConsumeData(CConsumeItem* item) {
  if (!item || item->count == 0) return;
  take(item, false);
  slider_.reset(1, item->count);
}

void GameAccelChainPopup::SetAccelData(CConsumeItem* item, int64_t endTime) {
  if (!item || item->count == 0) return;
  take(item, true);
  // Stored before the slider is reset, because SetUpdateTime reads it when the slider's callback
  // redraws the times.
  endTime_ = endTime;
  // A job ending in 1000 seconds with a free window of 300 leaves 700 to cover. Pieces of 10
  // minutes are 600 seconds each, so the slider starts at 1 and allows 2, if that many are held.
  const int64_t beyondFree = std::max<int64_t>(0, endTime - now() - GlobalEvent::freeFinishSeconds());
  const ChainCount chain =
      accelChainCount(beyondFree, static_cast<int64_t>(item->data->consumeAmount) * kSecondsPerMinute, item->count);
  slider_.reset(chain.count, chain.maximum);
}

void GameAccelChainPopup::SetSliderBar(int count) {
  setText("text_center", "");
  setText("num_use", "");
  setText("num_mine", fmt::format("{}/{}", count, slider_.maximum()));
  SetUseNum(count);
}

void GameAccelChainPopup::SetUseNum(int count) {
  const CConsumeItem* item = held();
  if (!item) return;
  if (countsTime(item->data->consumeKind)) return SetUpdateTime();
  if (const std::optional<eCashType> holding = resourceCash(item->data->consumeKind)) {
    // A resource shows the holding now and after use: 500 held and 3 pieces of 100 give 500 and
    // 800. The cast widens the count first, so the product is computed in 64 bits.
    const int64_t amount = ItemManager::getInstancePtr()->GetCash(*holding);
    setTextMoney("num_now", amount);
    setTextMoney("num_next", amount + static_cast<int64_t>(count) * item->data->consumeAmount);
    setAddNodeSpriteFrame(holdingIcon(*holding), get("node_icon"));
    return;
  }
  // Anything else shows the pieces chosen and those left of the slider's maximum.
  setText("num_now", count);
  setText("num_next", slider_.maximum() - count);
  if (Node* icon = get("node_icon")) icon->removeAllChildren();
}

void GameAccelChainPopup::SetUpdateTime() {
  const CConsumeItem* item = held();
  if (!item) return;
  // This is the whole time to the end, with the free window included, unlike the time from which
  // SetAccelData proposes pieces. Both figures stop at 0 when the job is over or overshot.
  const int64_t left = endTime_ - now();
  const int64_t after = std::max<int64_t>(
      0, left - static_cast<int64_t>(slider_.count()) * item->data->consumeAmount * kSecondsPerMinute);
  setText("num_now", GameStatic::GetTickMinTime(static_cast<int>(std::max<int64_t>(0, left))));
  setText("num_next", GameStatic::GetTickMinTime(static_cast<int>(after)));
  if (Node* icon = get("node_icon")) icon->removeAllChildren();
}

void GameAccelChainPopup::update(float dt) {
  GamePopup::update(dt);
  const CConsumeItem* item = isVisible() ? held() : nullptr;
  if (item && countsTime(item->data->consumeKind)) SetUpdateTime();
}

void GameAccelChainPopup::onUse(Widget* sender) {
  NRewardMgr& rewards = *NRewardMgr::getInstancePtr();
  // The reward manager gets the button's place and is cleared before the request goes out, and
  // also when nothing is sent.
  rewards.m_RewardPos = LayerPos(sender);
  rewards.ClearReward();
  // The item is looked up again, as it may have run out since the popup opened; then, or at a
  // count of 0, the popup just closes.
  const CConsumeItem* item = held();
  if (item && LobbyLayer::of(*this) && slider_.count() > 0) {
    NNetworkItem::Comsume_Item_Use_Send(item->data->id, slider_.count(), situation_, jobText_, false);
  }
  onClose();
}

void GameAccelChainPopup::onClose() {
  if (BaseLayer* layer = ownerLayer()) layer->BackClinkUI();
}
