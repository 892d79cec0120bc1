/*
 * Checks a timed job panel on a hand-built node tree: which buttons show in each state of the job,
 * and what the panel sends when one is used. bind connects the panel to the fixture, whose
 * callbacks read job_ and key and append what is finished to sent. startJob then puts in a new
 * job, shows it and steps the driver, so a test calls bind first and reads the outcome from the
 * widgets or from sent.
 */
#include "school/facilities/timed_job/timed_job_panel.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/widgets/button.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text.h"
#include "player/item_manager.h"
#include "player/jobs/facility_jobs.h"
#include "support/screen_driver.h"

namespace {

using namespace engine;
using namespace std::chrono_literals;

template <class T>
T* addNamed(Node& parent, std::string_view name, Size size = {120, 60}) {
  auto* node = parent.add<T>();
  node->setName(name);
  node->setContentSize(size);
  return node;
}

// A running panel laid out as the facilities lay theirs: the buttons in a row, the bar in a frame, the free twins
// beside.
class TimedJobPanelTest : public testing::Test {
 protected:
  TimedJobPanelTest() {
    addNamed<LoadingBar>(*addNamed<Node>(*panel, "progress_bg"), "progress_bar");
    addNamed<LoadingBar>(*panel, "progress_free")->setVisible(false);
    addNamed<Text>(*panel, "num_time");
    // Neighbours stand 200 apart and are 120 wide, so a tap on one does not land on the next. The
    // speed-up button and its free twin share x = -300.
    const std::pair<const char*, float> buttons[] = {{"button_acc", -300},
                                                     {"button_acc_free", -300},
                                                     {"button_cancel", -100},
                                                     {"button_complete", 100},
                                                     {"button_now", 300}};
    for (const auto& [name, x] : buttons) addNamed<Button>(*panel, name)->setPosition({x, 0});
    addNamed<Text>(*panel->childByName("button_now"), "num");
    // The item manager is a singleton that outlives the test, so the gems are set to a known zero
    // here; a test that needs some sets its own amount.
    ItemManager::getInstancePtr()->SetCash(eCashType::Gem, 0);
  }

  // Fills in the four callbacks itself, overwriting what the argument holds for them, so a test
  // passes only the other options, such as completeAs or speedUpWhenDone.
  void bind(TimedJobPanel::Job job = {}) {
    // Looks the job up at the time of the call, so a job that startJob puts in later is found
    // without binding again.
    job.find = [this] { return job_.get(); };
    job.key = [this](const GlobalEvent&) { return key; };
    job.cancelName = [](const GlobalEvent&) { return std::string{"Tea"}; };
    job.finish = [this](int sentKey, JobFinish how) { sent.emplace_back(sentKey, how); };
    panel_.bind(screen, panel, {.bar = "progress_bar", .gemFinish = "button_now"}, std::move(job));
  }
  // Replaces the job by a new one of three hours. A secondsLeft below zero stands for a job whose
  // end has passed; the state is set apart from it, so a finished job needs both.
  void startJob(int secondsLeft, JobState state = JobState::Running) {
    job_ = engine::make<NpcUpEvent>();
    job_->period = 3600 * 3;
    job_->setSecondsLeft(secondsLeft);
    job_->state = state;
    panel_.show(job_.get());
    driver.step();
  }
  [[nodiscard]] bool shows(std::string_view name) const { return panel->childByName(name)->isVisible(); }

  // Members are initialised in this order, and it matters: screen opens on driver, panel is added
  // to screen, and the constructor's body then fills panel.
  ScreenDriver driver;
  CGameUI& screen = driver.open<CGameUI>();
  Node* panel = addNamed<Node>(screen, "panel", {});
  TimedJobPanel panel_;
  Ref<NpcUpEvent> job_;
  int key = 4;
  std::vector<std::pair<int, JobFinish>> sent;
};

TEST_F(TimedJobPanelTest, ARunningJobOffersSpeedUpAndCancelAndAFinishedOneItsCompleteButton) {
  bind();
  startJob(3600);
  EXPECT_TRUE(shows("button_acc") && shows("button_cancel"));
  EXPECT_FALSE(shows("button_complete") || shows("button_acc_free"));
  // "num" is the price label inside button_now: above zero while time is left, and "0" once the
  // job is finished.
  EXPECT_NE(driver.text("num"), "0");

  startJob(-5, JobState::Finished);
  EXPECT_TRUE(shows("button_complete"));
  EXPECT_FALSE(shows("button_acc") || shows("button_cancel"));
  EXPECT_EQ(driver.text("num"), "0");

  // By default a finished job hides the speed-up button; this option keeps it beside the complete
  // button.
  TimedJobPanel::Job keepsSpeedUp{.speedUpWhenDone = true};
  bind(std::move(keepsSpeedUp));
  startJob(-5, JobState::Finished);
  EXPECT_TRUE(shows("button_complete") && shows("button_acc"));
}

TEST_F(TimedJobPanelTest, TheLastMinutesAreFinishedForFreeAndNotBefore) {
  bind();
  startJob(3600);
  panel_.finishFree();
  EXPECT_TRUE(sent.empty());

  // Starts 30 seconds before the free stretch and runs 40, so the limit is crossed about 10
  // seconds before the end of the run. The buttons must swap on their own, as show is not called
  // again.
  startJob(GlobalEvent::freeFinishSeconds() + 30);
  driver.run(40s);
  EXPECT_TRUE(shows("button_acc_free"));
  EXPECT_FALSE(shows("button_acc"));
  driver.tap("button_acc_free");
  EXPECT_EQ(sent, (std::vector<std::pair<int, JobFinish>>{{4, JobFinish::WhenDue}}));
}

TEST_F(TimedJobPanelTest, FinishingForGemsNeedsTheGemsForTheTimeLeft) {
  bind();
  startJob(3600);
  const int price = TimedJobPanel::gemPrice(*job_);
  // With a price of zero the next line would set a negative balance, and the refusal below would
  // prove nothing.
  ASSERT_GT(price, 0);
  ItemManager::getInstancePtr()->SetCash(eCashType::Gem, price - 1);
  panel_.finishForGems();
  EXPECT_TRUE(driver.seesText("You need more gems."));
  EXPECT_TRUE(sent.empty());

  ItemManager::getInstancePtr()->SetCash(eCashType::Gem, price);
  panel_.finishForGems();
  EXPECT_EQ(sent, (std::vector<std::pair<int, JobFinish>>{{4, JobFinish::WithGems}}));
}

TEST_F(TimedJobPanelTest, CollectingForGemsCostsNothingOnceTheTimeIsUp) {
  // The fixture left the player with no gems, so the request goes out only if the price of a job
  // past its end is zero.
  bind({.completeAs = JobFinish::WithGems});
  startJob(-1, JobState::Finished);
  driver.tap("button_complete");
  EXPECT_EQ(sent, (std::vector<std::pair<int, JobFinish>>{{4, JobFinish::WithGems}}));
}

TEST_F(TimedJobPanelTest, ACancelIsAskedFirstAndEndsTheJobThatWasAskedAbout) {
  bind();
  startJob(3600);
  driver.tap("button_cancel");
  EXPECT_TRUE(driver.seesText("Cancel Tea? What you paid is not returned."));
  EXPECT_TRUE(sent.empty());
  // The key changes while the question is open. The cancel must still carry 4, the key at the time
  // of asking, or it would end another job than the one named.
  key = 9;
  driver.tap("Button_ok");
  EXPECT_EQ(sent, (std::vector<std::pair<int, JobFinish>>{{4, JobFinish::Cancel}}));
}

TEST_F(TimedJobPanelTest, WithoutAJobTheButtonsDoNothing) {
  bind();
  panel_.show(nullptr);
  // No job was started, so find gives null as well. Each action has to return without sending and,
  // for cancel, without asking.
  for (auto action : {&TimedJobPanel::speedUp, &TimedJobPanel::finishFree, &TimedJobPanel::finishForGems,
                      &TimedJobPanel::complete, &TimedJobPanel::cancel}) {
    (panel_.*action)();
  }
  driver.step();
  EXPECT_TRUE(sent.empty());
  EXPECT_FALSE(driver.sees("Button_ok"));
}

}  // namespace
