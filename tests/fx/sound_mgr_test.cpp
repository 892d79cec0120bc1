/*
 * Checks which clips the sound manager keeps, restarts, forgets and frees. A test starts sounds by
 * name, takes the clip id from the manager and looks it up in the audio engine, so both sides have
 * to agree. The sound data must load before the first call, and all sounds stop after each test so
 * that no clip runs on into the next.
 */
#include "fx/sound_mgr.h"

#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "support/engine/driver.h"

namespace {

class SoundService : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(sounds.LoadData()); }
  void TearDown() override { sounds.stopAllSound(); }
  [[nodiscard]] int idOf(std::string_view name) const { return sounds.GetEffectPlaySound(name); }

  Driver driver;
  NSoundMgr& sounds = *NSoundMgr::getInstancePtr();
  engine::Audio& audio = engine::Audio::instance();
};

TEST_F(SoundService, AnEffectGoesOnOrRestartsAndIsForgottenAtItsEnd) {
  sounds.effectSound("pc_hit", false);
  const int first = idOf("pc_hit");
  sounds.effectSound("pc_hit", false);
  EXPECT_EQ(idOf("pc_hit"), first);
  // The true flag ends the running clip and starts another, so the old id loses its status while
  // the new one has one.
  sounds.effectSound("pc_hit", true);
  EXPECT_FALSE(audio.status(first));
  EXPECT_TRUE(audio.status(idOf("pc_hit")));
  driver.step(2);
  EXPECT_EQ(idOf("pc_hit"), NSoundMgr::kNotPlaying);
}

TEST_F(SoundService, MusicGoesOnWhenAskedForAgainAndStartsAnewAfterAStop) {
  for (const bool musicOnly : {true, false}) {
    sounds.playSound("bgm_lobby");
    const int first = idOf("bgm_lobby");
    sounds.playSound("bgm_lobby");
    EXPECT_TRUE(audio.status(first));
    // Either stop has to drop the id, so that the next playSound starts a clip again.
    musicOnly ? sounds.stopBgm() : sounds.stopAllSound();
    EXPECT_EQ(idOf("bgm_lobby"), NSoundMgr::kNotPlaying);
    sounds.playSound("bgm_lobby");
    EXPECT_TRUE(audio.status(idOf("bgm_lobby")));
  }
}

TEST_F(SoundService, TheTwoVolumesAreApart) {
  sounds.playSound("bgm_lobby");
  sounds.playSound("pc_hit");
  sounds.setBackgroundVolume(0.5f);
  sounds.setEffectVolume(0.25f);
  EXPECT_EQ(audio.status(idOf("bgm_lobby"))->volume, 0.5f);
  EXPECT_EQ(audio.status(idOf("pc_hit"))->volume, 0.25f);
}

TEST_F(SoundService, ASceneChangeFreesWhatNeitherPlaysNorStays) {
  sounds.Preload("Button_common");
  sounds.Preload("pc_swing");
  sounds.playSound("pc_hit");
  sounds.removeAllCache();
  // Button_common stays though silent, pc_hit is held by its running clip, and pc_swing was only
  // loaded ahead.
  EXPECT_TRUE(audio.isCached("sound/Button_common.ogg"));
  EXPECT_TRUE(audio.isCached("sound/pc_hit.ogg"));
  EXPECT_FALSE(audio.isCached("sound/pc_swing.ogg"));
}

}  // namespace
