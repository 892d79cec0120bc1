/*
 * Pins down the text and number helpers at their edges: empty separators and patterns,
 * replacements that contain what they replace, placeholders without a value, multi-byte
 * characters, and numbers at the limits of their type. Several helpers change a string or vector
 * passed to them, so within a test the later expectations build on the earlier calls.
 */
#include "common/util/text.h"

#include <gmock/gmock.h>

#include "common/util/numbers.h"

namespace {

using testing::ElementsAre;

TEST(Text, SplittingAppendsAndKeepsEmptyPieces) {
  std::vector<std::string> pieces{"kept"};
  // The separators at both ends and the doubled one each yield an empty piece, and an empty
  // separator yields the whole text as one piece.
  StrSplit("::a::::b::", pieces, "::");
  StrSplit("whole", pieces, "");
  EXPECT_THAT(pieces, ElementsAre("kept", "", "a", "", "b", "", "whole"));
  // An empty text clears the vector, even of pieces that were there before.
  StrSplit("", pieces, ",");
  EXPECT_TRUE(pieces.empty());
}

TEST(Text, ReplacingAlwaysEnds) {
  struct Case {
    std::string text, from, to, onePass, repeated;
  };
  // "aabb" without "ab" shows the difference: one pass leaves "ab", while repeating removes that
  // as well.
  const Case cases[] = {
      {"aaa", "a", "aa", "aaaaaa", "aaaaaa"},
      {"abc", "", "x", "abc", "abc"},
      {"aabb", "ab", "", "ab", ""},
      {"aa", "a", "a", "aa", "aa"},
  };
  // Each case is bound by value, because replaceStr changes the text in place.
  for (auto [text, from, to, onePass, repeated] : cases) {
    std::string copy = text;
    EXPECT_EQ(ReplaceAll(copy, from, to), onePass);
    replaceStr(text, from, to);
    EXPECT_EQ(text, repeated);
  }
  std::string growing = "aabb";
  // Each replacement creates a new "ab": "aabb" becomes "abbaab", and so on without end, so
  // replaceStr has to stop by itself.
  replaceStr(growing, "ab", "bbaa");
  EXPECT_LT(growing.size(), 20u);
  EXPECT_EQ(StrBr(StrSkip("a -b<br><br>", "- ")), "ab\r\n\r\n");
}

TEST(Text, PlaceholdersAreFilled) {
  EXPECT_EQ(fillText("<s1> has <s0>, <s0>! <s2>", 30, "Mina"), "Mina has 30, 30! <s2>");

  std::string text = "{0} and {1}";
  StrReplaceVecterStringIndex({"A", "B"}, "", text);
  // The number in the pattern is the index of the value, so both placeholders become "?"; the next
  // call then gives every "?" its first value, and "y" finds nothing left.
  StrReplaceVecterStringIndex({"?", "?"}, "{%d}", text);
  StrReplaceVecterString({"x", "y"}, "?", text);
  EXPECT_EQ(text, "x and x");

  std::string out = ">";
  StrAddStr("<s>-<s>-<s>.", out, {"a", "b"});
  StrAddStr("", out, {"c"});
  EXPECT_EQ(out, ">a-b-.");
}

TEST(Text, LongTextsAreCutByCharacters) {
  EXPECT_EQ(strLastInsertComma("0123456789", 5), "0123...");
  EXPECT_EQ(strLastInsertComma("0123456789", 0), "0123456789");
  EXPECT_EQ(strLastInsertComma("가나다", 3), "가나다");
  // The limit does not count bytes: the one syllable kept is three bytes long in UTF-8.
  EXPECT_EQ(strLastInsertComma("가나다", 1), "가...");
  EXPECT_EQ(strLastInsertComma(std::string(900, 'x'), 801).size(), 803u);
  EXPECT_EQ(strLastInsertComma("éééééééé", 7), "éééééééé...") << "narrow characters must not lead past the end";
}

TEST(Numbers, AreGroupedAndShortened) {
  struct Case {
    int64_t value;
    std::string_view grouped, shortened;
  };
  // Further decimals are dropped, not rounded, so 999999 stays below 1M. INT64_MIN has no positive
  // counterpart in int64_t, so its sign cannot simply be flipped.
  const Case cases[] = {
      {0, "0", "0"},
      {-999, "-999", "-999"},
      {1100, "1,100", "1K"},
      {1101, "1,101", "1.1K"},
      {-1999, "-1,999", "-1.9K"},
      {999999, "999,999", "999.9K"},
      {1000000, "1,000,000", "1M"},
      {2147483647, "2,147,483,647", "2.1G"},
      {INT64_MIN, "-9,223,372,036,854,775,808", "-9.2E"},
  };
  for (const auto& [value, grouped, shortened] : cases) {
    EXPECT_EQ(commify(value), grouped);
    EXPECT_EQ(numberSymbol(value), shortened);
  }
  EXPECT_EQ(commify(-1234.9f), "-1,234");
}

TEST(Numbers, ConvertToAndFromText) {
  EXPECT_EQ(to_str(0.1f), "0.1");
  EXPECT_EQ(to_str(1234567.0), "1.23457e+06");
  EXPECT_EQ(to_str(1234567), "1234567");
  EXPECT_EQ(from_str_to_int(" -12px"), -12);
  EXPECT_EQ(from_str_to_int("99999999999"), INT32_MAX);
  EXPECT_EQ(from_str_to_float("x"), 0);
  EXPECT_TRUE(IsInt(-2));
  EXPECT_FALSE(IsInt(-2.5f));
  EXPECT_EQ(StringtoColor3B("fF8001"), (engine::Color{255, 128, 1}));
  // Each pair of digits is read up to the first invalid one: "zz" is 0, "1g" is 1, and the missing
  // pair is 0.
  EXPECT_EQ(StringtoColor3B("zz1g"), (engine::Color{0, 1, 0}));
  EXPECT_EQ(StringtoColor3B("FFF"), engine::kBlack);
}

}  // namespace
