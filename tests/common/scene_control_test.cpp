#include "common/scene_control.h"

#include <gtest/gtest.h>

#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "support/engine/driver.h"
#include "support/engine/heap_holes.h"

namespace {

using engine::Ref;
using engine::Scene;
using engine::TextureCache;

/// A scene that shows one picture file.
template <const char* picture>
Ref<Scene> sceneShowing() {
  auto scene = engine::make<Scene>();
  scene->addChild(engine::Sprite::create(picture));
  return scene;
}

constexpr char kFirst[] = "first_scene.png";
constexpr char kSecond[] = "second_scene.png";

class SceneChange : public testing::Test {
 protected:
  SceneChange() {
    engine::Files::instance().addSearchPath(pictures.path(), engine::Files::Priority::First);
    const engine::Image red{{8, 8}, engine::kRed};
    for (const char* name : {kFirst, kSecond}) EXPECT_TRUE(red.savePng(pictures.file(name)));
    SceneControl::addScene(SceneType::Test, sceneShowing<kFirst>);
    SceneControl::addScene(SceneType::Title, sceneShowing<kSecond>);
  }

  /// Changes the scene from inside a frame, as the game does, and lets the frames after it run.
  void changeTo(SceneType type) {
    engine::Director::instance().runningScene()->scheduleOnce("change", 0,
                                                              [type](float) { SceneControl::ChangeScene(type); });
    driver.step(3);
  }

  TempDir pictures;
  Driver driver;
};

TEST_F(SceneChange, ThePicturesOfTheSceneLeftAreDroppedOnceItIsFreed) {
  changeTo(SceneType::Test);
  ASSERT_TRUE(TextureCache::instance().contains(kFirst));

  changeTo(SceneType::Title);
  EXPECT_FALSE(TextureCache::instance().contains(kFirst));
  EXPECT_TRUE(TextureCache::instance().contains(kSecond));

  // Back and forth, the cache holds the running scene's picture alone, however often it changes.
  for (int round = 0; round < 3; ++round) {
    changeTo(SceneType::Test);
    changeTo(SceneType::Title);
  }
  EXPECT_FALSE(TextureCache::instance().contains(kFirst));
  EXPECT_TRUE(TextureCache::instance().contains(kSecond));
}

TEST_F(SceneChange, TheFreeHeapGoesBackOnceTheRendererHasLetGoOfTheSceneLeft) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer has an allocator of its own";
#endif
  changeTo(SceneType::Test);
  const HeapHoles holes;
  engine::Director::instance().runningScene()->scheduleOnce("change", 0,
                                                            [](float) { SceneControl::ChangeScene(SceneType::Title); });
  // The frame of the change, then the one that sweeps the cache and whose drawing frees the renderer's copies.
  driver.step(2);
  EXPECT_FALSE(holes.givenBack());
  driver.step();
  EXPECT_TRUE(holes.givenBack());
}

}  // namespace
