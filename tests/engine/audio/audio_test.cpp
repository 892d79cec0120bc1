/*
 * Plays a short beep with a working audio driver and again with none, and expects the same finish
 * reports either way. play() has the id of a sound that ends added to a shared list, and
 * waitUntilFinished() runs the work posted to the game thread so that those reports can arrive
 * before a test checks the list.
 */
#include "engine/audio/audio.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/core/diagnostics.h"
#include "engine/core/game_thread.h"
#include "engine/storage/files.h"
#include "support/engine/temp_dir.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;

/// A twentieth of a second of 8-bit silence.
const std::string kShortWave =
    "RIFF\xB4\x01\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1F\0\0\x40\x1F\0\0\x01\0\x08\0data\x90\x01\0\0"s +
    std::string(400, '\x80');

/// The parameter says whether there is a sound card.
class AudioTest : public testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(writeFileAtomically(beep, kShortWave));
    // SDL reads this variable when its audio starts, so it has to be set before open().
    setenv("SDL_AUDIODRIVER", GetParam() ? "dummy" : "none", 1);
    ASSERT_EQ(audio.open(), GetParam());
  }
  void TearDown() override { audio.close(); }

  SoundId play(Audio::Repeat repeat) {
    const SoundId id = audio.play(beep, repeat, 0.5f);
    audio.setFinishCallback(id, [this](SoundId done, const std::string&) { finished.push_back(done); });
    return id;
  }

  void waitUntilFinished(SoundId id) {
    // Gives up after 2000 waits of 5 ms, about ten seconds. A sound that hangs then shows up as an
    // id absent from the list.
    for (int tries = 0; tries < 2000 && audio.status(id); ++tries) {
      std::this_thread::sleep_for(5ms);
      game_thread::runPosted();
    }
  }

  TempDir folder;
  // Built from folder, so it has to stay declared below it.
  const std::string beep = folder.file("beep.wav");
  Audio& audio = Audio::instance();
  std::vector<SoundId> finished;
};

TEST_P(AudioTest, OnlyASoundThatPlaysToItsEndReportsIt) {
  const SoundId music = play(Audio::Repeat::Loop);
  audio.stop(play(Audio::Repeat::Once));
  const SoundId effect = play(Audio::Repeat::Once);
  // Emptying the cache while both sounds play must cut neither short.
  audio.uncacheAll();
  waitUntilFinished(effect);

  EXPECT_THAT(finished, testing::ElementsAre(effect));
  EXPECT_TRUE(audio.status(music));
}

TEST_P(AudioTest, MoreSoundsThanVoicesAllFinish) {
  std::vector<SoundId> crowd(100);
  for (SoundId& id : crowd) id = play(Audio::Repeat::Once);
  for (const SoundId id : crowd) waitUntilFinished(id);
  EXPECT_THAT(finished, testing::UnorderedElementsAreArray(crowd));
}

TEST_P(AudioTest, AMissingOrDamagedFileIsReported) {
  EXPECT_EQ(audio.play("no_such.wav", Audio::Repeat::Once, 1), kNoSound);
  EXPECT_EQ(diagnostics::take().size(), 1u);
  if (!GetParam()) return;

  // Twenty bytes end right after the size of the fmt chunk, before the format itself and the
  // samples.
  ASSERT_TRUE(writeFileAtomically(beep, kShortWave.substr(0, 20)));
  EXPECT_EQ(play(Audio::Repeat::Once), kNoSound);
  EXPECT_EQ(diagnostics::take().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Engine, AudioTest, testing::Bool(),
                         [](const auto& test) { return test.param ? "WithSoundCard" : "Silent"; });

}  // namespace
}  // namespace engine
