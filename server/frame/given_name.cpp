/*
 * Tests a given name by its characters, its ending, its length and its mix of alphabets, in an
 * order in `requireGivenName` that decides which refusal the player reads.
 */
#include "server/frame/given_name.h"

#include <utf8.h>

#include <algorithm>
#include <climits>

#include "server/frame/given_text.h"
#include "server/frame/refusal.h"

namespace server {
namespace {

constexpr char32_t kFirstSyllableBlock = 0xA000;
constexpr char32_t kLastSyllableBlock = 0xD7FF;

bool isNameCharacter(char32_t character) {
  const bool asciiLetterOrDigit = (character >= '0' && character <= '9') || (character >= 'A' && character <= 'Z') ||
                                  (character >= 'a' && character <= 'z');
  return asciiLetterOrDigit || (character >= kFirstSyllableBlock && character <= kLastSyllableBlock);
}

}  // namespace

bool keepsToNameCharacters(std::string_view name) {
  // `utf8::next` throws on malformed bytes, so validity is settled first. An empty name passes
  // here.
  if (!utf8::is_valid(name.begin(), name.end())) return false;
  for (auto at = name.begin(); at != name.end();) {
    if (!isNameCharacter(utf8::next(at, name.end()))) return false;
  }
  return true;
}

bool endsInListedWord(std::string_view name, std::span<const std::string> words) {
  // Each name ends with the empty string, so an empty word would refuse them all.
  return std::ranges::any_of(words, [name](const std::string& word) { return !word.empty() && name.ends_with(word); });
}

void requireGivenName(std::string_view name, int maxCharacters, std::span<const std::string> listedWords) {
  require(!name.empty() && keepsToNameCharacters(name) && !endsInListedWord(name, listedWords), ResultCode::BadWords);
  // `INT_MAX` leaves length out of this test, so a name that is only too long gets `NameTooLong`
  // and not `BadWords`.
  require(isCleanName(name, INT_MAX), ResultCode::BadWords);
  require(static_cast<int64_t>(utf8::distance(name.begin(), name.end())) <= maxCharacters, ResultCode::NameTooLong);
  // What is left to refuse of a clean name of those characters is letters of alphabets mixed to look like others.
  require(isPlainName(name, INT_MAX), ResultCode::NameMixesAlphabets);
}

}  // namespace server
