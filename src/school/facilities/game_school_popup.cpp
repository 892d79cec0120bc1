#include "school/facilities/game_school_popup.h"

#include "events/layer_event_mgr.h"

void GameSchoolPopup::setVisible(bool visible) {
  const bool wasVisible = isVisible();
  BasePopup::setVisible(visible);
  if (wasVisible && npc_ != kNoNpc) LayerEventMgr::RunLayerEvent(EventId::NpcSaysBye, npc_);
}

std::string durationText(int64_t seconds) {
  if (seconds < 0) return "00:00";
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}
