/*
 * Checks what passes between the game and the device it runs on: sign-in, purchases, the desktop's
 * store sheet, its stored ids and the goods it names. The sign-in and billing tests put a recorder
 * in the device's place and call the response methods themselves, so they decide when and how
 * often an answer comes. The desktop tests run a scene under a driver instead, where a purchase
 * request opens a sheet and a tap, a key or a lost scene settles it. Each of these tests makes its
 * host before it sends a request.
 */
#include <gmock/gmock.h>

#include "engine/input/listeners.h"
#include "engine/scene/director.h"
#include "engine/storage/key_value_store.h"
#include "engine/widgets/widget.h"
#include "host/desktop_activity.h"
#include "host/store_catalogue.h"
#include "platform/analytics.h"
#include "platform/google_service.h"
#include "platform/in_app.h"
#include "support/engine/driver.h"
#include "support/screen_driver.h"

using testing::ElementsAre;
using testing::IsEmpty;
using namespace std::chrono_literals;

namespace {

/// Notes the methods that are called, and answers none.
struct SilentActivity : Activity {
  void onCall(std::string_view method, const Arguments&) override { calls.emplace_back(method); }
  // Empties the list as it returns it, so each check sees just the calls made since the last one.
  std::vector<std::string> take() { return std::exchange(calls, {}); }

  std::vector<std::string> calls;
};

}  // namespace

TEST(SignIn, OnlyTheLatestCallbackIsAnsweredAndOnlyOnce) {
  SilentActivity host;
  CGoogleService service;
  std::vector<std::string> heard;
  // This callback is replaced before any response comes, so "first" must never be heard.
  service.login(false, [&](bool) { heard.emplace_back("first"); });
  service.login(true, [&](bool signedIn) { heard.emplace_back(signedIn ? "in" : "out"); });
  EXPECT_THAT(host.take(), ElementsAre("signInSilently", "login"));

  service.responseLogin(true, "42", "Ann");
  // The first response used up the callback, so this failed one reaches nobody. It also leaves the
  // account id at "42".
  service.responseLogin(false, "", "");
  EXPECT_THAT(heard, ElementsAre("in"));
  EXPECT_EQ(service.accountId(), "42");

  // Already signed in, so the callback is answered within the call and the host is not asked
  // again.
  service.login(false, [&](bool signedIn) { heard.emplace_back(signedIn ? "still in" : "out"); });
  EXPECT_THAT(heard, ElementsAre("in", "still in"));
  EXPECT_THAT(host.take(), IsEmpty());
}

TEST(SignIn, ViewsAndScoresNeedASignIn) {
  SilentActivity host;
  CGoogleService service;
  // While signed out, these three calls together lead to a single login request and nothing else.
  service.submitLeaderboard(5);
  service.showLeaderboard();
  service.logout();
  EXPECT_THAT(host.take(), ElementsAre("login"));

  service.responseLogin(true, "42", "Ann");
  // Two scores go in and one call comes out. The recorder drops the arguments, so the list shows
  // how many were sent but not which.
  service.submitLeaderboard(0);
  service.submitLeaderboard(5);
  service.showAchievements();
  int signOuts = 0;
  // The callback waits for the host's response, which is why the count is still 0 after the call,
  // and it is used up by the first of the two responses.
  service.logout([&] { ++signOuts; });
  EXPECT_THAT(host.take(), ElementsAre("submitLeaderboard", "showAchievements", "logout"));
  EXPECT_EQ(signOuts, 0);
  service.responseLogout();
  service.responseLogout();
  EXPECT_EQ(signOuts, 1);
}

TEST(Billing, ThePurchaseCallbackStaysUntilItsOwnerGoes) {
  Driver driver;
  SilentActivity host;
  InApp billing;
  auto* shop = driver.add<engine::Node>();
  std::vector<std::string> messages;
  // Nothing reaches the host, and the callback hears "disconnected" at once. That answer does not
  // use it up: a later response still arrives as "late".
  billing.requestBilling("gems", "gems", *shop,
                         [&](bool, const std::string& message, auto&, auto&) { messages.push_back(message); });
  EXPECT_THAT(host.take(), IsEmpty());

  billing.responseInApp(true, "late", "", "");
  // The callback is tied to this node, so the response after its removal finds no one to tell.
  shop->removeFromParent();
  billing.responseInApp(true, "too late", "", "");
  EXPECT_THAT(messages, ElementsAre("disconnected", "late"));
}

/// A purchase asked of the desktop's store, and what the store answered.
struct StorePurchase {
  explicit StorePurchase(const std::string& product = "gems_100") {
    // The callback holds this object's address, so a StorePurchase must stay where it was built
    // and not be copied or moved while an answer can still come.
    InApp::getInstancePtr()->requestBilling(
        product, product, *owner, [this](bool success, const std::string& message, const std::string& receipt, auto&) {
          answers.push_back({success, message, receipt});
        });
  }

  struct Answer {
    bool success;
    std::string message;
    std::string receipt;
  };
  // Declared before the owner and so destroyed after it: the callback's owner is let go while the
  // list it writes to still exists.
  std::vector<Answer> answers;
  /// Outside the scene, which a test may replace.
  engine::Ref<engine::Object> owner = engine::make<engine::Node>();
};

TEST(DesktopActivity, AsksOnItsSheetAndApprovesOnlyOnBuy) {
  Driver driver;
  const DesktopActivity host;
  driver.step();
  StorePurchase purchase;
  // Neither another report to the platform nor five seconds of waiting may count as an answer to
  // the purchase.
  traceLevelUp(2);
  driver.run(5s);
  EXPECT_TRUE(purchase.answers.empty()) << "the store waits for the player";
  EXPECT_EQ(driver.text("store_sheet > text_goods"), "gems_100") << "a product of no goods goes by its id";
  EXPECT_FALSE(driver.sees("store_sheet > text_price"));

  driver.tap("store_sheet > button_store_buy");
  driver.step(3);
  EXPECT_FALSE(driver.sees("store_sheet"));
  ASSERT_EQ(purchase.answers.size(), 1u);
  EXPECT_TRUE(purchase.answers[0].success);
  EXPECT_THAT(purchase.answers[0].receipt, testing::HasSubstr("gems_100"));
}

TEST(DesktopActivity, ACancelBackOrALostSceneAnswersAsACancelAndTheGameHearsNoKey) {
  enum class Way { TapCancel, Back, Backspace, LoseTheScene };
  // Each way gets a new driver, host and purchase, so no key or answer carries over from the one
  // before.
  for (const Way way : {Way::TapCancel, Way::Back, Way::Backspace, Way::LoseTheScene}) {
    Driver driver;
    const DesktopActivity host;
    std::vector<engine::Key> heard;
    const auto game = [&](engine::Key key) { heard.push_back(key); };
    // Stands in for the game. Presses and releases go into the same list, so one key stroke that
    // gets through shows as two entries.
    auto* keys = driver.add<engine::Node>()->listen<engine::KeyListener>();
    keys->onPressed = game;
    keys->onReleased = game;
    driver.step();
    StorePurchase purchase{"gems_500"};
    driver.step();
    switch (way) {
      case Way::TapCancel: driver.tap("store_sheet > button_store_cancel"); break;
      case Way::Back: driver.back(); break;
      case Way::Backspace: driver.press(engine::Key::Backspace); break;
      // Replaces the scene under the sheet without touching a button, and the purchase must still
      // get its one answer.
      case Way::LoseTheScene: engine::Director::instance().runScene(engine::make<engine::Scene>()); break;
    }
    driver.step(3);
    const auto label = static_cast<int>(way);
    EXPECT_FALSE(driver.sees("store_sheet")) << label;
    EXPECT_THAT(heard, IsEmpty()) << label;
    ASSERT_EQ(purchase.answers.size(), 1u) << label;
    EXPECT_FALSE(purchase.answers[0].success);
    EXPECT_EQ(purchase.answers[0].message, "cancelled");
    EXPECT_EQ(purchase.answers[0].receipt, "empty");
    // The listening node belonged to the replaced scene, so there is nothing left to hear the key
    // below.
    if (way == Way::LoseTheScene) continue;
    driver.back();
    EXPECT_THAT(heard, ElementsAre(engine::Key::Back, engine::Key::Back)) << "once answered, keys reach the game";
  }
}

TEST(DesktopActivity, TheSheetKeepsTouchesFromTheGameAndASecondPurchaseTakesItOver) {
  Driver driver;
  const DesktopActivity host;
  int pressed = 0;
  // Lies under the point tapped below, so its counter tells whether a touch got past the sheet.
  auto* below = driver.add<engine::Widget>(engine::Size{400, 400});
  below->setPosition({640, 360});
  below->setTouchEnabled(true);
  below->setClickCallback([&](engine::Widget*) { ++pressed; });
  driver.step();
  StorePurchase first{"gems_100"};
  driver.step();
  // Asked while the first sheet is still open: the sheet is reused and now shows the second
  // product. The first purchase gets no answer at all, not even a cancel.
  StorePurchase second{"gems_500"};
  driver.step();
  EXPECT_EQ(driver.findAll("store_sheet").size(), 1u);
  EXPECT_EQ(driver.text("store_sheet > text_goods"), "gems_500");
  driver.tapAt({640, 360});
  EXPECT_EQ(pressed, 0);

  driver.tap("store_sheet > button_store_buy");
  driver.step(3);
  EXPECT_TRUE(first.answers.empty());
  ASSERT_EQ(second.answers.size(), 1u);
  EXPECT_THAT(second.answers[0].receipt, testing::HasSubstr("gems_500"));
  driver.tapAt({640, 360});
  EXPECT_EQ(pressed, 1) << "the game takes touches again";
}

// Either id signs in to the whole account: new ones are drawn from too many to guess, and one kept from before stays.
TEST(DesktopActivity, ItsIdsAreDrawnFromTooManyToGuessAndOlderOnesAreKept) {
  const Driver driver;
  auto& settings = engine::KeyValueStore::instance();
  // The store is shared by the whole process, so ids kept from earlier are overwritten to have new
  // ones drawn.
  for (const char* key : {"Host_DeviceId", "Host_SignInId"}) settings.setString(key, "");
  const std::string device = DesktopActivity::deviceId();
  EXPECT_THAT(device, testing::MatchesRegex("desktop-[0-9a-f]{32}"));
  // A number, which the link's reply carries back in its place.
  EXPECT_THAT(DesktopActivity::signInId(), testing::MatchesRegex("[1-9][0-9]{18}"));
  // A second call gives the same id, so it is kept once drawn.
  EXPECT_EQ(DesktopActivity::deviceId(), device);

  // Both of these are shorter than the patterns above ask for, with 16 hex digits and 9 digits,
  // and must come back unchanged.
  settings.setString("Host_DeviceId", "desktop-0f374072c6ef98b0");
  settings.setString("Host_SignInId", "958744563");
  EXPECT_EQ(DesktopActivity::deviceId(), "desktop-0f374072c6ef98b0");
  EXPECT_EQ(DesktopActivity::signInId(), "958744563");
}

TEST(StoreGoods, EachKindOfGoodsIsNamedAndPricedByItsStoreId) {
  const ScreenDriver driver;  // for the game's tables
  struct Case {
    const char* product;
    const char* name;
    const char* price;
  };
  // The last product has no goods behind it, so its id serves as its name and its price stays
  // empty.
  for (const Case& each : {Case{"corvane.goods.2001", "Freshman Kit", "$3"},
                           {"corvane.goods.4001", "Growth Fund", "$10"},
                           {"corvane.goods.5002", "Transfer Student II", "$10"},
                           {"corvane.goods.9999", "corvane.goods.9999", ""}}) {
    const StoreSheet::Goods goods = storeGoods(each.product);
    EXPECT_EQ(goods.name, each.name) << each.product;
    EXPECT_EQ(goods.price, each.price) << each.product;
  }
}
