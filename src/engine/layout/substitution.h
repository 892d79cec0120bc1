#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/layout/element.h"

namespace engine::layout {

/// The parameters of a component and the counters of repeats, by name.
using Variables = std::map<std::string, std::string, std::less<>>;

/// Replaces each `{name}`, `{sum}` and `{sum:02}` in an attribute of `element`, which a failure is blamed on.
[[nodiscard]] std::string substitute(std::string_view text, const Variables& variables, const Element& element);

}  // namespace engine::layout
