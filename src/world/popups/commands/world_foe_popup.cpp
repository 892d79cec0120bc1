/*
 * Fills the part of a march popup that shows a foe. Start builds the reward table once, with
 * callbacks that read rewards_ by index; showFoe then replaces the figure, the icon and rewards_
 * and reloads the table. Start must therefore run before showFoe, which uses the table without a
 * check. The figure lasts only while the popup is shown, and the deck is emptied at each showing.
 */
#include "world/popups/commands/world_foe_popup.h"

#include <fmt/format.h>

#include <array>

#include "data/normal_data_mgr.h"
#include "data/records/cards.h"
#include "data/records/world.h"
#include "engine/widgets/text.h"
#include "events/layer_event_mgr.h"
#include "fx/spine_cache.h"
#include "player/item_manager.h"
#include "registry/consume_type.h"
#include "shop/cells/game_reward_item.h"
#include "ui/framework/lists/game_table_view_ui.h"
#include "world/map/objects/parts_skeleton_animation.h"

namespace {

/// Each reward fills its cell, so that five stand side by side in the strip.
constexpr engine::Size kRewardCell{77, 77};
// A reward 88 wide is drawn at 0.875 of its size, which makes it 77 wide.
constexpr float kRewardScale = 77.f / 88;
constexpr std::string_view kFigures = "avata/worldmap_obj";

}  // namespace

std::string_view foeAttributeIcon(const DataItem& row) {
  constexpr std::array<std::string_view, 3> kIcons{"ui_gachaicon_roc.png", "ui_gachaicon_sci.png",
                                                   "ui_gachaicon_pap.png"};
  const auto index = toIndex(row.attribute);
  // An attribute outside the three gives an empty name instead of reading past the array.
  return index < kIcons.size() ? kIcons[index] : std::string_view{};
}

void WorldFoePopup::Start() {
  WorldMarchPopup::Start();
  rewardTable_ = GameTableViewUI::createIn(*this, foe_.rewardList);
  rewardTable_->sizeOfCell = [](int) { return kRewardCell; };
  rewardTable_->createCell = [this](int index) -> engine::Ref<engine::Node> {
    auto cell = engine::make<engine::Node>();
    auto* reward = addUI<GameRewardItem>(cell);
    reward->setScale(kRewardScale);
    // The count keeps the size it has everywhere else, whatever the cell's scale.
    if (auto* count = reward->get<engine::Text>("num")) count->setFontSize(count->style().fontSize / kRewardScale);
    reward->setPosition(kRewardCell.center());
    // updateCell finds the reward again by this tag when the table reuses the cell.
    reward->setTag(GameTableViewUI::kContentTag);
    if (index < std::ssize(rewards_)) reward->setBossReward(*rewards_[static_cast<size_t>(index)]);
    return cell;
  };
  rewardTable_->updateCell = [this](int index, engine::Node* cell) {
    auto* reward = dynamic_cast<GameRewardItem*>(cell->childByTag(GameTableViewUI::kContentTag));
    if (reward && index < std::ssize(rewards_)) reward->setBossReward(*rewards_[static_cast<size_t>(index)]);
    return cell;
  };
}

void WorldFoePopup::setVisible(bool visible) {
  WorldMarchPopup::setVisible(visible);
  if (visible) {
    UiEvent();
    // Goes through settingDeckInfo, so the ids, the totals and the battle point text are reset
    // together with the slots.
    emptyDeck();
  } else {
    removeFigure();
  }
}

void WorldFoePopup::removeFigure() {
  if (figure_) figure_->removeFromParent();
  // Cleared as well, so that a second call finds nothing to remove.
  figure_ = nullptr;
}

void WorldFoePopup::showFoe(const DataItem& row, int level) {
  // Comes first, so a second foe shown without hiding in between does not stand on top of the last
  // one.
  removeFigure();
  if (auto figure = PartsSkeletonAnimation::load(kFigures)) {
    // The number counts from the kind's first id: a row 5003 with firstId 5000 plays the animation
    // numbered 3.
    const auto number = static_cast<int64_t>(row.id) - static_cast<int64_t>(foe_.firstId);
    figure->setAnimation(0, fmt::format(fmt::runtime(foe_.figureAnimation), number), true);
    if (engine::Node* holder = get(foe_.figureHolder)) holder->addChild(figure);
    // Only a weak reference: the holder node owns the figure.
    figure_ = figure.get();
  }
  setAddNodeSpriteFrame(foeAttributeIcon(row), get("node_attribute"));

  rewards_.clear();
  for (const DataBossReward& reward : gameTables().GetMultData<DataBossReward>(row.id)) {
    // Pointers to the rows are kept, not copies, so the rows must stay in place while the table
    // can draw them.
    if (reward.bossLevel == level) rewards_.push_back(&reward);
  }
  // The count is set after rewards_ is filled, since the cell callbacks look into rewards_ by
  // index.
  rewardTable_->SetTableViewCount(static_cast<int>(rewards_.size()));
  rewardTable_->ReLoadData();
}

void WorldFoePopup::onPlusButton() {
  const int64_t held = ItemManager::getInstancePtr()->GetCash(eCashType::WorldEnergy);
  LayerEventMgr::RunLayerEvent(EventId::ShowUseConsumePopup, ConsumeType::WorldEnergy, held);
}
