/*
 * Raises the goodbye event of a facility screen that was visible and has an NPC set.
 */
#include "school/facilities/game_school_popup.h"

#include "events/layer_event_mgr.h"

void GameSchoolPopup::setVisible(bool visible) {
  // Read before the base call, which changes it.
  const bool wasVisible = isVisible();
  BasePopup::setVisible(visible);
  if (wasVisible && npc_ != kNoNpc) LayerEventMgr::RunLayerEvent(EventId::NpcSaysBye, npc_);
}
