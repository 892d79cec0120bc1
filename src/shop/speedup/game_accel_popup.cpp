/*
 * Runs the speed-up popup of a timed job on top of the consumables popup. SetGlobalEvent takes the
 * job's end and length, from which the time text, the bar, the gem price and the countdown to the
 * free window are drawn. A JobSpedUp event replaces those numbers and redraws. The situation has
 * to be set before the popup is shown, because the title and the list are filled at that moment.
 * Both ways of finishing meet in onComplite.
 */
#include "shop/speedup/game_accel_popup.h"

#include <algorithm>

#include "common/util/calendar.h"
#include "data/records/supplies.h"
#include "data/string_table.h"
#include "engine/widgets/button.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text.h"
#include "player/item_manager.h"
#include "player/items/item_consume_bag.h"
#include "player/jobs/global_event.h"
#include "registry/cash_type.h"
#include "shop/speedup/accel_completion.h"
#include "ui/framework/actions/gauge_actions.h"
#include "ui/framework/lists/game_table_view_ui.h"

namespace {

constexpr engine::Color kWhite{255, 255, 255};
constexpr engine::Color kRed{230, 70, 60};

int64_t now() {
  return getClock();
}

}  // namespace

bool GameAccelPopup::init() {
  if (!GameUseConsumePopup::init()) return false;
  addUsedJamBtnFunc("button_complete", "num", [this] { onComplite(JobFinish::WithGems); });
  return true;
}

void GameAccelPopup::UiEvent() {
  GameUseConsumePopup::UiEvent();
  onEvent(EventId::JobSpedUp, [this](int total, int remaining) {
    // The three fields are set before SetReflash, which draws the bar and the price from them. The
    // event carries seconds left, so the end is rebuilt from the clock: 90 left gives now + 90.
    total_ = total;
    remaining_ = remaining;
    end_ = now() + remaining;
    SetReflash();
  });
  onEvent(EventId::GuideFocusSpeedUp, [this](int row) {
    for (engine::Node* child : children()) {
      if (auto* list = dynamic_cast<GameTableViewUI*>(child)) list->GuideIndexSelect(row, "button_use");
    }
  });
}

void GameAccelPopup::setVisible(bool visible) {
  // Restarts the wait, so a reopened popup does not inherit the time counted before it was hidden.
  sincePrice_ = 0;
  GameUseConsumePopup::setVisible(visible);
}

void GameAccelPopup::update(float dt) {
  if (!isVisible()) return;
  // Frame times are summed and the price is redrawn once they reach 10 seconds, since it falls as
  // the job runs on.
  sincePrice_ += dt;
  if (sincePrice_ < kPriceRefreshSeconds) return;
  sincePrice_ = 0;
  setCompliteGem();
}

void GameAccelPopup::SetTitle() {
  const std::string_view key = AccelCompletion::titleKey(situation_);
  setText("title_work", key.empty() ? std::string{} : localText(key));
  // A plain list of consumables has no job to finish, hence no complete button.
  setNodeVisible("button_complete", situation_ != AccelSituation::None);
}

void GameAccelPopup::LoadList() {
  const std::vector<ConsumeType> kinds = AccelCompletion::listed(situation_, type_);
  auto& list = items_;
  list.clear();
  for (CConsumeItem* item : ItemManager::getInstancePtr()->consumeBag().GetConsumeList(ConsumeCategory::TimeAccel)) {
    if (std::ranges::find(kinds, item->data->consumeKind) != kinds.end()) list.push_back(item);
  }
}

void GameAccelPopup::SetGlobalEvent(GlobalEvent* job) {
  job_ = job;
  if (!job) {
    // Without a job the old numbers are cleared, or the popup would go on showing those of the
    // previous one.
    remaining_ = total_ = 0;
    end_ = 0;
    ProgerssUpdate(0, 0);
    if (auto* free = get<engine::Text>("num_free_acc_time")) {
      // The running countdown has to stop first, or it would write over the zeros.
      free->stopAllActions();
      free->setText("00:00:00");
    }
    setCompliteGem();
    return;
  }
  end_ = job->endTime;
  total_ = job->period;
  remaining_ = static_cast<int>(end_ - now());
  job->setSecondsLeft(remaining_);
  setCompliteGem();
  ProgerssUpdate(remaining_, total_);
  startFreeCountdown();
}

void GameAccelPopup::startFreeCountdown() {
  // Counts to the start of the free window, not to the job's end: with 1000 seconds left and a
  // window of 300 it shows 700. Inside the window the difference is negative and is raised to 0.
  const int untilFree = std::max<int>(0, static_cast<int>(end_ - now()) - GlobalEvent::freeFinishSeconds());
  RemainTimeAction(get<engine::Text>("num_free_acc_time"), untilFree);
}

void GameAccelPopup::ProgerssUpdate(int remaining, int total) {
  auto* time = get<engine::Text>("num_time");
  auto* bar = get<engine::LoadingBar>("progressbar");
  RemainTimeAction(time, remaining);
  if (!bar) return;
  // Recruiting gets a plain bar, and the free look is switched off explicitly in case the bar
  // still has it from another job.
  if (!AccelCompletion::hasFreeFinish(situation_)) {
    RemainTimeProgress(bar, remaining, total);
    showJobAsFree(*bar, false);
    return;
  }
  RemainTimeFreeChangeProgress(bar, remaining, total, time, get<engine::Button>("button_complete"),
                               [this] { onComplite(JobFinish::WhenDue); });
}

int GameAccelPopup::gemPrice() const {
  const int64_t left = end_ - now();
  // With less than a second left the price is 0 and AtOnceJam is not asked.
  return left >= 1 ? ItemManager::getInstancePtr()->AtOnceJam(static_cast<int>(left), 0, 0, 0, 0) : 0;
}

void GameAccelPopup::setCompliteGem() {
  const int price = gemPrice();
  engine::Node* button = get("button_complete");
  // The text is looked up inside the button, because the base popup uses the name "num" for the
  // held amount too.
  if (engine::Text* text = button ? setText("num", price, button) : nullptr) {
    text->setTextColor(ItemManager::getInstancePtr()->IsUsedCash(eCashType::Gem, price) ? kWhite : kRed);
  }
}

void GameAccelPopup::SetReflash() {
  GameUseConsumePopup::SetReflash();
  setCompliteGem();
  ProgerssUpdate(remaining_, total_);
  startFreeCountdown();
}

void GameAccelPopup::onComplite(JobFinish mode) {
  // Finishing in the free window costs nothing, whatever the time left would cost in gems.
  if (mode == JobFinish::WithGems && !ItemManager::getInstancePtr()->IsUsedCash(eCashType::Gem, gemPrice())) return;
  const bool sent = AccelCompletion::send(situation_, jobText_, job_, mode);
  // For these two a failed send keeps the popup open, as their commands need a job object that may
  // be gone. In the other situations the popup closes whatever `send` returned.
  const bool waitsForItsJob = situation_ == AccelSituation::NpcLevelUp || situation_ == AccelSituation::Warehouse;
  if (!sent && waitsForItsJob) return;
  PopupClose();
}
