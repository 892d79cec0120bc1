/*
 * Lists the summed rewards that NRewardMgr holds, one row for each entry. The popup keeps no copy:
 * showing it sets the row count from m_RewardCount and reloads, and each cell reads its entry by
 * index from that same list. A cell takes one of two paths: types with a data table get their name
 * and picture from the row, all others get a localized type name and a reward cell as icon.
 */
#include "shop/consumables/game_inven_chain_list_ui.h"

#include <optional>

#include "battle/actors/manager/character_manager.h"
#include "data/normal_data_mgr.h"
#include "data/records/cards.h"
#include "data/records/character.h"
#include "data/records/supplies.h"
#include "data/string_table.h"
#include "player/rewards/reward_mgr.h"
#include "shop/cells/game_reward_item.h"
#include "ui/framework/lists/game_table_view_ui.h"

using namespace engine;

namespace {

constexpr Size kRowSize{560, 80};
constexpr float kRewardCellScale = 0.7f;

/// The names of the reward types, for the rewards that no table row names.
constexpr std::string_view kRewardNames[] = {
    "",
    "eReward_Gem",
    "eReward_Gold",
    "eReward_Enegy",
    "eReward_Stone_R",
    "eReward_Stone_B",
    "eReward_Stone_Y",
    "eReward_Character",
    "eReward_Item",
    "eReward_ConsumeItem",
    "eReward_RecommendTicket",
    "eReward_CharacterGachaTicket",
    "eReward_ItemGachaTicket",
    "eReward_PackageItem",
    "eReward_Jewel",
    "eReward_FoodIngredients",
    "eReward_Food",
    "eReward_WorldEnergy",
    "eReward_SkillMaterial",
    "eReward_SelectBox",
    "eReward_GachaTicket",
};

/// Whether a reward of the type is a consumable or a food, which its table row names.
bool isConsumable(eReward type) {
  // Both types are rows of DataConsumeItem, which is why namedOf handles them in one case.
  return type == eReward::ConsumeItem || type == eReward::Food;
}
constexpr int kListZOrder = 99;

/// The icon and the name of a reward's kind, an ingredient's from its own table; nothing for a kind without a row.
struct Named {
  std::string picture;
  std::string name;
};

// Gives nullopt both for a type without a table and for a kind whose row is missing. SetData calls
// it only for types with a table, so there it means a missing row.
std::optional<Named> namedOf(const RewardCount& reward) {
  switch (reward.type) {
    case eReward::Character: {
      const DataCharacter* row = CharacterManager::getInstancePtr()->GetData(reward.kind);
      if (!row) return std::nullopt;
      // Character rows hold the picture name without its ending, so it is added here; the other
      // tables' names are used as they stand.
      return Named{row->icon + ".png", row->name};
    }
    case eReward::Item: {
      const auto* row = gameTables().probe<DataItem>(reward.kind);
      if (!row) return std::nullopt;
      return Named{row->picture, row->modifier + " " + row->name};
    }
    case eReward::ConsumeItem:
    case eReward::Food: {
      const auto* row = gameTables().probe<DataConsumeItem>(reward.kind);
      if (!row) return std::nullopt;
      return Named{row->consumeIcon, row->consumeName};
    }
    case eReward::FoodIngredients: {
      const auto* row = gameTables().probe<DataFoodMaterial>(reward.kind);
      if (!row) return std::nullopt;
      return Named{row->materialPicture, row->materialName};
    }
    default: return std::nullopt;
  }
}

}  // namespace

bool GameInvenChainCellUI::init() {
  addCSS("ui/Popup/Lobby_popup/Inventory/Inventory_chain_result_list.csb");
  return true;
}

void GameInvenChainCellUI::SetData(const RewardCount& reward) {
  Node* icon = get("node_reward_icon");
  // The list hands the same cell out for other rows, so the previous picture must go before a new
  // one is added.
  if (icon) icon->removeAllChildren();
  // These types must match the cases of namedOf. One listed here without a case there would give
  // an empty row, and one missing here would be shown as a currency.
  const bool tabled = reward.type == eReward::Character || reward.type == eReward::Item ||
                      reward.type == eReward::FoodIngredients || isConsumable(reward.type);
  if (!tabled) return showCurrency(reward, icon);
  const std::optional<Named> named = namedOf(reward);
  setText("text_name", named ? named->name : "");
  setTextMoney("num", reward.totalAmount);
  // Blanks the amount just written, so that a reward without a row shows neither name, number nor
  // picture.
  if (!named) setText("num", "");
  if (named) setAddNodeSpriteFrame(named->picture, icon);
}

void GameInvenChainCellUI::showCurrency(const RewardCount& reward, Node* icon) {
  const auto type = static_cast<size_t>(reward.type);
  // The type's number is the index into kRewardNames, so the names must stay in the order of
  // eReward. The table has 21 entries: 20 is the last that finds a name, and 21 or more leaves the
  // text empty. A negative value becomes huge through the cast to size_t and also fails the test.
  setText("text_name", type < std::size(kRewardNames) ? localText(kRewardNames[type]) : "");
  setTextMoney("num", reward.totalAmount);
  if (auto* cell = addUI<GameRewardItem>(icon)) {
    // The row's own text already shows the amount, so the cell is passed kNoCount in place of one.
    cell->setReworld(reward.type, reward.kind, LobbyRewardCell::kNoCount);
    cell->setScale(kRewardCellScale);
  }
}

bool GameInvenChainListUI::init() {
  if (!BasePopup::init()) return false;
  addCSS("ui/Popup/Lobby_popup/Inventory/Inventory_chain_result.csb", SCREEN_RANGE::Center);
  addBtnClosePopup("button_ok");
  addBtnClosePopup("button_exit");
  return true;
}

void GameInvenChainListUI::Start() {
  list_ = GameTableViewUI::createIn(*this, "listview");
  list_->setZOrder(kListZOrder);
  list_->setCells<GameInvenChainCellUI>(kRowSize, [](GameInvenChainCellUI& cell, int index) {
    const auto& rewards = NRewardMgr::getInstancePtr()->m_RewardCount;
    // The list is read when a cell is drawn, not when the rows were counted. If it has shrunk
    // since, the index could lie past its end, and the cell is left as it is.
    if (index < static_cast<int>(rewards.size())) cell.SetData(rewards[index]);
  });
}

void GameInvenChainListUI::setVisible(bool visible) {
  BasePopup::setVisible(visible);
  // Rewards may have changed while the popup was hidden, so each showing counts them again.
  if (visible) ReLoadData();
}

void GameInvenChainListUI::ReLoadData() {
  // The list exists only after Start, and the popup may be shown or reloaded before that.
  if (!list_) return;
  // The count must be set before the reload, which builds the rows from it.
  list_->SetTableViewCount(static_cast<int>(NRewardMgr::getInstancePtr()->m_RewardCount.size()));
  list_->ReLoadData();
}
