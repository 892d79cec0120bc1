#pragma once

#include <array>

#include "battle/actors/fighter/fighter_types.h"
#include "ui/framework/base/game_ui.h"

class GameCardModeBtn;

/// The bottom bar of the card battle: the stage deck on the left, and on the right a skill button for each character
/// on the field. A deck card is away for as long as its character holds a button.
class CardModeBar : public CGameUI {
 public:
  static constexpr int kSkillButtonCount = 2;

  bool init() override;

  /// Moves a deck card to a point of the world, or back to its place.
  void carry(GameCardModeBtn& card, engine::Vec2 world) const;
  static void putBack(GameCardModeBtn& card);
  /// Whether a point of the world is above the bar.
  [[nodiscard]] bool isOnField(engine::Vec2 world) const;

  [[nodiscard]] bool hasFreeSkillButton() const;
  /// Gives the character of a deck card a skill button, if one is free.
  void takeSkillButton(GameCardModeBtn& deckCard, InstanceId fighter);
  /// False when that character holds none.
  bool freeSkillButton(InstanceId fighter);

 private:
  struct SkillButton {
    GameCardModeBtn* widget = nullptr;
    GameCardModeBtn* deckCard = nullptr;  ///< Null while the button is free.
  };

  std::array<SkillButton, kSkillButtonCount> skillButtons_;
};
