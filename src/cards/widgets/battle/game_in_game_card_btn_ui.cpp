/*
 * Shows a fighter's card in the battle bar and turns a tap into a command for that fighter.
 * `SetChar` fills the card, and `SetCoolTimer` adds the overlay and the effect, which stay as they
 * are until outside code drives them through the getters. A tap reads the control state at that
 * moment, and does nothing in states other than the two named below.
 */
#include "cards/widgets/battle/game_in_game_card_btn_ui.h"

#include "battle/actors/fighter/character.h"
#include "battle/actors/manager/character_manager.h"
#include "battle/flow/stage/game_default_mode.h"
#include "common/game_static.h"
#include "engine/render/progress_sprite.h"
#include "fx/re_skeleton_animation.h"
#include "player/cards/game_item.h"
#include "ui/framework/layer/base_layer.h"

using namespace engine;

namespace {

constexpr uint8_t kOverlayOpacity = 180;
constexpr int kReadyEffectZOrder = 10;

// What `GameStatic::m_nControlState` makes of a tap.
constexpr int kTapTakesControl = 0;
constexpr int kTapFiresSkill = GameMode::kManualControl;

}  // namespace

GameInGameCardBtnUI::GameInGameCardBtnUI() = default;
GameInGameCardBtnUI::~GameInGameCardBtnUI() = default;

void GameInGameCardBtnUI::SetChar(Character* fighter) {
  fighter_ = fighter;
  if (!takeRow(fighter ? fighter->itemRow() : nullptr)) return;
  // A fighter may have no card; its own level stands in then.
  const GameItem* card = fighter->card();
  showCharacter(*row(), fighter->grade(), card ? card->GetUILevel() : fighter->level());
}

Character* GameInGameCardBtnUI::fighter() const {
  return fighter_;
}

void GameInGameCardBtnUI::SetCoolTimer() {
  // A second call would lay another overlay over the first.
  if (coolTimer_) return;
  Node& root = *parts().root;

  coolTimer_ = root.add<ProgressSprite>(nullptr, ProgressSprite::Type::Bar);
  coolTimer_->setPicture("inplay_deck_frame_layer_black.png");
  coolTimer_->setMidpoint({0, 0});
  // The bar varies in height only, and keeps its full width.
  coolTimer_->setBarChangeRate({0, 1});
  coolTimer_->setOpacity(kOverlayOpacity);
  coolTimer_->setPercentage(100);

  // The overlay is already in place here, so a missing effect costs only the effect.
  if (!onEffect("icon_skill_ready", readyEffect_, {}, &root)) return;
  readyEffect_->setZOrder(kReadyEffectZOrder);
  readyEffect_->setVisible(false);
}

ReSkeletonAnimation* GameInGameCardBtnUI::readyEffect() const {
  return readyEffect_;
}

void GameInGameCardBtnUI::onButtonEnd(Widget*) {
  // The handle is weak, so the fighter may be gone while its card is still on screen.
  if (!fighter_) return;
  const InstanceId id = fighter_->instanceId();
  if (GameStatic::m_nControlState == kTapFiresSkill) {
    constexpr int kFirstSkill = 0;
    CharacterManager::getInstancePtr()->RunGameEvent(PlayerCommand::Skill, simple::mem_ostream::of(id, kFirstSkill));
  } else if (GameStatic::m_nControlState == kTapTakesControl) {
    // Only a `GameDefaultMode` can change the controlled character; in other modes the tap is
    // dropped.
    if (auto* stage = dynamic_cast<GameDefaultMode*>(ownerLayer()->gameMode())) stage->ManualCharacterChange(id);
  }
}
