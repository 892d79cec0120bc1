/*
 * Starts the game on a data folder whose settings file is empty, cut short, wrongly typed or
 * binary, and expects the notice, the lobby as Robin and no join command. The folder is played
 * once, and every start spoils a fresh copy of it, so one start cannot mend the file for the next.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "engine/storage/files.h"
#include "engine/storage/key_value_store.h"
#include "net/connection/net_user_info.h"
#include "support/earlier_process.h"
#include "support/player.h"

using testing::Contains;
using testing::Not;

namespace {

namespace fs = std::filesystem;

constexpr const char* kNotice = "Some settings could not be read";

/// The data folder of a device that has played Robin's school, and quit.
void playEarlier(const fs::path& saved) {
  ASSERT_TRUE(inEarlierProcess([&] {
    Player first{Account::afterTutorial().named("Robin")};
    first.server().stop();
    fs::copy(first.dataDir().path(), saved, fs::copy_options::recursive);
  }));
}

/// Starts the game on `saved` with its settings file replaced by `damage`, and expects Robin's school back.
void startWithDamage(const fs::path& saved, const std::string& damage, const char* shot = nullptr) {
  // The copy is named by the damage's length, so the damages need different lengths: here 0, 40,
  // 17 and 10 bytes give data_0, data_40, data_17 and data_10.
  const fs::path folder = fs::path{saved}.concat("_" + std::to_string(damage.size()));
  fs::copy(saved, folder, fs::copy_options::recursive);
  std::ofstream(folder / engine::KeyValueStore::kFileName, std::ios::binary | std::ios::trunc) << damage;

  Player player{Player::Launch{.savedData = folder}};
  player.waitForScene(SceneType::Login);
  player.waitUntil([&] { return player.seesText(kNotice); });
  if (shot) player.screenshot(shot);
  player.goToLobby();
  EXPECT_EQ(userInfo().nickname, "Robin");
  EXPECT_THAT(player.takeCommands(), Not(Contains("join")));
}

}  // namespace

TEST(DamagedSettings, EachDamageKeepsTheDeviceAndTheSchoolAndIsToldOnce) {
  const TempDir saved;
  playEarlier(saved.path() / "data");
  const std::string damages[] = {"", R"({"AgreePopup": "1", "Login_DB_ID": "desk)", R"({"AgreePopup": 1})"};
  for (const std::string& damage : damages) {
    EXPECT_TRUE(inEarlierProcess([&] { startWithDamage(saved.path() / "data", damage); })) << damage;
  }
  // The length is passed because the text would otherwise end at its first null byte, which is its
  // first byte, and repeat the empty damage.
  startWithDamage(saved.path() / "data", std::string("\0\x9f\xff\x01{\"Log\0", 10), "settings_damaged");
}
