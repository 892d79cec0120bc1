/*
 * Binds a held stack to the base card, adding the units left and the selection mark, and makes a
 * tap ask for one more unit.
 */
#include "management/levelup/food_lv_up_item.h"

#include "data/records/supplies.h"
#include "engine/widgets/text.h"
#include "events/layer_event_mgr.h"
#include "player/items/item_consume_bag.h"

void FoodLvUpItem::SetFoodItem(const CConsumeItem* held) {
  SetFoodData(held ? held->data : nullptr);
  if (!held) return;
  if (count_) {
    count_->setVisible(true);
    // Five held with two chosen shows 3.
    count_->setText(std::to_string(held->count - held->selectedCount));
  }
  // Has to follow SetFoodData, which hides this mark.
  if (selected_) selected_->setVisible(held->selected);
}

void FoodLvUpItem::onButtonEnd() {
  if (food()) LayerEventMgr::RunLayerEvent(EventId::LevelUpFoodAdded, static_cast<unsigned>(food()->id));
}
