/*
 * Loads the game's data and scripts, lays a plain ground and lets fighters meet under a minimal
 * mode that steps them. The constructor ends in restart, which puts in a fresh mode, so hero and
 * enemy have one to create characters in; both then hand over to place. The character manager is a
 * singleton that outlives the driver, so restart clears its stage and the destructor clears it
 * altogether.
 */
#include "support/fight_driver.h"

#include <algorithm>

#include "battle/actors/ai/ai_controller.h"
#include "battle/actors/ai/script/ai_data_mgr.h"
#include "battle/flow/events/game_action_manager.h"
#include "battle/flow/game_mode.h"
#include "battle/flow/model/lua_mgr.h"
#include "battle/flow/skill_objects/skill_obj_manager.h"
#include "common/game_static.h"
#include "common/scene_control.h"
#include "engine/core/random.h"
#include "engine/render/color_layer.h"
#include "fx/effect_mgr.h"
#include "player/game_db_mgr.h"
#include "player/item_manager.h"

namespace {

/// The least of a battle mode: it steps the fighters and what they throw, and sorts them by depth.
class BareMode : public GameMode {
 public:
  explicit BareMode(BaseLayer& layer) : layer_{&layer} {
    CreateManager();
    scheduleUpdate();
  }

  [[nodiscard]] BaseLayer* GetLayer() const override { return layer_; }

  void update(float dt) override {
    // Fighters move first, then what they have thrown, and the sorting comes last so that it sees
    // this frame's positions.
    CharacterManager::getInstancePtr()->update(dt);
    skillObjects()->update(dt);
    layer_->LayerZOrder(LayerTier::Game);
  }

 private:
  engine::Weak<BaseLayer> layer_;
};

}  // namespace

FightDriver::FightDriver() {
  NGameDbMgr::getInstancePtr()->LoadData();
  NLuaMgr::getInstancePtr()->InitLua();
  ItemManager::getInstancePtr()->Init();
  NAiDataMgr::getInstancePtr()->LoadData();
  GameActionManager::getInstancePtr()->LoadData();
  manager.LoadData();

  const engine::Size screen{1280, 720};
  const auto ground = engine::make<engine::ColorLayer>(engine::Color::rgb(0x9db38a), screen);
  // Half the screen back, to (-640, -360), so that the field's origin lies in the middle of the
  // ground.
  ground->setPosition(-screen.center());
  layer().AddBack(ground);
  restart();
}

FightDriver::~FightDriver() {
  manager.Clear();
}

void FightDriver::restart(uint32_t seed) {
  manager.StageClear();
  // On the first call, from the constructor, there is no mode yet.
  if (mode_) mode_->removeFromParent();
  mode_ = add<BareMode>(layer());
  mode_->init();
  // These settings are shared by the whole program, so each restart sets them again and undoes
  // what an earlier fight changed.
  GameStatic::m_Move_Max_H = 80;
  SceneControl::m_CurrSceneType = SceneType::NormalPlay;
  manager.updateGate = true;
  manager.manualPlay = false;
  manager.autoSkillDelay = 3;
  // Seeded last, so that random draws made while setting up do not shift the ones the fight gets.
  engine::Random::instance().seed(seed);
}

Character& FightDriver::hero(uint32_t characterId, engine::Vec2 at, std::string_view aiKey) {
  return place(manager.CreateCharacter(mode_, characterId, 1, nullptr, true, true), at, aiKey);
}

Character& FightDriver::enemy(uint32_t characterId, engine::Vec2 at, std::string_view aiKey) {
  return place(manager.CreateCharacter(mode_, characterId, 1, nullptr, false, true), at, aiKey);
}

Character& FightDriver::place(Character* character, engine::Vec2 at, std::string_view aiKey) {
  if (!character) fail("there is no such character");
  layer().AddHero(character);
  character->setPosition(at);
  character->spawnPoint = at;
  character->MoveArrow({});
  character->ai().SetPlayAI(aiKey, true);
  return *character;
}

bool FightDriver::isOver() const {
  // An empty side counts as beaten, because all_of holds for an empty list. Place fighters on both
  // sides before asking.
  return std::ranges::all_of(manager.players(), &Character::isDead) ||
         std::ranges::all_of(manager.enemies(), &Character::isDead);
}

GameMode* FightDriver::mode() const {
  return mode_;
}

void setFullHp(Character& fighter, float hp) {
  fighter.SetAbility(AbilityType::MaxHp, hp);
  fighter.SetAbility(AbilityType::ThisHp, hp);
}
