#include "battle/flow/game_mode.h"
#include "card_table.h"
#include "cards/widgets/base/card_roles.h"
#include "cards/widgets/battle/game_card_mode_btn.h"

namespace {

struct CardBattle : GameMode, CardModeHost {
  void onCardUiClickBegan(GameCardModeBtn*, int deckIndex) override { calls += fmt::format("drag{} ", deckIndex); }
  void setTouchFlag(TouchState state) override { calls += fmt::format("touch{} ", static_cast<int>(state)); }
  void PlayerStrikeSkill(int instanceId) override { calls += fmt::format("strike{} ", instanceId); }

  std::string calls;
};

using CardModeCard = CardTable;

TEST_F(CardModeCard, ADeckCardStartsADragAndASkillCardStrikes) {
  const auto battle = engine::make<CardBattle>();
  ui.layer().setGameMode(battle);
  auto& widget = lay<GameCardModeBtn>();
  widget.setGameItem(&card());
  widget.setCardMode(3);

  widget.setCardType(GameCardModeBtn::CardType::Deck);
  touch();
  EXPECT_EQ(std::exchange(battle->calls, ""), "drag3 touch0 touch2 ");
  widget.setCardType(GameCardModeBtn::CardType::Skill);
  touch();
  EXPECT_EQ(battle->calls, "touch0 touch2 strike3 ");

  widget.reset();
  EXPECT_FALSE(widget.isVisible());
  EXPECT_EQ(widget.cardMode(), GameCardModeBtn::kNoIndex);
  ui.layer().setGameMode(nullptr);
}

}  // namespace
