/*
 * Turns the text of an element's styled attributes into typed values. The constructor gathers them
 * into one map, and every typed reader draws its text from there through `string`, which removes
 * the entry; `finish` then throws if anything is left, so it must come after all the reads.
 * Malformed values throw through `reject`, while a missing picture or string is recorded as a
 * fault and reading goes on.
 */
#include "engine/layout/attributes.h"

#include <fmt/format.h>

#include "engine/core/diagnostics.h"
#include "engine/layout/theme.h"
#include "engine/render/sprite_frame_cache.h"

namespace engine::layout {
namespace {

// Points are fractions of a box with y growing upwards, so "top" has y = 1 and "bottom" has y = 0.
constexpr std::pair<std::string_view, Vec2> kSides[] = {
    {"top-left", {0, 1}}, {"top", {0.5f, 1}},      {"top-right", {1, 1}}, {"left", {0, 0.5f}},     {"center", kCenter},
    {"right", {1, 0.5f}}, {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}}, {"bottom-right", {1, 0}}};

std::optional<Length> toLength(std::string_view text) {
  if (text == "*") return kFill;
  if (text.ends_with('*')) {
    const auto shares = toNumber(text.substr(0, text.size() - 1));
    // An unreadable number compares as not greater than 0, so it is refused here together with
    // "0*" and negative shares.
    return shares > 0 ? std::optional(Length{.shares = *shares}) : std::nullopt;
  }
  const size_t sign = text.find('%');
  const std::string_view rest = sign == text.npos ? text : text.substr(sign + 1);
  const auto percent = sign == text.npos ? 0 : toNumber(text.substr(0, sign));
  const auto fixed = rest.empty() ? 0 : toNumber(rest);
  if (!percent || !fixed) return std::nullopt;
  return Length{.fixed = *fixed, .fraction = *percent / 100};
}

}  // namespace

SpriteFramePtr Picture::frame() const {
  return name.empty() ? nullptr : SpriteFrameCache::instance().picture(name);
}

// Literal text is returned as it is. A key goes through the resolver, which is held by pointer and
// so must outlive these words; with no resolver set, every key counts as unknown.
std::optional<std::string> Words::find() const {
  if (!strings_) return text_;
  return *strings_ ? (*strings_)(text_) : std::nullopt;
}

std::string Words::get() const {
  auto found = find();
  if (!found) diagnostics::report(diagnostics::Kind::String, text_, "asked for by a layout");
  return std::move(found).value_or("");
}

Attributes::Attributes(const Element& element, const Context& context) : element_(element), context_(context) {
  // Later entries overwrite earlier ones, so between "size" and "w" or "h" the one that comes last
  // in the styled list wins.
  for (const auto& [name, value] : context.theme.styled(element)) {
    if (name != "size") {
      unread_[name] = value;
      continue;
    }
    const auto sides = split(value, ' ');
    if (sides.size() > 2) reject(name, value);
    // One number serves both sides, and "100 50" gives w = 100 and h = 50. A blank "size" stores
    // empty texts, which `string` later treats as absent.
    unread_["w"] = sides.empty() ? "" : sides.front();
    unread_["h"] = sides.empty() ? "" : sides.back();
  }
}

std::optional<std::string> Attributes::string(std::string_view name) {
  const auto found = unread_.find(name);
  if (found == unread_.end()) return std::nullopt;
  // Extracting the entry is what marks it as read: a second read of the same name finds nothing,
  // and `finish` does not complain of it. This holds for empty values too.
  std::string value = std::move(unread_.extract(found).mapped());
  return value.empty() ? std::nullopt : std::optional(std::move(value));
}

std::vector<float> Attributes::numbers(std::string_view name, std::string_view text) const {
  std::vector<float> values;
  for (const std::string_view piece : split(text, ' ')) {
    const auto value = toNumber(piece);
    if (!value) reject(name, text);
    values.push_back(*value);
  }
  return values;
}

std::optional<float> Attributes::number(std::string_view name) {
  const auto text = string(name);
  if (!text) return std::nullopt;
  const auto value = toNumber(*text);
  if (!value) reject(name, *text);
  return value;
}

// Drops the fraction, so "2.7" gives 2. The cast cannot overflow, because `toNumber` refuses
// anything beyond 2^24 in magnitude.
std::optional<int> Attributes::integer(std::string_view name) {
  const auto value = number(name);
  return value ? std::optional(static_cast<int>(*value)) : std::nullopt;
}

std::optional<bool> Attributes::flag(std::string_view name) {
  return choice<bool>(name, {{"true", true}, {"false", false}, {"1", true}, {"0", false}});
}

std::optional<Vec2> Attributes::pair(std::string_view name) {
  const auto text = string(name);
  if (!text) return std::nullopt;
  const auto values = numbers(name, *text);
  if (values.empty() || values.size() > 2) reject(name, *text);
  return Vec2{values.front(), values.back()};
}

std::optional<Vec2> Attributes::side(std::string_view name) {
  const auto text = string(name);
  if (!text) return std::nullopt;
  for (const auto& [word, point] : kSides) {
    if (word == *text) return point;
  }
  // Unlike `pair`, a single number is refused here, since exactly two are needed.
  const auto values = numbers(name, *text);
  if (values.size() != 2) reject(name, *text);
  return Vec2{values[0], values[1]};
}

std::optional<Length> Attributes::length(std::string_view name) {
  const auto text = string(name);
  if (!text) return std::nullopt;
  const auto value = toLength(*text);
  if (!value) reject(name, *text);
  return value;
}

std::optional<Color> Attributes::color(std::string_view name) {
  const auto text = string(name);
  if (!text) return std::nullopt;
  const auto value = context_.theme.color(*text);
  if (!value) reject(name, *text);
  return value;
}

// Four numbers are taken in order, one serves all borders, and two alternate: "8 4" becomes 8, 4,
// 8, 4. Three numbers, or only blanks, are rejected.
SliceBorders Attributes::margins(std::string_view name) {
  const std::string text = string(name).value_or("0");
  const auto values = numbers(name, text);
  if (values.size() == 4) return {values[0], values[1], values[2], values[3]};
  if (values.empty() || values.size() > 2) reject(name, text);
  return {values.front(), values.back(), values.front(), values.back()};
}

Picture Attributes::picture(std::string_view name) {
  const auto picture = string(name);
  if (!picture) return {};
  const auto frame = SpriteFrameCache::instance().tryPicture(*picture);
  if (!frame) complain(fmt::format("shows the missing picture \"{}\"", *picture));
  // The name is kept even when the picture is missing, so `frame` asks the cache for it again
  // later.
  return {*picture, frame ? frame->size : Size{}};
}

Words Attributes::words(std::string_view name) {
  std::string text = string(name).value_or("");
  if (text.starts_with('@')) {
    // Only the key is kept, not the string it finds now, so that each later `get` resolves it
    // afresh. The lookup here serves just to record the fault early.
    Words words(text.substr(1), context_.strings);
    if (!words.find()) complain(fmt::format("shows the missing string \"{}\"", text.substr(1)));
    return words;
  }
  // Turns each backslash followed by "n" into a real line break. Only literals get this; resolved
  // strings are left as they come.
  for (size_t at = text.find("\\n"); at != text.npos; at = text.find("\\n", at)) text.replace(at, 2, "\n");
  return Words(std::move(text));
}

std::pair<Color, float> Attributes::stroke(std::string_view name) {
  constexpr float kWidest = 32;
  const auto text = string(name);
  if (!text) return {kBlack, 0};
  const auto pieces = split(*text, ' ');
  // The pieces are split at spaces, so the colour has to be a single word.
  if (pieces.size() != 2) reject(name, *text);
  const auto color = context_.theme.color(pieces[0]);
  const auto width = toNumber(pieces[1]);
  if (!color || !width || *width < 0 || *width > kWidest) reject(name, *text);
  return {*color, *width};
}

void Attributes::complain(std::string_view problem) const {
  context_.faults.push_back(element_.describe(problem));
}

void Attributes::finish() const {
  if (!unread_.empty()) element_.fail(fmt::format("has no attribute \"{}\"", unread_.begin()->first));
}

// Never returns, which is why callers may dereference their optionals right after the check that
// leads here.
void Attributes::reject(std::string_view name, std::string_view value) const {
  element_.fail(fmt::format("cannot take {}=\"{}\"", name, value));
}

}  // namespace engine::layout
