#pragma once

/// Loads the strings and the sheets that layouts may use, all at once: for tools and tests, which show layouts without
/// going through the game's loading screen.
void loadLayoutContent();
