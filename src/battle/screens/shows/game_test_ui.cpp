/*
 * Lets the player try out a hero's attacks in the skill preview. `SetPlayer` hands the first hero
 * to the first button, whose touches become attack slots for `RaidLayer::PlayerAttack`.
 */
#include "battle/screens/shows/game_test_ui.h"

#include "battle/actors/manager/character_manager.h"
#include "battle/screens/layers/raid_layer.h"

using engine::TouchPhase;

void GameTestStageBtn::onPortraitTouch(engine::Widget* /*sender*/, TouchPhase phase) {
  // Reacting to `Began` alone makes one touch one attack. With no hero present the turn does not
  // advance.
  if (phase != TouchPhase::Began || CharacterManager::getInstancePtr()->players().empty()) return;
  RaidLayer::PlayerAttack(nextAttack_);
  // The slots below `kFirstSkillSlot` are the basic attacks. If it were 3, touches would give 0,
  // 1, 2, 0. The counter is static, so a new preview goes on where the last one stopped.
  nextAttack_ = (nextAttack_ + 1) % kFirstSkillSlot;
}

void GameTestStageBtn::onSkillTouch(engine::Widget* /*sender*/, TouchPhase phase) {
  if (phase == TouchPhase::Began) RaidLayer::PlayerAttack(kFirstSkillSlot);
}

bool GameTestUI::init() {
  load("ui/Popup/Lobby_popup/Guide/Guide_skill_preview_top.csb",
       "ui/Popup/Lobby_popup/Guide/Guide_skill_preview_bottom.csb");
  return true;
}

void GameTestUI::Start() {
  BossHud::Start();
  buttons_ = FighterButton::createAll<GameTestStageBtn>(*this);
}

void GameTestUI::SetPlayer() {
  top_->setVisible(true);
  const CharacterList& heroes = CharacterManager::getInstancePtr()->players();
  if (!heroes.empty() && !buttons_.empty()) buttons_.front()->SetPlayer(*heroes.front());
}
