/*
 * Fills a two-sided panel from the data of two world characters, and ends it either by a timed
 * sequence or at once by the exit button. `init` looks the widgets up by name, so it has to run
 * before `SetBattleData`.
 */
#include "world/map/screen/game_world_battle_ui.h"

#include "engine/actions/actions.h"
#include "engine/widgets/text.h"
#include "world/map/objects/world_char.h"

bool GameWorldBattleUI::init() {
  if (!CGameUI::init()) return false;
  layout_ = addCSS("ui/Popup/World_popup/World_battle_situation_2.csb");
  attackerHolder_ = get("node_atk_char");
  attackerName_ = get<engine::Text>("text_atk_name");
  attackerGuild_ = get<engine::Text>("text_atk_guild_name");
  defenderHolder_ = get("node_def_char");
  defenderName_ = get<engine::Text>("text_def_name");
  defenderGuild_ = get<engine::Text>("text_def_guild_name");
  addBtnFunc("button_exit", &GameWorldBattleUI::takeAway);
  return true;
}

void GameWorldBattleUI::SetBattleData(const WorldChar& attacker, const WorldChar& defender) {
  const auto fill = [this](const CAvataData& school, engine::Node* holder, engine::Text* name, engine::Text* guild) {
    setRepresent(holder, static_cast<int>(school.characterId), false);
    if (name) name->setText(school.name);
    if (guild) setGuildName(guild, school.guildName);
  };
  fill(attacker.data(), attackerHolder_, attackerName_, attackerGuild_);
  fill(defender.data(), defenderHolder_, defenderName_, defenderGuild_);
}

void GameWorldBattleUI::removeAction() {
  // With 7 s of waiting and 2 s of fading, `close` comes about 9 s after this call. Unless
  // overridden, it empties the panel but leaves the node with its parent.
  runAction(engine::act::sequence(
      {engine::act::delay(kWaitSeconds), engine::act::fadeIn(kFadeSeconds), engine::act::call([this] { close(); })}));
}

void GameWorldBattleUI::takeAway() {
  // The sequence goes first, so that its pending `close` does not follow the removal.
  stopAllActions();
  removeFromParent();
}
