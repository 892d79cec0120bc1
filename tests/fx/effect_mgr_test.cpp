/*
 * Checks how effects are chosen from table rows, placed in the scene and reused, and how the
 * skeleton cache beneath them loads and drops data. NEffectMgr looks up a row by name, takes a
 * node from the pool of that row's skeleton and puts it on a layer tier or a given parent; a node
 * that has ended can be handed out again. EffectService replaces the game's table with a few rows
 * of its own, so that pool sizes and layers are known. The last test reads the game's own table
 * instead and plays its UI effects to the end.
 */
#include "fx/effect_mgr.h"

#include <gtest/gtest.h>

#include <set>

#include "data/json_file.h"
#include "engine/core/diagnostics.h"
#include "engine/core/random.h"
#include "engine/render/draw_list.h"
#include "engine/storage/files.h"
#include "fx/re_skeleton_animation.h"
#include "fx/spine_cache.h"
#include "support/screen_driver.h"

namespace {

using namespace engine;
using namespace std::chrono_literals;

// A skeleton's path, which is its key in the cache and, in the manager, the key of its pool. The
// two names below are what RunEffect is called with.
constexpr const char* kFades = "Img/ui/effect/screen_change";
constexpr const char* kFadeIn = "screen_change_white_fade-in";
constexpr const char* kFadeOut = "screen_change_white_fade-out";

/// Rows of our own over the game's skeletons. The two fades share one.
constexpr std::string_view kTable = R"({
  "effectInfo": [
    ["screen_change_white_fade-in", "Img/ui/effect/screen_change", "", false, "uiLayer", "", false, 2],
    ["screen_change_white_fade-out", "Img/ui/effect/screen_change", "", false, "uifront", "", true, 50],
    ["hit_skill", "Img/ui/effect/hit_skill", "body", false, "front", "", true],
    ["cover_hit", "Img/ui/effect/cover_hit", "", true, "char", "", false, 0],
    ["dust_dead", "Img/ui/effect/dust_dead", "", false, "outLine_back", ""],
    ["start_fight01", "Img/ui/effect/start_fight01", "", false, "elsewhere", ""]
  ],
  "UIEffect": [["hit_skill", "Img/ui/effect/hit_skill", false, "back", ""]]
})";

// Columns of effectInfo that the tests rely on, counted from one: name, skeleton, bone, whether it
// loops, layer, and in the eighth the pool size. UIEffect has its own rows, with the loop flag
// third, so the same name can stand in both.
class EffectService : public testing::Test {
 protected:
  EffectService() {
    content.write("jsondata/EffectData.json", kTable);
    // Searched first, this folder hides the game's own file of that name, while the skeletons are
    // still found in theirs. It has to be in place before LoadData reads the table.
    Files::instance().addSearchPath(content.path(), Files::Priority::First);
    effects.LoadData();
  }

  TempDir content;
  ScreenDriver driver;
  NEffectMgr& effects = *NEffectMgr::getInstancePtr();
  NSpineCache& cache = *NSpineCache::getInstancePtr();
};

TEST_F(EffectService, PlacesAnEffectByItsRow) {
  // Pairs a row with the tier that its fifth column stands for; "uifront", for example, leads to
  // UiEffect.
  const std::pair<const char*, LayerTier> kPlaces[] = {{kFadeIn, LayerTier::Ui},
                                                       {kFadeOut, LayerTier::UiEffect},
                                                       {"hit_skill", LayerTier::EffectFront},
                                                       {"cover_hit", LayerTier::Game},
                                                       {"dust_dead", LayerTier::OutLine}};
  for (const auto& [name, tier] : kPlaces) {
    EXPECT_EQ(effects.RunEffect(name, {})->parent(), driver.layer().tier(tier)) << name;
  }
  // A layer name that isn't known still yields an effect, but one without a parent, which the
  // caller would have to add.
  EXPECT_FALSE(effects.RunEffect("start_fight01", {})->parent());
  EXPECT_FALSE(effects.RunEffect("", {}));
  EXPECT_FALSE(effects.RunEffect("unheard_of", {}));
  EXPECT_EQ(diagnostics::take().size(), 1u);
}

TEST_F(EffectService, OnlyLoopsAndUiEffectsStayWhenTheyEnd) {
  Node* holder = driver.add<Node>();
  // Three ways to play under the same holder: once, as a loop, and as a UI effect, which also
  // plays once here. After a second only the first has taken itself off.
  Node* once = effects.RunEffect("hit_skill", holder, {});
  const Node* loop = effects.RunEffect("cover_hit", holder, {});
  const Node* ui = effects.CreateUIEffectAuto("hit_skill", holder);
  driver.run(1s);
  EXPECT_FALSE(once->parent());
  EXPECT_EQ(loop->parent(), holder);
  EXPECT_EQ(ui->parent(), holder);
  // The pool kept the node after it left the scene, which is also why the pointer may still be
  // used above.
  EXPECT_EQ(effects.RunEffect("hit_skill", {}), once);
}

TEST_F(EffectService, AFullPoolCutsItsOldestEffectShortAndForgetsItsUser) {
  ReSkeletonAnimation* oldest = effects.RunEffect(kFadeIn, {});
  // The listeners belong to the first user. Being cut short must not call them, and the next
  // user's run must not either.
  oldest->setCompleteListener([](const TrackEntry&) { FAIL(); });
  oldest->setEndListener([](const TrackEntry&) { FAIL(); });
  oldest->setRotation(45);
  const ReSkeletonAnimation* second = effects.RunEffect(kFadeOut, {});
  EXPECT_NE(second, oldest);
  // The pool has room for two, from the row of the fade-in, although the fade-out's row says 50.
  // The third call therefore takes the node that has been playing longest and sets its rotation
  // back to 0.
  EXPECT_EQ(effects.RunEffect(kFadeOut, {}), oldest) << "the first row of a skeleton sizes its pool";
  EXPECT_EQ(oldest->rotation(), 0);
  EXPECT_EQ(effects.RunEffect(kFadeOut, {}), second);
  // Lets the reused nodes play on to their end, where listeners left behind would fail the test.
  driver.run(1s);

  EXPECT_EQ(effects.RunEffect("cover_hit", {}), effects.RunEffect("cover_hit", {})) << "a pool of 0 holds one";
  // A row without the eighth column gets ten.
  EXPECT_EQ(effects.EffectInfo("hit_skill")->poolSize, 10);
}

TEST_F(EffectService, ANodeThatWentWithItsParentPlaysAgain) {
  Node* holder = driver.add<Node>();
  const Node* first = effects.RunEffect("hit_skill", holder, {});
  // The effect leaves the scene with its parent, before its own end. The pool must see it as free,
  // or the next call would get another node.
  holder->removeFromParent();
  ASSERT_EQ(effects.RunEffect("hit_skill", {}), first);
  driver.run(1s);
  EXPECT_FALSE(first->parent());
}

TEST_F(EffectService, FollowsABoneOfAMirroredFighter) {
  auto* fighter = driver.add<Node>();
  fighter->setPosition({100, 50});
  fighter->setScale(-2, 2);
  const auto* skeleton = fighter->add<SkeletonNode>(cache.getData("character/jun"));
  // In the skeleton's own coordinates, before the fighter's position and scale.
  const Vec2 bone = skeleton->bonePosition("body").value();
  const Node* onTier = effects.RunEffect("hit_skill", skeleton, fighter, true);
  // On a tier the effect has to repeat the fighter's transform itself: a bone at (10, 30) gives
  // (100 - 20, 50 + 60) = (80, 110), and the scale is taken over with its mirroring. With false
  // the position stays the bone's own.
  EXPECT_EQ(onTier->position(), (Vec2{100 - 2 * bone.x, 50 + 2 * bone.y}));
  EXPECT_EQ(onTier->scaleX(), -2);
  EXPECT_EQ(effects.RunEffect("hit_skill", skeleton, fighter, false)->position(), bone);
}

TEST_F(EffectService, HitsDrawTheSameNumbersWhetherOrNotTheyShow) {
  // A second generator with the same seed foretells each number that the hit will draw, in the
  // order x, y, rotation. A draw of 0.5 puts the effect at x 0.1 and y 70.1.
  Random expected{7};
  Random::instance().seed(7);
  effects.HitEffect(*driver.add<Node>(), 100);
  const Node& hit = *driver.layer().tier(LayerTier::EffectFront)->children().front();
  EXPECT_FLOAT_EQ(hit.position().x, -30 + 60.2f * expected.unit());
  EXPECT_FLOAT_EQ(hit.position().y, 40 + 60.2f * expected.unit());
  EXPECT_FLOAT_EQ(hit.rotation(), 100 * expected.unit());

  effects.Clear();
  // Can't show after Clear but still takes one number. If it didn't, later draws would depend on
  // whether a hit was visible.
  effects.HitAddEffect({});
  expected.next();
  EXPECT_EQ(Random::instance().next(), expected.next());
  EXPECT_EQ(diagnostics::take().size(), 1u);
}

TEST_F(EffectService, EmptyingThePoolsDropsTheSkeletonsThatAreNotKept) {
  const Weak<Node> playing = effects.RunEffect(kFadeIn, {});
  // Marks by effect name what is to be kept, whereas the cache is asked by path.
  effects.ChannelEffectCache("hit_skill");
  effects.ChannelRemove();
  // ChannelRemove destroys pooled nodes even while they play; the last line shows that a dropped
  // skeleton is simply loaded again on demand.
  EXPECT_FALSE(playing);
  EXPECT_FALSE(cache.isLoaded(kFades));
  EXPECT_TRUE(cache.isLoaded("Img/ui/effect/hit_skill"));
  EXPECT_TRUE(effects.RunEffect(kFadeIn, {}));
}

TEST_F(EffectService, FightersShareAShaderAndScreensGetCopies) {
  // Fighters get the same state on each call, so a value set on it holds for all of them. Screens
  // get a new one each time and can change theirs alone.
  EXPECT_EQ(effects.GetCharShaderState(ShaderIndex::Gray), effects.GetCharShaderState(ShaderIndex::Gray));
  EXPECT_NE(effects.GetShaderState(ShaderIndex::Gray), effects.GetShaderState(ShaderIndex::Gray));
  EXPECT_EQ(effects.GetShaderState(ShaderIndex::Isometric)->shader().name(), "Shader/Isometric.fsh");
  EXPECT_FALSE(effects.GetShaderState(ShaderIndex{16}));
}

TEST_F(EffectService, TheCacheDropsByTypeAndNodesOutliveThat) {
  const auto data = cache.getData("character/jun.png");
  ASSERT_TRUE(data) << "a key is cut at its first dot";
  EXPECT_EQ(cache.getData("character/jun.png"), data);

  for (const auto& [key, id] : {std::pair{"character/mina", 1}, std::pair{"character/pip", 2}}) {
    driver.add<SkeletonNode>(cache.getData(key))->setAnimation(0, "kid_char_idle", true);
    cache.setType(key, SpineCacheType::Character, id);
  }
  // Decides by the id given to setType. Only entries of the requested type are asked about, so
  // "character/jun", which was never given one, stays although nothing claims it.
  cache.isCharacterInUse = [](int id) { return id == 1; };
  cache.RemoveCacheType(SpineCacheType::Character);
  EXPECT_TRUE(cache.isLoaded("character/mina"));
  EXPECT_FALSE(cache.isLoaded("character/pip"));
  EXPECT_TRUE(cache.isLoaded("character/jun.png"));

  cache.CacheLoadInit();
  // The nodes go on animating with data that the cache no longer holds; the next getData loads a
  // new object.
  driver.step(2);
  EXPECT_NE(cache.getData("character/jun.png"), data);
}

/// A UI effect stays on its last frame, so one that plays once has to end with nothing to see.
TEST(EffectContent, AUiEffectThatPlaysOnceEndsInvisible) {
  // These leave something on purpose: a cover of a change of scene or of view, which goes with what it covered, the
  // star that a grade-up adds to a card, and the scouting's board, on which the verdict's next animation goes on.
  const std::set<std::string> kMeantToStay{"screen_change_white_fade-in", "ui_fx_worldloading", "promotion_star",
                                           "promotion_star_high", "ui_gacha_direct_start"};
  ScreenDriver driver;
  NEffectMgr& effects = *NEffectMgr::getInstancePtr();
  effects.LoadData();
  Json::Value table;
  ASSERT_TRUE(NJsonParse(table, "jsondata/EffectData.json"));
  // Collected in a pass of its own, since a looping row may come after the one that ends on it.
  std::set<std::string> loopingSkeletons;
  for (const Json::Value& row : table["UIEffect"]) {
    if (row[2].asBool()) loopingSkeletons.insert(row[1].asString());
  }

  int checked = 0;
  for (const Json::Value& row : table["UIEffect"]) {
    const std::string name = row[0].asString();
    // A press ends on the look at rest of its button, which is the loop of the same skeleton.
    if (row[2].asBool() || kMeantToStay.contains(name) || loopingSkeletons.contains(row[1].asString())) continue;
    ReSkeletonAnimation* effect = effects.CreateUIEffectAuto(name, driver.add<Node>());
    ASSERT_TRUE(effect) << name;
    bool completed = false;
    effect->setCompleteListener([&](const TrackEntry&) { completed = true; });
    // Stops after 1800 steps, so an effect that never completes fails the check below and doesn't
    // hang the run.
    for (int frame = 0; frame < 60 * 30 && !completed; ++frame) driver.step();
    ASSERT_TRUE(completed) << name;

    DrawList list;
    list.begin({1280, 720});
    effect->draw(list, {});
    // Counts by alpha because parts that have faded out may still be in the list as transparent
    // vertices.
    const auto shown = std::ranges::count_if(list.vertices(), [](const auto& vertex) { return vertex.color.a > 0; });
    EXPECT_EQ(shown, 0) << name << " still shows on its last frame; if that is meant, add it to the list above";
    effect->parent()->removeFromParent();
    ++checked;
  }
  // Fails if the table comes up nearly empty or the conditions above skip too much, when the loop
  // would otherwise pass without checking anything.
  EXPECT_GT(checked, 20);
}

}  // namespace
