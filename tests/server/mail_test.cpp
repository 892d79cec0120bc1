/*
 * Drives a test realm through client commands to check what a mailbox keeps of the text and
 * reports handed to it. Letters go in through MsgSend and are read back from the recipient's
 * MsgList, while device reports go in through MsgReportKeep and come back through MsgList and
 * MsgDetail. Answers are read by position, so a change in their layout fails here too. The report
 * test is one sequence: the id given by the first keep is what its later list, detail and delete
 * steps rely on.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/net/json_text.h"
#include "registry/post_tab.h"
#include "tests/server/test_realm.h"

namespace server {
namespace {

TEST(Letters, ArriveWithoutControlsAndWithTheLinesOfTheirBody) {
  TestRealm realm;
  const auto ann = realm.join("Ann");
  const auto bob = realm.join("Bob");
  // The nick is in lower case although the player joined as "Bob", so delivery also depends on a
  // lookup that ignores case.
  const Args letter{{"category", 0},
                    {"nick", "bob"},
                    {"title", "Hi\u202E\r\nyou\x1B]8;;https://example.com\x07"},
                    {"msg", "Line one\r\nline\ttwo\u2066\u0085"}};
  ASSERT_EQ(realm.send(ann, CommandId::MsgSend, letter).code(), ResultCode::Ok);
  const Answer box = realm.send(bob, CommandId::MsgList);
  const Reply kept = box[4][0][3];
  // A title loses its line breaks altogether. Of the escape sequence only the control characters
  // go, which is why the printable "]8;;" stays.
  EXPECT_EQ(kept[0].as<std::string>(), "Hiyou]8;;https://example.com");
  // In a body CRLF becomes a single LF, but the tab is dropped with no space in its place, so
  // "line\ttwo" reads "linetwo".
  EXPECT_EQ(kept[1].as<std::string>(), "Line one\nlinetwo");

  // A letter with nothing left to say is refused as an empty one is, and nothing arrives.
  const Args blank{{"category", 0}, {"nick", "Bob"}, {"title", "\u202E\x07"}, {"msg", "Hello"}};
  EXPECT_EQ(realm.send(ann, CommandId::MsgSend, blank).code(), ResultCode::MsgLenght);
  EXPECT_EQ(realm.send(bob, CommandId::MsgList)[4].size(), 1U);
}

// Takes the parsed value unconditionally, so the text must be valid JSON, as even the refused
// samples below are.
Json::Value json(std::string_view text) {
  return engine::parseJsonText(text).value();
}

/// The battle tab's rows of the list, [id, kind].
std::vector<std::string> reportsOf(TestRealm& realm, const TestRealm::Client& client) {
  std::vector<std::string> reports;
  const Answer list = realm.send(client, CommandId::MsgList);
  for (const Reply post : list[4]) {
    // Other tabs are skipped, so a letter in the same list cannot disturb the comparison.
    if (post[1].as<ePostTabType>() == ePostTabType::Battle) {
      reports.push_back(fmt::format("[{},{}]", post[0].as<PostId>(), post[2].as<int>()));
    }
  }
  return reports;
}

// The world tutorial files its reports on the device; the server keeps each kind once, past a restart, until the
// player deletes it.
TEST(DeviceReports, AreKeptOnceAndStayUntilDeleted) {
  TestRealm realm;
  const auto ann = realm.join("Ann");
  const Json::Value body = json(R"([0, 1, 3, "Riverside Raiders"])");
  const Json::Value detail = json(R"([2, [0, [0, 0, 0, 0], [60, 20]], [[], []]])");
  const auto keep = [&](int kind, const Json::Value& itsBody, const Json::Value& itsDetail) {
    Json::Value args;
    args["kind"] = kind;
    args["body"] = itsBody;
    args["detail"] = itsDetail;
    return realm.send(ann, CommandId::MsgReportKeep, Args::fromJson(args));
  };
  const Answer kept = keep(1, body, detail);
  ASSERT_EQ(kept.code(), ResultCode::Ok);
  const auto id = kept[2].as<PostId>();
  EXPECT_GT(id, 0);
  EXPECT_EQ(keep(1, body, detail)[2].as<PostId>(), id) << "a repeat keeps the first, and names it";

  struct Refused {
    int kind;
    const char* body;
    const char* detail;
  };
  const std::string huge = fmt::format(R"([0, 1, 3, "{}"])", std::string(20'000, 'x'));
  // Refused in turn: kind 0, a detail that starts with 5 under kind 2, an object as body, and a
  // body of over 20,000 characters.
  for (const auto& [kind, itsBody, itsDetail] : {Refused{0, "[0]", "[2, [], []]"}, Refused{2, "[0]", "[5, [], []]"},
                                                 Refused{1, "{}", "[2, [], []]"}, Refused{1, huge.c_str(), "[2]"}}) {
    EXPECT_NE(keep(kind, json(itsBody), json(itsDetail)).code(), ResultCode::Ok) << kind << " " << itsDetail;
  }

  realm.restart();
  // A single row shows that the repeat added nothing and the refused calls left nothing behind.
  const auto expected = std::vector{fmt::format("[{},1]", id)};
  EXPECT_EQ(reportsOf(realm, ann), expected);
  const Answer list = realm.send(ann, CommandId::MsgList);
  EXPECT_EQ(textOf(list[4][0][3]), textOf(body));
  EXPECT_EQ(textOf(list[3][0]), "[1,1]") << "a new report";
  EXPECT_EQ(textOf(realm.send(ann, CommandId::MsgDetail, {{"index", id}})[2]), textOf(detail));

  ASSERT_EQ(realm.send(ann, CommandId::MsgRemove, {{"index", id}, {"type", 1}}).code(), ResultCode::Ok);
  // Once deleted, the same report is answered with id 0 instead of a new post.
  EXPECT_EQ(keep(1, body, detail)[2].as<PostId>(), 0);
  EXPECT_TRUE(reportsOf(realm, ann).empty()) << "what the player deleted stays deleted";
}

}  // namespace
}  // namespace server
