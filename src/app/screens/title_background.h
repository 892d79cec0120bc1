#pragma once

#include <string_view>

class BaseLayer;

/// The picture behind every screen before the lobby. It is wider and taller than the design, and fills any window.
inline constexpr std::string_view kTitlePicture = "loading_screen.jpg";

void addTitleBackground(BaseLayer& layer);
