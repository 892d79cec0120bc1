#pragma once

#include <cstdint>

// The card widgets include none of the screens that show them. One that a card has to call derives from its interface
// here as a second base.

namespace engine {
class Node;
}
class GameCardModeBtn;
struct DataResearch;

/// `GameInfirmaryTeacher`.
class InfirmaryCardHost {
 public:
  /// Toggles the card with this local id, and says whether it is selected now.
  virtual bool SetSelected(uint32_t localId) = 0;
  virtual void InjuryWaitUpdate() = 0;

 protected:
  ~InfirmaryCardHost() = default;
};

/// `GameZelPresident`.
class ResearchCardHost {
 public:
  virtual void showResearchPopup(const DataResearch* research, bool switchTab) = 0;
  /// The line that leads to a place of the tree page that is showing; may be null.
  [[nodiscard]] virtual engine::Node* findLineNode(int tab, int slot) = 0;

 protected:
  ~ResearchCardHost() = default;
};

/// `GameCardSkillMode`.
class CardModeHost {
 public:
  enum class TouchState { Began = 0, Moved = 1, Ended = 2 };

  /// Starts to drag a card of the deck.
  virtual void onCardUiClickBegan(GameCardModeBtn* card, int deckIndex) = 0;
  virtual void setTouchFlag(TouchState state) = 0;
  /// Releases the strike of a spawned character.
  virtual void PlayerStrikeSkill(int instanceId) = 0;

 protected:
  ~CardModeHost() = default;
};
