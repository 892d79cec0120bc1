/*
 * Turns parallel lists of soldier ids and counts into a small table by tier and kind, shown beside
 * a touch. Start builds one row per tier and must run before SetSoldierTooltip, which sorts the
 * counts into a grid, refills the list and then sizes the panel. The rows are reused between
 * calls, and those whose counts add up to 0 stay out of the list.
 */
#include "shop/tooltips/game_soldier_tool_tip.h"

#include <algorithm>

#include "data/normal_data_mgr.h"
#include "data/records/school.h"
#include "engine/widgets/list_view.h"
#include "shop/tooltips/tool_tip_place.h"

using namespace engine;

namespace {

constexpr Size kRowSize{260, 52};
constexpr float kMargin = 40;

// The record id for a kind counted from 0 and a tier counted from 1: kind 2, tier 3 gives 3003.
constexpr int soldierId(int kind, int tier) {
  return 1000 * (kind + 1) + tier;
}

}  // namespace

bool GameSoldierTierCount::init() {
  addCSS("ui/Public/popup_support_soldier_list_info.csb");
  setContentSize(kRowSize);
  return true;
}

void GameSoldierTierCount::SetIcon(int tier) {
  for (int kind = 0; kind < kAttributeCount; ++kind) {
    if (const auto* soldier = gameTables().probe<DataSolder>(soldierId(kind, tier))) {
      setAddNodeSpriteFrame(soldier->soldierIcon + ".png", get(fmt::format("node_soldier_icon_{}", kind + 1)));
    }
  }
}

int64_t GameSoldierTierCount::SetSoldierCount(const Counts& counts) {
  int64_t sum = 0;
  for (int kind = 0; kind < kAttributeCount; ++kind) {
    setTextMoney(fmt::format("num_soldier_{}", kind + 1), counts[kind]);
    // The sum is 64 bits wide, so adding int counts cannot overflow it.
    sum += counts[kind];
  }
  return sum;
}

bool GameSoldierToolTip::init() {
  addCSS("ui/Public/popup_support_soldier_list.csb");
  background_ = get("bg_tooltip_soldier_list");
  list_ = get<ListView>("list_view");
  return background_ && list_;
}

void GameSoldierToolTip::Start() {
  for (int tier = 1; tier <= kTierCount; ++tier) {
    rows_[tier - 1] = CreateUI<GameSoldierTierCount>(ownerLayer());
    rows_[tier - 1]->SetIcon(tier);
  }
  setVisible(false);
}

void GameSoldierToolTip::SetSoldierTooltip(std::span<const int> ids, std::span<const int> counts, Vec2 point) {
  SoldierList(SoldierCount(ids, counts));
  RePosition(point);
}

GameSoldierToolTip::Grid GameSoldierToolTip::SoldierCount(std::span<const int> ids, std::span<const int> counts) {
  Grid grid{};
  for (size_t index = 0; index < std::min(ids.size(), counts.size()); ++index) {
    const auto* soldier = gameTables().probe<DataSolder>(ids[index]);
    // The tier becomes an array index below, so unknown ids and tiers outside 1 to 3 are skipped
    // here.
    if (!soldier || soldier->soldierTier < 1 || soldier->soldierTier > kTierCount) continue;
    const size_t kind = toIndex(soldier->soldierType);
    // This assigns and does not add: if a tier and kind come twice, the later count stays.
    if (kind < kAttributeCount) grid[soldier->soldierTier - 1][kind] = counts[index];
  }
  return grid;
}

void GameSoldierToolTip::SoldierList(const Grid& grid) {
  for (GameSoldierTierCount* row : rows_) row->detach();
  list_->removeAllItems();
  for (size_t tier = 0; tier < rows_.size(); ++tier) {
    if (rows_[tier]->SetSoldierCount(grid[tier]) != 0) list_->pushItem(rows_[tier]);
  }
}

// Must follow SoldierList, since the size comes from the number of listed rows. Two rows give a
// content of 260 by 104 and a panel of 300 by 144. An empty list keeps the height of one row,
// where the notice shows.
void GameSoldierToolTip::RePosition(Vec2 point) {
  const size_t rows = list_->itemCount();
  setNodeVisible("notice_soldier_empty", rows == 0);
  const Size content{kRowSize.width, kRowSize.height * static_cast<float>(std::max<size_t>(rows, 1))};
  const Size panel{content.width + kMargin, content.height + kMargin};
  list_->setContentSize(content);
  background_->setContentSize(panel);
  setPosition(toolTipCentre(pointAboveTouch(point), panel));
}
