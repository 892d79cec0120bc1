/*
 * Checks that the effect and sound tables name things that exist and work, by loading them through
 * the engine's own classes. Each effect is also drawn as a strip of moments and saved as a picture
 * for the eye, while the particle and sound tests only ask whether something is emitted or played.
 */
#include <gtest/gtest.h>
#include <json/json.h>

#include <cstdlib>
#include <sstream>

#include "engine/audio/audio.h"
#include "engine/render/clipping_node.h"
#include "engine/render/color_layer.h"
#include "engine/render/particle_system.h"
#include "engine/skeleton/skeleton_node.h"
#include "engine/storage/files.h"
#include "support/engine/driver.h"

namespace {

using namespace engine;

constexpr Size kCell{260, 260};
// Shares of an animation's length, closer together at its start; 1.0 is its last moment.
constexpr std::array kShares{0.08f, 0.2f, 0.35f, 0.55f, 0.8f, 1.0f};

Json::Value readJson(std::string_view file) {
  Json::Value root;
  // A file that cannot be read throws here, so a missing table fails the test and does not pass as
  // an empty one.
  std::istringstream{Files::instance().read(file).value()} >> root;
  return root;
}

/// Shows some moments of an animation side by side, made smaller where its pictures are large.
void showStrip(Driver& driver, const SkeletonDataPtr& data, const SkeletonAnimation& animation) {
  float scale = 1;
  // The widest picture may take 80 percent of a cell, and nothing is enlarged. A picture 416 wide
  // gets 208 / 416, a scale of 0.5.
  for (const auto& image : data->images) scale = std::min(scale, 0.8f * kCell.width / image.box.width);

  // One driver serves all rows, so the strip of the previous effect has to go first.
  driver.scene().removeAllChildren();
  for (size_t index = 0; index < kShares.size(); ++index) {
    auto* cell = driver.add<ClippingNode>();
    // The clipping keeps a large effect out of its neighbours, and the 2 units less leave a gap
    // between the cells.
    cell->setContentSize(kCell - Size{2, 0});
    cell->setPositionX(kCell.width * index);
    cell->add<ColorLayer>(Color::rgb(0x5f7f8c), kCell);
    auto* effect = cell->add<SkeletonNode>(data);
    effect->setPosition(kCell.center());
    effect->setScale(scale);
    // Without a loop the last share shows the end of the animation; a looping one would be back at
    // its beginning.
    effect->setAnimation(0, animation.name, false);
    effect->update(animation.duration * kShares[index]);
  }
}

TEST(Effects, EveryRowHasItsAnimation) {
  Driver driver{{kCell.width * kShares.size(), kCell.height}};
  const Json::Value table = readJson("jsondata/EffectData.json");
  // An empty table would otherwise pass without one row having been checked.
  ASSERT_FALSE(table["effectInfo"].empty());
  for (const Json::Value& row : table["effectInfo"]) {
    const std::string name = row[0].asString();
    const auto data = SkeletonData::load(row[1].asString());
    const SkeletonAnimation* animation = data ? data->findAnimation(name) : nullptr;
    EXPECT_TRUE(animation) << name;
    // The other rows are still checked, so one run names all the missing animations.
    if (!animation) continue;
    showStrip(driver, data, *animation);
    driver.screenshot("effects/" + name);
  }
}

TEST(Effects, TheEyeAuraEmits) {
  Driver driver;
  for (const char* file : {"etc/eye_aura_l.plist", "etc/eye_aura_r.plist"}) {
    const auto aura = ParticleSystem::create(file);
    ASSERT_TRUE(aura) << file;
    driver.scene().addChild(aura);
    driver.step(30);
    EXPECT_GT(aura->particleCount(), 10u);
  }
}

TEST(Sounds, EveryRowHasAFileThatDecodes) {
  const Driver driver;
  // SDL reads this when the audio opens, so it has to be set before. With the dummy driver the
  // test needs no sound device.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Audio& audio = Audio::instance();
  ASSERT_TRUE(audio.open());
  for (const Json::Value& row : readJson("jsondata/sound.json")) {
    EXPECT_NE(audio.play(row[0].asString(), Audio::Repeat::Once, 0), kNoSound) << row[0];
    audio.stopAll();
  }
  audio.close();
}

}  // namespace
