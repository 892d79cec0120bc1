/*
 * Shows the market's current offers and sends the player's purchases to the server. The offers
 * belong to the first market job of `GlobalGameEventMgr`; the popup hands each stall its own one,
 * and draws everything again when it is shown or `MarketChanged` arrives. A stall keeps only its
 * index and its nodes, so a click looks the offer up afresh. Buying changes nothing here: a
 * request goes out, and the stalls change once the job does. `Start` has to create the stalls
 * before there is anything to fill.
 */
#include "lobby/popups/game_market_ui.h"

#include <fmt/format.h>

#include <optional>

#include "common/util/numbers.h"
#include "data/records/supplies.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "net/requests/account/network_common.h"
#include "player/item_manager.h"
#include "player/jobs/global_game_event_mgr.h"
#include "player/rewards/reward_mgr.h"
#include "registry/consume_type.h"
#include "shop/cells/game_reward_item.h"
#include "ui/framework/layer/base_layer.h"

namespace {

constexpr int kStarGrades = 3;
constexpr int kMaxRefreshes = 10;
constexpr int kRefreshPriceStep = 10;

constexpr std::pair<std::string_view, eCashType> kPurse[] = {
    {"bg_gold", eCashType::Gold},
    {"bg_redstone", eCashType::RedStone},
    {"bg_bluestone", eCashType::BlueStone},
    {"bg_yellowstone", eCashType::YellowStone},
};

/// Null while the server has not told of one.
const MarketEvent* market() {
  const auto& jobs = GlobalGameEventMgr::getInstancePtr()->market;
  return jobs.empty() ? nullptr : *jobs.begin();
}

// The product is formed in 64 bits; a count of 3 at a unit price of 500 gives 1500.
int64_t priceOf(const sMarketSlot& offer) {
  return int64_t{offer.count} * offer.unitPrice;
}

// Any price type other than the three stones is checked against the player's gold.
bool canAfford(const sMarketSlot& offer) {
  eCashType currency = eCashType::Gold;
  if (offer.priceType == eReward::RedStone) currency = eCashType::RedStone;
  if (offer.priceType == eReward::BlueStone) currency = eCashType::BlueStone;
  if (offer.priceType == eReward::YellowStone) currency = eCashType::YellowStone;
  return ItemManager::getInstancePtr()->IsUsedCash(currency, priceOf(offer));
}

}  // namespace

void GameMarketSlot::SetParentNode(engine::Node* stall, int index) {
  index_ = index;
  stall_ = stall;
  addBtnFunc("button_change", &GameMarketSlot::onChange, stall);
  goods_ = addUI<GameRewardItem>(get("node_goods_icon", stall));
}

void GameMarketSlot::setItem(const sMarketSlot& offer) {
  goods_->setReworld(offer.rewardType, offer.goodsId, static_cast<int>(offer.count));
  const DataConsumeItem* row = goods_->m_pConsumeData;
  const bool givesResource = setTitle(row ? row->consumeKind : ConsumeType{-1});
  // Without a table row the text stays empty. Goods that give a resource show the total, so an
  // amount of 1000 with a count of 3 passes 3000 to `numberSymbol`; other goods show their name.
  std::string info;
  if (row) info = givesResource ? numberSymbol(int64_t{row->consumeAmount} * offer.count) : row->consumeName;
  setText("num_goods_info", info, stall_);
  setStar(offer.grade);
  setNodeVisible("button_change", !offer.bought, stall_);
  // A bought offer has its button hidden, so the price left on it from before is not seen.
  if (!offer.bought) setReady(offer);
}

bool GameMarketSlot::setTitle(ConsumeType kind) {
  // Of the resource items, the market sells gold, the three stones and energy.
  const std::optional<eCashType> currency = kind <= ConsumeType::Energy ? resourceCash(kind) : std::nullopt;
  setAddNodeSpriteFrame(currency ? cashIcon(*currency) : "", get("node_info_icon", stall_));
  return currency.has_value();
}

void GameMarketSlot::setStar(int grade) {
  // Grades count from 0 and the nodes from 1: grade 0 shows only `node_star_1`, grade 2 only
  // `node_star_3`. A grade outside 0 to 2 shows none.
  for (int stars = 1; stars <= kStarGrades; ++stars)
    setNodeVisible(fmt::format("node_star_{}", stars), stars == grade + 1, stall_);
}

void GameMarketSlot::setReady(const sMarketSlot& offer) {
  engine::Node* button = get("button_change", stall_);
  setTextMoney("num", priceOf(offer), button);
  setTextColor("num", canAfford(offer) ? engine::kWhite : engine::kRed, button);
  const RewardTypeInfo* currency = rewardTypeInfo(offer.priceType);
  setAddNodeSpriteFrame(currency ? currency->icon : "", get("node_icon", button));
}

void GameMarketSlot::onChange(engine::Widget* button) {
  // The job may have ended since the stall was drawn; then there is nothing to buy and the stall
  // disappears.
  if (!market()) return stall_->setVisible(false);
  // The offer is read at the moment of the click, so the checks below use its present price and
  // state, not those last drawn.
  const sMarketSlot& offer = market()->slots.at(index_);
  if (offer.bought || !canAfford(offer)) return;
  auto& rewards = *NRewardMgr::getInstancePtr();
  rewards.m_RewardPos = LayerPos(button);
  rewards.ClearReward();
  NNetworkCommon::Market_Buy_Send(index_);
}

bool GameMarketUI::init() {
  addCSS("ui/Popup/Popup_bg_1.csb");
  addCSS("ui/Popup/Lobby_popup/Market/Market_base.csb");
  DontTouch(get("bg_popup"), false);
  addUsedJamBtnFunc("button_refresh", "num", {this, &GameMarketUI::onReset});
  setNodeVisible("button_refresh", false);
  return true;
}

void GameMarketUI::UiEvent() {
  onEvent(EventId::MarketChanged, &GameMarketUI::setUI);
}

void GameMarketUI::Start() {
  for (int index = 0; index < std::ssize(slots_); ++index) {
    slots_[index] = addUI<GameMarketSlot>();
    slots_[index]->SetParentNode(get(fmt::format("slot_{}", index + 1)), index);
  }
}

void GameMarketUI::setVisible(bool visible) {
  CGameUI::setVisible(visible);
  // Without a market job, `setUI` calls this method again with false. That inner call does not
  // reach `setUI`, so the nesting ends there.
  if (visible) setUI();
  setAddNodeBackSprite("ui_board_storage_0.png", "node_bg_img");
}

void GameMarketUI::setUI() {
  const MarketEvent* job = market();
  if (!job) return setVisible(false);
  RemainTimeAction(get<engine::Text>("num_time"), job->secondsLeft());
  setHaveCash();
  setResetCash(job->refreshCount);
  for (size_t index = 0; index < slots_.size(); ++index) {
    // The pointers are null until `Start` has run.
    if (slots_[index]) slots_[index]->setItem(job->slots[index]);
  }
}

void GameMarketUI::setHaveCash() {
  // Every pill has its own `num`, so the lookup has to start from the pill. The refresh button and
  // the stalls' buttons use that name too.
  for (const auto& [pill, currency] : kPurse)
    setTextMoney("num", ItemManager::getInstancePtr()->GetCash(currency), get(pill));
}

void GameMarketUI::setResetCash(int refreshCount) {
  engine::Node* button = get("button_refresh");
  if (refreshCount < kMaxRefreshes) {
    // The price climbs with each refresh: a count of 0 gives 10, a count of 9 gives 100.
    refreshPrice_ = kRefreshPriceStep * (refreshCount + 1);
    setTextMoney("num", refreshPrice_, button);
  } else {
    setText("num", "---", button);
  }
  setText("num_refresh", fmt::format("({}/{})", refreshCount, kMaxRefreshes), button);
}

void GameMarketUI::onReset() {
  if (ItemManager::getInstancePtr()->IsUsedCash(eCashType::Gem, refreshPrice_)) {
    NNetworkCommon::Market_ReNew_Send();
  } else {
    ownerLayer()->SetMsgPopup(MessageId::NotEnoughGems);
  }
}
