#include <gmock/gmock.h>

#include "host/desktop_activity.h"
#include "platform/analytics.h"
#include "platform/google_service.h"
#include "platform/in_app.h"
#include "support/engine/driver.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Notes the methods that are called, and answers none.
struct SilentActivity : Activity {
  void onCall(std::string_view method, const Arguments&) override { calls.emplace_back(method); }
  std::vector<std::string> take() { return std::exchange(calls, {}); }

  std::vector<std::string> calls;
};

}  // namespace

TEST(SignIn, OnlyTheLatestCallbackIsAnsweredAndOnlyOnce) {
  SilentActivity host;
  CGoogleService service;
  std::vector<std::string> heard;
  service.login(false, [&](bool) { heard.emplace_back("first"); });
  service.login(true, [&](bool signedIn) { heard.emplace_back(signedIn ? "in" : "out"); });
  EXPECT_THAT(host.take(), ElementsAre("signInSilently", "login"));

  service.responseLogin(true, "42", "Ann");
  service.responseLogin(false, "", "");
  EXPECT_THAT(heard, ElementsAre("in"));
  EXPECT_EQ(service.accountId(), "42");

  service.login(false, [&](bool signedIn) { heard.emplace_back(signedIn ? "still in" : "out"); });
  EXPECT_THAT(heard, ElementsAre("in", "still in"));
  EXPECT_THAT(host.take(), IsEmpty());
}

TEST(SignIn, ViewsAndScoresNeedASignIn) {
  SilentActivity host;
  CGoogleService service;
  service.submitLeaderboard(5);
  service.showLeaderboard();
  service.logout();
  EXPECT_THAT(host.take(), ElementsAre("login"));

  service.responseLogin(true, "42", "Ann");
  service.submitLeaderboard(0);
  service.submitLeaderboard(5);
  service.showAchievements();
  int signOuts = 0;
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
  billing.requestBilling("gems", "gems", *shop,
                         [&](bool, const std::string& message, auto&, auto&) { messages.push_back(message); });
  EXPECT_THAT(host.take(), IsEmpty());

  billing.responseInApp(true, "late", "", "");
  shop->removeFromParent();
  billing.responseInApp(true, "too late", "", "");
  EXPECT_THAT(messages, ElementsAre("disconnected", "late"));
}

TEST(DesktopActivity, ApprovesAPurchaseAfterTheCallHasReturned) {
  Driver driver;
  const DesktopActivity host;
  driver.step();
  std::string approved;
  InApp::getInstancePtr()->requestBilling("gems_100", "", driver.scene(),
                                          [&](bool success, auto&, const std::string& receipt, auto&) {
                                            if (success) approved = receipt;
                                          });
  traceLevelUp(2);
  EXPECT_EQ(approved, "");
  driver.step();
  EXPECT_THAT(approved, testing::HasSubstr("gems_100"));
}
