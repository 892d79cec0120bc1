/*
 * Keeps the soldiers a player can send, the number chosen of each, and the totals. SetParentInfo
 * sets the limit and rebuilds the list; the table's cells then change entries through clampCount
 * and setCount, and GetSoldierInfo writes the result into a march. entries_ owns the records while
 * order_ points to them in display order, so the two must change together. SetListView should come
 * first, as it supplies the labels and the table.
 */
#include "world/popups/commands/game_world_soldier_ready.h"

#include <algorithm>

#include "common/util/numbers.h"
#include "data/normal_data_mgr.h"
#include "data/records/school.h"
#include "engine/widgets/text.h"
#include "net/requests/world/network_world.h"
#include "registry/world_affect.h"
#include "ui/framework/lists/game_table_view_ui.h"
#include "world/map/model/soldier_rules.h"
#include "world/popups/commands/game_world_soldier_cell.h"

namespace {

/// The table's kinds and, within a kind, its tiers from the highest.
constexpr int kKinds = 3;
constexpr int kTiers = NNetworkWorld::kTierCount;

NNetworkWorld& world() {
  return *NNetworkWorld::getInstancePtr();
}

}  // namespace

GameWorldSoldierReady::~GameWorldSoldierReady() = default;

void GameWorldSoldierReady::SetListView(engine::Text* countText, engine::Text* battlePointText, engine::Node* notice,
                                        engine::Node& placeholder) {
  countText_ = countText;
  battlePointText_ = battlePointText;
  notice_ = notice;
  table_ = GameTableViewUI::createIn(*this, placeholder.name(), &placeholder);
  table_->setCells<GameWorldSoldierCell>(kCellSize, [this](GameWorldSoldierCell& cell, int index) {
    // The cell reads order_ when it is drawn, so an index beyond the current list is ignored.
    if (index < std::ssize(order_)) cell.show(*this, *order_[static_cast<size_t>(index)]);
  });
}

void GameWorldSoldierReady::SetParentInfo(int grades, double deckBattlePoint, WorldAffectType bonus) {
  bonus_ = bonus;
  deckBattlePoint_ = deckBattlePoint;
  limit_ = soldierLimit(grades, bonus);
  LoadSoldierList(true);
  // For the defence, the soldiers already assigned are added on top of those at home. This needs
  // the list just loaded, because it looks for existing entries.
  if (bonus == WorldAffectType::SoldierDefNumPlus) {
    SetDefSoldierInfo(world().m_vecDefSoldierId, world().m_vecDefSoldierCount);
  }
  ReLoadData(true);
}

void GameWorldSoldierReady::LoadSoldierList(bool reset) {
  entries_.clear();
  order_.clear();
  for (int kind = 0; kind < kKinds; ++kind) {
    for (int tier = kTiers - 1; tier >= 0; --tier) {
      const sSoldierInfo* info = world().GetSoldierInfo(tier, kind);
      if (!info || info->available() <= 0) continue;
      // The lookup creates an empty slot for a new id, which is filled below or removed after the
      // loops. An id met twice updates its entry and gets no second row.
      auto& entry = entries_[info->nSoldierId];
      if (entry) {
        entry->available = info->available();
        if (reset) entry->chosen = 0;
        continue;
      }
      const auto* row = gameTables().probe<DataSolder>(info->nSoldierId);
      if (!row) continue;
      entry = std::make_unique<sSoldierReady>(sSoldierReady{0, info->available(), row});
      order_.push_back(entry.get());
    }
  }
  // Drop the rows that had no table row.
  std::erase_if(entries_, [](const auto& pair) { return !pair.second; });
  sortEntries();
}

void GameWorldSoldierReady::SetDefSoldierInfo(std::span<const DataId> soldiers, std::span<const int> counts) {
  // The two lists are read in pairs; the surplus of the longer one is ignored.
  for (size_t index = 0; index < std::min(soldiers.size(), counts.size()); ++index) {
    const int assigned = counts[index];
    if (const auto found = entries_.find(soldiers[index]); found != entries_.end()) {
      // Those at home are listed already; the defence's own are theirs to keep as well.
      found->second->chosen = assigned;
      // With 40 at home and 10 assigned, the row reads 10/50. The sum is added to what is there,
      // so a second call without reloading the list would count the assigned soldiers twice.
      found->second->available += assigned;
      continue;
    }
    const sSoldierInfo* info = world().GetSoldierInfo(soldiers[index]);
    const auto* row = gameTables().probe<DataSolder>(soldiers[index]);
    if (!info || !row) continue;
    // LoadSoldierList leaves out kinds with nobody at home, so those serving entirely in the
    // defence get their row here.
    auto entry = std::make_unique<sSoldierReady>(sSoldierReady{assigned, info->available() + assigned, row});
    order_.push_back(entry.get());
    entries_[soldiers[index]] = std::move(entry);
  }
  sortEntries();
}

void GameWorldSoldierReady::sortEntries() {
  // Loading goes kind by kind, while the display wants the highest tier first and the types in
  // order within a tier.
  std::ranges::stable_sort(order_, [](const sSoldierReady* a, const sSoldierReady* b) {
    if (a->row->soldierTier != b->row->soldierTier) return a->row->soldierTier > b->row->soldierTier;
    return toIndex(a->row->soldierType) < toIndex(b->row->soldierType);
  });
}

void GameWorldSoldierReady::ReLoadData(bool registerReturn) {
  UpdateBattleInfo();
  if (notice_) notice_->setVisible(isVisible() && order_.empty());
  if (!table_) return;
  // The full path also registers for returning soldiers; the refresh after such a return takes the
  // other path and does not register again.
  if (registerReturn) {
    onEvent(EventId::SoldiersReturned, &GameWorldSoldierReady::SoldierReturn);
    table_->SetTableViewCount(static_cast<int>(order_.size()));
    table_->ReLoadData();
  } else {
    table_->showRows(order_.size());
  }
}

void GameWorldSoldierReady::SoldierReturn() {
  LoadSoldierList(false);
  ReLoadData(false);
}

int GameWorldSoldierReady::clampCount(const sSoldierReady& entry, int wanted) const {
  // The entry's own count is given back before the limit applies. With a limit of 100, 90 chosen
  // in all and 20 of them here, up to 30 are allowed; asking for 50 with 40 available gives 30.
  const int allowance = std::max(entry.chosen + limit_ - chosenTotal_, 0);
  // The upper bound is kept at 0 or more because std::clamp requires that it not lie below the
  // lower one.
  return std::clamp(std::min({wanted, allowance, entry.available}), 0, std::max(entry.available, 0));
}

void GameWorldSoldierReady::setCount(sSoldierReady& entry, int count) {
  entry.chosen = count;
  UpdateBattleInfo();
}

void GameWorldSoldierReady::UpdateBattleInfo() {
  // The totals are added up anew from all rows. clampCount relies on chosenTotal_, so a change to
  // a chosen count has to be followed by this method.
  chosenTotal_ = 0;
  soldierBattlePoint_ = 0;
  for (const sSoldierReady* entry : order_) {
    chosenTotal_ += entry->chosen;
    soldierBattlePoint_ += soldierBattlePoint(*entry->row, entry->chosen);
  }
  if (countText_) countText_->setText(std::to_string(chosenTotal_) + "/" + std::to_string(limit_));
  if (battlePointText_) battlePointText_->setText(commify(deckBattlePoint_ + soldierBattlePoint_));
}

void GameWorldSoldierReady::GetSoldierInit() {
  for (sSoldierReady* entry : order_) entry->chosen = 0;
  ReLoadData(false);
}

void GameWorldSoldierReady::GetSoldierInfo(sWorldMoveSoldier& march) const {
  march.vecSoldierId.clear();
  march.vecSoldierCount.clear();
  for (const sSoldierReady* entry : order_) {
    // Soldiers with a count of 0 are left out, and ids and counts are pushed together so that
    // equal positions belong together.
    if (entry->chosen == 0) continue;
    march.vecSoldierId.push_back(entry->row->id);
    march.vecSoldierCount.push_back(entry->chosen);
  }
}

void GameWorldSoldierReady::setVisible(bool visible) {
  CGameUI::setVisible(visible);
  if (countText_) countText_->setVisible(visible);
  if (notice_) notice_->setVisible(visible && order_.empty());
  if (table_ && table_->parent()) table_->parent()->setVisible(visible);
}

void GameWorldSoldierReady::clear() {
  // The pointers go before the records they point to.
  order_.clear();
  entries_.clear();
  CGameUI::clear();
}
