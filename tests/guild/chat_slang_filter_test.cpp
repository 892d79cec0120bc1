/*
 * Loads small word lists into the shared filter, then checks how chat text is masked and which
 * names pass. Chat and name lists get the same words, and a new load replaces the earlier list.
 */
#include "guild/model/chat_slang_filter.h"

#include <gtest/gtest.h>

#include "support/engine/temp_dir.h"

namespace {

// Returns the shared instance, so a second call also changes what an earlier reference sees. The
// folder object ends with this function, so both files must be read during the load calls.
ChatSlangFilter& filterOf(const std::string& words) {
  const TempDir folder;
  auto& filter = *ChatSlangFilter::getInstancePtr();
  filter.ChatSlangListLoad(folder.write("chat.csv", words));
  filter.NickSlangListLoad(folder.write("names.csv", words));
  return filter;
}

TEST(SlangFilter, MasksEachByteOfAWordThroughPunctuation) {
  // The next load must drop this word: "xaby" keeps its y.
  filterOf("y\n");
  const std::string longest(256, 'k');
  const std::string tooLong(257, 'm');
  const auto& filter = filterOf("ab,ignored\nabcd\nx-z\n욕\n" + longest + "\n" + tooLong + "\n");
  // Stars count bytes, so the three-byte 욕 gives "***". Punctuation inside a match is masked, at
  // its edges it stays. "abcd" matches whole, while "abcx" falls back to "ab". A word of 256 bytes
  // still counts, one of 257 does not.
  const std::pair<std::string, std::string> cases[] = {{"xaby", "x**y"},
                                                       {"a.b", "***"},
                                                       {"a b", "***"},
                                                       {".ab.", ".**."},
                                                       {"AB", "AB"},
                                                       {"abcd", "****"},
                                                       {"abc", "**c"},
                                                       {"abcx", "**cx"},
                                                       {"ab.cd", "**.cd"},
                                                       {"x-z xz", "x-z xz"},
                                                       {"욕설", "***설"},
                                                       {"", ""},
                                                       {longest, std::string(256, '*')},
                                                       {tooLong, tooLong}};
  for (const auto& [text, masked] : cases) EXPECT_EQ(filter.ChatSlangCheck(text), masked);
}

TEST(SlangFilter, ANameIsPlainLettersOrHangulAndDoesNotEndInAListedWord) {
  const auto& filter = filterOf("bad\n");
  for (const char* name : {"abc12", "가나", "badge", "a\x80"}) EXPECT_TRUE(filter.IsNickSlang(name)) << name;
  // Besides listed endings, punctuation and control bytes, this refuses a letter outside ASCII and
  // Hangul, a three-byte sequence with a wrong last byte and one cut short.
  for (const char* name : {"bad", "sobad", "ab_c", "ab!", "ab c", "café", "\xEA\xB0\xC0", "a\xEA\xB0", "a\x01", "a\tb",
                           "ab\x1B", "ab\x7F"}) {
    EXPECT_FALSE(filter.IsNickSlang(name)) << name;
  }
}

}  // namespace
