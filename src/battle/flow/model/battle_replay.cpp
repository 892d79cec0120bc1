/*
 * Picks the stage script and formation for replaying a mailed battle report, and on the way out
 * sends the player back to the mail box if the replay began there.
 */
#include "battle/flow/model/battle_replay.h"

#include <utility>

#include "events/layer_event_mgr.h"
#include "mail/model/game_post_manager.h"
#include "mail/model/post_detail.h"
#include "registry/popup_id.h"

BattleReplay* BattleReplay::getInstancePtr() {
  static BattleReplay replay;
  return &replay;
}

BattleReplay::ReplayScript BattleReplay::replayScript() const {
  // Without a cached report the choice rests on `isFiveOnFive` alone.
  const auto report = GamePostManager::getInstancePtr()->cachedDetail(GamePostManager::kCurrentPost);
  if (report && report->type == PostDetailType::SchoolAttack) {
    return {"stagedata/AddMode/30VS30_Occupy.json", "DefaultFormation"};
  }
  if (isFiveOnFive) return {"stagedata/AddMode/5VS5.json", "5VS5Formation"};
  return {"stagedata/AddMode/30VS30.json", "DefaultFormation"};
}

void BattleReplay::leave() {
  // Reading the flag also clears it, so a second call does nothing.
  if (!std::exchange(fromMailBox, false)) return;
  // Replays begin at a report, so the box opens on the reports again.
  GamePostManager::getInstancePtr()->reopenOn(ePostTabType::Battle);
  LayerEventMgr::NextSceneLayerEvent(Delivery::Plain, EventId::ShowPopup, PopupId::Post);
}
