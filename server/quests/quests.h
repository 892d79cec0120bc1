#pragma once

namespace server {

class RuleBook;

/// The daily and the stepped quests, which count what `QuestProgress` tells of, and the day's quest points.
void addQuestRules(RuleBook& rules);

}  // namespace server
