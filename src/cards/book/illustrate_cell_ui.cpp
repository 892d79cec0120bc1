/*
 * Draws one collection as a row of the list: its card places, title and reward, and the button
 * that claims it. The table view can hand a cell another row later, so `setCellData` also undoes
 * what the row before left. `showPlaces` works out `claimable_`, which then governs the button and
 * the check in `onReward`. A claim just sends a request; the cell changes when it is next given
 * its data.
 */
#include "cards/book/illustrate_cell_ui.h"

#include "cards/book/game_illustrate_card.h"
#include "data/records/cards.h"
#include "engine/widgets/button.h"
#include "net/requests/account/network_common.h"
#include "player/item_manager.h"
#include "player/rewards/game_reward.h"

using namespace engine;

namespace {

/// The category whose places count a card at any grade.
constexpr int kOwnAtAll = 1;

std::string place(std::string_view name, int index) {
  return fmt::format("{}_{}", name, index + 1);
}

}  // namespace

bool IllustrateCellUI::init() {
  addCSS("ui/Popup/Lobby_popup/Guide/Guide_list.csb");
  rewardButton_ = addBtnFunc("button_reward", &IllustrateCellUI::onReward);
  return true;
}

void IllustrateCellUI::Start() {
  // Builds both kinds of frame in each holder once and hides them; `showPlaces` picks one by
  // category, so reuse of the cell builds no new frames.
  for (int index = 0; index < kPlaceCount; ++index) {
    Node* holder = get(place("node_card", index));
    nameFrames_[index] = addUI<GameIllustrateCard>(holder);
    gradeFrames_[index] = addUI<GameIllustrateGradeCard>(holder);
    for (Node* frame : {static_cast<Node*>(nameFrames_[index]), static_cast<Node*>(gradeFrames_[index])}) {
      if (frame) frame->setVisible(false);
    }
  }
}

void IllustrateCellUI::setCellData(const DataCollection& row, DataId chosenId, int chosenGrade) {
  row_ = &row;
  // Has to run before the button is set up, which reads the `claimable_` worked out here.
  showPlaces(row, chosenId, chosenGrade);

  const ItemManager& items = *ItemManager::getInstancePtr();
  setNodeVisible("black_layer_button_reward", !claimable_);
  const bool complete = items.isCheckCollectionComplite(row.id);
  const bool taken = items.IsAlreadyGetReward(row.id);
  setNodeVisible("icon_reward_complete", complete && taken);
  // A complete collection shows the button until its reward is taken, and then the icon instead.
  // Touch also needs `claimable_`, the cell's own check of the places.
  if (rewardButton_) {
    rewardButton_->setVisible(complete && !taken);
    rewardButton_->setTouchEnabled(claimable_ && complete && !taken);
  }
  showReward(row);
}

void IllustrateCellUI::showPlaces(const DataCollection& row, DataId chosenId, int chosenGrade) {
  const ItemManager& items = *ItemManager::getInstancePtr();
  const bool anyGrade = row.collectionType == kOwnAtAll;
  claimable_ = true;
  for (int index = 0; index < kPlaceCount; ++index) {
    GameIllustrateCard* nameFrame = nameFrames_[index];
    GameIllustrateGradeCard* gradeFrame = gradeFrames_[index];
    if (nameFrame) nameFrame->setVisible(false);
    if (gradeFrame) gradeFrame->setVisible(false);

    const sCollectionNeed& need = row.needs[index];
    const bool empty = need.cardId == sCollectionNeed::kEmpty;
    // An unused place is skipped, so it does not hold back the claim.
    if (empty) {
      setNodeVisible(place("Sprite", index), false);
      setNodeVisible(place("black_layer_card", index), false);
      continue;
    }
    const auto card = static_cast<DataId>(need.cardId);
    const int kind = static_cast<int>(row.cardKind);
    if (anyGrade && nameFrame) {
      nameFrame->setVisible(true);
      nameFrame->setData(kind, card);
      nameFrame->setSelectCard(chosenId);
    } else if (!anyGrade && gradeFrame) {
      gradeFrame->setVisible(true);
      gradeFrame->setData(kind, card, need.grade);
      gradeFrame->setSelectCard(chosenId, chosenGrade);
    }
    const bool collected = anyGrade ? items.isCheckCollection(card) : items.isCheckGradeCollection(card, need.grade);
    setNodeVisible(place("Sprite", index), true);
    setNodeVisible(place("black_layer_card", index), !collected);
    // One missing card is enough: collected, missing, collected gives true, false, false.
    claimable_ = claimable_ && collected;
  }
}

void IllustrateCellUI::showReward(const DataCollection& row) {
  setText("text_char_name", row.collectionTitle);
  if (Node* holder = find<Node>("node_icon_reward")) {
    const RewardTypeInfo* info = rewardTypeInfo(row.rewardType);
    // Cleared before the type is tested, so an unknown reward type leaves no icon from the row
    // before.
    holder->removeAllChildren();
    if (info) setAddNodeSpriteFrame(info->icon, holder);
  }
  const bool isCard = row.rewardType == eReward::Character || row.rewardType == eReward::Item;
  // The number comes from `rewardCount` for a character or item, and from `rewardValue` for other
  // types.
  setText("num_reward", isCard ? row.rewardCount : row.rewardValue);
}

void IllustrateCellUI::onReward() {
  // `row_` is null until the first `setCellData`.
  if (!row_ || !claimable_) return;
  NNetworkCommon::Card_Collection_Reward_Send(row_->collectionType, row_->id);
}
