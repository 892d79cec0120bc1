/*
 * Damages one row of the ring's button data at a time and checks that just that row's button
 * disappears. Each round overrides the data file with the damaged copy, opens the popup again and
 * compares its captions with those read from the intact file. The row is put back at the end of
 * the round, so damage doesn't pile up.
 */
#include <json/value.h>

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "data/json_file.h"
#include "engine/core/diagnostics.h"
#include "engine/net/json_text.h"
#include "school/facilities/ring/game_school_npc_button_popup.h"
#include "support/damaged_rows.h"
#include "support/screen_driver.h"

namespace {

/// The ring's own buttons of each member of staff, by caption.
std::vector<std::vector<std::string>> ownButtons(GameSchoolNpcButtonPopup& ring) {
  std::vector<std::vector<std::string>> members;
  for (int npc = 0; npc < kSchoolNpcCount; ++npc) {
    ring.SetNpcType(SchoolNpc{npc});
    std::vector<std::string>& own = members.emplace_back();
    const auto& buttons = ring.ring();
    // The first and last buttons of the ring are not the member's own and are left out. Writing
    // index + 1 < size() instead of size() - 1 avoids an unsigned wrap on an empty ring.
    for (std::size_t index = 1; index + 1 < buttons.size(); ++index) own.push_back(buttons[index]->text);
  }
  return members;
}

class DamagedRingData : public testing::TestWithParam<uint32_t> {};

INSTANTIATE_TEST_SUITE_P(Seeds, DamagedRingData, testing::Values(1U, 7U, 4099U, 918273U, 20240611U));

TEST_P(DamagedRingData, ABadButtonRowLosesOnlyItsButton) {
  ScreenDriver driver;
  Json::Value file;
  ASSERT_TRUE(NJsonParse(file, GameSchoolNpcButtonPopup::kDataFile));
  const auto intact = ownButtons(driver.open<GameSchoolNpcButtonPopup>());
  // Drops what opening the intact file recorded, so that the check in the rounds sees only their
  // own entries.
  std::ignore = engine::diagnostics::take();

  // The choice of member, row and damage all draw on this one engine, so a failing seed repeats
  // the same rounds.
  std::mt19937 random{GetParam()};
  for (int round = 0; round < 12; ++round) {
    const int npc = static_cast<int>(random() % kSchoolNpcCount);
    Json::Value& rows = file[std::to_string(npc)];
    ASSERT_TRUE(rows.isArray() && rows.size() > 0) << npc;
    const auto victim = static_cast<Json::ArrayIndex>(random() % rows.size());
    const Json::Value before = rows[victim];
    rows[victim] = damagedRow(before, random);

    const DataFileOverride damaged{GameSchoolNpcButtonPopup::kDataFile, file};
    auto& ring = driver.open<GameSchoolNpcButtonPopup>();

    auto expected = intact;
    auto& own = expected[static_cast<std::size_t>(npc)];
    // Rows and own buttons run in the same order, so the victim's row index is also the index of
    // the caption to remove.
    own.erase(own.begin() + victim);
    EXPECT_EQ(ownButtons(ring), expected)
        << "member " << npc << ", row " << victim << ": " << engine::toJsonText(rows[victim]);
    for (const auto& miss : engine::diagnostics::take()) ADD_FAILURE() << miss.describe();
    rows[victim] = before;
  }
}

}  // namespace
