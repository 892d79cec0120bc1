// What a popup of the lobby gets from its base: gem buttons, lists, the number pad, and a safe end.

#include <gmock/gmock.h>

#include "engine/actions/actions.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/text.h"
#include "events/layer_event_mgr.h"
#include "player/item_manager.h"
#include "support/lobby_driver.h"
#include "support/spy_layer.h"
#include "support/stand_in_screens.h"
#include "ui/framework/lists/game_table_view_ui.h"

namespace {

using namespace engine;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// An empty size leaves the node with its own content size, as the labels need; the position is set
// in either case, by default to the origin.
template <class T>
T* addNamed(Node& parent, std::string_view name, Size size = {}, Vec2 position = {}) {
  auto* node = parent.add<T>();
  node->setName(name);
  if (!size.empty()) node->setContentSize(size);
  node->setPosition(position);
  return node;
}

struct Row : CGameUI {
  static constexpr Size kSize{300, 100};

  // The returned pointer converts to true. The button is as large as the row, so a tap anywhere on
  // the row reaches it.
  bool init() override { return addNamed<Button>(*this, "row", kSize, kSize.center()); }
};

/// A popup with a list of wares, an amount from 1 to 50, and a button that costs 30 gems.
struct Stall : CGameUI {
  // Each widget is added before the call that looks it up by name, so keep that order.
  bool init() override {
    addNamed<ListView>(*this, "wares", {300, 300}, {300, -150});
    list = GameTableViewUI::createIn(*this, "wares");
    list->setCells<Row>(
        Row::kSize, [this](Row& row, int index) { row.addBtnFunc("row", [this, index] { chosen.push_back(index); }); });
    // Rows are 100 high in a view of 300, so three of the twenty show at a time.
    list->showRows(20);

    addNamed<Text>(*addNamed<Button>(*this, "amount", {120, 60}, {-500, 100}), "num_input");
    addBtnFunc("amount", &Stall::onAmount);
    addNamed<Text>(*addNamed<Button>(*this, "gems", {120, 60}, {-500, -100}), "price")->setText("30");
    // The cost is the number in the price label, here 30.
    addUsedJamBtnFunc("gems", "price", [this] { ++purchases; });
    return true;
  }

  void onAmount(Widget* field) {
    ShowNumberPad(
        field, [this](int value, const std::string&) { amounts.push_back(value); }, false, 1, 50);
  }

  GameTableViewUI* list = nullptr;
  std::vector<int> chosen;
  std::vector<int> amounts;
  int purchases = 0;
};

struct Market : LobbyDriver {
  Market() : LobbyDriver({1280, 720}, registerStall) {}

  static void registerStall() {
    registerStandIns();
    lobbyScreens().addPopup<Stall>(PopupId::Market);
  }

  // The point is found once, so the second tap lands on the same spot even if the first has
  // covered or removed the button.
  void doubleTap(const char* name) {
    const Vec2 point = get(name).worldBounds().center();
    tapAt(point);
    tapAt(point);
  }

  // Initialised after the base class, whose constructor is given the registration of Stall. The
  // reference is valid only while the popup lives.
  Stall& stall = open<Stall>(PopupId::Market);
};

TEST(Framework, AGemButtonAsksAndSpendsOnceOnADoubleTap) {
  Market ui;
  ItemManager::getInstancePtr()->SetCash(eCashType::Gem, 100);
  ui.doubleTap("gems");
  EXPECT_EQ(ui.findAll("message_box").size(), 1u);
  ui.tap("Button_close");
  EXPECT_EQ(ui.stall.purchases, 0);

  ui.tap("gems");
  // A hundred gems would pay for three purchases, so a count of one cannot come from a lack of
  // gems.
  ui.doubleTap("Button_buy");
  EXPECT_EQ(ui.stall.purchases, 1);

  // One gem short of the price of 30, which leads to the gem shop question instead of the purchase
  // box.
  ItemManager::getInstancePtr()->SetCash(eCashType::Gem, 29);
  ui.tap("gems");
  EXPECT_TRUE(ui.lobby().IsOpenMsgPopup(MessageId::AskGoToGemShop));
  EXPECT_FALSE(ui.sees("Button_buy"));
}

TEST(Framework, AListScrollsAndKeepsItsPlaceOnReload) {
  Market ui;
  const Vec2 middle = ui.get("wares").worldBounds().center();
  ui.drag(middle - Vec2{0, 140}, middle + Vec2{0, 140}, 1s);
  // Lets the list come to rest, so that the later taps hit a still row. The drag itself must not
  // count as choosing one.
  ui.run(3s);
  EXPECT_THAT(ui.stall.chosen, IsEmpty());

  ui.tapAt(middle);
  ASSERT_EQ(ui.stall.chosen.size(), 1u);
  const int row = ui.stall.chosen.front();
  // Rows 0 to 2 fill the view before any scrolling, so a higher index proves that the list moved.
  EXPECT_GT(row, 2);
  // Reloads with the same number of rows, then more, then fewer. With the first tap that makes
  // four entries, all for the same row.
  for (const size_t rows : {20, 30, 15}) {
    ui.stall.list->showRows(rows);
    ui.tapAt(middle);
  }
  EXPECT_THAT(ui.stall.chosen, ElementsAre(row, row, row, row));
}

TEST(Framework, TheNumberPadKeepsItsLimitsAndItsExitStepsTheLobbyBack) {
  Market ui;
  // 123 is cut to the upper limit of 50, 0 is raised to the lower limit of 1, and 42 lies between
  // them and is kept.
  for (const std::string_view digits : {"123", "0", "42"}) {
    ui.tap("amount");
    for (const char digit : digits) ui.tap(fmt::format("button_{}", digit));
    ui.tap("button_complete");
  }
  EXPECT_THAT(ui.stall.amounts, ElementsAre(50, 1, 42));
  EXPECT_EQ(ui.text("num_input"), "42");

  ui.tap("amount");
  ui.tap("button_exit");
  // Leaving the pad by its exit has also closed the popup that opened it.
  EXPECT_THAT(ui.lobby().history(), IsEmpty());
}

TEST(Framework, WithoutItsDarknessTheGuideLetsOtherTouchesThroughAndGivesWay) {
  Market ui;
  SpyGuide guide;
  ASSERT_TRUE(ui.lobby().AttachGuideEffect(&ui.get("gems")));
  ui.tapAt(ui.get("wares").worldBounds().center());
  // Row 1 is the middle one of the three in view, so the tap reached the list despite the guide.
  EXPECT_THAT(ui.stall.chosen, ElementsAre(1));
  ui.step();
  EXPECT_THAT(ui.lobby().tier(LayerTier::Guide)->children(), IsEmpty());
  // The guide gives way without its step counting as ended.
  EXPECT_EQ(guide.stepsEnded, 0);
}

TEST(Framework, AScreenThatIsDestroyedWithWorkPendingIsNeverCalledAgain) {
  Market ui;
  ItemManager::getInstancePtr()->SetCash(eCashType::Gem, 100);
  const auto mustNotRun = [] { ADD_FAILURE(); };
  // Replaces the purchase with a callback that fails the test if it ever runs, and the tap leaves
  // its question open.
  ui.stall.addUsedJamBtnFunc("gems", "price", mustNotRun);
  ui.tap("gems");
  ui.stall.onEvent(EventId::CardsSold, mustNotRun);
  // The event is still waiting when the popup goes: delivery at once would already have failed the
  // test.
  LayerEventMgr::RunLayerEvent(EventId::CardsSold);
  ui.stall.runAction(act::sequence({act::delay(0.1f), act::call(mustNotRun)}));

  const Weak<Stall> stall = &ui.stall;
  ui.lobby().ALLHideUI();
  // Hiding alone keeps the popup alive; this call removes the hidden ones, after which ui.stall
  // must not be used.
  ui.lobby().unVisibleRemoveUI();
  // Runs well past the action's delay of 0.1 seconds and gives the waiting event time to be
  // delivered.
  ui.run(0.5s);
  EXPECT_FALSE(stall);
  // The question may outlive the popup, so its button is pressed once the popup is gone.
  ui.tap("Button_buy");
}

}  // namespace
