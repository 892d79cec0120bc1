#pragma once

#include <string>
#include <string_view>

#include "registry/affect_type.h"

/// How a stat or a bonus is printed.
enum class ValueForm {
  Whole,    ///< "12"
  Decimal,  ///< "12.5"
  Percent,  ///< "12.5%"
};

[[nodiscard]] std::string valueText(double value, ValueForm form);

/// How screens show one kind of a card's stats.
struct StatDisplay {
  /// In the player's language.
  [[nodiscard]] const std::string& name() const;
  [[nodiscard]] std::string text(double value) const { return valueText(value, form); }

  std::string_view nameKey;
  ValueForm form;
  std::string_view icon;
};

/// Null for a number that is no kind of stat.
[[nodiscard]] const StatDisplay* statDisplay(AFFECT_TYPE kind);
