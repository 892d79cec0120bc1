/*
 * Keeps a fighter's button in step with the fighter and passes touches on to the stage's touch
 * control. The fighter is held by id and looked up anew for each use, with 0 standing for none.
 * Each frame, update() either refreshes HP and cool-down or, on death, switches the button to its
 * final look. SetButton() must come before SetPlayer(), since it finds the bars that the latter
 * shows.
 */
#include "battle/screens/hud/game_in_game_stage_btn.h"

#include "battle/actors/ai/ai_controller.h"
#include "battle/actors/fighter/character.h"
#include "battle/actors/manager/character_manager.h"
#include "battle/flow/stage/game_default_mode.h"
#include "common/game_static.h"
#include "engine/render/progress_sprite.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/widgets/button.h"
#include "engine/widgets/loading_bar.h"
#include "ui/framework/layer/base_layer.h"

using namespace engine;

namespace {

constexpr float kFull = 100;
constexpr float kWarningPercent = 30;
constexpr uint8_t kCoverOpacity = 180;
/// How far the finger moves off a button before it aims.
constexpr float kAimDistance = 60;
constexpr int kToolTipSkillLevel = 1;
constexpr std::string_view kCoolText = "num_cool_skill_1";

// Touches on either button are ignored in any other play state.
bool takesOrders() {
  return GameStatic::m_nPlayState == eGame_Play_Type::Tuto || GameStatic::m_nPlayState == eGame_Play_Type::Progress;
}

}  // namespace

void GameInGameStageBtn::SetButton(Node& slot) {
  FighterButton::SetButton(slot);
  setText(kCoolText, "", slot_);
  hpBar_ = get<LoadingBar>("hp_progress", slot_);
  warningBar_ = get<LoadingBar>("hp_progress_30", slot_);
  // Both bars stay hidden until SetPlayer() chooses one through setLowHp().
  for (LoadingBar* bar : {hpBar_, warningBar_}) {
    if (bar) bar->setVisible(false);
  }
  scheduleUpdate();
}

void GameInGameStageBtn::SetPlayer(Character& fighter) {
  fighterId_ = fighter.instanceId();
  // Clears the warning flag on the fighter and brings up the normal bar, whatever the button
  // showed before.
  setLowHp(fighter, false);
  FighterButton::SetPlayer(fighter);
  // Must follow the base call, as it reads skill_ and attaches the cover to its button.
  if (skill_.skill) SetSkill();
  setNodeVisible("bg_hp_progress_off", false, slot_);
}

// The cover starts full, as if the whole cool-down were left. SkillUpdate and SetDead use
// coolCover_ without a null check, so it must exist wherever skill_.skill is set.
void GameInGameStageBtn::SetSkill() {
  const auto cover = make<ProgressSprite>(SpriteFrameCache::instance().frame("inplay_skill_button_loading.png"));
  cover->setReversed(true);
  cover->setOpacity(kCoverOpacity);
  cover->setPercentage(kFull);
  addToButton(*skill_.button, cover);
  coolCover_ = cover;
}

Character* GameInGameStageBtn::fighter() const {
  return CharacterManager::getInstancePtr()->GetPlayer(fighterId_);
}

// The frame

void GameInGameStageBtn::update(float /*dt*/) {
  Character* shown = fighter();
  if (!shown) return;
  // Death is handled before HP, so a killing blow does not set off the low HP warning here.
  if (shown->isDead()) return SetDead(*shown);
  HpUpdate(*shown);
  if (skill_.skill) SkillUpdate(*shown);
}

void GameInGameStageBtn::HpUpdate(Character& fighter) {
  // exchange() stores the new HP and returns the old, so an unchanged value ends here and the bars
  // are not touched.
  if (std::exchange(shownHp_, fighter.hp()) == fighter.hp()) return;
  // A maximum of 0 counts as 0 percent instead of dividing by zero. With 45 of 150 HP the result
  // is 30, which already counts as low.
  const float percent = fighter.maxHp() > 0 ? fighter.hp() * kFull / fighter.maxHp() : 0;
  showHp(percent);

  const bool isLow = percent <= kWarningPercent;
  // The effect belongs to the crossing, not to the state: falling from 31 to 30 percent warns,
  // falling on to 20 does not. Healing above 30 clears the flag, so the next fall warns again.
  if (isLow == fighter.lowHpWarned) return;
  setLowHp(fighter, isLow);
  if (isLow && fighter.gameMode()) fighter.gameMode()->OnWarningEffect();
}

void GameInGameStageBtn::SkillUpdate(const Character& fighter) {
  // The cover shows what is left, the reverse of the controller's figure: 25 percent done gives a
  // cover of 75.
  const float remaining = kFull - fighter.ai().GetFirstCoolPer();
  const int seconds = fighter.ai().GetFirstCoolTime();
  coolCover_->setPercentage(remaining);
  // The text is rewritten only when the whole second changes. The stored 0 at the start matches
  // the empty text set in SetButton().
  if (std::exchange(shownCoolSeconds_, seconds) != seconds) {
    setText(kCoolText, seconds == 0 ? "" : std::to_string(seconds), slot_);
  }
  skill_.UpdateEffect(remaining);
}

void GameInGameStageBtn::SetDead(Character& fighter) {
  // From here on onPortraitTouch ignores the portrait.
  fighterId_ = 0;
  if (skill_.skill) {
    setText(kCoolText, "", slot_);
    coolCover_->setPercentage(kFull);
    skill_.hideEffects();
  }
  showHp(0);
  // Swaps the warning bar for the normal one, now at 0, and clears the fighter's flag.
  setLowHp(fighter, false);
  showKnockedOut(true);
}

void GameInGameStageBtn::showHp(float percent) {
  for (LoadingBar* bar : {hpBar_, warningBar_}) {
    if (bar) bar->setPercent(percent);
  }
}

void GameInGameStageBtn::setLowHp(Character& fighter, bool low) {
  fighter.lowHpWarned = low;
  if (hpBar_) hpBar_->setVisible(!low);
  if (warningBar_) warningBar_->setVisible(low);
}

// Touches

StageTouchControl* GameInGameStageBtn::touchControl() const {
  auto* stage = dynamic_cast<GameDefaultMode*>(ownerLayer()->gameMode());
  return stage ? &stage->touchControl() : nullptr;
}

void GameInGameStageBtn::onPortraitTouch(Widget* sender, TouchPhase phase) {
  if (!takesOrders() || fighterId_ == 0) return;
  if (phase == TouchPhase::Began) return onCharMove();
  followTouch(*sender, phase);
}

void GameInGameStageBtn::onSkillTouch(Widget* sender, TouchPhase phase) {
  if (!takesOrders() || !skill_.skill) return;
  if (phase == TouchPhase::Began) return onSkill_A(sender->touchBeganPosition());
  followTouch(*sender, phase);
}

// Callers deal with Began themselves, so a phase other than Moved means the touch is over and the
// tool tip goes.
void GameInGameStageBtn::followTouch(const Widget& button, TouchPhase phase) {
  if (phase != TouchPhase::Moved) return ownerLayer()->HideToolTip();
  StageTouchControl* control = touchControl();
  const float distance = button.touchBeganPosition().distance(button.touchMovePosition());
  // Beyond 60 aiming is switched on, and coming back under 60 switches it off. At exactly 60
  // nothing is sent and the last state stands.
  if (control && distance != kAimDistance) control->onSkillOnOff(distance > kAimDistance);
}

void GameInGameStageBtn::onCharMove() {
  StageTouchControl* control = touchControl();
  if (control && fighter() && fighter()->IsTouchOnMoveReady()) control->ClickPlayerMove(fighterId_);
}

void GameInGameStageBtn::onSkill_A(Vec2 point) {
  Character* caster = fighter();
  StageTouchControl* control = touchControl();
  if (!caster || !control) return;
  // A ready skill is put on wait before the control hears of the pick. One that is not ready is
  // reported through a separate call, and the tool tip appears in both cases.
  if (caster->IsTouchOnReady(kFirstSkillSlot)) {
    caster->OnWaitSkillFire(kFirstSkillSlot);
    control->ClickBtnPlayerSkill(fighterId_, kFirstSkillSlot);
  } else {
    control->ClickBtnPlayerNoneSkill(fighterId_);
  }
  ownerLayer()->SetSkillToolTip(skill_.skill, kToolTipSkillLevel, point);
}
