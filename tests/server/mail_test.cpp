#include <gtest/gtest.h>

#include "tests/server/test_realm.h"

namespace server {
namespace {

TEST(Letters, ArriveWithoutControlsAndWithTheLinesOfTheirBody) {
  TestRealm realm;
  const auto ann = realm.join("Ann");
  const auto bob = realm.join("Bob");
  const Args letter{{"category", 0},
                    {"nick", "bob"},
                    {"title", "Hi\u202E\r\nyou\x1B]8;;https://example.com\x07"},
                    {"msg", "Line one\r\nline\ttwo\u2066\u0085"}};
  ASSERT_EQ(realm.send(ann, CommandId::MsgSend, letter).code(), ResultCode::Ok);
  const Answer box = realm.send(bob, CommandId::MsgList);
  const Reply kept = box[4][0][3];
  EXPECT_EQ(kept[0].as<std::string>(), "Hiyou]8;;https://example.com");
  EXPECT_EQ(kept[1].as<std::string>(), "Line one\nlinetwo");

  // A letter with nothing left to say is refused as an empty one is, and nothing arrives.
  const Args blank{{"category", 0}, {"nick", "Bob"}, {"title", "\u202E\x07"}, {"msg", "Hello"}};
  EXPECT_EQ(realm.send(ann, CommandId::MsgSend, blank).code(), ResultCode::MsgLenght);
  EXPECT_EQ(realm.send(bob, CommandId::MsgList)[4].size(), 1U);
}

}  // namespace
}  // namespace server
