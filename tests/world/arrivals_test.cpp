/*
 * Feeds rows of approaching armies to the arrival list and checks what it keeps and which events
 * it raises. Each change of the list is announced together with a warning that carries the number
 * of entries left. A second row for an army already listed is merged into the first.
 */
#include "world/map/model/arrive_list_mgr.h"
#include "world_fixture.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class Arrivals : public WorldFixture {
 protected:
  NArriveListMgr& arrivals = *NArriveListMgr::getInstancePtr();
};

TEST_F(Arrivals, TheAlarmFollowsTheList) {
  arrivals.UpdaterriveDataList(json(R"([[5, 17, ["Mina", 10201, 3, 4, 0, 0], [], [], 0, [], [9, 8, 7, 6]], []])"));
  arrivals.UpdaterriveDataList(json(R"([[2, 1, ["Vex", 10101, 3, 4, 60, 30]]])"));
  EXPECT_THAT(arrivals.GetArriveList(), ElementsAre(2, 5));
  EXPECT_THAT(arrivals.FindArriveData(5)->resources, ElementsAre(9, 8, 7, 6));

  driver.moveClock(31s);
  // No entry has the id 99, yet the call still drops army 2, whose 30 seconds are over, and the
  // warning falls to 1.
  arrivals.RemoveArriveData(99);
  EXPECT_THAT(arrivals.GetArriveList(), ElementsAre(5)) << "one without a total never runs out";
  arrivals.RemoveArriveData(5);
  EXPECT_THAT(heard(EventId::ArrivalWarning), ElementsAre(1, 2, 1, 0));
  EXPECT_EQ(heard(EventId::ArrivalsChanged).size(), 4u);
}

TEST_F(Arrivals, ASecondRowKeepsWhatItLeavesEmpty) {
  const auto update = [this](std::string_view row) {
    arrivals.UpdaterriveData(eWorld_Move::MusterAttackMove, 1, json(row));
  };
  update(R"([0, 0, ["Vex", 10101, 3, 4, 60, 30], ["Owls"], [[[10101, 2, 9, 1]], [1, 0, 0]], 30, [10, 15, 5]])");
  // The empty guild and card lists keep the earlier values, while the time and attributes are
  // replaced. The text in the soldiers' place reads as 0 and overwrites the 30.
  update(R"([0, 0, ["Vex", 10101, 3, 4, 60, 20], [], [[], [3, 1, 0]], "many", {}])");
  const WorldArriveData& army = *arrivals.FindArriveData(1);
  EXPECT_EQ(std::tie(army.guildName, army.remainingSeconds, army.soldiers), std::tuple("Owls", 20, 0));
  ASSERT_EQ(army.cards.size(), 1u);
  EXPECT_EQ(army.cards[0].level, 9);
  EXPECT_THAT(army.characterAttributes, ElementsAre(3, 1, 0));
}

}  // namespace
