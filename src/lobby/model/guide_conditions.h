#pragma once

struct DataGuide;

/// Why a guide's condition is being looked at.
enum class GuideCheck {
  State,   ///< It may have been met at any time.
  Action,  ///< The player has just done what the guide is about.
};

/// A condition that leaves no trace in the player's state is met by the action alone. A guide whose kind the
/// registry lacks is never met.
[[nodiscard]] bool isGuideConditionMet(const DataGuide& guide, GuideCheck check);
