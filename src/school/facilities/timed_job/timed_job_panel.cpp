/*
 * Runs the widgets and buttons of one timed job for any facility screen. `bind` finds the nodes
 * and stores the screen's callbacks, and `show` redraws from a job's current state. The button
 * handlers ask `job_.find` again at each touch, then send the outcome through `job_.finish` with
 * the job's key. Nodes and screen are held weakly, so a missing one is skipped.
 */
#include "school/facilities/timed_job/timed_job_panel.h"

#include "common/node_search.h"
#include "engine/widgets/button.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text.h"
#include "player/item_manager.h"
#include "player/jobs/global_event.h"
#include "registry/cash_type.h"
#include "registry/consume_type.h"
#include "ui/framework/actions/gauge_actions.h"
#include "ui/framework/base/game_ui.h"
#include "ui/framework/lobby/lobby_layer.h"
#include "ui/framework/lobby/lobby_roles.h"

namespace {

template <class T>
T* childOf(engine::Node* panel, std::string_view name) {
  // An empty name means the screen has no such node; the null result makes the later steps pass
  // over it.
  if (name.empty() || !panel) return nullptr;
  return getChildByName_Tarvo<T>(name, panel);
}

}  // namespace

void TimedJobPanel::bind(CGameUI& screen, engine::Node* panel, Nodes nodes, Job job) {
  screen_ = &screen;
  job_ = std::move(job);
  time_ = childOf<engine::Text>(panel, nodes.time);
  bar_ = childOf<engine::LoadingBar>(panel, nodes.bar);
  speedUp_ = childOf<engine::Button>(panel, nodes.speedUp);
  cancel_ = childOf<engine::Node>(panel, nodes.cancel);
  complete_ = childOf<engine::Node>(panel, nodes.complete);
  if (speedUp_ && speedUp_->parent()) free_ = speedUp_->parent()->childByName(kFreeButtonName);

  // The handlers capture `this`, so the panel must stay at the same address once bound: keep it as
  // a member and don't copy or move it afterwards.
  if (!nodes.speedUp.empty())
    screen.addBtnFunc(
        nodes.speedUp, [this] { speedUp(); }, panel);
  if (!nodes.cancel.empty())
    screen.addBtnFunc(
        nodes.cancel, [this] { cancel(); }, panel);
  if (!nodes.complete.empty())
    screen.addBtnFunc(
        nodes.complete, [this] { complete(); }, panel);
  if (free_)
    screen.addBtnFunc(
        kFreeButtonName, [this] { finishFree(); }, speedUp_->parent());
  if (!nodes.gemFinish.empty()) {
    gemFinish_ = screen.addUsedJamBtnFunc(
        nodes.gemFinish, "num", [this] { finishForGems(); }, panel);
  }
}

bool TimedJobPanel::isDone(const GlobalEvent& job) {
  // One second left still counts as running, zero as over, even if the job has not yet said that
  // it is complete.
  return job.IsComplete() || job.secondsLeft() < 1;
}

int TimedJobPanel::gemPrice(const GlobalEvent& job) {
  const int left = job.secondsLeft();
  return left > 0 ? ItemManager::getInstancePtr()->AtOnceJam(left, 0, 0, 0, 0) : 0;
}

void TimedJobPanel::show(const GlobalEvent* job) {
  CGameUI* screen = screen_;
  if (!job || !screen) {
    if (bar_) CGameUI::RemainTimeFreeChangeStop(bar_);
    return;
  }
  const int left = job->secondsLeft();
  const bool done = isDone(*job);
  CGameUI::RemainTimeAction(time_, left);
  setShown(cancel_, !done);
  setShown(complete_, done);
  if (bar_) {
    // With a bar, one call gets the bar, the countdown text and the speed-up button together, so
    // the button's visibility is not set below while the job runs.
    screen->RemainTimeFreeChangeProgress(bar_, left, job->period, time_, speedUp_, [this] { finishFree(); });
  } else if (speedUp_) {
    // Each redraw starts a new timer for the change to the free button. The old one must stop
    // first, or both would act on the same button, and the free button is hidden to begin again
    // from the normal state.
    speedUp_->stopAllActions();
    setShown(free_, false);
    if (!done) speedUp_->runAction(ButtonToChangeFree::create(static_cast<float>(left)));
  }
  if (done)
    setShown(speedUp_, job_.speedUpWhenDone);
  else if (!bar_)
    setShown(speedUp_, true);
  writeGemPrice();
}

void TimedJobPanel::writeGemPrice() {
  if (!gemFinish_) return;
  // The price comes from the job found now, not from the one passed to `show`, so a screen can
  // call this alone to refresh the number.
  const GlobalEvent* job = job_.find ? job_.find() : nullptr;
  if (auto* price = getChildByName_Tarvo<engine::Text>("num", gemFinish_)) {
    price->setText(std::to_string(job ? gemPrice(*job) : 0));
  }
}

void TimedJobPanel::speedUp() {
  GlobalEvent* job = job_.find ? job_.find() : nullptr;
  CGameUI* screen = screen_;
  auto* lobby = screen ? dynamic_cast<LobbyLayer*>(screen->ownerLayer()) : nullptr;
  if (!job || !lobby) return;
  // The speed-up popup of a facility lists the consumables of its situation; it takes no type of its own.
  CGameUI* popup = lobby->ShowAccelPopup(job_.situation, job, ConsumeType{});
  if (auto* speedUp = dynamic_cast<LobbyAccelPopup*>(popup); speedUp && job_.key) {
    speedUp->setJobText(std::to_string(keyOf(*job)));
  }
}

void TimedJobPanel::finishFree() {
  const GlobalEvent* job = job_.find ? job_.find() : nullptr;
  if (!job || !job_.finish) return;
  // The state is checked at the touch, so a press before the free window sends nothing.
  if (job->IsComplete() || job->IsFreeTime()) job_.finish(keyOf(*job), JobFinish::WhenDue);
}

void TimedJobPanel::finishForGems() {
  const GlobalEvent* job = job_.find ? job_.find() : nullptr;
  CGameUI* screen = screen_;
  if (!job || !job_.finish || !screen) return;
  // The price is worked out anew here, since time has passed since the button was drawn. Too few
  // gems bring a message and no command.
  if (!ItemManager::getInstancePtr()->IsUsedCash(eCashType::Gem, gemPrice(*job))) {
    if (BaseLayer* layer = screen->ownerLayer()) layer->SetMsgPopup(MessageId::NotEnoughGems);
    return;
  }
  job_.finish(keyOf(*job), JobFinish::WithGems);
}

void TimedJobPanel::complete() {
  // Both ways keep their own checks: the gem way compares the price with the player's gems, the
  // other needs a job that is complete or in its free window.
  if (job_.completeAs == JobFinish::WithGems) {
    finishForGems();
  } else {
    finishFree();
  }
}

void TimedJobPanel::cancel() {
  const GlobalEvent* job = job_.find ? job_.find() : nullptr;
  CGameUI* screen = screen_;
  BaseLayer* layer = screen ? screen->ownerLayer() : nullptr;
  if (!job || !job_.finish || !layer) return;
  // A screen without `cancelName` asks with an empty name. The answer's callback below holds a
  // copy of `finish`, so it does not reach back into this panel when the player decides later.
  const std::string name = job_.cancelName ? job_.cancelName(*job) : std::string{};
  // The question keeps the job's key, so that its answer ends the job that was asked about.
  layer->AskProcessCancel_2(
      name, simple::mem_ostream::of(keyOf(*job)),
      {screen, MessageCallback{eventHandler([finish = job_.finish](int key) { finish(key, JobFinish::Cancel); })}});
}
