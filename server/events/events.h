#pragma once

// The rewards for coming back and for getting on.
namespace server {

class RuleBook;

/// The three attendance sheets.
void addAttendanceRules(RuleBook& rules);
/// The day's gift boxes.
void addGiftBoxRules(RuleBook& rules);
/// The rewards of the guide's steps and of player levels.
void addMilestoneRules(RuleBook& rules);

}  // namespace server
