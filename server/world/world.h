#pragma once

// The city map: what stands on it, and the marches that cross it. See docs/world.md.
namespace server {

class RuleBook;

void addWorldRules(RuleBook& rules);

}  // namespace server
