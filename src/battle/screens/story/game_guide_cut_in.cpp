/*
 * Shows one row of the guide cut-in table with its animated speaker, and runs the row's end event
 * when either button closes it. SetCutIn() fills the popup and stores the event for RunAction(),
 * while hiding the popup removes the speaker.
 */
#include "battle/screens/story/game_guide_cut_in.h"

#include "battle/flow/events/game_action_manager.h"
#include "data/normal_data_mgr.h"
#include "data/records/quests.h"
#include "engine/skeleton/skeleton_node.h"
#include "events/layer_event_mgr.h"
#include "fx/spine_cache.h"
#include "ui/framework/layer/base_layer.h"

bool GameGuideCutIn::init() {
  if (!GamePopup::init()) return false;
  addCSS("ui/Public/Guide_quest_cutin.csb");
  showButtons(false, false);
  addBtnFunc("button_skip", &GameGuideCutIn::close);
  addBtnFunc("button_ok", &GameGuideCutIn::close);
  return true;
}

void GameGuideCutIn::setVisible(bool visible) {
  GamePopup::setVisible(visible);
  if (visible) return;
  removeIllustration();
  LayerEventMgr::RunLayerEvent(EventId::ShowGuideBanner, true);
}

bool GameGuideCutIn::SetCutIn(uint32_t cutIn) {
  const auto* row = gameTables().GetNormalData<DataGuideCutIn>(cutIn);
  // Stored before the checks, so an unknown row clears the previous command instead of leaving it
  // to run again.
  action_ = row ? row->endEvent : "";
  if (!row) return false;

  // Just one of the two buttons shows: "ok" for a nonzero okMode, "skip" for 0. Both lead to
  // close().
  showButtons(row->okMode != 0, row->okMode == 0);
  removeIllustration();
  const auto data = NSpineCache::getInstancePtr()->getData("Img/ui/effect/" + row->skeletonFile);
  Node* holder = get("node_illust");
  if (!data || !holder) return false;
  auto* speaker = holder->add<engine::SkeletonNode>(data);
  speaker->setAnimation(0, row->animationName, true);
  illustration_ = speaker;

  setText("text_name", row->speakerText);
  setText("text_dialog_1", row->cutInText1);
  setText("text_dialog_2", row->cutInText2);
  setText("text_dialog_3", row->cutInText3);
  return true;
}

void GameGuideCutIn::RunAction() {
  // A copy: the command may show the next cut-in.
  GameActionManager::RunGameAction(ownerLayer()->gameMode(), std::string{action_});
}

void GameGuideCutIn::showButtons(bool ok, bool skip) {
  for (const char* name : {"button_ok", "text_ok"}) setNodeVisible(name, ok);
  for (const char* name : {"button_skip", "text_skip"}) setNodeVisible(name, skip);
}

void GameGuideCutIn::removeIllustration() {
  if (illustration_) illustration_->removeFromParent();
}

// Going back comes before the command, because the command may show another cut-in that should
// stay open.
void GameGuideCutIn::close() {
  ownerLayer()->BackClinkUI();
  RunAction();
}
