/*
 * Fills the item-use popup for recalling a march: first the held item, then the march's id as
 * text.
 */
#include "world/popups/marches/march_recall.h"

#include <string>

#include "shop/consumables/game_item_use_popup.h"
#include "ui/framework/layer/base_layer.h"

void offerRecallItem(BaseLayer& layer, CConsumeItem& item, MarchId march) {
  auto* popup = dynamic_cast<GameItemUsePopup*>(layer.GetPopupUI(PopupId::ItemUse));
  if (!popup) return;
  popup->SetConsumeItem(&item);
  popup->SetData(true, std::to_string(march));
}
