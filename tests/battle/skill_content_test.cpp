// The attacks and skills that ship with the game, each used by its fighter on a field of dummies.
#include <gtest/gtest.h>

#include <set>

#include "bare_mode.h"
#include "battle/actors/ai/ai_controller.h"
#include "battle/actors/animation/ani_controller.h"
#include "battle/actors/fighter/character.h"
#include "battle/flow/events/game_action_manager.h"
#include "battle/flow/skill_objects/skill_obj.h"
#include "common/scene_control.h"
#include "data/json_file.h"
#include "data/normal_data_mgr.h"
#include "data/records/card_bonuses.h"
#include "data/records/cards.h"
#include "data/records/skill_objects.h"
#include "data/records/skills.h"
#include "engine/render/color_layer.h"
#include "player/game_db_mgr.h"
#include "support/screen_driver.h"

using engine::Vec2;
using namespace std::chrono_literals;

namespace {

// Fights with the game's own tables. Fighters are put on the field by hand, told to attack through
// their AI, and watched frame by frame while the driver steps. What the attacks used and which
// were pictured is gathered over the whole test.
class SkillContent : public testing::Test {
 protected:
  SkillContent() {
    NGameDbMgr::getInstancePtr()->LoadData();
    actions.LoadData();
    SceneControl::m_CurrSceneType = SceneType::NormalPlay;
    field->InitGamePos(1);
    driver.scene().addChild(field);
    driver.scene().add<engine::ColorLayer>(engine::Color::rgb(0x5f7f8c), engine::Size{1280, 720})->setZOrder(-1);
  }
  // The manager outlives the test, so it must let go of its fighters here, while the field and the
  // driver still exist.
  ~SkillContent() override { manager.Clear(); }

  Character& stand(uint32_t characterId, bool player, Vec2 at) {
    Character& fighter = *manager.CreateCharacter(field, characterId, 1, nullptr, player, true);
    driver.layer().AddHero(&fighter);
    fighter.setPosition(at);
    fighter.ani().clock = 1;
    // Half of the full HP, so that both a loss and a healing can be seen.
    fighter.SetAbility(AbilityType::MaxHp, 20000);
    fighter.SetAbility(AbilityType::ThisHp, 10000);
    return fighter;
  }

  /// Whether the attack hurts a rival, or else helps its user.
  bool works(uint32_t characterId, int slot) {
    constexpr uint32_t kDummy = 20101;
    // Fighters and flying objects of the attack before could otherwise hit the new rival or help
    // the new user.
    manager.StageClear();
    field->skillObjects()->Reset();
    Character& user = stand(characterId, true, {-200, -60});
    const DataSkill* skill = user.skill(slot);
    // An empty slot has nothing to prove.
    if (!skill) return true;
    // The rival stands just within reach, but no more than 280 away: a reach of 100 puts it at x =
    // -100, and one of 400 at x = 80.
    Character& rival = stand(kDummy, false, user.position() + Vec2{std::min(user.GetAttackLength(), 280.f), 0});
    rival.ai().active = false;

    // Taken before the attack starts, so that a rise in attack or attack speed can be told from
    // what the fighter had anyway.
    const float attack = user.GetAffectData(AFFECT_TYPE::AtkRate) + user.GetAbility(AbilityType::AtkSpeed);
    const auto helped = [&] {
      return user.hp() > 10000 || user.IsShield() ||
             user.GetAffectData(AFFECT_TYPE::AtkRate) + user.GetAbility(AbilityType::AtkSpeed) > attack;
    };
    user.ai().CmdAttack(slot);
    user.ai().AiStart();
    // The first frame is always played, since the attack may not be under way yet. After that the
    // loop goes on while the user attacks or an object is left, because a throw can land after its
    // thrower has finished. 120 frames are the limit.
    for (int frame = 0; frame < 120 && (frame == 0 || user.ai().attacking || !objects().empty()); ++frame) {
      driver.step();
      // Noted before the result is judged, since a success leaves the loop and the object would go
      // uncounted.
      for (const auto& [id, object] : objects()) kinds.insert(object->row().objKind);
      if (skill->aimOnEnemy ? rival.hp() >= 10000 : !helped()) continue;
      // Only the first success of an action is pictured, four frames on, however many fighters
      // share it.
      if (shown.insert(skill->actionId).second) {
        driver.step(4);
        driver.screenshot(fmt::format("skills/{}", skill->actionId));
      }
      return true;
    }
    return false;
  }

  const SkillObjManager::ObjectMap& objects() const { return field->skillObjects()->objects(); }

  ScreenDriver driver;
  CharacterManager& manager = *CharacterManager::getInstancePtr();
  GameActionManager& actions = *GameActionManager::getInstancePtr();
  engine::Ref<BareMode> field = engine::make<BareMode>(driver.layer());
  std::set<SkillObjKind> kinds;
  std::set<int> shown;
};

TEST_F(SkillContent, EveryCommandBuildsAndEveryNamedActionIsStored) {
  Json::Value file;
  ASSERT_TRUE(NJsonParse(file, "jsondata/GameAction.json"));
  // A row holds the action's id and then its commands, which are counted from 0. With two commands
  // its size is 3, so the last is number 1, and a command that failed to build would leave that
  // number empty.
  for (const Reply action : Reply{file}) {
    EXPECT_TRUE(actions.FindGameAction(action[0].as<uint32_t>(), action.size() - 2)) << action.json();
  }
  // An id of 0 means that the row names no action.
  const auto need = [this](int actionId) {
    EXPECT_TRUE(actionId == 0 || actions.FindGameAction(actionId, 0)) << actionId;
  };
  for (const DataSkill& skill : gameTables().all<DataSkill>()) {
    for (const int actionId : {skill.actionId, skill.subActionId, skill.targetActionId}) need(actionId);
  }
  for (const DataTeamSkill& skill : gameTables().all<DataTeamSkill>()) need(skill.actionId);
  for (const DataSkillObj& object : gameTables().all<DataSkillObj>()) need(object.objActionId);
}

TEST_F(SkillContent, EveryFightersAttacksLandAndTogetherUseEveryKindOfObject) {
  for (const DataItem& card : gameTables().all<DataItem>()) {
    if (card.kind != CardKind::Character || !card.isObtainable()) continue;
    for (const int slot : {0, kFirstSkillSlot, kSecondSkillSlot}) {
      EXPECT_TRUE(works(card.id, slot)) << card.name << ", slot " << slot;
    }
  }
  // Checked only after all the fighters, as no single one needs to use every kind.
  EXPECT_EQ(kinds.size(), 10u);
}

}  // namespace
