/*
 * Shows one part-time slot inside a frame of the board and sends the player's requests for it.
 * SetSlotState looks up the slot's job, copies its id, level and remaining time, and picks one
 * display; SetState hides everything and lets that display's handler show its own nodes. Start
 * must run before SetParentNode, and SetParentNode before SetSlotState. The buttons send requests
 * and do not change the slot themselves, so a new display comes with the next SetSlotState.
 */
#include "school/services/part_time/game_arbeit_slot.h"

#include <fmt/format.h>

#include "common/node_search.h"
#include "common/util/numbers.h"
#include "data/records/school.h"
#include "engine/widgets/button.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text.h"
#include "events/layer_event_mgr.h"
#include "fx/re_skeleton_animation.h"
#include "fx/spine_cache.h"
#include "net/requests/school/network_npc.h"
#include "player/jobs/facility_jobs.h"
#include "player/jobs/global_game_event_mgr.h"
#include "player/school/lobby_npc_manager.h"
#include "registry/cash_type.h"
#include "registry/result_code.h"
#include "school/facilities/job_picker/npc_arbeit_select.h"
#include "school/services/model/part_time_slots.h"
#include "ui/framework/actions/text_actions.h"
#include "ui/framework/layer/base_layer.h"

namespace {

// The names stand in the order of the Button enum, which indexes both this array and buttons_.
constexpr std::array<const char*, 6> kButtons{"button_reset",  "button_levelup",          "button_reward",
                                              "button_cancel", "button_levelup_complete", "button_now_complete"};
enum Button { Reset, LevelUp, Reward, Cancel, LevelUpComplete, NowComplete };
// From this job level on, StateIng offers no further level-up.
constexpr int kTopJobLevel = 25;

}  // namespace

void GameArbeitSlot::Start() {
  // The handlers must stand in the order of Display, since SetState uses its value as the index.
  handlers_ = {&GameArbeitSlot::StateRock,   &GameArbeitSlot::StateEmpty, &GameArbeitSlot::StateIng,
               &GameArbeitSlot::StateReward, &GameArbeitSlot::StateLv,    &GameArbeitSlot::StateLvEnd};
}

void GameArbeitSlot::setVisible(bool visible) {
  CGameUI::setVisible(visible);
  // Showing the slot again does not bring the animation back; the next SetSlotState does, through
  // SetSlotInfo.
  if (!visible) RemoveSpine();
}

void GameArbeitSlot::clear() {
  RemoveSpine();
}

// The nodes belong to the frame, not to the slot, so each search is limited to this frame; the
// same names can then be used in every frame. Without a frame nothing is bound.
void GameArbeitSlot::SetParentNode(engine::Node* frame, int slot) {
  slot_ = slot;
  frame_ = frame;
  if (!frame) return;
  if (auto* button = dynamic_cast<engine::Button*>(frame)) hookButton(button, [] {});
  rock_ = get("node_rock", frame);
  empty_ = get("node_empty", frame);
  job_ = get("node_arbeit", frame);
  jobImage_ = get("node_arbeit_img", job_);
  time_ = get<engine::Text>("num_time", job_);
  timeBar_ = get<engine::LoadingBar>("time_progress", job_);
  levelUpBar_ = get<engine::LoadingBar>("levelup_progress", job_);
  buttons_[Reset] = addBtnFunc(kButtons[Reset], &GameArbeitSlot::onButtonReset, frame);
  buttons_[LevelUp] = addBtnFunc(kButtons[LevelUp], &GameArbeitSlot::onButtonLevelUp, frame);
  buttons_[Reward] = addBtnFunc(kButtons[Reward], &GameArbeitSlot::onButtonReward, frame);
  buttons_[Cancel] = addBtnFunc(kButtons[Cancel], &GameArbeitSlot::onButtonCancel, frame);
  buttons_[LevelUpComplete] = addBtnFunc(kButtons[LevelUpComplete], &GameArbeitSlot::onButtonLvComplete, frame);
  buttons_[NowComplete] = addUsedJamBtnFunc(
      kButtons[NowComplete], "num_cost", [this] { onButtonLvAtOnce(); }, frame);
  addBtnFunc("button_select_arbeit", &GameArbeitSlot::onButtonSelectArbeit, frame);
  // The slot counts as locked until the first SetSlotState.
  SetState(Display::Rock);
}

void GameArbeitSlot::SetSlotState(int npcLevel) {
  openLevel_ = part_time::openLevel(slot_);
  // Cleared before the early returns, so a locked or empty slot does not keep the id of its former
  // job.
  jobId_ = 0;
  if (part_time::isLocked(openLevel_, npcLevel)) {
    SetState(Display::Rock);
    return;
  }
  const ArbeitEvent* job = GlobalGameEventMgr::getInstancePtr()->arbeits.find(&ArbeitEvent::slot, slot_);
  if (!job) {
    SetState(Display::Empty);
    return;
  }
  jobId_ = job->jobId;
  level_ = job->level;
  // The job's details come before its state, because StateLv starts its price from the remaining_
  // set here, and StateEmpty must be able to remove an animation made here.
  SetSlotInfo(*job);
  // A job entry without a job id is an empty slot, whatever its state says.
  if (jobId_ == 0) {
    SetState(Display::Empty);
  } else {
    switch (job->state) {
      case JobState::Idle: SetState(Display::Empty); break;
      case JobState::Running: SetState(Display::Ing); break;
      case JobState::Finished: SetState(Display::Reward); break;
      case JobState::Upgrading: SetState(Display::Lv); break;
      case JobState::Upgraded: SetState(Display::LvEnd); break;
    }
  }
  // Runs last, since the animation depends on the display just chosen.
  SpainAniState();
}

void GameArbeitSlot::SetSlotInfo(const ArbeitEvent& job) {
  if (job.jobId == 0 || !job_) return;
  const DataArbeit* row = LobbyNpcManager::getDataArbeit(job.jobId, job.level);
  // Without a data row the texts, timers and animation are left untouched.
  if (!row) return;
  setText("text_arbeit_name", row->name, job_);
  setText("num_arbeit_level", fmt::format("Lv.{}", job.level), job_);
  setText("num_reward", commify(int64_t{row->rewardAmount}), job_);
  setAddNodeSpriteFrame(resourceIcon(row->resourceKind), get("node_reward_icon", job_));
  remaining_ = job.secondsLeft();
  RemainTimeAction(time_, remaining_);
  RemainTimeProgress(timeBar_, remaining_, job.period);
  if (levelUpBar_) {
    // The bar is used again at each refresh, so its earlier countdown is stopped before another
    // may start. In states other than the two level-up ones it stays stopped.
    levelUpBar_->stopAllActions();
    RemainTimeFreeChangeStop(levelUpBar_);
    if (job.state == JobState::Upgraded) {
      RemainTimeProgress(levelUpBar_, remaining_, job.period);
    } else if (job.state == JobState::Upgrading) {
      // The callback ends the level-up as one that is due, not as one paid with gems, although the
      // button passed along is the one that pays.
      RemainTimeFreeChangeProgress(levelUpBar_, remaining_, job.period, time_, buttons_[NowComplete],
                                   [this] { onButtonLvComplete(); });
    }
  }
  CreateSpine(row->spine);
}

// Since all nodes and buttons are hidden first, a handler has only to show what its state needs,
// and nothing of the former state is left.
void GameArbeitSlot::SetState(Display state) {
  SetHideAllNode();
  SetHideAllOpenSlotBtn();
  display_ = state;
  if (const auto handler = handlers_[static_cast<std::size_t>(state)]) (this->*handler)();
}

void GameArbeitSlot::SetHideAllNode() {
  for (engine::Node* node : {rock_, empty_, job_}) setShown(node, false);
}

void GameArbeitSlot::SetHideAllOpenSlotBtn() {
  for (engine::Button* button : buttons_) setShown(button, false);
}

void GameArbeitSlot::StateRock() {
  setShown(rock_, true);
  if (rock_) setText("num_open_level", fmt::format("Lv.{}", openLevel_), rock_);
  RemoveSpine();
}

void GameArbeitSlot::StateEmpty() {
  setShown(empty_, true);
  RemoveSpine();
}

// Swaps the pair of bar and caption: working shows those of the job, otherwise those of the
// level-up. A finished job waiting for its reward counts as working here.
void GameArbeitSlot::showJob(bool working) {
  setShown(job_, true);
  if (!job_) return;
  setShown(timeBar_, working);
  setNodeVisible("node_arbeit_ing", working, job_);
  setShown(levelUpBar_, !working);
  setNodeVisible("text_levelup_ing", !working, job_);
}

void GameArbeitSlot::StateIng() {
  showJob(true);
  setShown(buttons_[Reset], true);
  // At level 24 the level-up button and its cost are still shown; at 25 only the reset button is.
  if (level_ >= kTopJobLevel) return;
  engine::Button* levelUp = buttons_[LevelUp];
  setShown(levelUp, true);
  const DataArbeit* row = LobbyNpcManager::getDataArbeit(jobId_, level_);
  if (!row || !levelUp) return;
  // The reward's resource is also the currency of the level-up's cost.
  setAddNodeSpriteFrame(resourceIcon(row->resourceKind), get("node_cost_icon", levelUp));
  setText("num_cost", commify(int64_t{row->costAmount}), levelUp);
}

void GameArbeitSlot::StateReward() {
  showJob(true);
  setShown(buttons_[Reset], true);
  setShown(buttons_[Reward], true);
}

void GameArbeitSlot::StateLv() {
  showJob(false);
  setShown(buttons_[Cancel], true);
  engine::Button* atOnce = buttons_[NowComplete];
  setShown(atOnce, true);
  // The same row lookup decides in SetSlotInfo whether remaining_ is refreshed, so without a row
  // no price is started from an old time.
  if (!atOnce || !LobbyNpcManager::getDataArbeit(jobId_, level_)) return;
  setAddNodeSpriteFrame("ui_icon_gem.png", get("node_cost_icon", atOnce));
  if (auto* price = get<engine::Text>("num_cost", atOnce)) {
    // An action from the last refresh would go on setting the price beside the new one, so it is
    // stopped first.
    price->stopAllActions();
    price->runAction(TimeToJamAction::create(static_cast<float>(remaining_)));
  }
}

void GameArbeitSlot::StateLvEnd() {
  showJob(false);
  setShown(buttons_[LevelUpComplete], true);
}

// A refresh with the same name keeps the skeleton, and another name replaces it. RemoveSpine
// leaves spineName_ alone, so after hiding, the same name still builds a new one because spine_ is
// empty.
void GameArbeitSlot::CreateSpine(const std::string& name) {
  if (name != spineName_) {
    spineName_ = name;
    RemoveSpine();
  }
  if (spine_ || !jobImage_) return;
  const engine::Ref<ReSkeletonAnimation> animation =
      ReSkeletonAnimation::createWithData(NSpineCache::getInstancePtr()->getData("Img/ui/effect/" + name));
  // A failed creation leaves spine_ empty, and the next refresh tries again.
  if (!animation) return;
  animation->setKeep(true);
  jobImage_->addChild(animation);
  spine_ = animation.get();
}

void GameArbeitSlot::SpainAniState() {
  ReSkeletonAnimation* animation = spine_.get();
  if (!animation) return;
  // The name gets a suffix by display: a spine called "cook" plays "cook_action" while the job
  // runs and "cook_idle" in the other displays.
  animation->setAnimation(0, spineName_ + (display_ == Display::Ing ? "_action" : "_idle"), true);
}

void GameArbeitSlot::RemoveSpine() {
  if (ReSkeletonAnimation* animation = spine_.get()) animation->removeFromParent();
  spine_.reset();
}

ReSkeletonAnimation* GameArbeitSlot::animation() const {
  return spine_.get();
}

void GameArbeitSlot::onButtonReset() {
  if (!ownerLayer()) return;
  // The request goes out only from the popup's callback, and SendReset reads jobId_ at that
  // moment, not when the question was asked.
  ownerLayer()->SetMsgPopup(MessageId::AskResetArbeit, {this, [this] { SendReset(); }});
}

void GameArbeitSlot::onButtonLevelUp() {
  if (!ownerLayer()) return;
  // A job may not pass the level of its staff member: with staff at 7, a job at 6 gets the
  // question and one at 7 gets the error.
  if (level_ >= LobbyNpcManager::getInstancePtr()->npcLevel(SchoolNpc::Arbeit)) {
    LayerEventMgr::RunErrorMsg(ResultCode::ArbeitLvMax);
    return;
  }
  ownerLayer()->SetMsgPopup(MessageId::AskLevelUpArbeit, {this, [this] { SendLevelUp(); }});
}

void GameArbeitSlot::SendReset() {
  NNetworkNpc::Npc_arbeit_unequip_Send(slot_, jobId_);
}

void GameArbeitSlot::SendLevelUp() {
  NNetworkNpc::Npc_arbeit_lvup_start_Send(slot_, jobId_);
}

void GameArbeitSlot::onButtonReward() {
  NNetworkNpc::Npc_arbeit_reward_Send(slot_, jobId_);
}

// Cancelling, finishing when due and paying gems share one request and differ only in the
// JobFinish value.
void GameArbeitSlot::onButtonCancel() {
  NNetworkNpc::Npc_arbeit_lvup_complite_Send(slot_, jobId_, JobFinish::Cancel);
}

void GameArbeitSlot::onButtonLvComplete() {
  NNetworkNpc::Npc_arbeit_lvup_complite_Send(slot_, jobId_, JobFinish::WhenDue);
}

void GameArbeitSlot::onButtonLvAtOnce() {
  NNetworkNpc::Npc_arbeit_lvup_complite_Send(slot_, jobId_, JobFinish::WithGems);
}

void GameArbeitSlot::onButtonSelectArbeit() {
  BaseLayer* layer = ownerLayer();
  auto* picker = layer ? layer->open<NpcArbeitSelect>(PopupId::ArbeitSelect) : nullptr;
  // The picker is told the slot it chooses for; if it cannot be opened, nothing happens.
  if (picker) picker->SetSlot(slot_);
}
