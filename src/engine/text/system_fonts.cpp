/*
 * Asks Fontconfig for the path of an installed font, either by its exact file name or as the
 * closest match for a letter.
 */
#include "engine/text/system_fonts.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <span>

namespace engine::system_fonts {
namespace {

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
using CharSet = std::unique_ptr<FcCharSet, decltype(&FcCharSetDestroy)>;

// Families in order of preference, then properties. The hyphen is escaped because a bare one would
// start the point size.
constexpr const char* kFallbackPattern = "Noto Sans,NanumBarunGothic,sans\\-serif:bold:outline=true:color=false";

// The view points into the pattern, so callers copy it before the pattern is destroyed.
std::string_view pathOf(const FcPattern* font) {
  FcChar8* path = nullptr;
  return FcPatternGetString(font, FC_FILE, 0, &path) == FcResultMatch ? reinterpret_cast<const char*>(path) : "";
}

}  // namespace

std::optional<std::string> findByFileName(std::string_view fileName) {
  const FcFontSet* fonts = FcConfigGetFonts(nullptr, FcSetSystem);
  if (!fonts) return std::nullopt;
  // The slash makes the whole name count: "Sans.ttf" does not find "/fonts/OpenSans.ttf".
  const std::string ending = "/" + std::string{fileName};
  for (const FcPattern* font : std::span(fonts->fonts, fonts->nfont)) {
    if (const auto path = pathOf(font); path.ends_with(ending)) return std::string{path};
  }
  return std::nullopt;
}

std::optional<std::string> findByLetter(char32_t letter) {
  const CharSet letters{FcCharSetCreate(), FcCharSetDestroy};
  FcCharSetAddChar(letters.get(), letter);
  const Pattern wanted{FcNameParse(reinterpret_cast<const FcChar8*>(kFallbackPattern)), FcPatternDestroy};
  FcPatternAddCharSet(wanted.get(), FC_CHARSET, letters.get());
  // Fontconfig expects both substitutions before a match. The match is the closest font, so a
  // result does not prove that it has the letter.
  FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());

  FcResult result = FcResultNoMatch;
  const Pattern match{FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy};
  if (!match) return std::nullopt;
  return std::string{pathOf(match.get())};
}

}  // namespace engine::system_fonts
