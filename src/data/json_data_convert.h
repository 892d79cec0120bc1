#pragma once

#include <json/forwards.h>

#include <string>

/// Turns JSON into comma-separated text: an array is a line with a comma behind each element that is no array, and an
/// object is its values, each led by a colon.
class JsonDataConvert {
 public:
  struct Options {
    bool yamlCompatible = false;  ///< A blank follows each colon.
    bool dropNullPlaceholders = false;
    bool omitFinalLineFeed = false;
  };

  explicit JsonDataConvert(Options options) : options_{options} {}

  [[nodiscard]] std::string write(const Json::Value& json);

 private:
  void writeValue(const Json::Value& json);

  Options options_;
  std::string document_;
};
