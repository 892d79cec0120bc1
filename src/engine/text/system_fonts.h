#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The paths of the fonts that are installed on the system.
namespace engine::system_fonts {

[[nodiscard]] std::optional<std::string> findByFileName(std::string_view fileName);
/// A bold sans-serif font for a letter, or else whatever font has it.
[[nodiscard]] std::optional<std::string> findByLetter(char32_t letter);

}  // namespace engine::system_fonts
