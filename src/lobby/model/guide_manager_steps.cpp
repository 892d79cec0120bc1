// How the guide works through the steps of a script.

#include "data/records/quests.h"
#include "engine/core/clock.h"
#include "engine/widgets/button.h"
#include "events/layer_event_mgr.h"
#include "lobby/model/guide_hooks.h"
#include "lobby/model/guide_manager.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"

using namespace engine;

namespace {

/// The tags of the buttons whose step can be needless.
constexpr int kCityButtonTag = 1;
// Its step is needless when a card in the stage deck is ready.
constexpr int kStageDeckButtonTag = 10001;

bool checkProcessStageDeckSetting() {
  // Deck places can be null, so each is tested before its state is read.
  return std::ranges::any_of(ItemManager::getInstancePtr()->inventory().deck(eDeckSettingType::Stage),
                             [](const GameItem* card) { return card && card->m_nState == CardState::Ready; });
}

/// What takes the clicks on a target; may be null.
Widget* clickableOf(Node* target) {
  const auto& clickable = guideHooks().clickableOf;
  // Without the hook, only a target that is itself a button can be clicked.
  return clickable ? clickable(target) : dynamic_cast<Button*>(target);
}

void goOnToNextStep() {
  LayerEventMgr::RunLayerEvent(EventId::GuideStepAdvanced);
  LayerEventMgr::RunLayerEvent(EventId::GuideRunNextStep);
}

}  // namespace

GuideHooks& guideHooks() {
  static GuideHooks hooks;
  return hooks;
}

void GuideManager::initGuideProcess() {
  running_ = false;
  moreSteps_ = false;
  // Clears the done mark as well as the steps, so a caller that needs it must set it again
  // afterwards.
  done_ = false;
  failedStep_.reset();
  step_ = 0;
}

bool GuideManager::hasStepToRun() const {
  const DataGuide* row = currentRow();
  // A failed step still counts as one to run, even when no other is left.
  return moreSteps_ && row && !row->guideScript.empty() && (failedStep_ || !IsProcessMax());
}

bool GuideManager::RunGuideProcess(GameMode* mode) {
  const int64_t now = Clock::instance().now();
  if (failedStep_) {
    // With the last run at 100, calls at 100 and 101 are turned away and 102 goes through.
    if (now <= lastStepTime_ + 1) return false;
    // After one failure the same step runs again. After a second in a row it is given up: if step
    // 2 has failed twice, step 3 is next.
    if (failures_ != 1) {
      failedStep_.reset();
      failures_ = 0;
      ++step_;
    }
  }
  lastStepTime_ = now;

  // In a script of three steps, steps 0 and 1 set the flag. The last one leaves it as it was, or
  // clears it when it is being retried.
  if (step_ < getGuideProcessSize() - 1) {
    moreSteps_ = true;
  } else if (failedStep_) {
    moreSteps_ = false;
  }
  // Skipping a failed last step puts step_ past the end, where there is nothing to run.
  if (!IsProcessMax()) {
    if (const auto& runAction = guideHooks().runAction) runAction(mode, steps()[step_]);
  }
  return true;
}

void GuideManager::setErrorProcess() {
  // The count grows only while the same step keeps failing; another step, or no earlier failure,
  // starts it at 1.
  failures_ = failedStep_ == step_ ? failures_ + 1 : 1;
  failedStep_ = step_;
}

void GuideManager::setGuideClickEvent(Node* target) {
  if (Widget* widget = clickableOf(target)) {
    widget->setClickCallback([this](Widget* clicked) { onAttachGuideButton(clicked); });
  }
}

void GuideManager::onAttachGuideButton(Node* button) {
  if (!button) return;
  // The callback is taken off first, so a second click on the button does not pass another step.
  if (auto* widget = dynamic_cast<Widget*>(button)) widget->setClickCallback({});
  moreSteps_ = true;
  passProcess(1);
  if (!IsProcessMax()) return;
  // Past the last step, a finished guide leads the player back out; an unfinished one goes through
  // checkCurrentStep.
  if (done_) {
    clearFocusOnce();
  } else {
    checkCurrentStep();
  }
}

void GuideManager::checkGuideProcess(int guide, int step) {
  // Callers pass the guide and step they started with. A late call for step 2 does nothing once
  // step 3 is current.
  if (guide != current_ || step != step_) return;
  ++step_;
  LayerEventMgr::RunLayerEvent(EventId::GuideStepAdvanced);
}

void GuideManager::passProcess(int count) {
  step_ += count;
  goOnToNextStep();
}

void GuideManager::checkProcess() {
  if (done_) return;
  // A running guide with no step due starts its script again from step 0; otherwise it goes on
  // from where it is.
  if (running_ && !moreSteps_) initGuideProcess();
  goOnToNextStep();
}

bool GuideManager::isCheckGuideProcessPass(int tag, std::string_view action) {
  // The city button is needless when the lobby already shows something other than the school.
  const bool passes = (tag == kCityButtonTag && guideHooks().lobbyView() != LobbyView::School) ||
                      (tag == kStageDeckButtonTag && checkProcessStageDeckSetting());
  // The step's action is requested directly, in place of the click that is no longer needed.
  if (passes) LayerEventMgr::RunLayerEvent(EventId::GuideRunAction, std::string{action});
  return passes;
}
