#pragma once

#include <string_view>

class BaseLayer;

/// The picture behind every screen before the lobby.
inline constexpr std::string_view kTitlePicture = "loading_screen.jpg";

void addTitleBackground(BaseLayer& layer);
