/*
 * Pins down how Reply reads parsed JSON: typed rows, lists and members come out of a view, while
 * wrong kinds and absent places give neutral values instead of errors. The parsed value is held in
 * a local for as long as a Reply looks at it, since the view does not keep it alive.
 */
#include "data/reply.h"

#include <gtest/gtest.h>

namespace {

enum class Colour { Red, Green, Blue };

static_assert(!std::is_constructible_v<Reply, Json::Value>, "a view of a temporary would dangle");

TEST(Reply, ReadsRowsAsTuplesAndLists) {
  // 9007199254740993 is 2^53 + 1, which a double cannot hold, so the id survives only if integers
  // are not read through one.
  const auto json = *parseJson(R"([0, [9007199254740993, "Mina", 2, 1, [4, 5.9]], {"b": 2, "a": 1}])");
  const Reply reply{json};
  const auto [id, name, colour, leader, nested, absent] = reply[1].as<int64_t, std::string, Colour, bool, Reply, int>();
  EXPECT_EQ(id, 9007199254740993);
  EXPECT_EQ(name, "Mina");
  EXPECT_EQ(colour, Colour::Blue);
  EXPECT_TRUE(leader);
  EXPECT_EQ(nested.list<int>(), (std::vector{4, 5}));
  EXPECT_EQ(absent, 0);
  EXPECT_EQ(reply[2]["b"].as<std::string>(), "2");
  EXPECT_EQ(reply[2].members().at(0).first, "a");

  int sum = 0;
  for (const Reply number : reply[1][4]) sum += number.as<int>();
  EXPECT_EQ(sum, 9);
}

TEST(Reply, WrongKindsAndMissingPlacesAreNeutral) {
  const auto json = *parseJson(R"([null, "7", [1], {"a": 1}, 3000000000, 1e300, 18446744073709551615])");
  for (const Reply value : Reply{json}) {
    EXPECT_EQ(value.valueOr(-5), -5) << value.json().toStyledString();
    EXPECT_TRUE(value[-1].isNull());
    EXPECT_TRUE(value[1]["x"][0].isNull());
  }
  EXPECT_EQ(Reply{json}[2].valueOr("none"), "none");
  EXPECT_TRUE(Reply{json}[3].list<int>().empty());
  EXPECT_FALSE(Reply{json}[5].get<float>());
  EXPECT_FALSE(Reply{json}[6].get<int64_t>());
}

TEST(Reply, NumbersSentAsTextAreReadOnRequest) {
  const auto json = *parseJson(R"([["9007199254740993", "-2.5", "12x", "", "nan"]])");
  // With text numbers on, "-2.5" is cut to -2, and text that is not wholly a number gives 0.
  EXPECT_EQ(Reply{json}.withTextNumbers()[0].list<int64_t>(), (std::vector<int64_t>{9007199254740993, -2, 0, 0, 0}));
  EXPECT_FALSE(Reply{json}.withTextNumbers()[0][1].get<unsigned>());
}

TEST(Reply, BrokenTextDoesNotParse) {
  EXPECT_FALSE(parseJson(""));
  EXPECT_FALSE(parseJson("[1,"));
  EXPECT_FALSE(parseJson(std::string(5000, '[')));
}

}  // namespace
