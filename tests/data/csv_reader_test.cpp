/*
 * Describes the CSV dialect of the data tables through csv::istringstream: where a text ends, how
 * a line is cut into cells, and how a cell becomes a number. A reader is advanced with read_line,
 * after which next or operator>> takes the cells of that line in order. A cell that cannot be
 * converted throws ConversionError, which leaves the reader usable for the following line.
 */
#include "data/csv_reader.h"

#include <gmock/gmock.h>

#include <optional>

namespace {

using namespace std::string_literals;
using testing::ElementsAre;

std::vector<std::string> firstCells(const std::string& text) {
  csv::istringstream reader{text};
  std::vector<std::string> cells;
  while (reader.read_line()) cells.push_back(reader.next<std::string>());
  return cells;
}

// The cell comes second because a line that is blank or starts with a comma would end the text,
// and an empty cell could not be tested. A ConversionError becomes nullopt.
template <class T>
std::optional<T> converted(const std::string& cell) {
  csv::istringstream reader{"key," + cell};
  try {
    if (reader.read_line() && reader.next<std::string>() == "key") return reader.next<T>();
  } catch (const csv::ConversionError&) {
  }
  return std::nullopt;
}

TEST(CsvReader, ATextEndsAtABlankLineALeadingCommaOrANul) {
  EXPECT_THAT(firstCells(""), ElementsAre());
  EXPECT_THAT(firstCells("a\nb"), ElementsAre("a", "b"));
  EXPECT_THAT(firstCells("a\n\nb\n"), ElementsAre("a"));
  EXPECT_THAT(firstCells("a\n,x\nb\n"), ElementsAre("a"));
  // The suffix makes a std::string that keeps the NUL; a plain literal would be cut there and
  // prove nothing.
  EXPECT_THAT(firstCells("a\nb\0c\nd"s), ElementsAre("a", "b"));
  // With Windows line ends a blank line still holds "\r", so it does not end the text but gives an
  // empty cell.
  EXPECT_THAT(firstCells("a\r\n\r\nb\r\n"), ElementsAre("a", "", "b"));
}

TEST(CsvReader, CutsAndUnescapesCells) {
  // Only a quote that opens a cell shields commas, up to the next quote or the line's end; others
  // are just dropped. "##" stands for a comma inside a cell.
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"a,,c", {"a", "", "c", ""}},
      {R"("x,y","z,w")", {"x,y", "z,w", ""}},
      {"1##2##3,b", {"1,2,3", "b"}},
      {"&quot;word&quot;", {"word"}},
      {R"(a"b,c"d)", {"ab", "cd"}},
      {R"("a""b,c")", {"ab", "c"}},
      {R"("open,to the end)", {"open,to the end", ""}},
      {"a,b\r", {"a", "b", ""}},
  };
  for (const auto& [line, cells] : cases) {
    // The extra line shows that reading past the last cell gives empty cells and does not run on
    // into the next line.
    csv::istringstream reader{line + "\nnext line"};
    ASSERT_TRUE(reader.read_line());
    for (const auto& cell : cells) EXPECT_EQ(reader.next<std::string>(), cell) << line;
  }
  EXPECT_EQ(csv::istringstream::unescape(R"(""&quot;a&quot;")"), R"("a")");
}

TEST(CsvReader, ConvertsIntegers) {
  const std::pair<std::string, std::optional<int32_t>> cases[] = {
      {"", 0},      {"true", 1}, {"FALSE", 0}, {" +12kg", 12}, {"-7.9", -7},       {"\"5\"", 5},
      {"True", {}}, {" ", {}},   {"+-1", {}},  {"x1", {}},     {"2147483648", {}},
  };
  for (const auto& [cell, value] : cases) EXPECT_EQ(converted<int32_t>(cell), value) << cell;

  // A negative number wraps around in uint32_t, whereas one too large for the type is an error.
  EXPECT_EQ(converted<uint32_t>("-1"), 4294967295U);
  EXPECT_EQ(converted<uint32_t>("4294967296"), std::nullopt);
  EXPECT_EQ(converted<int16_t>("70000"), std::nullopt);
  EXPECT_EQ(converted<int64_t>("-9000000000"), -9000000000);
  // uint8_t is read as a character, the first that is not blank, except for the words for true and
  // false.
  EXPECT_EQ(converted<uint8_t>(" 75"), '7');
  EXPECT_EQ(converted<uint8_t>("TRUE"), 1);
  EXPECT_EQ(converted<bool>("1"), true);
  EXPECT_EQ(converted<bool>("2"), std::nullopt);
}

TEST(CsvReader, ConvertsFloats) {
  // A number too small for a float becomes 0, but one too large is an error, as are "nan" and
  // "inf".
  const std::pair<std::string, std::optional<float>> cases[] = {
      {"TRUE", 1}, {"-.5s", -0.5}, {"+1e2", 100}, {"1e-60", 0}, {"1e60", {}}, {"nan", {}}, {"inf", {}}, {".", {}},
  };
  for (const auto& [cell, value] : cases) EXPECT_EQ(converted<float>(cell), value) << cell;
}

TEST(CsvReader, AnErrorNamesItsCellAndSparesTheNextLine) {
  csv::istringstream reader{"1\n2\n3\n4,True,6\n7"};
  for (int line = 0; line < 4; ++line) ASSERT_TRUE(reader.read_line());
  int32_t number = 0;
  EXPECT_THAT([&] { reader >> number >> number; },
              testing::ThrowsMessage<csv::ConversionError>(
                  testing::StrEq("csv::istringstream conversion error at line no.:4, token position:2, token:True")));
  // The cell "6" was never read; read_line drops what is left of the failed line.
  ASSERT_TRUE(reader.read_line());
  EXPECT_EQ(reader.next<int32_t>(), 7);
}

}  // namespace
