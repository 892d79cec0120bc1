/*
 * Replaces the braced parts of an attribute's text with values of variables or with the results of
 * sums. `substitute` walks the text from left to right and hands each braced part to `valueOf`,
 * which prefers a variable of exactly that name and otherwise passes what stands before a colon to
 * `Calculator`. That class parses by recursive descent, one method per level of precedence, and
 * eats `rest_` as it goes. Errors end in `element.fail`, which does not return.
 */
#include "engine/layout/substitution.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace engine::layout {
namespace {

// This also bounds the recursion of `factor`, since each nested minus or bracket uses up a
// character.
constexpr size_t kLongestSum = 200;
constexpr size_t kLongestValue = 10'000;
constexpr float kWidestPadding = 12;

/// Works out a sum of numbers and variables.
class Calculator {
 public:
  Calculator(std::string_view text, const Variables& variables, const Element& element)
      : text_(text), rest_(text), variables_(variables), element_(element) {}

  float result() {
    if (text_.size() > kLongestSum) fail();
    const float value = sum();
    // Text left over, as in "2 3", and results such as 1 / 0 are refused here.
    if (!rest_.empty() || !std::isfinite(value)) fail();
    return value + 0.0f;  // Never "-0".
  }

 private:
  float sum() {
    // Looping instead of recursing keeps it left to right: 10 - 4 - 3 is 3, not 9.
    for (float value = product();;) {
      if (accept('+')) {
        value += product();
      } else if (accept('-')) {
        value -= product();
      } else {
        return value;
      }
    }
  }

  float product() {
    for (float value = factor();;) {
      if (accept('*')) {
        value *= factor();
      } else if (accept('/')) {
        value /= factor();
      } else if (accept('%')) {
        value = std::fmod(value, factor());
      } else {
        return value;
      }
    }
  }

  float factor() {
    if (accept('-')) return -factor();
    if (accept('(')) {
      const float value = sum();
      if (!accept(')')) fail();
      return value;
    }
    // No spaces need skipping here, because the failed `accept` calls above have already dropped
    // them.
    const auto end = std::ranges::find_if_not(
        rest_, [](unsigned char letter) { return std::isalnum(letter) || letter == '_' || letter == '.'; });
    const std::string_view word(rest_.begin(), end);
    rest_.remove_prefix(word.size());
    const auto variable = variables_.find(word);
    const auto number = toNumber(variable == variables_.end() ? word : variable->second);
    if (!number) fail();
    return *number;
  }

  bool accept(char symbol) {
    while (rest_.starts_with(' ')) rest_.remove_prefix(1);
    if (!rest_.starts_with(symbol)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  [[noreturn]] void fail() const { element_.fail(fmt::format("cannot work out {{{}}}", text_)); }

  std::string_view text_;
  std::string_view rest_;
  const Variables& variables_;
  const Element& element_;
};

std::string valueOf(std::string_view braced, const Variables& variables, const Element& element) {
  // The whole text is tried first, so a variable named "a-b" is found here, while inside a longer
  // sum it reads as a minus b.
  if (const auto variable = variables.find(braced); variable != variables.end()) return variable->second;
  const size_t colon = braced.find(':');
  const float value = Calculator(braced.substr(0, colon), variables, element).result();
  if (colon == braced.npos) return fmt::format("{}", value);
  const auto width = toNumber(braced.substr(colon + 1));
  if (!width || *width < 1 || *width > kWidestPadding) element.fail(fmt::format("cannot pad {{{}}}", braced));
  // The width counts a minus sign too: at width 3, 7 gives "007" and -7 gives "-07".
  return fmt::format("{:0{}.0f}", value, static_cast<int>(*width));
}

}  // namespace

std::string substitute(std::string_view text, const Variables& variables, const Element& element) {
  std::string result;
  for (size_t open = text.find('{'); open != text.npos; open = text.find('{')) {
    result += text.substr(0, open);
    text.remove_prefix(open + 1);
    const bool isBrace = text.starts_with('{');
    // For "{{" the second brace counts as the close, so "a{{b" becomes "a{b".
    const size_t close = isBrace ? 0 : text.find('}');
    if (close == text.npos) element.fail("has a { without its }");
    result += isBrace ? "{" : valueOf(text.substr(0, close), variables, element);
    if (result.size() > kLongestValue) element.fail("has a value that grows too long");
    // Scanning goes on behind the closing brace, so braces inside an inserted value are not
    // replaced again.
    text.remove_prefix(close + 1);
  }
  return result += text;
}

}  // namespace engine::layout
