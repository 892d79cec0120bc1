#include "world/popups/marches/march_recall.h"

void offerRecallItem(BaseLayer& /*layer*/, CConsumeItem& /*item*/, MarchId /*march*/) {
  // TODO(shop): open the item-use popup with the recall item and the march id in decimal, which sends it on use.
}
