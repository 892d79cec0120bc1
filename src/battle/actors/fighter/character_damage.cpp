// What can befall a character: hits, healing, death, buffs and shields.

#include <algorithm>
#include <cmath>

#include "battle/actors/ai/ai_controller.h"
#include "battle/actors/animation/ani_controller.h"
#include "battle/actors/fighter/character.h"
#include "battle/actors/manager/character_manager.h"
#include "battle/actors/status/buff_controller.h"
#include "battle/actors/status/shield_controller.h"
#include "battle/flow/game_mode.h"
#include "common/scene_control.h"
#include "data/normal_data_mgr.h"
#include "data/records/skills.h"
#include "fx/sound_mgr.h"
#include "player/game_db/data_default.h"

namespace {

/// The defence that halves a hit.
constexpr float kHalvingDefence = 100;
constexpr float kLeastCriticalDamage = 1;

/// Rock beats scissors, scissors paper, and paper rock.
bool beats(Attribute winner, Attribute loser) {
  // Each attribute beats the next one, and the remainder closes the circle: with three of them, (2
  // + 1) % 3 is 0, so the last beats the first. A code outside the range neither wins nor loses.
  return toIndex(winner) < kAttributeCount && (toInt(winner) + 1) % kAttributeCount == toInt(loser);
}

// Statistics count whole points: 12.7 adds 12, and -3.5 adds -3.
void credit(InstanceId id, float amount, StatisticsColumn column) {
  CharacterManager::getInstancePtr()->CharAccumStatistics(id, std::trunc(amount), column);
}

}  // namespace

// Hits

void Character::AddDamage(HitKind kind, float amount, const sAtkProData& attack) {
  // This changes amount through its reference, so it stands as a statement of its own. Inside the
  // call below, the order of evaluating the arguments would be open.
  const AttributeResult attribute = AttributeDamage(amount, attack);
  takeHit(kind, attribute, amount, attack);
}

void Character::AddDamageLongDistance(HitKind kind, float amount, const sAtkProData& attack) {
  AddDamage(kind, amount, attack);
}

void Character::AddDamageChaos(HitKind kind, float amount, const sAtkProData& attack) {
  // Skips the attributes; shields, and defence for the kinds that heed it, still apply.
  takeHit(kind, AttributeResult::Neutral, amount, attack);
}

void Character::ActionDamage(float amount, const sAtkProData& attack) {
  AddDamage(HitKind::Normal, amount, attack);
  NSoundMgr::getInstancePtr()->battleSound("pc_hitdamage");
}

void Character::takeHit(HitKind kind, AttributeResult attribute, float amount, const sAtkProData& attack) {
  // The order sets the result: the shield takes its part of the full hit, defence lessens the
  // rest, and the critical reduction comes last. If 100 pass the shield, a defence of 100 leaves
  // 50, and a reduction of 0.2 leaves 40. HP stays as it is until DeadCheck collects the hits.
  AddShieldDamage(amount);
  if (kind == HitKind::Normal || kind == HitKind::Critical) DamageDef(amount);
  if (kind == HitKind::Critical) {
    amount = std::max(amount - amount * GetAbility(AbilityType::CriReduce), kLeastCriticalDamage);
  }
  hits.AddDmg(kind, attribute, amount);
  credit(attack.attackerId, amount, StatisticsColumn::Dealt);
}

AttributeResult Character::AttributeDamage(float& amount, const sAtkProData& attack) const {
  // The defender's advantage is tested first, but the circle lets at most one side win. At a rate
  // of 0.25, a hit of 100 becomes 75 here or 125 below.
  if (beats(attackData.attribute(), attack.attribute())) {
    amount -= amount * gameConstants().attributeDmgDecrease;
    return AttributeResult::Resisted;
  }
  if (beats(attack.attribute(), attackData.attribute())) {
    amount += amount * gameConstants().attributeDmgIncrease;
    return AttributeResult::Strong;
  }
  return AttributeResult::Neutral;
}

void Character::AddShieldDamage(float& amount) {
  if (amount != 0) amount = shields_->AddDamage(amount);
}

float Character::DamageDef(float& amount) const {
  const float defence = GetDef();
  // A defence of 100 turns 80 into 40, and one of 300 turns it into 20; no defence, however high,
  // stops a hit entirely. The lessened amount goes back through the reference, while the return
  // value is the defence.
  amount -= defence * amount / (defence + kHalvingDefence);
  return defence;
}

void Character::ActionOnAniDamage() {
  ai_->OnDamage();
}

float Character::ActionHeal(float amount) {
  // Capped at the missing HP. Healing 100 with a bonus of 0.2 gains 120, or 50 if no more is
  // missing. The return value leaves the bonus out: 100 in the first case, 50 in the second.
  const float gain = std::min(amount + GetAbility(AbilityType::HealPer) * amount, maxHp() - hp());
  SetAbility(AbilityType::ThisHp, std::min(hp() + gain, maxHp()));
  ani_->ShowDamageType(static_cast<int>(gain), DamageType::Heal);
  return std::min(gain, amount);
}

// Losing HP

void Character::DeadCheck() {
  if (dead_) return;
  const float damage = hits.GetAllDamage();
  // A character whose HP has reached 0 by some other way goes on without damage, so that it still
  // dies.
  if (damage == 0 && hp() != 0) return;

  // Has to be read before the buckets are emptied below, which keeps the same hits from counting
  // again at the next check.
  const DamageType blow = hits.GetDeadType();
  loseHp(damage);
  hits.AttackDamage(*ani_);
  hits.buckets = {};

  if (hp() <= 0) {
    die(blow);
  } else if (!isPlayerSide()) {
    ani_->SetDamageShader();
    // Only the full boss grade stands firm; a semi-boss is knocked back like the rest.
    if (itemBossGrade() != kBossGrade) ActionNuckBack(gameConstants().defaultNuckBack);
  }
}

void Character::loseHp(float damage) {
  switch (SceneControl::m_CurrSceneType) {
    case SceneType::NormalPlay:
    case SceneType::ArenaPlay:
      SetAbility(AbilityType::ThisHp, hp() - damage);
      credit(instanceId(), damage, StatisticsColumn::Taken);
      // Takes the excess off again: 50 damage at 30 HP leaves -20, so 50 and then -20 are
      // credited, which makes 30.
      if (hp() < 0) credit(instanceId(), hp(), StatisticsColumn::Taken);
      break;
    case SceneType::BattlePlay:
      // The outcome of a school battle is known. The replay dooms a fighter by leaving it exactly 1 HP.
      if (hp() == 1) SetAbility(AbilityType::ThisHp, 1 - damage);
      break;
    default: break;
  }
}

void Character::die(DamageType blow) {
  // Set first, so that during the clean-up below DeadCheck returns at once and new buffs and
  // shields are refused. The game mode is told last, when the fighter's buffs and passives are
  // gone.
  dead_ = true;
  SetAbility(AbilityType::ThisHp, 0);
  ani_->ImAggroClear();
  TouchInit(false);
  ani_->SetAwakenShader(false);
  RemoveBuff();
  CharacterManager::getInstancePtr()->passives().CharRemovePassive(*this);
  ai_->attacking = true;
  ai_->CmdDead();
  ani_->DeadGoOutWithJump(hitPoint, blow);
  ani_->ShaderInit();
  DeadUpdate();
}

void Character::DeadUpdate() {
  // Figures can be built without a game mode, and then there is nobody to tell.
  if (!mode_) return;
  // By the side that it belongs to: an enemy that falls while charmed is still a fallen enemy.
  if (GetRealType() == FighterSide::Player) {
    mode_->DeadPalyer(instanceId());
  } else {
    mode_->DeadEnemy(instanceId());
  }
}

// Buffs and shields

void Character::ActionBuff(uint32_t buffId, float value, const sAtkProData& attack) {
  const auto* buff = gameTables().probe<DataSkillBuff>(buffId);
  if (dead_ || !buff) return;
  // The Unshakable shield keeps off stuns alone; other buffs get through.
  if (buff->buffKind == BuffKind::Stun && IsShieldBrackCheck(ShieldKind::Unshakable)) return;
  buffs_->SetSkillBuff(*buff, value, attack);
}

void Character::RemoveBuff() {
  buffs_->RemoveBuff();
}

void Character::ActionShield(uint32_t shieldId) {
  const auto* shield = gameTables().probe<DataShieldBuff>(shieldId);
  if (!dead_ && shield) shields_->SetShieldBuff(*shield);
}

bool Character::IsShield() const {
  return shields_->GetShieldType() != ShieldKind::None;
}

bool Character::IsShieldBrackCheck(ShieldKind kind) const {
  // The first test makes a query for ShieldKind::None false, even for a character without a
  // shield.
  return IsShield() && shields_->GetShieldType() == kind;
}
