/*
 * Drives screens through a simulated display and checks the UI framework they share: lookups by
 * node name, button and event hooks, timelines, popups and overlays that block touch, effects and
 * lists. ScreenBase opens a bare screen with one button and a tap counter, and List puts a table
 * of twenty rows on top of that. A test acts through the driver by tapping, dragging or letting
 * time run, and then reads the node tree, the counter or the recorded calls. Where a call is meant
 * to fail, the diagnostics it leaves are counted as well.
 */
#include "ui/framework/base/game_ui.h"

#include <gmock/gmock.h>

#include "engine/actions/actions.h"
#include "engine/core/diagnostics.h"
#include "engine/storage/files.h"
#include "engine/widgets/button.h"
#include "engine/widgets/list_view.h"
#include "events/layer_event_mgr.h"
#include "fx/effect_mgr.h"
#include "fx/re_skeleton_animation.h"
#include "fx/sound_mgr.h"
#include "player/item_manager.h"
#include "support/screen_driver.h"
#include "support/spy_layer.h"
#include "ui/framework/actions/effect_actions.h"
#include "ui/framework/guide/game_black_button_ui.h"
#include "ui/framework/lists/asset_list_ui.h"
#include "ui/framework/lists/game_table_view_ui.h"
#include "ui/framework/popups/game_invisible_popup.h"
#include "ui/framework/popups/game_world_invisible_popup.h"
#include "ui/framework/presentation/ui_directtion.h"

namespace {

using namespace engine;
using namespace std::chrono_literals;
using testing::ElementsAre;

// The name is what the screen's setters and the driver's taps find the node by. An empty size is
// not applied, so the node keeps the size it was made with.
template <class T>
T* addNamed(Node& parent, std::string_view name, Size size = {}) {
  auto* node = parent.add<T>();
  node->setName(name);
  if (!size.empty()) node->setContentSize(size);
  return node;
}

class ScreenBase : public testing::Test {
 protected:
  // Puts the file's folder at the front of the search path, so the layout written here is found
  // before another of the same name. A layout is written as .xml but asked for as .csb, as
  // slide.xml and slide.csb below.
  void writeLayout(std::string_view name, std::string_view xml) {
    const std::filesystem::path file = driver.dataDir().write(name, xml);
    Files::instance().addSearchPath(file.parent_path().string(), Files::Priority::First);
  }

  // The order of these members matters: the screen is opened by the driver and the button is added
  // to the screen, so each initializer needs the members above it.
  ScreenDriver driver;
  CGameUI& screen = driver.open<CGameUI>();
  Button* button = addNamed<Button>(screen, "button", {300, 100});
  int taps = 0;
  ButtonHandler countTap = [this] { ++taps; };
};

TEST_F(ScreenBase, AScreenWhoseInitFailsIsNotMade) {
  struct Broken : CGameUI {
    bool init() override { return false; }
    // Fails the test if it is reached: after an init that returns false, the half-built screen
    // must not be started.
    void UiEvent() override { ADD_FAILURE(); }
  };
  EXPECT_EQ(screen.addUI<Broken>(), nullptr);
}

TEST_F(ScreenBase, EventsAndTapsEndWithClear) {
  screen.addBtnFunc("button", countTap);
  screen.onEvent(EventId::CardsSold, [this](int count) { taps += count; });
  // One poke is worth 11: 10 from the event and 1 from the tap. The poke after clear() has to add
  // nothing, so a handler left behind would show as 12, 21 or 22.
  const auto poke = [this] {
    LayerEventMgr::RunLayerEvent(EventId::CardsSold, 10);
    driver.tap("button");
  };
  poke();
  screen.clear();
  poke();
  EXPECT_EQ(taps, 11);
}

TEST_F(ScreenBase, SettersFormatAndReportWhatIsMissing) {
  addNamed<Text>(screen, "text");
  EXPECT_EQ(screen.setText("text", 1234567)->text(), "1234567");
  // A float is cut to one decimal.
  EXPECT_EQ(screen.setText("text", 3.14f)->text(), "3.1");
  EXPECT_EQ(screen.setTextMoney("text", 1234567)->text(), "1,234,567");
  // Coordinates drop their fraction and are not rounded: 12.9 becomes 12.
  EXPECT_EQ(screen.setTextPos("text", {12.9f, 7.2f}, true)->text(), "(X:12/Y:7)");
  EXPECT_EQ(screen.setGuildName("text", "Abc")->text(), "[Abc]");
  EXPECT_EQ(screen.setGuildName("text", "")->text(), "No guild");
  EXPECT_EQ(screen.setText("button", "of another kind"), nullptr);
  // Only the setText on a node that is not a Text is reported. The empty guild name before it is a
  // normal case with a wording of its own.
  EXPECT_EQ(diagnostics::take().size(), 1u);

  for (const bool gachaForm : {false, true}) {
    for (int rarity = 0; rarity < 4; ++rarity) EXPECT_TRUE(CGameUI::SetRareLevel(button, rarity, gachaForm));
  }
  EXPECT_FALSE(CGameUI::SetRareLevel(button, 4));
  // Eight accepted calls, four rarities in two forms, leave one child, so a new mark takes the
  // place of the last instead of piling up.
  EXPECT_EQ(button->children().size(), 1u);
}

TEST_F(ScreenBase, ATimelineRestsOnAFrameOrPlaysToItsEnd) {
  struct Animated : CGameUI {
    void TimelineAniEnd() override { ++ends; }
    int ends = 0;
  };
  // The dot moves 200 in 20 frames at an even pace, 10 a frame, so resting on frame 5 puts it at
  // 50.
  writeLayout("slide.xml", R"(<layout><node name="dot">
      <key frame="0" move="0 0"/> <key frame="20" move="200 0" ease="linear"/></node></layout>)");
  auto& animated = driver.open<Animated>();
  Node* root = animated.addCSS("slide.csb");
  CGameUI::setTimelinePause(root, 5);
  // Time passes so that a timeline that was still playing would have moved off its frame.
  driver.run(1s);
  EXPECT_EQ(animated.get("dot")->position().x, 50);
  animated.setTimelineAni(root, false);
  driver.run(1s);
  EXPECT_EQ(animated.get("dot")->position().x, 200);
  // Resting on a frame reports no end; only the play that does not loop does, and once.
  EXPECT_EQ(animated.ends, 1);
}

TEST_F(ScreenBase, ALayoutThatCannotBeLoadedIsAnEmptyNodeThatPlaysNothing) {
  struct Animated : CGameUI {
    void TimelineAniEnd() override { ++ends; }
    int ends = 0;
  };
  // The text breaks off inside a tag, so this file is found but cannot be parsed, while the other
  // name in the loop has no file at all.
  writeLayout("broken.xml", "<layout><node name=");
  auto& animated = driver.open<Animated>();
  for (const char* file : {"ui/no_such_layout.csb", "broken.csb"}) {
    Node* root = animated.addCSS(file);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->name(), file);
    EXPECT_TRUE(root->children().empty());
    // This action outlasts the half second run below. A count of 1 afterwards means that the
    // timeline calls neither added an action of their own nor stopped one that was already there.
    root->runAction(act::delay(5));
    animated.setTimelineAni(root, true);
    animated.setTimelineAni(root, 0, 10, false);
    CGameUI::setTimelinePause(root, 3);
    driver.run(0.5s);
    EXPECT_EQ(root->runningActionCount(), 1) << file;
  }
  EXPECT_EQ(animated.ends, 0);
  // One diagnostic for each of the two files; the timeline calls on the empty nodes add none.
  EXPECT_EQ(diagnostics::take().size(), 2u);
}

TEST_F(ScreenBase, AHookedButtonIgnoresDragsAndOpeningPopups) {
  screen.addBtnFunc("button", countTap);
  // A drag of exactly 50 still counts as a tap and 50.5 does not, so the limit itself is included.
  driver.dragBy("button", {50, 0});
  EXPECT_EQ(taps, 1);
  driver.dragBy("button", {50.5f, 0});
  EXPECT_EQ(taps, 1);

  screen.runAction(act::delay(0.3f));
  // While a registered node has an action running, here a delay of 0.3 seconds, a tap on a hooked
  // button is dropped rather than kept for later.
  LayerEventMgr::AddCheckActionNode(&screen);
  driver.tap("button");
  EXPECT_EQ(taps, 1);

  // With false as the last argument the distance no longer matters, and a drag of 100 still
  // counts.
  screen.addBtnFunc("button", countTap, nullptr, false);
  driver.dragBy("button", {100, 0});
  EXPECT_EQ(taps, 2);
}

TEST_F(ScreenBase, AButtonPlaysItsOwnSoundEvenWhenItRemovesItsScreen) {
  // The handler takes the screen out of the tree while the button hook is still running, so the
  // sound must not depend on the screen being there afterwards.
  screen.addBtnFunc("button", [this] { screen.removeFromParent(); });
  screen.SetButtonSound(button, "Button_back");
  screen.onButtonHookEvent(button, TouchPhase::Ended);
  EXPECT_NE(NSoundMgr::getInstancePtr()->GetEffectPlaySound("Button_back"), NSoundMgr::kNotPlaying);
}

TEST_F(ScreenBase, AGemButtonAsksAndSpendsOnce) {
  ItemManager::getInstancePtr()->SetCash(eCashType::Gem, 1200);
  auto* price = addNamed<Text>(*button, "price");
  bool allowed = false;
  // The price is read from the named text under the button at the time of the tap, so the test
  // changes it simply by setting that text. The last callback is a condition that can refuse the
  // press.
  screen.addUsedJamBtnFunc("button", "price", countTap, nullptr, [&] { return allowed; });

  // A price of 0 asks no question: the press runs the handler at once, provided the condition
  // allows it.
  price->setText("0");
  driver.tap("button");
  EXPECT_EQ(taps, 0);
  allowed = true;
  driver.tap("button");
  EXPECT_EQ(taps, 1);

  price->setText("1,200");
  driver.tap("button");
  // A second release arrives while the question is already open. It must not open another: after
  // one purchase no buy button is left and the handler has run once more, taking taps from 1 to 2.
  screen.onButtonUsedJam(button, TouchPhase::Ended);
  EXPECT_TRUE(driver.seesText("Spend 1,200 gems?"));
  driver.tap("Button_buy");
  EXPECT_FALSE(driver.sees("Button_buy"));
  EXPECT_EQ(taps, 2);

  driver.tap("button");
  // The screen goes while its question is still open. Answering it then must not call a handler
  // that belongs to a removed screen, so taps stays at 2.
  screen.removeFromParent();
  driver.step();
  driver.tap("Button_buy");
  EXPECT_EQ(taps, 2);
}

TEST_F(ScreenBase, TabsShowWhichIsChosen) {
  const std::array tabs{button, addNamed<Button>(screen, "second")};
  // Only the second tab has an "on" text and neither has an "off" text, so the call has to cope
  // with tabs that lack the named children.
  const Text* on = addNamed<Text>(*tabs[1], "on");
  EXPECT_EQ(CGameUI::ButtonTabEnableTextOn(tabs[1], tabs, "on", "off"), 1);
  EXPECT_TRUE(tabs[1]->isChosen() && on->isVisible() && !tabs[0]->isChosen());
  // A button that is not among the tabs gives -1 and leaves the second tab unchosen, with its "on"
  // text hidden.
  EXPECT_EQ(CGameUI::ButtonTabEnableTextOn(nullptr, tabs, "on", "off"), -1);
  EXPECT_FALSE(tabs[1]->isChosen() || on->isVisible());
}

TEST_F(ScreenBase, AnInvisiblePopupBlocksOnlyWhileItShows) {
  screen.addBtnFunc("button", countTap);
  auto& lock = driver.open<GameInvisiblePopup>();
  EXPECT_THROW(driver.tap("button"), DriverError);
  // Called by hand in place of the end of the popup's own animation, which is what makes it stop
  // blocking.
  lock.TimelineAniEnd();
  driver.tap("button");
  EXPECT_EQ(taps, 1);
}

TEST_F(ScreenBase, TheWorldTintFadesAndKeepsItsLastStep) {
  auto& dusk = driver.open<GameWorldInvisiblePopup>();
  dusk.onDayNight(false);
  // The colour reached after the first second must be the same after an update of five more, so
  // the fade stops at its last step and does not run past it or start over.
  for (const float seconds : {1.f, 5.f}) {
    dusk.DayNightUpdate(seconds);
    EXPECT_EQ(dusk.get("Image_1")->color(), (Color{60, 5, 0, 38}));
  }
}

TEST_F(ScreenBase, TheGuideOverlayLetsOnlyItsButtonThroughAndOnlyOnce) {
  screen.addBtnFunc("button", countTap);
  addNamed<Button>(screen, "other", {80, 80})->setPosition({400, 0});
  driver.layer().OnBlackLayerUI(button, {}, false);
  // The driver throws when something else would take the touch, which is how the tests tell a
  // blocked button from one that ignores a tap.
  EXPECT_THROW(driver.tap("other"), DriverError);
  // The drag is longer than the 50 that a hooked button allows. Of this drag and the tap after it,
  // exactly one reaches the handler.
  driver.dragBy("button", {80, 0});
  driver.tap("button");
  EXPECT_EQ(taps, 1);
  driver.run(0.5s);
  // No exception here means that the overlay has stopped blocking half a second after the press.
  driver.tap("other");
}

// A popup opened by the press once hid the overlay before it lifted; shown again when the popup closed, the lifted
// overlay came back and blocked every touch.
TEST_F(ScreenBase, AGuideOverlayPressedAndThenHiddenUnderAPopupStaysLiftedWhenThePopupCloses) {
  screen.addBtnFunc("button", countTap);
  addNamed<Button>(screen, "other", {80, 80})->setPosition({400, 0});
  driver.layer().OnBlackLayerUI(button, {}, false);
  // The cast is to a reference, so it throws if the first child of the guide tier is not the
  // overlay.
  auto& overlay = dynamic_cast<GameBlackButtonUI&>(*driver.layer().tier(LayerTier::Guide)->children().front());
  driver.tap("button");
  // Stands in for a popup that opens and closes. The overlay is shaded before its lift has had
  // time to finish and unshaded afterwards; the other order would not reach the case.
  overlay.setShaded(true);
  driver.run(0.5s);
  overlay.setShaded(false);
  EXPECT_FALSE(overlay.isVisible());
  driver.tap("other");
  EXPECT_EQ(taps, 1);
}

// Effects

TEST_F(ScreenBase, BadgesAndToggledEffectsComeAndGo) {
  CGameUI::AddAlarmSpine(button, true);
  // Asking twice must not add a second badge, and the badge must still be there after three
  // seconds.
  CGameUI::AddAlarmSpine(button, true);
  driver.run(3s);
  EXPECT_EQ(button->children().size(), 1u);
  CGameUI::AddAlarmSpine(button, false);

  CGameUI::EffectHandle handle;
  EXPECT_TRUE(screen.onEffect("touch_screen", handle, {}, button));
  // The handle remembers the running effect, so the same call with the same handle ends it and
  // returns false. The empty button then shows that the alarm badge is gone too.
  EXPECT_FALSE(screen.onEffect("touch_screen", handle, {}, button));
  EXPECT_TRUE(button->children().empty());

  // The two scales differ, so a swapped pair would show in the check on scaleY.
  button->runAction(TimerEffectScaleAction::create(0.2f, Vec2{}, "touch_screen", 2.f, 3.f));
  driver.waitFor("button > touch_screen");
  EXPECT_EQ(driver.get("button > touch_screen").scaleY(), 3);
}

TEST_F(ScreenBase, APresentationPlaysItsStepsInTurnAndStopsAtAMissingEffect) {
  std::vector<int> heard;
  auto* chain = screen.add<UIDirecttion>();
  for (const int value : {1, 2, 3}) {
    sUiDirect step;
    step.value = value;
    step.parent = button;
    // The third step names no effect. Its onValue is never heard, but its onEnd is, so whoever
    // waits for the end of a step is not left hanging.
    step.effectName = value == 3 ? "" : "screen_change_white_fade-out";
    step.eventKey = "done";
    step.onValue = [&](int given) { heard.push_back(given); };
    // The value is captured by copy because the loop variable is gone by the time the step ends;
    // heard outlives the chain's run and is captured by reference.
    step.onEnd = [&heard, value] { heard.push_back(-value); };
    chain->addStep(step);
  }
  chain->Run();
  driver.run(2s);
  EXPECT_THAT(heard, ElementsAre(1, -1, 2, -2, -3));
  // The chain still counts as playing after its last step has ended. The next Run finds no step
  // left and is what stops it.
  EXPECT_TRUE(chain->isPlaying());
  chain->Run();
  EXPECT_FALSE(chain->isPlaying());
  chain->Reset();
  EXPECT_TRUE(button->children().empty());
}

// Lists

struct Row : CGameUI {
  bool init() override {
    addNamed<Button>(*this, "row", {300, 100})->setPosition({150, 50});
    return true;
  }
  // Keeps only the pointer, so that a test can compare which item a row was given.
  void SetItem(Object* shown) override { item = shown; }
  Object* item = nullptr;
};

class List : public ScreenBase {
 protected:
  List() {
    // A plain list view that marks where the table goes; createIn looks it up by name.
    addNamed<ListView>(screen, "listview", {300, 300})->setPosition({200, -150});
    list = GameTableViewUI::createIn(screen, "listview");
    // The callback runs whenever a cell is given a row, also when the cell is used again. It
    // therefore hooks the button anew with the index captured by value, or a reused cell would
    // report its former row.
    list->setCells<Row>({300, 100}, [this](Row& row, int index) {
      row.setName("cell_" + std::to_string(index));
      row.addBtnFunc("row", [this, index] { tapped.push_back(index); });
    });
    list->showRows(20);
  }

  GameTableViewUI* list = nullptr;
  std::vector<int> tapped;
};

TEST_F(List, ScrollsByTouchAndReusesItsCells) {
  driver.tap("cell_1 > row");
  driver.dragBy("cell_2 > row", {0, 250}, 1s);
  driver.run(3s);
  EXPECT_FALSE(list->IsUsedIndex(0));
  // A view 300 high touches at most four rows of 100 at once, so more than four buttons would mean
  // that cells are being made and not reused.
  EXPECT_LE(driver.findAll("row").size(), 4u);
  list->GotoLine(10);
  EXPECT_TRUE(list->IsUsedIndex(10) && !list->IsUsedIndex(8));
  driver.tap("cell_10 > row");
  // Row 2 is missing although the drag began on its button: scrolling must not count as a tap.
  EXPECT_THAT(tapped, ElementsAre(1, 10));
}

TEST_F(List, KeepsItsPlaceUnlessItGrowsOrIsReloadedFromTheTop) {
  const auto reload = [this](int count, bool keep) {
    list->SetOffset({0, -900});
    list->SetTableViewCount(count, keep);
    list->ViewReLoadData();
    return list->GetOffset().y;
  };
  EXPECT_EQ(reload(20, false), -900);
  // The count grew from 20 to 25, so the list goes to its top: 300 of view less 2500 of rows is
  // -2200. With the same count, or with keep set, it stays at -900.
  EXPECT_EQ(reload(25, false), -2200);
  EXPECT_EQ(reload(30, true), -900);
  // Five rows are 500 high, which allows no offset below 300 - 500 = -200, so -900 is pulled back
  // to that.
  EXPECT_EQ(reload(5, false), -200);

  list->showRows(40);
  list->GotoLine(10);
  // showRows keeps the place even though the count grows, unlike SetTableViewCount without keep;
  // ReLoadData is the call that returns to the top.
  list->showRows(50);
  EXPECT_TRUE(list->IsUsedIndex(10) && !list->IsUsedIndex(8));
  list->ReLoadData();
  EXPECT_TRUE(list->IsUsedIndex(0));
  // The return value is the new number of rows, not the index of the new cell.
  EXPECT_EQ(list->insertCellAtIndex(0), 51);
}

TEST_F(List, WithoutASizeCallbackEachRefillOfTheFirstCellShiftsTheSizesOnByOne) {
  // The fixture's list already has cells of a fixed size, so a fresh one is made that is told
  // nothing about sizes.
  list->removeFromParent();
  list = GameTableViewUI::createIn(screen, "listview");
  list->createCell = [](int index) -> Ref<Node> { return make<Widget>(Size{300, 100 * (index + 1.f)}); };
  list->updateCell = [](int, Node* content) { return content; };
  std::vector<float> heights;
  for (int reload = 0; reload < 4; ++reload) {
    list->showRows(3);
    // The sums are 100 + 200 + 300 = 600, then 100 + 100 + 200 = 400, then three times 100.
    heights.push_back(list->getTableContentSize().height);
  }
  // Unknown before the first showing, then 100, 200 and 300; then each refill of cell 0 puts another 100 in front.
  EXPECT_THAT(heights, ElementsAre(0, 600, 400, 300));
}

TEST_F(List, TheGuideReachesARowHalfOutOfViewAndGivesUpOnARowThatIsNotThere) {
  SpyGuide guide;
  LayerEventMgr::DirectEvent(EventId::GuideBlackLayer, true);
  // Twenty rows are 2000 high and counted from the bottom, so row 3 spans 1600 to 1700 while this
  // offset shows 1680 to 1980.
  list->SetOffset({0, -1680});  // Row 3 shows only its top 20 points.
  ASSERT_TRUE(list->GuideIndexSelect(3, "row"));
  // The middle of the button lay out of view before the call, so a tap that lands there shows that
  // the row was brought into reach.
  driver.tapAt(list->contentAt(3)->find<Button>("row")->worldBounds().center());
  EXPECT_THAT(tapped, ElementsAre(3));
  EXPECT_EQ(guide.stepsEnded, 1);

  // Row 15 is far out of view. The call has to say so and leave no overlay behind, since that
  // would block the screen with no button to press.
  EXPECT_FALSE(list->GuideIndexSelect(15, "row"));
  driver.step();
  EXPECT_THAT(driver.layer().tier(LayerTier::Guide)->children(), testing::IsEmpty());
}

TEST_F(List, ALayoutServesAsACellWhateverItsOrigin) {
  writeLayout("cell.xml", R"(<layout size="300 60"><text name="title"/></layout>)");
  list->removeFromParent();
  list = GameTableViewUI::createIn(screen, "listview");
  list->setCells("cell.csb", [](CGameUI& cell, int index) { cell.setText("title", index); });
  list->showRows(9);
  EXPECT_EQ(list->getTableContentSize().height, 540);
  const auto* title = list->contentAt(1)->find<Text>("title");
  EXPECT_EQ(title->text(), "1");
  // At the top the offset is 300 - 540 = -240. Row 1 spans 420 to 480 of the content, so its
  // middle is 450 - 240 = 210.
  EXPECT_EQ(list->toLocal(title->worldBounds().center()), (Vec2{150, 210}));
}

TEST_F(ScreenBase, APooledListShiftsItsWindowBothWays) {
  auto* list = screen.addUI<AssetListUI>();
  list->listView = addNamed<ListView>(screen, "listview", {300, 200});
  list->itemSize = {300, 100};
  list->window = 4;
  list->step = 2;
  for (int count = 0; count < 4; ++count) list->pool.push_back(CGameUI::CreateUI<Row>(nullptr));
  for (int count = 0; count < 7; ++count) list->items.push_back(make<Node>());
  const auto firstShown = [&] { return static_cast<Row&>(*list->listView->itemAt(0)->children()[0]).item; };

  list->ListMove(0);
  // Four of seven items are shown and the window moves by two: from 0 to 2, then to 3 rather than
  // 4 because 7 - 4 = 3 is the last full window, and there it stays. Going back up gives 3 - 2 =
  // 1.
  for (const int first : {2, 3, 3}) {
    list->listView->jumpToBottom();
    list->ListViewMoveUpdate();
    EXPECT_EQ(firstShown(), list->items[first]);
  }
  list->listView->jumpToTop();
  list->ListViewMoveUpdate();
  EXPECT_EQ(firstShown(), list->items[1]);
  EXPECT_EQ(list->listView->offset().y, 0);

  // Read before the list is removed, since the list may not be used afterwards. The view belongs
  // to the screen and stays, so the list has to take its pooled rows out of it.
  ListView* view = list->listView;
  list->removeFromParent();
  EXPECT_EQ(view->itemCount(), 0u);
}

// A board's backdrop spans the window's width in a popup that a wide window shrinks, and keeps its height; at 16:9 and
// narrower it is drawn as it is, and a picture that is wide enough already is never grown.
class BoardBackdrop : public testing::TestWithParam<std::pair<Size, float>> {};

TEST_P(BoardBackdrop, SpansTheWidthAndKeepsItsHeight) {
  const auto [frame, width] = GetParam();
  ScreenDriver driver{frame};
  CGameUI& screen = driver.open<CGameUI>();
  addNamed<Node>(screen, "board");
  addNamed<Node>(screen, "wide_board");
  // A sprite that was not made counts as an empty size, so the checks below fail instead of
  // reading through a null pointer.
  const auto shown = [](const Sprite* back) {
    return back ? Size{back->contentSize().width * back->scaleX(), back->contentSize().height * back->scaleY()}
                : Size{};
  };
  const Size board = shown(screen.setAddNodeBackSprite("ui_board_cookbg_0.png", "board"));
  EXPECT_NEAR(board.width, width, 0.5);
  EXPECT_NEAR(board.height, 632, 0.5);
  const Sprite* wide = screen.setAddNodeBackSprite("ui_board_guildpopupbg_1.png", "wide_board");
  ASSERT_TRUE(wide);
  // At 1920 it is wider than the widest window here, which is 1560, so nothing is scaled.
  EXPECT_EQ(wide->scaleX(), 1);
  EXPECT_EQ(wide->contentSize(), (Size{1920, 640}));
}

// Widths are in units of a screen 720 high: 2340 by 1080 becomes 2340 * 720 / 1080 = 1560. The 4:3
// window is narrower than 16:9 and keeps the full 1280.
INSTANTIATE_TEST_SUITE_P(Windows, BoardBackdrop,
                         testing::Values(std::pair{Size{1280, 720}, 1280.f}, std::pair{Size{1024, 768}, 1280.f},
                                         std::pair{Size{2340, 1080}, 1560.f}));

}  // namespace
