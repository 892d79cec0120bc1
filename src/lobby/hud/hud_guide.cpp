/*
 * Looks features up in the scene layers' guide; when that is no HudGuide, every feature counts as
 * open.
 */
#include "lobby/model/hud_guide.h"

#include "ui/framework/layer/layer_hooks.h"

HudGuide* HudGuide::current() {
  return dynamic_cast<HudGuide*>(layerHooks().guide);
}

bool HudGuide::isOpen(Feature feature) {
  const HudGuide* guide = current();
  return !guide || guide->hasReached(feature);
}
