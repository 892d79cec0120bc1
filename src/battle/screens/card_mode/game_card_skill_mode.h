#pragma once

#include "battle/flow/field_mode.h"
#include "cards/widgets/base/card_roles.h"

class CardModeBar;

/// The card battle, a practice field without an outcome. A deck card that is dragged onto the field spawns its
/// character, two at most; a tap on a character's card has it strike once more and leave.
class GameCardSkillMode : public FieldMode, public CardModeHost {
 public:
  bool init() override;
  void Start() override;
  void DeadPalyer(InstanceId player) override;

  // What the cards tell it.

  void onCardUiClickBegan(GameCardModeBtn* card, int deckIndex) override;
  void setTouchFlag(TouchState state) override { touchState_ = state; }
  void PlayerStrikeSkill(int instanceId) override;

  // The drag, which goes on beyond the card.

  void onTouchMoved(const engine::Touch& touch) override;
  void onTouchEnded(const engine::Touch& touch) override;
  void onTouchCancelled(const engine::Touch& touch) override;

 private:
  [[nodiscard]] CardModeBar* bar() const;
  /// Puts the dragged card back and gives it; null when none was dragged.
  GameCardModeBtn* endDrag();
  void spawn(GameCardModeBtn& card, engine::Vec2 world);

  engine::Weak<GameCardModeBtn> dragged_;
  TouchState touchState_ = TouchState::Ended;
};
