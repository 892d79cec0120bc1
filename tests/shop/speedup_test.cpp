/*
 * Checks the speed-up rules of AccelCompletion directly, then the popup that applies them. The
 * first tests ask for lists, titles and refusals without any screen. The fixture opens the popup
 * in a lobby for a job with a chosen time left, and the tests read its texts and buttons.
 */
#include <gmock/gmock.h>

#include "engine/widgets/text.h"
#include "player/jobs/facility_jobs.h"
#include "shop/speedup/accel_completion.h"
#include "shop/speedup/game_accel_popup.h"
#include "support/lobby_driver.h"

namespace {

using testing::ElementsAre;

TEST(SpeedUp, EachSituationListsItsOwnSpeedUps) {
  EXPECT_THAT(AccelCompletion::listed(AccelSituation::Recovery, {}),
              ElementsAre(ConsumeType::AllTimeAccel, ConsumeType::CureTimeAccel));
  EXPECT_THAT(AccelCompletion::listed(AccelSituation::Research, {}),
              ElementsAre(ConsumeType::AllTimeAccel, ConsumeType::ResearchTimeAccel));
  EXPECT_THAT(AccelCompletion::listed(AccelSituation::Recruitment, {}), ElementsAre(ConsumeType::AllTimeAccel));
  // With no situation, the second argument decides: the one kind given is the one kind listed.
  EXPECT_THAT(AccelCompletion::listed(AccelSituation::None, ConsumeType::MoveAccel),
              ElementsAre(ConsumeType::MoveAccel));
  EXPECT_EQ(AccelCompletion::titleKey(AccelSituation::None), "STRING_SITUATION_INVENTORY");
  EXPECT_EQ(AccelCompletion::titleKey(AccelSituation{12}), "") << "an unknown situation has no title";
}

TEST(SpeedUp, AWarehouseFinishNeedsTheBoxItWasOpenedFor) {
  LobbyDriver driver;
  const auto levelUp = engine::make<NpcUpEvent>();
  // A level-up job is of the wrong type for a warehouse and null is no job at all; both have to be
  // refused.
  EXPECT_FALSE(AccelCompletion::send(AccelSituation::Warehouse, "", levelUp.get(), JobFinish::WhenDue));
  EXPECT_FALSE(AccelCompletion::send(AccelSituation::Warehouse, "", nullptr, JobFinish::WhenDue));
  EXPECT_FALSE(AccelCompletion::send(AccelSituation{9}, "", levelUp.get(), JobFinish::WhenDue));
}

class SpeedUpPopup : public testing::Test {
 protected:
  // The popup gets a raw pointer, so job_ keeps the job alive. A second call replaces job_, which
  // is why the tests close the first popup before they open another.
  GameAccelPopup& open(AccelSituation situation, int secondsLeft) {
    job_ = engine::make<NpcUpEvent>();
    job_->period = 3600;
    job_->setSecondsLeft(secondsLeft);
    auto* popup = dynamic_cast<GameAccelPopup*>(driver.lobby().ShowAccelPopup(situation, job_.get(), {}));
    // An ASSERT macro returns void and cannot be used in a function that returns a reference, so a
    // missing popup throws.
    if (!popup) throw std::runtime_error("no speed-up popup");
    driver.step();
    return *popup;
  }
  std::string text(std::string_view name) { return std::string{driver.get<engine::Text>(name.data()).text()}; }

  LobbyDriver driver;
  engine::Ref<NpcUpEvent> job_;
};

TEST_F(SpeedUpPopup, TheFreeCountdownRunsToTheFreeWindow) {
  open(AccelSituation::NpcLevelUp, 500);
  EXPECT_EQ(text("num_free_acc_time"), "00:00:00");
  driver.lobby().BackClinkUI();
  // The countdown is the time left less a free window of 600 seconds: 900 - 600 = 300, shown as
  // 00:05:00. With 500 left the window is already open, and the text stays at zero instead of
  // going negative.
  open(AccelSituation::NpcLevelUp, 900);
  EXPECT_EQ(text("num_free_acc_time"), "00:05:00");
}

TEST_F(SpeedUpPopup, RecruitingHasNoFreeFinish) {
  // With 300 seconds left a level-up would be inside its free window, so it is the situation, not
  // the time, that hides the button.
  GameAccelPopup& popup = open(AccelSituation::Recruitment, 300);
  driver.run(std::chrono::seconds{1});
  EXPECT_FALSE(popup.get("button_acc_free")->isVisible());
  EXPECT_TRUE(popup.get("progressbar")->isVisible());
  EXPECT_GT(popup.gemPrice(), 0);
}

}  // namespace

namespace {

TEST_F(SpeedUpPopup, ASituationItDoesNotKnowShowsNoTitle) {
  // The known situation comes first to fill the title, so that text left over from it would be
  // noticed.
  open(AccelSituation::Research, 900);
  EXPECT_NE(text("title_work"), "");
  driver.lobby().BackClinkUI();
  open(AccelSituation{12}, 900);
  EXPECT_EQ(text("title_work"), "");
}

}  // namespace
