// What every scene does for its player: message boxes, locks, the shared questions, the guide's finger and the fades.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/game_share.h"
#include "common/scene_control.h"
#include "data/data_files.h"
#include "data/normal_data_mgr.h"
#include "data/records/messages.h"
#include "data/reply.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/director.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "events/layer_event_mgr.h"
#include "fx/re_skeleton_animation.h"
#include "mail/model/game_post_manager.h"
#include "net/connection/app_version.h"
#include "player/cards/game_item.h"
#include "player/game_db_mgr.h"
#include "player/item_manager.h"
#include "support/engine/screen_fit.h"
#include "support/screen_driver.h"
#include "support/spy_layer.h"
#include "ui/framework/messages/game_msg_popup.h"

namespace {

using namespace engine;
using namespace std::chrono_literals;
using testing::ElementsAre;

/// A scene with one button, which counts its taps and stands clear of the message box.
class Scenery : public ScreenDriver {
 public:
  // The layer is replaced in the initialiser list, before the body uses it. The scene type is set
  // by hand because some errors act differently by scene, as the second login's test shows. The
  // button's callback keeps `this`, so a Scenery must stay where it was built.
  explicit Scenery(Size size = {1280, 720}) : ScreenDriver(size), spy(replaceLayer<SpyLayer>()) {
    SceneControl::m_CurrSceneType = SceneType::Lobby;
    spy.SetLayerPos();
    spy.AddBack(Sprite::create("Img/ui/theme_backdrop.png"));
    button = screen.add<Button>(SpriteFrameCache::instance().frame("theme_round_yellow.png"));
    button->setPosition({-480, -200});
    screen.hookButton(button, [this] { ++taps; });
  }

  /// Whether a tap on the button gets there.
  bool reachesButton() {
    // Makes a real tap at the button's centre, so whatever lies over it or locks the touches
    // decides the answer. The tap has its full effect when it gets through: in the dark layer's
    // test it also ends the guide's step.
    const int before = taps;
    tapAt(button->worldBounds().center());
    return taps > before;
  }
  [[nodiscard]] size_t boxCount() const { return findAll("message_box").size(); }

  // The order of these members matters: `spy` comes first, so the new layer is in place when
  // `screen` is opened.
  SpyLayer& spy;
  CGameUI& screen = open<CGameUI>();
  Button* button = nullptr;
  int taps = 0;
};

// Writes to the one shared ItemManager and hands it back, so a test can go on setting up the same
// object that the checks will read.
ItemManager& purse(int gems) {
  ItemManager& items = *ItemManager::getInstancePtr();
  items.SetCash(eCashType::Gem, gems);
  return items;
}

// Both errors arrive before a step is made, so the second must be dropped while the first is still
// on its way to the screen. The box blocks the button beneath it until it is answered.
TEST(Framework, AResultCodeOpensItsErrorBoxOnce) {
  Scenery scene;
  LayerEventMgr::RunErrorMsg(ResultCode::NotEnoughGold);
  LayerEventMgr::RunErrorMsg(ResultCode::NotEnoughGold);
  scene.step();
  EXPECT_EQ(scene.boxCount(), 1u);
  EXPECT_EQ(scene.text("message"), gameTables().GetNormalData<DataErrorMsg>(ResultCode::NotEnoughGold)->errorText);
  EXPECT_FALSE(scene.reachesButton());
  scene.tap("Button_ok_center");
  EXPECT_EQ(scene.boxCount(), 0u);
  EXPECT_TRUE(scene.reachesButton());
}

TEST(Framework, ASecondLoginEndsTheGameButNotTheSignIn) {
  Scenery scene;
  // The login round has to come first, since it leaves no box behind. The lobby round's box stays
  // open for the tap that ends the game.
  for (const auto& [type, boxes] : {std::pair{SceneType::Login, 0u}, std::pair{SceneType::Lobby, 1u}}) {
    SceneControl::m_CurrSceneType = type;
    LayerEventMgr::RunErrorMsg(ResultCode::DuplicateUser);
    scene.step();
    EXPECT_EQ(scene.boxCount(), boxes);
  }
  scene.tap("Button_ok_center");
  EXPECT_TRUE(Director::instance().hasEnded());
}

// Three locks overlap, each lifted while another still holds: the network's goes while the UI's is
// on, and the UI's goes while the tutorial's is on. Only when the tutorial's lifts as well does
// the tap get through, so one lock's end must never clear the others.
TEST(Framework, LocksBlockTouchesUntilTheLastLifts) {
  Scenery scene;
  LayerEventMgr::DirectEvent(EventId::LockNetwork, true);
  EXPECT_FALSE(scene.reachesButton());
  LayerEventMgr::DirectEvent(EventId::LockUi, true);
  LayerEventMgr::DirectEvent(EventId::LockNetwork, false);
  EXPECT_FALSE(scene.reachesButton());
  scene.spy.ShowLockPopupTuto(true);
  LayerEventMgr::DirectEvent(EventId::LockUi, false);
  EXPECT_FALSE(scene.reachesButton());
  scene.spy.ShowLockPopupTuto(false);
  EXPECT_TRUE(scene.reachesButton());

  // The short lock starts anew with each reply.
  for (int reply = 0; reply < 2; ++reply) {
    LayerEventMgr::DirectEvent(EventId::ShortTouchLock);
    scene.run(0.2s);
    EXPECT_FALSE(scene.reachesButton());
  }
  scene.run(0.15s);
  EXPECT_TRUE(scene.reachesButton());
}

// The lock's countdown has to go on while the game stands still; tied to the paused game, it would
// never end.
TEST(Framework, TheShortLockLiftsWhileTheGameIsPaused) {
  Scenery scene;
  scene.spy.Pause();
  LayerEventMgr::DirectEvent(EventId::ShortTouchLock);
  scene.run(0.5s);
  EXPECT_TRUE(scene.reachesButton()) << "the player must reach the pause popup's buttons";
}

TEST(Framework, AQuestionHandsItsPayloadToTheButtonThatAnswers) {
  Scenery scene;
  std::vector<int> answers;
  // The sign tells which button answered: OK records the value, and Close records its negative.
  // The value travels as a packed payload and is read back by the handler.
  const auto ask = [&](int value) {
    return scene.spy.SetMsgPopup(MessageId::Question, simple::mem_ostream::of(value),
                                 eventHandler([&](int read) { answers.push_back(read); }),
                                 eventHandler([&](int read) { answers.push_back(-read); }));
  };
  ASSERT_TRUE(ask(1));
  // Refused because the question for 1 is still open, so 2 must not turn up among the answers.
  EXPECT_FALSE(ask(2));
  scene.tap("Button_ok");
  ASSERT_TRUE(ask(3));
  scene.tap("Button_close");

  // Closing from outside answers nothing, and does not take the next box with it.
  ask(4);
  // The first call closes question 4 and the second finds nothing left to close. Question 5 is
  // asked at once, and the two steps let whatever remains of the closing run its course, which
  // must not remove the new box.
  EXPECT_TRUE(scene.spy.CloseMsgPopup());
  EXPECT_FALSE(scene.spy.CloseMsgPopup());
  ask(5);
  scene.step(2);
  scene.tap("Button_ok");
  EXPECT_THAT(answers, ElementsAre(1, -3, 5));
}

TEST(Framework, ABoxThatOutlivesItsScreenCallsNobody) {
  Scenery scene;
  // The handler is tied to the screen, which goes away before the answer. The box must still close
  // on OK, but without calling a handler whose owner is gone.
  scene.spy.SetMsgPopup(MessageId::Question, {&scene.screen, [] { FAIL(); }});
  scene.screen.removeFromParent();
  scene.step();
  scene.tap("Button_ok");
  EXPECT_EQ(scene.boxCount(), 0u);
}

TEST(Framework, APassingMessageLetsTouchesThroughAndGoes) {
  Scenery scene;
  LayerEventMgr::RunSystemMsg("First<br>line");
  LayerEventMgr::RunSystemMsgStatus("Second");
  scene.step();
  // The same line break takes two forms: a real break in the message on screen, and a space in the
  // chat's system channel, where the text is kept after the message has passed.
  EXPECT_EQ(scene.text("Text_18"), "First\r\nline");
  EXPECT_TRUE(scene.reachesButton());
  scene.run(1.1s);
  EXPECT_FALSE(scene.spy.IsOpenMsgPopup(MessageId::Status));
  EXPECT_THAT(GamePostManager::getInstancePtr()->lastChatLine(ChatChannel::System), testing::HasSubstr("First line"));
}

TEST(Framework, TheBoxGrowsAroundItsTextButStaysOnTheScreen) {
  Scenery scene;
  GameMsgPopup* box = scene.spy.SetMsgPopup(MessageId::System);
  const float plainWidth = scene.get("Sprite_2").contentSize().width;
  std::string words;
  // The text grows from round to round. A sentence has 29 characters, so the first round stops at
  // three of them (87, past 60) and the second at thirteen (377, past 360): one text of moderate
  // length, and one far too long for a single line.
  for (const int sentences : {2, 12}) {
    while (std::ssize(words) < std::ptrdiff_t{30} * sentences) words += "The quick crow steals a bun. ";
    box->SetMsgText(words);
    const float width = scene.get("Sprite_2").contentSize().width;
    EXPECT_GT(width, plainWidth);
    EXPECT_LT(width, kDesignSize.width);
    // The window follows the text's width with 100 units to spare, and never reaches the design
    // width.
    EXPECT_FLOAT_EQ(width, scene.get("message").contentSize().width + 100);
    EXPECT_FALSE(scene.get<Text>("message").overflows());
  }
  scene.screenshot("framework/long_message");
}

TEST(Framework, AStoreBoxOpensOnlyAWebOrStoreLinkAndABoxOfAnUnknownTypeOffersNothing) {
  Scenery scene;
  // The two test rows are added to the real table, so the shipped messages stay available after
  // the reload. They are joined straight to the file's end, which therefore has to finish with a
  // line break.
  const std::string rows = readDataFile("jsondata/MessagePopup.csv").value() +
                           "90001,4,Update,A new version is out.,,1\n90002,7,Odd,Nothing to press.,,1\n";
  NNormalDataMgr::getInstancePtr()->reload(MapTable::MessagePopup,
                                           [&](std::string_view) { return std::optional{rows}; });
  SpyActivity host;

  ASSERT_TRUE(scene.spy.SetMsgPopup(MessageId{90001}));
  // The first link names a local file and must be ignored; the second is a web link and is opened.
  // One recorded call for two taps proves both.
  for (const char* link : {"file:///etc/passwd", "https://store.example/corvane"}) {
    const Json::Value file = *parseJson(fmt::format(R"({{"addr": "", "store": [2, "{}", ""]}})", link));
    CAppVersion::getInstancePtr()->parsing(file);
    scene.tap("Button_ok_center");
  }
  EXPECT_THAT(host.calls, ElementsAre("openWebURL"));
  // The box stays after its button was pressed twice, so it takes a call to close it.
  EXPECT_TRUE(scene.spy.IsOpenMsgPopup(MessageId{90001})->isVisible());
  scene.spy.CloseMsgPopup();

  // With no window and no buttons, the setters for the texts have nothing to change and must still
  // return normally. The box can be closed from code only.
  GameMsgPopup* odd = scene.spy.SetMsgPopup(MessageId{90002});
  ASSERT_TRUE(odd);
  odd->SetMsgText("Still nothing");
  odd->SetAddText_2("and no window to widen");
  EXPECT_FALSE(scene.sees("Button_ok_center") || scene.sees("Button_ok") || scene.sees("Sprite_2"));
  EXPECT_TRUE(scene.spy.CloseMsgPopup());
}

TEST(Framework, GemsAreSpentOnceAndOnlyForTheQuestionOnScreen) {
  Scenery scene;
  std::vector<int> spent;
  scene.spy.AskUsedGemCheck(1200, [&] { spent.push_back(1200); });
  // Dropped, as the question for 1200 is open. Were it to replace the price or the callback, the
  // player would pay for something other than what the screen shows.
  scene.spy.AskUsedGemCheck(5, [&] { spent.push_back(5); });
  EXPECT_EQ(scene.text("Button_buy > name"), "1,200");
  // The position is kept from before the first tap, because the button may be gone by the second.
  // That second tap stands for a quick double press, which must not spend again.
  const Vec2 buy = scene.get("Button_buy").worldBounds().center();
  scene.tapAt(buy);
  scene.tapAt(buy);
  EXPECT_THAT(spent, ElementsAre(1200));
}

TEST(Framework, AShortPurseIsSentToTheShopAndNeverPasses) {
  Scenery scene;
  purse(50);
  // A price equal to the purse is allowed: 50 of 50 passes, 51 does not.
  EXPECT_TRUE(scene.spy.UsedGemCheck(50));
  for (int visit = 0; visit < 2; ++visit) {
    EXPECT_FALSE(scene.spy.UsedGemCheck(51));
    EXPECT_FALSE(scene.spy.UsedGemCheck(51)) << "with the box open already";
    scene.tap("Button_ok");
  }
  // Both visits lead to the shop, but it stands in the history once.
  EXPECT_THAT(scene.spy.history, ElementsAre(PopupId::Shop));
}

TEST(Framework, AFullInventoryIsOfferedMoreRoomUpToItsLargestSize) {
  Scenery scene;
  NGameDbMgr::getInstancePtr()->LoadData();
  const DataDefault& constants = NGameDbMgr::getInstancePtr()->constants();
  ItemManager& items = purse(1000);
  // Six steps of room are open, so the offer is for the seventh: the text ends with seven times
  // the step, and the price shown is four times the increase.
  items.m_nCharInvenMax = 6 * constants.inventoryOpenSize;
  EXPECT_TRUE(scene.spy.UsedCharInvenCheck(1));
  EXPECT_FALSE(scene.spy.UsedCharInvenCheck(1000));
  EXPECT_FALSE(scene.spy.UsedCharInvenCheck(1000)) << "with the box open already";
  EXPECT_EQ(scene.text("Button_buy > name"), std::to_string(4 * constants.inventoryOpenIncrease));
  EXPECT_THAT(scene.text("message2"), testing::EndsWith(std::to_string(7 * constants.inventoryOpenSize)));
  scene.tap("Button_close");

  // At the largest size there is nothing more to sell, so the check still refuses but shows a
  // plain error in place of an offer.
  items.m_nEquipInvenMax = constants.inventorySizeMax;
  EXPECT_FALSE(scene.spy.UsedItemInvenCheck(1000));
  scene.step();
  EXPECT_EQ(scene.text("message"),
            gameTables().GetNormalData<DataErrorMsg>(ResultCode::NotEmptyItemInventory)->errorText);
}

TEST(Framework, QuestionsLeadToTheirPopups) {
  Scenery scene;
  const Ref<GameItem> card = purse(0).CreateItem(1, 10101, 0, 1, 1, 0);
  EXPECT_TRUE(scene.spy.IsInjuryCheck(card));
  // The same card passes while it is well and is stopped once it is injured. The second refusal
  // must not open another box over the first.
  card->m_nState = CardState::Injured;
  EXPECT_FALSE(scene.spy.IsInjuryCheck(card));
  EXPECT_FALSE(scene.spy.IsInjuryCheck(card)) << "with the box open already";
  scene.tap("Button_ok");
  scene.spy.AskLearnResearch(MessageId::AskResearchRaid, 2001);
  scene.tap("Button_ok");
  EXPECT_THAT(scene.spy.history, ElementsAre(PopupId::SchoolInfirmary, PopupId::SchoolPresident));

  // Closing the question without saving runs no save callback and takes the newest popup off the
  // history: the president's goes and the infirmary's stays.
  scene.spy.DeckDontSave([] { FAIL(); });
  scene.tap("Button_close");
  EXPECT_THAT(scene.spy.history, ElementsAre(PopupId::SchoolInfirmary));

  int cancelled = 0;
  scene.spy.AskProcessCancel_2("Training", simple::mem_ostream::of(3),
                               eventHandler([&](int slot) { cancelled = slot; }));
  // Asked while the training question is open, so it is dropped. The text still speaks of
  // training, and OK passes on that question's slot, 3.
  scene.spy.AskProcessCancel("Cooking", [] { FAIL(); });
  EXPECT_THAT(scene.text("message"), testing::HasSubstr("Training"));
  scene.tap("Button_ok");
  EXPECT_EQ(cancelled, 3);

  scene.spy.AppBack();
  scene.tap("Button_ok");
  EXPECT_TRUE(Director::instance().hasEnded());
}

TEST(Framework, TheGuideTriesAgainUntilItsTargetShows) {
  Scenery scene;
  SpyGuide guide;
  int retries = 0;
  // The handler only counts and attaches nothing, so both retries in the 1.2 s come from the one
  // failed attempt below.
  LayerEventMgr::AddLayerEventFun(nullptr, EventId::GuideRunNextStep, eventHandler([&] { ++retries; }));
  scene.screen.setVisible(false);
  EXPECT_FALSE(scene.spy.AttachGuideEffect(scene.button));
  scene.run(1.2s);
  EXPECT_EQ(retries, 2);

  // On the HUD, a target waits for the popups to close.
  scene.screen.setVisible(true);
  // A button on the HUD may be covered by a popup, so an open one in the history makes the attempt
  // fail. Passing true overrides that.
  scene.spy.hud = &scene.screen;
  scene.spy.history = {PopupId::Shop};
  EXPECT_FALSE(scene.spy.AttachGuideEffect(scene.button));
  const Weak<ReSkeletonAnimation> first = scene.spy.AttachGuideEffect(scene.button, true);
  EXPECT_TRUE(first);
  EXPECT_EQ(guide.awaitedClick, scene.button);
  // The refused attempt had asked for another try; the successful one must call that off, so the
  // count stays at 2.
  scene.run(1.2s);
  EXPECT_EQ(retries, 2);

  scene.spy.history.clear();
  // Only one finger may exist. The new one replaces the old, which the weak reference shows by
  // turning empty.
  EXPECT_TRUE(scene.spy.AttachGuideEffect(scene.button));
  EXPECT_FALSE(first);
}

TEST(Framework, TheDarkLayerLetsOnlyTheFingersButtonThrough) {
  Scenery scene{{2340, 1080}};
  SpyGuide guide;
  auto* other = scene.screen.add<Widget>(Size{100, 100});
  other->setTouchEnabled(true);
  int otherTaps = 0;
  other->setClickCallback([&](Widget*) { ++otherTaps; });

  LayerEventMgr::DirectEvent(EventId::GuideBlackLayer, true);
  const Node* finger = scene.spy.AttachGuideEffect(scene.button);
  ASSERT_TRUE(finger);
  // The finger's own origin, turned into world coordinates, must lie on the button, here on a
  // screen wider than 16:9.
  EXPECT_TRUE(scene.button->worldBounds().contains(finger->toWorld({})));
  scene.run(0.55s);
  scene.screenshot("framework/guide_finger");
  // The dark layer swallows a tap on any other widget. The awaited button gets its tap, which ends
  // the step, and shortly afterwards the other widget answers again.
  scene.tapAt(other->worldBounds().center());
  EXPECT_EQ(otherTaps, 0);
  EXPECT_TRUE(scene.reachesButton());
  EXPECT_EQ(guide.stepsEnded, 1);
  scene.run(0.4s);
  scene.tap(other);
  EXPECT_EQ(otherTaps, 1);
}

TEST(Framework, TheSceneChangesOnceTheFadeCoversIt) {
  Scenery scene;
  scene.spy.SetMsgPopup(MessageId::System);
  scene.spy.ChangeScene(SceneType::Title);
  // The change is asked for at once but made only when the screen is covered: not yet at 0.2 s,
  // done by 0.35 s. Made earlier, the player would see the scene being emptied.
  scene.run(0.2s);
  EXPECT_EQ(SceneControl::m_NextSceneType, SceneType::None);
  scene.run(0.15s);
  EXPECT_EQ(SceneControl::m_NextSceneType, SceneType::Title);
  EXPECT_EQ(scene.boxCount(), 0u);
  // The old layer's handlers are gone along with its boxes, so a late error cannot reach a layer
  // that is being left.
  EXPECT_FALSE(LayerEventMgr::FindUiEventFun(EventId::ErrorMessage));
  EXPECT_GT(scene.capture().at(640, 360).r, 240) << "the emptied scene stays covered";
}

class FrameworkLook : public testing::TestWithParam<Size> {};

TEST_P(FrameworkLook, BoxesMessagesAndFadesFitTheScreen) {
  Scenery scene{GetParam()};
  const auto shoot = [&](std::string_view name, const char* part) {
    // Checks the whole message tier first and then the named part. For an upright rectangle, two
    // opposite corners inside the screen are enough. The loop at the end closes every box, so the
    // next picture starts without leftovers.
    expectFits(scene, *scene.spy.tier(LayerTier::MsgPopup), Placement::Centred, fmt::format("framework/{}", name));
    const Rect bounds = scene.get(part).worldBounds();
    const Rect screen = Rect::of({}, GetParam());
    EXPECT_TRUE(screen.contains(bounds.origin()) && screen.contains({bounds.maxX(), bounds.maxY()})) << name;
    while (scene.spy.CloseMsgPopup()) continue;
  };
  scene.spy.SetMsgPopup(MessageId::AskCureCard)->SetImage("face_nurse");
  shoot("question", "Sprite_2");

  GameMsgPopup* offer = scene.spy.SetMsgPopup(MessageId::AskExpandCharInventory);
  offer->SetPrice(1200);
  offer->SetAddText_2("Slots: 60 to 70");
  shoot("purchase", "Sprite_2");

  scene.spy.SetMsgPopup(MessageId::SameCharacterInDeck);
  scene.spy.SetSystemMsg(MessageId::Status, "Your scout has returned.");
  LayerEventMgr::DirectEvent(EventId::ArrivalWarning, 2);
  scene.run(0.4s);
  shoot("passing", "Sprite_2");

  LayerEventMgr::DirectEvent(EventId::ArrivalWarning, 0);
  scene.spy.SetMsgPopup(MessageId::PurchaseCompleted);
  // Comes last because the change empties the scene. At 0.15 s the fade is under way but the box
  // still exists, so its window can be measured.
  scene.spy.ChangeScene(SceneType::Title);
  scene.run(0.15s);
  shoot("fade", "Sprite_2");
}

// The 16:9 shape, a much wider one and the narrower 4:3, so that both spare width and spare height
// are covered.
INSTANTIATE_TEST_SUITE_P(Framework, FrameworkLook, testing::Values(Size{1280, 720}, Size{2340, 1080}, Size{1024, 768}));

}  // namespace
