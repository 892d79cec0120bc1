// What the events of scripts and actions ask of a mode.
#include "battle/actors/ai/ai_controller.h"
#include "battle/actors/animation/ani_controller.h"
#include "battle/actors/fighter/character.h"
#include "battle/actors/manager/character_manager.h"
#include "battle/flow/events/control_events.h"
#include "battle/flow/events/damage_events.h"
#include "battle/flow/events/move_events.h"
#include "battle/flow/events/spawn_events.h"
#include "battle/flow/game_mode.h"
#include "battle/flow/play/game_play_manager.h"
#include "battle/flow/replay/battle_team_slot.h"
#include "battle/flow/skill_objects/skill_obj.h"
#include "battle/flow/skill_objects/skill_obj_manager.h"
#include "common/scene_control.h"
#include "data/spawn_groups.h"
#include "events/layer_event_mgr.h"
#include "fx/effect_mgr.h"
#include "fx/sound_mgr.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "ui/framework/layer/base_layer.h"

using engine::Vec2;

namespace {

constexpr float kFallHeight = 100;
constexpr float kFallTime = 0.3f;
/// The tilted field of a computed battle shows more than the screen's box.
constexpr float kReplayVisitMargin = 500;

CharacterManager& characters() {
  return *CharacterManager::getInstancePtr();
}

// Sets the spawn point too, so a plain `setPosition` later moves a fighter without changing the
// place it belongs to.
void place(Character& fighter, Vec2 position) {
  fighter.setPosition(position);
  fighter.spawnPoint = position;
}

// The body widens the area sideways but not in height, and the edges count as inside. With a half
// width of 50 and a body distance of 20, a gap of 70 on x gives 70 - 20 = 50 and is hit, while 71
// is not.
bool standsInArea(const Character& fighter, const EventDamageRect& area) {
  const Vec2 gap = area.point - fighter.position();
  return std::abs(gap.x) - fighter.GetBodyDis() <= area.halfWidth && std::abs(gap.y) <= area.halfHeight;
}

// Each victim takes the full amount, not a share of it: a damage of 200 at 150 percent gives 200 *
// 150 * 0.01 = 300 for each.
void hitInArea(const CharacterList& victims, const EventDamageRect& area, float damage, bool critical) {
  const float amount = damage * area.percent * 0.01f;
  for (Character* victim : victims) {
    victim->AddDamage(critical ? HitKind::Critical : HitKind::Normal, amount, area.attackData);
    victim->ai().OnDamage();
    victim->hitPoint = area.point;
    NEffectMgr::getInstancePtr()->HitEffect(*victim, victim->GetHeight());
    // An id of 0 stands for no follow-up action.
    if (area.hitActionId != 0) victim->AddActionEvent(area.hitActionId, amount, &area.attackData, critical);
  }
  // Played after the loop, so that a crowd hit together makes one sound.
  NSoundMgr& sounds = *NSoundMgr::getInstancePtr();
  sounds.effectSound("pc_hitdamageRect", sounds.restartsEffects());
}

}  // namespace

// Spawning

Character* GameMode::enterHero(Character* fighter, Vec2 position) {
  // The callers nest the creating call in their arguments, so its null arrives here and is handed
  // back for them to test.
  if (!fighter) return nullptr;
  if (BaseLayer* layer = GetLayer()) layer->AddHero(fighter);
  place(*fighter, position);
  return fighter;
}

Character* GameMode::SpawnHero(const EventSpawnHero& event, GameItem* card) {
  Character* hero =
      enterHero(characters().CreateCharacter(this, event.characterId, event.grade, card, true, true), event.position);
  if (!hero) return nullptr;
  hero->ai().SetPlayAI(event.aiKey, true);
  hero->ani().IngameTouchInit();
  if (SceneControl::m_CurrSceneType == SceneType::TestPlay) hero->ani().CreateDigUI();
  return hero;
}

Character* GameMode::SpawnHeroLv(const EventSpawnHeroLevel& event) {
  Character* hero = enterHero(characters().CreateCharacter(this, event.characterId, event.grade, nullptr, true, false),
                              event.position);
  if (!hero) return nullptr;
  hero->attackData.setAttribute(event.attribute);
  hero->ReSetBase(event.level, event.grade, 0);
  hero->ani().hpBarAllowed = true;
  hero->ani().AttachHpBar();
  hero->ai().SetPlayAI("", true);
  return hero;
}

// The hero enters with its AI off, and nothing here turns it on again. The statistics are filed
// under the instance id, so they can only be made once the hero exists.
Character* GameMode::SpawnArenaHero(const EventSpawnArenaHero& event) {
  Character* hero = enterHero(
      characters().CreateArenaCharacter(this, event.characterId, event.arenaSlot, event.playerSide), event.position);
  if (!hero) return nullptr;
  hero->affects.equipment = event.affect;
  if (ItemManager::getInstancePtr()->inventory().FindCharSvIndex(event.cardId)) hero->WorldAffectDataAffect();
  hero->ReSetBase(event.level, event.grade, event.step);
  hero->counted = false;
  hero->ai().active = false;
  hero->attackData.setAttribute(event.attribute);
  hero->ani().SetGhost(true);
  hero->ai().sightRange = AiController::kFullSight;
  characters().CreateStageStatistics(event.playerSide, hero->instanceId(), event.arenaSlot);
  return hero;
}

Character* GameMode::SpawnSoldier(const EventSpawnSoldier& event) {
  Character* soldier = enterHero(
      characters().CreateCharacter(this, event.characterId, 1, nullptr, event.playerSide, false), event.position);
  if (soldier) soldier->counted = false;
  return soldier;
}

Character* GameMode::SpawnVip(const EventSpawnVip& event) {
  Character* vip = enterHero(characters().CreateVipCharacter(this, event.characterId, event.grade), event.position);
  if (!vip) return nullptr;
  vip->ai().SetPlayAI(event.aiKey, true);
  vip->ani().SetGhost(event.ghost);
  return vip;
}

// An NPC joins the layer through `AddNpc`, so `enterHero` cannot serve and its steps are repeated
// here, with level and attribute set before the layer gets the fighter.
Character* GameMode::SpawnNpc(const EventSpawnNpc& event, int level) {
  Character* npc = characters().CreateCharacter(this, event.characterId, event.grade, nullptr, false, true);
  if (!npc) return nullptr;
  if (level != 1) npc->ReSetBase(level, event.grade, 0);
  npc->attackData.setAttribute(event.attribute);
  place(*npc, event.position);
  if (BaseLayer* layer = GetLayer()) layer->AddNpc(npc);
  npc->MoveArrow(event.target);
  npc->ai().SetPlayAI(event.aiKey, true);
  npc->ai().SpawnAi(event.entranceKey, event.target);
  npc->ani().SetBossGrade(event.bossGrade);
  npc->ani().IngameTouchInit();
  return npc;
}

// One event is the template for the whole group, and only position and target change from point to
// point. With a point at 300, 40, an offset of 500, 0 and a target offset of 100, 0, the NPC
// starts at 800, 40 with 400, 40 as its target.
void GameMode::SpawnNpcGroup(const EventSpawnNpcGroup& event) {
  std::vector<SpawnPoint> points;
  DataSpawnGroup::getInstancePtr()->FindSpawnGroup(event.groupId, points);

  EventSpawnNpc member;
  member.characterId = event.characterId;
  member.attribute = event.attribute;
  member.grade = event.grade;
  member.entranceKey = event.entranceKey;
  member.aiKey = event.aiKey;
  for (const SpawnPoint& point : points) {
    member.position = Vec2{point.x, point.y} + event.offset;
    member.target = Vec2{point.x, point.y} + event.targetOffset;
    // The members of a group have no place of their own to go back to.
    if (Character* npc = SpawnNpc(member, event.level)) npc->spawnPoint = {};
  }
}

Character* GameMode::SpawnBattlePlayer(const sBattleModeSlot& slot, Vec2 position) {
  GameItem* card = slot.card;
  // The card supplies the character id and the grade, so a slot without one spawns nobody.
  if (!card) return nullptr;
  Character* fighter = enterHero(
      characters().CreateCharacter(this, card->dataId(), card->m_nGrade, card, slot.attacker, false), position);
  if (!fighter) return nullptr;
  fighter->attackData.setAttribute(slot.attribute);
  fighter->visitMargin = kReplayVisitMargin;
  if (!slot.attacker) fighter->ani().MoveArrow(-1);
  fighter->ai().SetBattleModeAI();
  return fighter;
}

void GameMode::SpawnFallDown(Character& fighter, Vec2 point) {
  fighter.setPosition(point + Vec2{0, kFallHeight});
  fighter.ai().CmdFall(kFallTime, kFallHeight);
}

// The others

void GameMode::OutText(const EventText& event) {
  if (BaseLayer* layer = GetLayer()) layer->SetSystemMsg(MessageId::System, event.text);
}

// The leading `::` picks the event type, because within the class the bare name means this method.
// The object is created only when there is a layer to take it.
void GameMode::EventThrow(const ::EventThrow& event) {
  if (skillObjects_ && GetLayer()) GetLayer()->AddSkill(skillObjects_->CreateThrowObj(event));
}

void GameMode::SkillObject(const EventSkillObject& event) {
  if (skillObjects_ && GetLayer()) GetLayer()->AddSkill(skillObjects_->CreateSkillObject(event));
}

// The owner plays one of two parts. Without `fromSource` it is the victim, and the event's own
// damage and critical flag apply; with it, the owner is the attacker and its own damage strikes
// the other side.
void GameMode::DamageRect(const EventDamageRect& event) {
  Character* owner = event.owner();
  if (!owner) return;
  if (!event.fromSource) {
    if (owner->NotSearch() || !standsInArea(*owner, event)) return;
    return hitInArea({owner}, event, static_cast<float>(event.damage), event.critical);
  }

  const bool isEnemy = owner->GetType() == FighterSide::Enemy;
  CharacterList victims;
  CharacterManager::FindDisYPos(event.point, event.halfWidth, event.halfHeight,
                                isEnemy ? characters().players() : characters().enemies(), victims);
  // Leaves before the damage is worked out, so an area that catches nobody makes no sound either.
  if (victims.empty()) return;
  bool critical = false;
  // Asked once, so all victims share one amount and one critical flag. It stays a statement of its
  // own, as the flag must be filled in before `hitInArea` reads it.
  const float damage = owner->GetDemage(critical, kNoAttackSlot);
  hitInArea(victims, event, damage, critical);
}

void GameMode::LimitTimer(const EventLimitTimer& event) {
  if (!playManager_) return;
  // Replaces a limit that is already running, and does so before the event goes out, so that
  // listeners find the new one.
  playManager_->SetLimitTimer(event.endWins, event.seconds);
  LayerEventMgr::RunLayerEvent(EventId::LimitTimerStarted);
}
