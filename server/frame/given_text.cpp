#include "server/frame/given_text.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>
#include <unicode/utf8.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <vector>

namespace server {
namespace {

constexpr UChar32 kSpace = 0x20;
constexpr UChar32 kBlackFlag = 0x1F3F4;
constexpr UChar32 kCancelTag = 0xE007F;

/// The zero-width joiner and non-joiner, which join emoji into one and shape the letters of several scripts.
bool isJoiner(UChar32 character) {
  return character == 0x200C || character == 0x200D;
}

/// Chooses how the character before it is drawn, such as an emoji in colour.
bool isVariationSelector(UChar32 character) {
  return (character >= 0xFE00 && character <= 0xFE0F) || (character >= 0xE0100 && character <= 0xE01EF);
}

/// The tag characters that spell a region's code: the small letters and the digits.
bool isTagLetterOrDigit(UChar32 character) {
  return (character >= 0xE0061 && character <= 0xE007A) || (character >= 0xE0030 && character <= 0xE0039);
}

bool isTagLetter(UChar32 character) {
  return character >= 0xE0061 && character <= 0xE007A;
}

/// A region's code is a country's two letters and one to four letters or digits of its own, such as "gbsct".
constexpr size_t kRegionCodeShortest = 3;
constexpr size_t kRegionCodeLongest = 6;

/// Calls `each` with every character, and gives false at the first that is not valid UTF-8 or that `each` refuses.
template <class Each>
bool everyCharacter(std::string_view text, Each each) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  const auto length = static_cast<int32_t>(text.size());
  for (int32_t at = 0; at < length;) {
    UChar32 character = 0;
    U8_NEXT(bytes, at, length, character);
    if (character < 0 || !each(character)) return false;
  }
  return true;
}

/// What a free text keeps, besides the line feeds of a text of several lines.
bool isKeptInText(UChar32 character) {
  if (u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT)) return false;
  switch (u_charType(character)) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR: return false;
    default: return true;
  }
}

/// What a name may hold: what a text keeps, but for unassigned characters, those of private use and every space but
/// the plain one.
bool isVisible(UChar32 character) {
  if (!isKeptInText(character)) return false;
  switch (u_charType(character)) {
    case U_UNASSIGNED:
    case U_PRIVATE_USE_CHAR:
    case U_SURROGATE: return false;
    case U_SPACE_SEPARATOR: return character == kSpace;
    default: return true;
  }
}

bool isPlainCharacter(UChar32 character) {
  if (character < 0x80) {
    return u_isalnum(character) ||
           std::string_view{" _-.'"}.find(static_cast<char>(character)) != std::string_view::npos;
  }
  return (U_GET_GC_MASK(character) & (U_GC_L_MASK | U_GC_M_MASK | U_GC_N_MASK)) != 0;
}

struct SpoofCheckerClose {
  void operator()(USpoofChecker* checker) const { uspoof_close(checker); }
};

/// Set up once and only read after, which the library allows from any thread.
const USpoofChecker& spoofChecker() {
  static const std::unique_ptr<USpoofChecker, SpoofCheckerClose> checker = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<USpoofChecker, SpoofCheckerClose> made{uspoof_open(&status)};
    uspoof_setChecks(made.get(), USPOOF_RESTRICTION_LEVEL | USPOOF_INVISIBLE | USPOOF_MIXED_NUMBERS, &status);
    uspoof_setRestrictionLevel(made.get(), USPOOF_HIGHLY_RESTRICTIVE);
    if (U_FAILURE(status))
      throw std::runtime_error{std::string{"The name checker cannot start: "} + u_errorName(status)};
    return made;
  }();
  return *checker;
}

const icu::Normalizer2& normaliser(const icu::Normalizer2* (*instance)(UErrorCode&)) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* found = instance(status);
  if (U_FAILURE(status) || !found)
    throw std::runtime_error{std::string{"The name folding cannot start: "} + u_errorName(status)};
  return *found;
}

icu::UnicodeString unicodeOf(std::string_view text) {
  return icu::UnicodeString::fromUTF8(icu::StringPiece{text.data(), static_cast<int32_t>(text.size())});
}

/// Each look-alike character brought to one of its kind; `status` carries what went before, and what goes wrong.
icu::UnicodeString skeletonOf(const icu::UnicodeString& name, UErrorCode& status) {
  icu::UnicodeString skeleton;
  uspoof_getSkeletonUnicodeString(&spoofChecker(), 0, name, skeleton, &status);
  return skeleton;
}

/// A letter of a script without case that looks like a Latin letter or digit, such as the Lisu letters that are drawn
/// as "ALICE", becomes that Latin character, as it is drawn: a capital, since such letters are drawn as capitals, and
/// so the upright stroke that the look-alikes bring to a small l is a capital I. So it is folded as a Latin one is.
icu::UnicodeString drawnAsLatin(const icu::UnicodeString& name, UErrorCode& status) {
  icu::UnicodeString drawn;
  for (int32_t at = 0; at < name.length(); at = name.moveIndex32(at, 1)) {
    const UChar32 character = name.char32At(at);
    const icu::UnicodeString alone{character};
    if (character < 0x80 || u_hasBinaryProperty(character, UCHAR_CASED)) {
      drawn.append(alone);
      continue;
    }
    icu::UnicodeString latin = skeletonOf(alone, status);
    bool isLatin = latin.length() > 0;
    for (int32_t part = 0; part < latin.length(); ++part)
      isLatin = isLatin && u_isalnum(latin[part]) && latin[part] < 0x80;
    if (latin == icu::UnicodeString{u'l'}) latin = icu::UnicodeString{u'I'};
    drawn.append(isLatin ? latin : alone);
  }
  return drawn;
}

/// Some look-alikes are capitals, as those of the Cherokee letters that case folding makes: they are folded again.
icu::UnicodeString foldedAgain(const icu::UnicodeString& skeleton, UErrorCode& status) {
  return skeletonOf(normaliser(icu::Normalizer2::getNFKCCasefoldInstance).normalize(skeleton, status), status);
}

std::string keyOf(const icu::UnicodeString& skeleton, UErrorCode status) {
  if (U_FAILURE(status)) throw std::runtime_error{std::string{"A name has no key: "} + u_errorName(status)};
  std::string key;
  skeleton.toUTF8String(key);
  return key;
}

}  // namespace

bool isCleanName(std::string_view name, int maxCharacters) {
  int characters = 0;
  UChar32 previous = kSpace;
  const bool clean = everyCharacter(name, [&](UChar32 character) {
    const bool fits = isVisible(character) && !(character == kSpace && previous == kSpace);
    previous = character;
    return fits && ++characters <= maxCharacters;
  });
  return name.empty() || (clean && previous != kSpace);
}

bool isPlainName(std::string_view name, int maxCharacters) {
  if (!isCleanName(name, maxCharacters) || !everyCharacter(name, isPlainCharacter)) return false;
  UErrorCode status = U_ZERO_ERROR;
  const int32_t found =
      uspoof_check2UTF8(&spoofChecker(), name.data(), static_cast<int32_t>(name.size()), nullptr, &status);
  return U_SUCCESS(status) && found == 0;
}

std::string foldedName(std::string_view name) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::UnicodeString folded =
      normaliser(icu::Normalizer2::getNFKCCasefoldInstance).normalize(unicodeOf(name), status);
  return keyOf(folded, status);
}

std::string nameKeysVersion() {
  const auto text = [](const UVersionInfo& version) {
    std::array<char, U_MAX_VERSION_STRING_LENGTH> written{};
    u_versionToString(version, written.data());
    return std::string{written.data()};
  };
  UVersionInfo unicode{};
  UVersionInfo library{};
  u_getUnicodeVersion(unicode);
  u_getVersion(library);
  // The last part counts the changes of our own folding, which change keys as new data does.
  return "unicode " + text(unicode) + ", data " + text(library) + ", folding 2";
}

std::string nameKey(std::string_view name) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::UnicodeString drawn =
      drawnAsLatin(normaliser(icu::Normalizer2::getNFKCInstance).normalize(unicodeOf(name), status), status);
  const icu::UnicodeString folded = normaliser(icu::Normalizer2::getNFKCCasefoldInstance).normalize(drawn, status);
  return keyOf(foldedAgain(skeletonOf(folded, status), status), status);
}

// A capital I is first brought to the small l that it looks like, and a Cyrillic capital to the Latin one, as they are
// written: folding their case first gives letters that look like nothing else.
std::string shapeKey(std::string_view name) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::UnicodeString shape = skeletonOf(
      drawnAsLatin(normaliser(icu::Normalizer2::getNFKCInstance).normalize(unicodeOf(name), status), status), status);
  const icu::UnicodeString folded = normaliser(icu::Normalizer2::getNFKCCasefoldInstance).normalize(shape, status);
  return keyOf(foldedAgain(skeletonOf(folded, status), status), status);
}

std::string withoutInvisibles(std::string_view text, Lines lines) {
  struct Character {
    UChar32 code;
    std::string_view bytes;
  };
  std::vector<Character> characters;
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  const auto length = static_cast<int32_t>(text.size());
  for (int32_t at = 0; at < length;) {
    const int32_t start = at;
    UChar32 character = 0;
    U8_NEXT(bytes, at, length, character);
    if (character >= 0)
      characters.push_back({character, text.substr(static_cast<size_t>(start), static_cast<size_t>(at - start))});
  }

  std::string kept;
  kept.reserve(text.size());
  const auto shows = [&](size_t at) {
    return at < characters.size() && isKeptInText(characters[at].code) && !u_isUWhiteSpace(characters[at].code);
  };
  // The last character kept, which a joiner or a variation selector must follow to stay.
  UChar32 last = '\n';
  const auto afterShown = [&] { return last != '\n' && !u_isUWhiteSpace(last); };
  for (size_t at = 0; at < characters.size(); ++at) {
    const UChar32 character = characters[at].code;
    if (character == kBlackFlag) {
      // A flag of a region, spelt by the tags of its code and closed by the cancel tag, keeps its tags. Any other run
      // of tags, which could carry a text that nobody sees, loses them.
      size_t end = at + 1;
      while (end < characters.size() && end - at <= kRegionCodeLongest && isTagLetterOrDigit(characters[end].code))
        ++end;
      const size_t code = end - at - 1;
      const bool country = code >= 2 && isTagLetter(characters[at + 1].code) && isTagLetter(characters[at + 2].code);
      if (country && code >= kRegionCodeShortest && end < characters.size() && characters[end].code == kCancelTag) {
        for (size_t part = at; part <= end; ++part) kept.append(characters[part].bytes);
        at = end;
        last = kCancelTag;
        continue;
      }
    }
    bool keep = (character == '\n' && lines == Lines::Several) || isKeptInText(character);
    if (!keep && isJoiner(character)) keep = afterShown() && !isJoiner(last) && shows(at + 1);
    if (!keep && isVariationSelector(character)) keep = afterShown() && !isVariationSelector(last);
    if (!keep && u_hasBinaryProperty(character, UCHAR_PREPENDED_CONCATENATION_MARK)) keep = shows(at + 1);
    if (!keep) continue;
    kept.append(characters[at].bytes);
    last = character;
  }
  return kept;
}

bool isBlank(std::string_view text) {
  return everyCharacter(text, [](UChar32 character) { return u_isUWhiteSpace(character) != 0; });
}

}  // namespace server
