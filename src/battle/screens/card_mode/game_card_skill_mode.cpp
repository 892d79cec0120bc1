/*
 * Turns a card drag into a spawned fighter, with the bar's skill buttons as the limit. A drag
 * starts only while a button is free, and every end of it goes through `endDrag`, which puts the
 * card back. A release over the field then spawns the character and takes a button, which a strike
 * or a death gives back.
 */
#include "battle/screens/card_mode/game_card_skill_mode.h"

#include "battle/actors/ai/ai_controller.h"
#include "battle/actors/fighter/character.h"
#include "battle/actors/manager/character_manager.h"
#include "battle/flow/events/spawn_events.h"
#include "battle/flow/play/show_play_manager.h"
#include "battle/screens/card_mode/card_mode_layer.h"
#include "cards/widgets/battle/game_card_mode_btn.h"
#include "common/game_static.h"
#include "player/cards/game_item.h"

using engine::Touch;

namespace {

constexpr float kFullStamina = 100;

}  // namespace

bool GameCardSkillMode::init() {
  GameMode::init();
  assembleShow(*engine::create<CardModeLayer>(), std::make_unique<ShowPlayManager>(*this));
  return true;
}

void GameCardSkillMode::Start() {
  GameStatic::m_strBattleModeStage = "stagedata/AddMode/CardMode.json";
  if (loadBattle()) layer().LayerGameStart();
}

CardModeBar* GameCardSkillMode::bar() const {
  return GetLayer() ? static_cast<CardModeLayer&>(layer()).bar() : nullptr;
}

void GameCardSkillMode::DeadPalyer(InstanceId player) {
  // A fighter that has struck has already given its button up, and then nothing is found to free.
  if (bar()) bar()->freeSkillButton(player);
}

void GameCardSkillMode::PlayerStrikeSkill(int instanceId) {
  const auto id = static_cast<InstanceId>(instanceId);
  // Giving the button up first also guards the strike: a second call for the same fighter finds no
  // button and stops here.
  if (!bar() || !bar()->freeSkillButton(id)) return;
  if (Character* fighter = CharacterManager::getInstancePtr()->GetPlayer(id)) fighter->ai().SetRemoveStrikeAi();
}

// The drag

void GameCardSkillMode::onCardUiClickBegan(GameCardModeBtn* card, int /*deckIndex*/) {
  // Puts back a card left over from an earlier drag before a new one starts.
  endDrag();
  if (bar() && bar()->hasFreeSkillButton()) dragged_ = card;
}

void GameCardSkillMode::onTouchMoved(const Touch& touch) {
  if (dragged_ && touchState_ == TouchState::Moved) bar()->carry(*dragged_, touch.location);
}

void GameCardSkillMode::onTouchEnded(const Touch& touch) {
  // The card returns to its place before the spawn may hide it, so it is there when it shows
  // again.
  GameCardModeBtn* card = endDrag();
  if (card && bar()->isOnField(touch.location)) spawn(*card, touch.location);
}

void GameCardSkillMode::onTouchCancelled(const Touch& /*touch*/) {
  endDrag();
}

GameCardModeBtn* GameCardSkillMode::endDrag() {
  GameCardModeBtn* card = std::exchange(dragged_, {});
  if (card) CardModeBar::putBack(*card);
  return card;
}

void GameCardSkillMode::spawn(GameCardModeBtn& card, engine::Vec2 world) {
  GameItem* item = card.card();
  if (!item) return;
  EventSpawnHero event;
  // The touch is in world units, so it is first turned into the game tier's own, then moved by
  // `MoveRePoint`.
  event.position = GameStatic::MoveRePoint(layer().tier(LayerTier::Game)->toLocal(world));
  event.characterId = static_cast<int>(item->dataId());
  event.grade = item->m_nGrade;
  Character* fighter = SpawnHero(event, item);
  // A failed spawn leaves the button free and the card in the deck.
  if (!fighter) return;
  fighter->SetStaminaMax(kFullStamina);
  fighter->SetStamina(kFullStamina);
  bar()->takeSkillButton(card, fighter->instanceId());
}
