#include "arena/battle/game_arena_versus.h"

#include <gtest/gtest.h>

#include "common/scene_control.h"
#include "engine/core/diagnostics.h"
#include "fx/effect_mgr.h"
#include "support/screen_driver.h"

namespace {

// The intro waits for its versus sign; a sign that cannot be drawn must not leave a spent ticket behind an intro that
// swallows every touch for ever.
TEST(ArenaVersus, AnIntroWithoutItsSignGoesStraightToTheFight) {
  ScreenDriver driver;
  NEffectMgr::getInstancePtr()->Clear();
  SceneControl::m_NextSceneType = SceneType::None;
  auto& versus = driver.open<GameArenaVersus>();
  versus.eventArenaStart();
  driver.step(3);
  EXPECT_TRUE(versus.isVisible());
  EXPECT_EQ(SceneControl::m_NextSceneType, SceneType::ArenaPlay);
  const auto misses = engine::diagnostics::take();
  EXPECT_FALSE(misses.empty()) << "the missing sign is reported";
}

}  // namespace
