#include <json/value.h>

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "data/json_file.h"
#include "engine/core/diagnostics.h"
#include "engine/net/json_text.h"
#include "engine/storage/files.h"
#include "school/facilities/ring/game_school_npc_button_popup.h"
#include "support/engine/temp_dir.h"
#include "support/screen_driver.h"

namespace {

/// What a damaged row of a screen's data file may hold in place of its cells: another type, an extreme number, a
/// name that means nothing, too few cells.
Json::Value damagedRow(const Json::Value& row, std::mt19937& random) {
  const auto below = [&random](unsigned bound) { return random() % bound; };
  switch (below(6)) {
    case 0: return Json::Value{};
    case 1: return Json::Value{"E_UI_NOTHING"};
    case 2: return Json::Value{below(2) == 0 ? 2147483647 : -1};
    case 3: return Json::Value{Json::objectValue};
    case 4: {
      Json::Value shorter = row;
      if (shorter.isArray() && shorter.size() > 0) shorter.resize(below(shorter.size()));
      return shorter;
    }
    default: {
      // A popup name that names nothing, or a cell of the wrong type or empty.
      Json::Value retyped = row;
      const auto cell = static_cast<Json::ArrayIndex>(below(std::max(row.size(), 1U)));
      const Json::Value kinds[] = {Json::Value{cell == 0 ? "E_UI_NOTHING" : ""}, Json::Value{-1}, Json::Value{}};
      if (retyped.isArray()) retyped[cell] = kinds[below(3)];
      return retyped;
    }
  }
}

/// The ring's own buttons of each member of staff, by caption.
std::vector<std::vector<std::string>> ownButtons(GameSchoolNpcButtonPopup& ring) {
  std::vector<std::vector<std::string>> members;
  for (int npc = 0; npc < kSchoolNpcCount; ++npc) {
    ring.SetNpcType(SchoolNpc{npc});
    std::vector<std::string>& own = members.emplace_back();
    const auto& buttons = ring.ring();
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
  std::ignore = engine::diagnostics::take();

  std::mt19937 random{GetParam()};
  for (int round = 0; round < 12; ++round) {
    const int npc = static_cast<int>(random() % kSchoolNpcCount);
    Json::Value& rows = file[std::to_string(npc)];
    ASSERT_TRUE(rows.isArray() && rows.size() > 0) << npc;
    const auto victim = static_cast<Json::ArrayIndex>(random() % rows.size());
    const Json::Value before = rows[victim];
    rows[victim] = damagedRow(before, random);

    const TempDir folder;
    folder.write(GameSchoolNpcButtonPopup::kDataFile, engine::toJsonText(file));
    auto& files = engine::Files::instance();
    const auto searchPaths = files.searchPaths();
    files.addSearchPath(folder.path().string(), engine::Files::Priority::First);
    files.purgeCache();
    auto& ring = driver.open<GameSchoolNpcButtonPopup>();
    files.setSearchPaths(searchPaths);
    files.purgeCache();

    auto expected = intact;
    auto& own = expected[static_cast<std::size_t>(npc)];
    own.erase(own.begin() + victim);
    EXPECT_EQ(ownButtons(ring), expected)
        << "member " << npc << ", row " << victim << ": " << engine::toJsonText(rows[victim]);
    for (const auto& miss : engine::diagnostics::take()) ADD_FAILURE() << miss.describe();
    rows[victim] = before;
  }
}

}  // namespace
