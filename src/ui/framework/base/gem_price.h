#pragma once

#include <functional>

namespace engine {
class Text;
}
class BaseLayer;

/// Asks the player whether to spend the gems that a text shows, and runs `spend` on a yes. What is free runs at once,
/// and a player who is short of gems is told so. Gives whether the question opened.
bool askToSpendShownGems(BaseLayer* layer, const engine::Text& priceText, std::function<void()> spend);
