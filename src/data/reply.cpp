/*
 * Parses JSON text and implements the lookups and conversions behind `Reply`. A lookup yields a
 * view into the same document, or a view of null when the place is missing, so lookups can be
 * chained without checks. The typed reads in the header go through `signedNumber`,
 * `unsignedNumber`, `realNumber` and `text`, and check the range of narrower types themselves. The
 * two integer readers try an exact integer first and fall back on `realNumber`, cutting off the
 * fraction.
 */
#include "data/reply.h"

#include <json/reader.h>

#include <charconv>
#include <cmath>
#include <memory>

namespace {

/// The number that the whole of a JSON text spells.
template <class Number>
std::optional<Number> spelledNumber(const Json::Value& json) {
  const char* begin = nullptr;
  const char* end = nullptr;
  if (!json.getString(&begin, &end)) return std::nullopt;
  Number number{};
  const auto [stop, error] = std::from_chars(begin, end, number);
  // The whole text must be used up: "42" passes, while "42px", " 42" and an empty text do not.
  if (error != std::errc{} || stop != end) return std::nullopt;
  return number;
}

/// Cuts the fraction off a number that `Integer` can hold.
template <class Integer>
std::optional<Integer> wholePart(std::optional<double> number) {
  constexpr auto kLowest = static_cast<double>(std::numeric_limits<Integer>::min());
  constexpr auto kTooLarge = static_cast<double>(std::numeric_limits<Integer>::max());  // rounds up to 2^n
  // For int64_t the upper limit is 2^63, one more than the type holds, hence `>=`. For uint64_t
  // even -0.5 gives nothing.
  if (!number || *number < kLowest || *number >= kTooLarge) return std::nullopt;
  return static_cast<Integer>(*number);
}

}  // namespace

std::optional<Json::Value> parseJson(std::string_view text) {
  Json::CharReaderBuilder builder;
  builder["collectComments"] = false;
  const std::unique_ptr<Json::CharReader> reader{builder.newCharReader()};
  try {
    Json::Value json;
    if (reader->parse(text.data(), text.data() + text.size(), &json, nullptr)) return json;
    return std::nullopt;
  } catch (const Json::Exception&) {  // nested too deeply
    return std::nullopt;
  }
}

Reply Reply::operator[](std::string_view key) const {
  // `find` may be called only on an object or null, so the type is checked first.
  const Json::Value* member = isObject() ? json_->find(key.data(), key.data() + key.size()) : nullptr;
  return member ? Reply{member, textNumbers_} : Reply{};
}

Reply Reply::element(std::size_t index) const {
  // A negative index arrives here as a huge number and so gives a view of null too.
  if (index >= static_cast<std::size_t>(size())) return {};
  return {&(*json_)[static_cast<Json::ArrayIndex>(index)], textNumbers_};
}

std::vector<std::pair<std::string, Reply>> Reply::members() const {
  std::vector<std::pair<std::string, Reply>> members;
  if (!isObject()) return members;
  for (auto member = json_->begin(); member != json_->end(); ++member) {
    members.emplace_back(member.name(), Reply{&*member, textNumbers_});
  }
  return members;
}

std::optional<std::int64_t> Reply::signedNumber() const {
  if (json_->isInt64()) return json_->asInt64();
  // An unsigned value that failed the check above is too large for int64_t.
  if (json_->type() == Json::uintValue) return std::nullopt;
  if (textNumbers_) {
    // Read straight as an integer, since a double would turn "9007199254740993" into
    // 9007199254740992. "42.9" fails here and becomes 42 below.
    if (const auto number = spelledNumber<std::int64_t>(*json_)) return number;
  }
  return wholePart<std::int64_t>(realNumber());
}

std::optional<std::uint64_t> Reply::unsignedNumber() const {
  if (json_->isUInt64()) return json_->asUInt64();
  if (textNumbers_) {
    if (const auto number = spelledNumber<std::uint64_t>(*json_)) return number;
  }
  return wholePart<std::uint64_t>(realNumber());
}

std::optional<double> Reply::realNumber() const {
  std::optional<double> number;
  if (isNumber() || isBool()) {
    number = json_->asDouble();
  } else if (textNumbers_) {
    number = spelledNumber<double>(*json_);
  }
  // `from_chars` also accepts "inf" and "nan", which are turned away here.
  return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<std::string> Reply::text() const {
  // Null is left out, though `asString` would give an empty text for it, so that `valueOr` returns
  // its fallback. Arrays and objects would make `asString` throw.
  if (isString() || isNumber() || isBool()) return json_->asString();
  return std::nullopt;
}
