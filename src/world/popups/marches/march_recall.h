#pragma once

#include "registry/ids.h"

class BaseLayer;
class CConsumeItem;

/// Offers the held recall item for a march, in the item-use popup, whose use then sends it back.
void offerRecallItem(BaseLayer& layer, CConsumeItem& item, MarchId march);
