// The effects that a fighter's skills can show, found ahead of the fight through everything that the skills set off.
#include <fmt/format.h>

#include "battle/actors/manager/skill_effects.h"
#include "battle/flow/events/game_action_manager.h"
#include "common/scene_control.h"
#include "data/normal_data_mgr.h"
#include "data/records/skills.h"
#include "engine/render/texture_cache.h"
#include "engine/skeleton/skeleton_data.h"
#include "fighters_fixture.h"
#include "fx/effect_mgr.h"
#include "fx/spine_cache.h"
#include "support/json.h"
#include "ui/framework/layer/base_layer.h"

using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

namespace {

// A fighter of the small tables has skill 1 in its first skill slot.
constexpr std::string_view kSkills = R"(names
types
notes
1,Fire flask,,,,char_skill_a,,,11,0,0,0,0,0,9,1,0,0,0,0,1,
2,Chained,,skill_swing,,char_skill_a,,,0,0,0,0,3,0,9,1,0,0,0,0,1,
3,Follow-up,,,skill_dash,char_skill_a,,,0,0,0,0,2,0,9,1,0,0,0,0,1,
4,Guard wave,,,,char_skill_a,,,0,14,0,0,0,0,9,1,0,0,0,0,1,
5,Slam,,,,char_skill_a,,,0,0,16,0,0,0,9,1,0,0,0,0,1,
6,Chain and trap,,,,char_skill_a,,,19,0,0,0,0,0,9,1,0,0,0,0,1,
7,Nothing known,,,,char_skill_a,,,99,0,0,0,0,0,9,1,0,0,0,0,1,
)";

// Rows lead on to further actions: object 1 to 12, object 2 to 18 and object 5 to 20. Objects 3
// and 4 differ in their look, the one an effect and the other a particle file.
constexpr std::string_view kObjects = R"(names
types
notes
1,Flask,3,12,Img/battle/shot_flame.png,skill_blaze,,100,700,0,120,40,130,0
2,Slam,5,0,0,18,skill_slam,,0,0,1,0,0,100,200
3,Chain,7,0,skill_comet,skill_shards,,2000,3,0,0.05,400,0
4,Sparks,7,0,Particle/sparks.plist,,,2000,3,0,0.05,400,0
5,Trap,9,0,20,1,0,skill_puddle,0,0,20,50
)";

// The 13 at the end is the action that runs when the burn is over.
constexpr std::string_view kBuffs = R"(names
types
notes
1,Burn,0,buff_burn.png,buff_burn,,buff_thaw,3,1,,0,0,10,1,1,0,0,0,13
)";

// The 14 is the action of the shield's ticks. It closes a circle: action 14 leads to 15, 15 gives
// this shield, and the shield runs 14 again. A search that did not remember where it had been
// would never end.
constexpr std::string_view kShields = R"(names
types
notes
1,Guard,0,,shield_start,,shield_own,,shield_end,2,1,2,0,0,0,0,14,0,1,0.1,,0,0
)";

// Each entry is an action's id followed by its commands. Some commands name another action in
// turn: the damage in 14 leads to 15, and the object in 16 is given 17 for its end.
constexpr std::string_view kActions[]{
    R"([11, ["skill_object", 1, 0, 0, 100]])",
    R"([12, ["Buff", 1]])",
    R"([13, ["charEffect", "skill_heal", false]])",
    R"([14, ["damageRect", 100, 180, 90, 15], ["layerEffect", "skill_whirl", 0, 0]])",
    R"([15, ["Shield", 1]])",
    R"([16, ["skill_object", 2, 0, 0, 100, 17]])",
    R"([17, ["Buff", 77]])",
    R"([18, ["charEffect", "skill_quake", true]])",
    R"([19, ["throw_obj", 3, 0, 0, 100, 0, 1, 100, 0], ["skill_object", 4], ["skill_object", 5]])",
    R"([20, ["layerEffect", "skill_splash", 0, 0]])",
};

// Puts four tables of its own in place of those that the base class has set up, and adds the
// actions that their rows name. The base constructor runs first, so these rows win.
class SkillEffectsTest : public Fighters {
 protected:
  SkillEffectsTest() {
    auto& tables = *NNormalDataMgr::getInstancePtr();
    for (const auto& [table, text] : {std::pair{MapTable::Skill, kSkills},
                                      {MapTable::SkillObject, kObjects},
                                      {MapTable::SkillBuff, kBuffs},
                                      {MapTable::ShieldBuff, kShields}}) {
      // The loader is asked for a table by name but gives this text whatever the name.
      tables.reload(table, [text](std::string_view) { return std::string{text}; });
    }
    for (const std::string_view action : kActions) GameActionManager::getInstancePtr()->CreateGameAction(json(action));
  }

  // Copies the names into strings, because the collection is gone once the function returns.
  static std::vector<std::string> effectsOf(int skillId) {
    SkillEffects effects;
    effects.addSkill(*gameTables().GetNormalData<DataSkill>(skillId));
    return {effects.names().begin(), effects.names().end()};
  }
};

// Skill 1 shows how far the search goes: action 11 throws object 1, which shows skill_blaze and
// runs 12; 12 gives the burn with buff_burn and buff_thaw; and its end runs 13 with skill_heal.
// Order is free, but a name listed twice would fail.
TEST_F(SkillEffectsTest, ASkillListsWhatItsActionsObjectsBuffsAndShieldsShowEachOnce) {
  const struct {
    int skill;
    std::vector<std::string> effects;
  } cases[]{
      // A flying picture is no effect; the burn's end runs an action of its own.
      {1, {"skill_blaze", "buff_burn", "buff_thaw", "skill_heal"}},
      // The follow-up leads back to the skill.
      {2, {"skill_swing", "skill_dash"}},
      // The shield's ticks run the action that gave it again.
      {4, {"skill_whirl", "shield_start", "shield_own", "shield_end"}},
      // What the mine runs at its end, and nothing for a buff that the table lacks.
      {5, {"skill_slam", "skill_quake"}},
      // Particles are no effect.
      {6, {"skill_comet", "skill_shards", "skill_puddle", "skill_splash"}},
      {7, {}},
  };
  for (const auto& [skill, effects] : cases) {
    EXPECT_THAT(effectsOf(skill), UnorderedElementsAreArray(effects)) << "skill " << skill;
  }
}

// Making a fighter is what loads its effects, and only between BeginFight and EndFight. Scene and
// view are varied to show that they have no say: BattlePlay with the World view appears both with
// a fight and without.
TEST_F(SkillEffectsTest, AFighterLoadsAheadEveryEffectOfItsSkillsInAnyFightWhateverScreenItWasBegunFrom) {
  const auto loaded = [](std::string_view effect) {
    return NSpineCache::getInstancePtr()->isLoaded(NEffectMgr::getInstancePtr()->EffectInfo(effect)->file);
  };
  const struct {
    bool fight;
    SceneType scene;
    LobbyView view;
  } cases[]{{true, SceneType::NormalPlay, LobbyView::School},
            {true, SceneType::ArenaPlay, LobbyView::Arena},
            // A stage started from the chapter map keeps the lobby's view of the stage selection.
            {true, SceneType::NormalPlay, LobbyView::StageSelect},
            {true, SceneType::BattlePlay, LobbyView::World},
            // A figure of the school never fights.
            {false, SceneType::Lobby, LobbyView::School},
            {false, SceneType::BattlePlay, LobbyView::World}};
  for (const auto& [fight, scene, view] : cases) {
    SCOPED_TRACE(fmt::format("fight {}, scene {}, view {}", fight, static_cast<int>(scene), static_cast<int>(view)));
    // Starts each case with nothing loaded, or the effects of the case before would still count.
    NSpineCache::getInstancePtr()->CacheLoadInit();
    SceneControl::m_CurrSceneType = scene;
    BaseLayer::m_LayerState = view;
    if (fight) manager.BeginFight();
    // This is the rock fighter, whose first skill slot holds skill 1.
    player();
    manager.EndFight();
    // The first four come from skill 1. The last two are in no row above, and are loaded for the
    // fight as well.
    for (const std::string_view effect :
         {"skill_blaze", "buff_burn", "buff_thaw", "skill_heal", "hit_skill", "ui_fx_critical_enemy_win"}) {
      EXPECT_EQ(loaded(effect), fight) << effect;
    }
  }
  // The view is static and would carry over into the next test.
  BaseLayer::m_LayerState = LobbyView::School;
}

TEST_F(SkillEffectsTest, TheEndOfAFightLetsGoOfThePicturesDecodedAheadForItThatNothingDrew) {
  auto& textures = engine::TextureCache::instance();
  // Goes from the effect's name to its skeleton, then to the picture of its atlas, and asks
  // whether that still holds decoded pixels that were read from a file.
  const auto decoded = [&](std::string_view effect) {
    const auto data = NSpineCache::getInstancePtr()->getData(NEffectMgr::getInstancePtr()->EffectInfo(effect)->file);
    const engine::TexturePtr picture = textures.tryLoad(data->atlas->textureName);
    return std::get<engine::Texture::File>(picture->source()).decoded.has_value();
  };
  SceneControl::m_CurrSceneType = SceneType::NormalPlay;
  // Has to be on before the fighter is made, since that is when its pictures are asked for. The
  // cache is shared, so it is switched off again below.
  textures.setDecodesAhead(true);
  manager.BeginFight();
  player();
  // Decoding ahead finishes some time later, so frames are played until both pictures are ready.
  // Without this the last check would pass even if nothing had ever been decoded.
  driver.waitUntil([&] { return decoded("skill_blaze") && decoded("hit_skill"); });
  manager.EndFight();
  textures.setDecodesAhead(false);
  EXPECT_FALSE(decoded("skill_blaze") || decoded("hit_skill"));
}

}  // namespace
