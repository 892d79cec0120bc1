/*
 * Plays touches on the two card buttons of the battle screen and checks what reaches the battle.
 * The mode button reports to a host that writes every call into one string, so the order of calls
 * is tested along with their arguments. The battle bar button is followed through the command
 * filter of the shared character manager instead, which keeps the commands in a list.
 */
#include "battle/actors/fighter/character.h"
#include "battle/actors/manager/character_manager.h"
#include "battle/flow/game_mode.h"
#include "card_table.h"
#include "cards/widgets/base/card_roles.h"
#include "cards/widgets/battle/game_card_mode_btn.h"
#include "cards/widgets/battle/game_in_game_card_btn_ui.h"
#include "common/game_static.h"

namespace {

// Stands in as both the game mode and the host of the card button. Its overrides append a word and
// a number to one log.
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
  // The same 3 comes back as the deck index in drag3 and as the argument in strike3.
  widget.setCardMode(3);

  widget.setCardType(GameCardModeBtn::CardType::Deck);
  touch();
  // Taking the log out with an exchange leaves it empty, so the second touch is judged alone. A
  // deck card reports its drag before the touch states, a skill card strikes after them.
  EXPECT_EQ(std::exchange(battle->calls, ""), "drag3 touch0 touch2 ");
  widget.setCardType(GameCardModeBtn::CardType::Skill);
  touch();
  EXPECT_EQ(battle->calls, "touch0 touch2 strike3 ");

  widget.reset();
  EXPECT_FALSE(widget.isVisible());
  EXPECT_EQ(widget.cardMode(), GameCardModeBtn::kNoIndex);
  // The layer lets go of the host before the test's own pointer to it ends.
  ui.layer().setGameMode(nullptr);
}

using BattleBarCard = CardTable;

TEST_F(BattleBarCard, ATapFiresTheFightersSkillOnlyUnderManualControl) {
  CharacterManager& fighters = *CharacterManager::getInstancePtr();
  std::vector<PlayerCommand> fired;
  // The filter notes the command and returns false. It holds the local list by reference, so it
  // must be removed before the test returns.
  fighters.commandFilter = [&](PlayerCommand command) {
    fired.push_back(command);
    return false;
  };
  auto& widget = lay<GameInGameCardBtnUI>();
  Character* fighter = fighters.CreateTempCharacter(&card());
  fighter->setVisible(false);
  widget.addChild(fighter);
  widget.SetChar(fighter);

  // The control state is static and outlives the test, so its value is kept here and put back
  // after the loop.
  const int keptState = GameStatic::m_nControlState;
  using Fired = std::vector<PlayerCommand>;
  // Outside a stage battle the automatic control has no fighter to hand over.
  for (const auto& [state, expected] :
       {std::pair{GameMode::kManualControl, Fired{PlayerCommand::Skill}}, {0, Fired{}}, {2, Fired{}}}) {
    GameStatic::m_nControlState = state;
    // Cleared for each state, or the command fired under manual control would still be in the list
    // for the next two.
    fired.clear();
    touch();
    EXPECT_EQ(fired, expected) << "control state " << state;
  }
  GameStatic::m_nControlState = keptState;
  fighters.commandFilter = nullptr;
}

}  // namespace
