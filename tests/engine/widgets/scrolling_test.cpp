/*
 * Checks a TableView, which shows a long run of lines with a few reused cells, and a ListView,
 * which holds a widget for each item. TableTest is the table's data source as well as the fixture:
 * the table asks it for counts, sizes and cells, and taps end up in clicks. Tests change count or
 * tallIndex, let the table reload, and compare where cells stand on the screen. With y pointing
 * up, the top of the content is at minOffset, and scrolling down raises the offset.
 */
#include <gmock/gmock.h>

#include "engine/scene/director.h"
#include "engine/widgets/button.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/table_view.h"
#include "support/engine/driver.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using enum TouchPhase;
using testing::ElementsAre;

constexpr Size kView{300, 400};

/// Lines of 100 by 100, each covered by a button that is named for the index it was filled for.
class TableTest : public testing::Test, public TableViewSource {
 protected:
  TableTest() { table.reloadData(); }

  int cellCount() override { return count; }
  Size cellSize(int index) override { return {100, index == tallIndex ? 250.0f : 100.0f}; }
  // A spare cell still carries its last index, so the name is set on every call, new cell or not.
  // The click callback reads the name when it fires and so needs no change on reuse.
  Ref<TableViewCell> cellFor(TableView& from, int index) override {
    Ref<TableViewCell> cell = from.dequeueCell();
    if (!cell) {
      ++made;
      cell = make<TableViewCell>();
      auto* button = cell->add<Button>();
      // Puts the button's lower left corner on that of the cell, so that it covers the 100 by 100
      // exactly.
      button->setAnchor({});
      button->setContentSize({100, 100});
      button->setClickCallback([this](Widget* sender) { clicks.push_back(sender->name()); });
    }
    cell->children().front()->setName(std::to_string(index));
    return cell;
  }
  void onCellTouched(TableViewCell& cell) override { clicks.push_back(fmt::format("cell {}", cell.index())); }

  // Only for a line that is showing: cellAt gives null for others.
  [[nodiscard]] Vec2 cornerOf(int index) const { return table.cellAt(index)->toWorld({}); }
  // Distance from the top of the content; negative while it is pulled past that end.
  [[nodiscard]] float scrolled() const { return table.offset().y - table.minOffset().y; }

  int count = 1000;
  int tallIndex = -1;
  int made = 0;
  std::vector<std::string> clicks;
  Driver driver;
  Input& input = Director::instance().input();
  // Declared last because it needs driver, and because its source is this object, whose fields
  // above must be ready when it asks.
  TableView& table = *driver.add<TableView>(*this, kView);
};

TEST_F(TableTest, StartsAtTheTopAndReusesItsCells) {
  EXPECT_EQ(table.offset(), (Vec2{0, 400 - 100'000}));
  EXPECT_EQ(cornerOf(0), (Vec2{0, 300}));
  EXPECT_EQ(table.cellAt(4), nullptr);
  const float top = table.minOffset().y;
  // Steps of 333 leave lines cut at both edges, where five show at once, hence five cells in all.
  // The last step asks for 300, past the end, and is held at maxOffset.
  for (int step = 0; top + 333.0F * static_cast<float>(step) < 500; ++step) {
    table.setOffset({0, top + 333.0F * static_cast<float>(step)});
  }
  EXPECT_EQ(table.offset(), table.maxOffset());
  EXPECT_EQ(cornerOf(999), Vec2{});
  EXPECT_EQ(made, 5);
}

TEST_F(TableTest, PlacesCellsInEveryDirectionAndOrder) {
  count = 2;
  tallIndex = 0;
  table.reloadData();
  EXPECT_EQ(cornerOf(1), (Vec2{0, 50}));
  table.setFillOrder(FillOrder::BottomUp);
  EXPECT_EQ(cornerOf(1), (Vec2{0, 250}));
  count = 10;
  table.setDirection(ScrollDirection::Horizontal);
  EXPECT_EQ(cornerOf(1), (Vec2{100, 0}));
  // Ten lines, each 100 wide, in a view of 300: 300 - 1000 = -700.
  EXPECT_EQ(table.minOffset(), (Vec2{-700, 0}));
  count = 0;
  table.reloadData();
  EXPECT_TRUE(table.container().children().empty());
}

TEST_F(TableTest, KeepsItsPlaceThroughChanges) {
  table.setOffset(table.minOffset() + Vec2{0, 1000});
  count = 2000;
  table.reloadData();
  EXPECT_EQ(cornerOf(10), (Vec2{0, 300}));

  const TableViewCell* moved = table.cellAt(11);
  // The source must already give the new count when the table is told of an insertion or a
  // removal.
  ++count;
  table.insertCell(11);
  EXPECT_EQ(table.cellAt(12), moved);
  EXPECT_EQ(cornerOf(12), (Vec2{0, 100}));
  --count;
  table.removeCell(10);
  EXPECT_EQ(table.cellAt(11), moved);
  table.updateCell(12);
  EXPECT_TRUE(table.cellAt(12)->childByName("12"));

  count = 6;
  table.reloadData();
  // Six lines are 600 high and can scroll by 200 at most, so the old place at 1000 becomes the
  // end.
  EXPECT_EQ(cornerOf(5), Vec2{});
}

TEST_F(TableTest, ADragScrollsInPlaceOfPressingEvenWhenItsCellIsReused) {
  // So small a move still counts as a press. The tap at x 200 misses the button but hits the row,
  // and the long drag scrolls without a third click, though its first cell leaves the view on the
  // way.
  driver.drag({50, 350}, {53, 355});
  driver.tapAt({200, 250});
  driver.drag({50, 350}, {50, 700});
  EXPECT_THAT(clicks, ElementsAre("0", "cell 1"));
  EXPECT_GE(scrolled(), 350);
}

TEST_F(TableTest, AFlickGlidesAlsoWhileTheGameStandsStillAndATouchOnlyStopsIt) {
  // Stops game time; the glide has to go on without it.
  Director::instance().scheduler().setTimeScale(0);
  driver.drag({50, 50}, {50, 250}, 0.1s);
  driver.step(10);
  EXPECT_GT(scrolled(), 350);
  driver.tapAt({50, 200});
  const float stopped = scrolled();
  driver.step(30);
  EXPECT_EQ(scrolled(), stopped);
  EXPECT_TRUE(clicks.empty());
}

TEST_F(TableTest, APullPastTheEndShowsInTheOffsetAndSpringsBack) {
  input.touch(Began, {50, 390});
  input.touch(Moved, {50, 90});
  // The finger went 300 down from the top, and more than half of that must show.
  EXPECT_LT(scrolled(), -150);
  input.touch(Ended, {50, 90});
  driver.run(2s);
  EXPECT_EQ(scrolled(), 0);
}

TEST_F(TableTest, FollowsTheWheelUnlessCoveredOrItsTouchesAreOff) {
  driver.wheelAt({50, 250}, -2);
  auto* cover = driver.add<Widget>(Size{2000, 2000});
  cover->setTouchEnabled(true);
  // The cover takes this turn of the wheel, so the 180 come from the first one alone.
  driver.wheelAt({50, 250}, -2);
  cover->removeFromParent();
  driver.run(1s);
  EXPECT_NEAR(scrolled(), 180, 0.5);
  table.setTouchEnabled(false);
  driver.wheel(&table, -2);
  driver.drag({200, 50}, {200, 250});
  driver.run(1s);
  EXPECT_NEAR(scrolled(), 180, 0.5);
}

TEST_F(TableTest, SpareCellsEndWithTheTable) {
  const Weak<Node> cell = table.cellAt(0);
  // Held to the end, so the last check can't pass merely because the last reference went.
  const Ref<Node> held = cell.get();
  count = 0;
  table.reloadData();
  EXPECT_TRUE(cell);
  table.removeFromParent();
  EXPECT_FALSE(cell);
}

TEST(ListView, LinesItsItemsUpAsTheyComeAndGo) {
  Driver driver;
  auto& list = *driver.add<ListView>(kView);
  list.setItemGap(10);
  for (int item = 0; item < 6; ++item) list.pushItem(make<Widget>(Size{100, 90}));
  const auto inserted = make<Widget>(Size{300, 40});
  list.insertItem(inserted, 1);
  // Item 0 takes 310 to 400 and the gap 10, so the inserted one spans 260 to 300. Narrower items
  // are centred: (300 - 100) / 2 = 100.
  EXPECT_EQ(inserted->worldBounds(), (Rect{0, 260, 300, 40}));
  EXPECT_EQ(list.itemAt(2)->worldBounds(), (Rect{100, 160, 100, 90}));

  list.jumpToItem(1);
  EXPECT_EQ(inserted->worldBounds().maxY(), 400);
  // Leaves without asking the list, which must still close up: five items are left, 5 * 90 + 4 *
  // 10 = 490.
  inserted->detach();
  list.removeItem(0);
  EXPECT_EQ(list.itemCount(), 5u);
  EXPECT_EQ(list.innerSize().height, 490);
  list.removeAllItems();
  EXPECT_EQ(list.offset(), Vec2{});
}

}  // namespace
}  // namespace engine
