#pragma once

#include <array>
#include <string_view>

#include "registry/attribute.h"

/// The small badge of gauges and fighter buttons; empty for what is not one of the three attributes.
[[nodiscard]] constexpr std::string_view attributePicture(Attribute attribute) {
  constexpr std::array<std::string_view, kAttributeCount> kPictures{"ui_icon_pchp_roc.png", "ui_icon_pchp_sci.png",
                                                                    "ui_icon_pchp_pap.png"};
  return toIndex(attribute) < kPictures.size() ? kPictures[toIndex(attribute)] : std::string_view{};
}
