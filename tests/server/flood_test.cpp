#include <gtest/gtest.h>

#include "registry/post_tab.h"
#include "tests/server/test_realm.h"

// What one player may do so often that it would crowd out the others.
namespace server {
namespace {

using namespace std::chrono_literals;

struct FloodTest : testing::Test {
  Answer letter(const TestRealm::Client& from, const std::string& to, const std::string& text) {
    return realm.send(from, CommandId::MsgSend, {{"category", 0}, {"nick", to}, {"title", "Hi"}, {"msg", text}});
  }
  /// The texts of the letters in the client's mail tab, newest first.
  std::vector<std::string> letters(const TestRealm::Client& client) {
    std::vector<std::string> texts;
    const Answer list = realm.send(client, CommandId::MsgList);
    for (const Reply post : list[4]) {
      if (post[1].as<ePostTabType>() == ePostTabType::Mail) texts.push_back(post[3][1].as<std::string>());
    }
    return texts;
  }

  TestRealm realm;
  TestRealm::Client ann = realm.join("Ann");
  TestRealm::Client bob = realm.join("Bob");
  TestRealm::Client cid = realm.join("Cid");
};

TEST_F(FloodTest, ASenderWhoWritesTooOftenIsAskedToWaitAndCannotPushOutAnothersLetter) {
  ASSERT_EQ(letter(bob, "Ann", "from Bob").code(), ResultCode::Ok);
  int sent = 0;
  for (int number = 0; number < 60; ++number) {
    const Answer answer = letter(cid, "Ann", fmt::format("spam {}", number));
    if (answer.code() == ResultCode::Ok) {
      ++sent;
    } else {
      EXPECT_EQ(answer.code(), ResultCode::DBFailed);
    }
  }
  EXPECT_EQ(sent, 5);
  EXPECT_EQ(letters(ann).size(), 6U);
  EXPECT_EQ(letters(ann).back(), "from Bob");
  // Another sender is not held up, and the allowance comes back with time.
  EXPECT_EQ(letter(bob, "Cid", "fine").code(), ResultCode::Ok);
  realm.advance(1min);
  for (int number = 0; number < 3; ++number) EXPECT_EQ(letter(cid, "Ann", "later").code(), ResultCode::Ok);
  EXPECT_EQ(letter(cid, "Ann", "too soon").code(), ResultCode::DBFailed);
  EXPECT_EQ(letters(ann).size(), 9U);
}

TEST_F(FloodTest, ALetterRefusedForAnotherReasonTakesNothingFromTheAllowance) {
  for (int number = 0; number < 10; ++number)
    EXPECT_EQ(letter(cid, "Nobody", "lost").code(), ResultCode::NotFoundUserMsg);
  for (int number = 0; number < 5; ++number) EXPECT_EQ(letter(cid, "Ann", "kept").code(), ResultCode::Ok);
}

}  // namespace
}  // namespace server
