#include "server/frame/given_text.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>
#include <unicode/utf8.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace server {
namespace {

constexpr UChar32 kSpace = 0x20;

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
  return "unicode " + text(unicode) + ", data " + text(library);
}

std::string nameKey(std::string_view name) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::UnicodeString folded =
      normaliser(icu::Normalizer2::getNFKCCasefoldInstance).normalize(unicodeOf(name), status);
  return keyOf(skeletonOf(folded, status), status);
}

// A capital I is first brought to the small l that it looks like, and a Cyrillic capital to the Latin one, as they are
// written: folding their case first gives letters that look like nothing else.
std::string shapeKey(std::string_view name) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::UnicodeString shape =
      skeletonOf(normaliser(icu::Normalizer2::getNFKCInstance).normalize(unicodeOf(name), status), status);
  const icu::UnicodeString folded = normaliser(icu::Normalizer2::getNFKCCasefoldInstance).normalize(shape, status);
  return keyOf(skeletonOf(folded, status), status);
}

std::string withoutInvisibles(std::string_view text, Lines lines) {
  std::string kept;
  kept.reserve(text.size());
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  const auto length = static_cast<int32_t>(text.size());
  for (int32_t at = 0; at < length;) {
    const int32_t start = at;
    UChar32 character = 0;
    U8_NEXT(bytes, at, length, character);
    const bool lineFeed = character == '\n' && lines == Lines::Several;
    if (character < 0 || !(lineFeed || isKeptInText(character))) continue;
    kept.append(text.substr(static_cast<size_t>(start), static_cast<size_t>(at - start)));
  }
  return kept;
}

bool isBlank(std::string_view text) {
  return everyCharacter(text, [](UChar32 character) { return u_isUWhiteSpace(character) != 0; });
}

}  // namespace server
