/*
 * Covers the JSON side of the game data: parsing files with comments, writing JSON as
 * comma-separated text, and loading spawn groups, constants and the campus from files. Each test
 * writes its files to a folder of its own and reads them back through the game's search path. The
 * loaders are lenient: values that are missing or of the wrong kind turn into defaults and do not
 * fail the load.
 */
#include <gmock/gmock.h>

#include "data/campus_build_info.h"
#include "data/game_constants.h"
#include "data/json_data_convert.h"
#include "data/json_file.h"
#include "data/normal_data_mgr.h"
#include "data/reply.h"
#include "data/spawn_groups.h"
#include "data_fixtures.h"
#include "engine/core/diagnostics.h"
#include "engine/storage/files.h"

namespace {

using namespace data_fixtures;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

class JsonFiles : public testing::Test {
 protected:
  TemporaryContent content;
};

TEST_F(JsonFiles, AFileMayHoldCommentsAndEndsAtANul) {
  // The suffix keeps the NUL and the rubbish behind it in the string; a plain literal would end
  // before them.
  content.write("good.json", "// note\n[1, /* and */ 2]\0 rubbish"s);
  content.write("bad.json", "[1,, ");
  Json::Value json;
  ASSERT_TRUE(NJsonParse(json, "good.json"));
  EXPECT_FALSE(probeJsonFile(json, "optional.json"));
  EXPECT_FALSE(NJsonParse(json, "missing.json"));
  EXPECT_FALSE(NJsonParse(json, "bad.json"));
  // The three failed reads in between have left the parsed value untouched.
  EXPECT_THAT(Reply{json}.list<int>(), ElementsAre(1, 2));
  // The missing and the broken file are reported; the probe for an optional file is silent.
  EXPECT_EQ(engine::diagnostics::take().size(), 2);
}

TEST_F(JsonFiles, JsonIsWrittenAsCommaSeparatedText) {
  const auto object = parseJson(R"({"b": null, "a": 1.5})").value();
  // Only the values of an object are written, each behind a colon and in the order of the sorted
  // keys, so "a" comes before "b".
  EXPECT_EQ(JsonDataConvert{{}}.write(object), ":1.5:null\n");
  EXPECT_EQ(JsonDataConvert({.yamlCompatible = true, .dropNullPlaceholders = true}).write(object), ": 1.5: \n");

  auto rows = parseJson(R"([[-1, "a\"b"], [true, 9000000000]])").value();
  rows[1].append("x\0y"s);
  ASSERT_TRUE(NNormalDataMgr::WriteJsonData(content.path("out.csv"), rows));
  // A comma follows each value, the last one included, and each array ends its own line, so the
  // outer array adds the empty line at the end.
  EXPECT_EQ(engine::readFile(content.path("out.csv")), "-1,\"a\\\"b\",\ntrue,9000000000,\"x\\u0000y\",\n\n");
}

TEST_F(JsonFiles, AWriteThatFailsSaysSo) {
  EXPECT_FALSE(NNormalDataMgr::WriteJsonData(content.path("no folder/out.csv"), 1));
  // On Linux this device can be opened, but writing to it fails as on a full disk, so a check of
  // the opening alone would miss the error.
  EXPECT_FALSE(NNormalDataMgr::WriteJsonData("/dev/full", 1));
}

TEST_F(JsonFiles, TheFirstSpawnGroupOfAnIdWins) {
  DataSpawnGroup groups;
  EXPECT_FALSE(groups.LoadData());
  // Coordinates are cut to integers, so 10.7 gives 10, and "x" counts as 0. The second group 7 is
  // ignored, a SpawnPoint that is no array gives a group without points, and the entry that is no
  // object is skipped.
  content.write("jsondata/spawngroup.json", R"([{"GroupID": 7, "SpawnPoint": [[10.7, 20.2], ["x", -3]]},
      {"GroupID": 7, "SpawnPoint": [[1, 1]]}, {"GroupID": 8, "SpawnPoint": {}}, "rubbish"])");
  ASSERT_TRUE(groups.LoadData());

  std::vector<SpawnPoint> points;
  EXPECT_TRUE(groups.FindSpawnGroup(7, points));
  EXPECT_FALSE(groups.FindSpawnGroup(9, points));
  // The failed search for 9 leaves the points of group 7 in place, while finding group 8 replaces
  // them with none.
  EXPECT_THAT(points, ElementsAre(SpawnPoint(10, 20), SpawnPoint(0, -3)));
  EXPECT_TRUE(groups.FindSpawnGroup(8, points));
  EXPECT_THAT(points, IsEmpty());
}

TEST_F(JsonFiles, ConstantsReadAsZeroWhenMissingOrWrong) {
  content.write("FILE_SYSTEM", R"({"Game": {"DecreaseHPTime": 3}, "PixelRate": "x", "GameCameraOffset": [1.5, 2],
      "buy_item_list": [4, 5], "hero_max_grade": -1})");
  DataSystem constants;
  // Set to 9 so that the zeros expected below must come from Load and not from the initial values.
  constants.heroBaseSpeed = constants.pixelRate = 9;
  constants.buyItemList = {3};
  ASSERT_TRUE(constants.Load());
  EXPECT_EQ(constants.decreaseHpTime, 3);
  EXPECT_EQ(constants.gameCameraOffset, glm::vec2(1.5, 2));
  // Unlike the plain numbers, the list is not reset: 4 and 5 are appended to the 3 already there.
  EXPECT_THAT(constants.buyItemList, ElementsAre(3, 4, 5));
  EXPECT_EQ(std::tie(constants.heroBaseSpeed, constants.pixelRate, constants.heroMaxGrade), std::tuple(0, 0, 0U));
}

TEST_F(JsonFiles, TheCampusIsOptionalAndASecondLoadAppendsToTwoLists) {
  CampusBuildInfo campus;
  campus.LoadJson();
  EXPECT_THAT(campus.battleSettings, IsEmpty());
  EXPECT_THAT(engine::diagnostics::take(), IsEmpty());

  content.write("jsondata/CampusDefaultData.json", R"({
    "Npc": {"Name": "npc", "Time": 60.9}, "BattleSetting_temp": [{}],
    "Main_building": {"Level": [], "ExpThis": 4, "Ability": [["eAFFECT_HP_RATE", "a", "b", "c", "d"]],
      "MainInfo": [{"moveKey": "unknown", "Training": [["run", 1, 2, 3, true, "eAFFECT_HP_RATE"]]}]},
    "Infirmary_building": {"Patient": [[9, 1, 2, 3, 4, 5, true]]},
    "Guard_building": {"icon": ["bell"], "ListInfo": [["eGuard_Approach_Transport", "a", "b", 0.5, 4, 5, 6.5, 7]]},
    "Gate_building": {"Hero": [11, 12]}})");
  campus.LoadJson();
  // Only the temporary battle settings and the guard icons double with the second load; the other
  // lists are replaced.
  campus.LoadJson();
  EXPECT_EQ(std::tie(campus.level, campus.exp), std::tuple(0, 4));
  // There are three entries although the file gives only "Npc", which is the one at index 1; its
  // 60.9 is cut to 60.
  ASSERT_EQ(campus.battleSettings.size(), 3);
  EXPECT_EQ(campus.battleSettings[1].time, 60);
  EXPECT_EQ(campus.tempBattleSettings.size(), 2);
  EXPECT_THAT(campus.abilities, ElementsAre(FieldsAre(1, ElementsAre("a", "b", "c", "d"))));
  // A key that is not known gives -1.
  EXPECT_EQ(campus.upgrades.at(0).moveTarget, -1);
  EXPECT_THAT(campus.upgrades.at(0).trainings, ElementsAre(FieldsAre("run", ElementsAre(1, 2, 3), true, 1)));
  EXPECT_THAT(campus.patients, ElementsAre(FieldsAre(9, ElementsAre(1, 2, 3, 4, 5), true)));
  EXPECT_THAT(campus.guardIcons, ElementsAre("bell", "bell"));
  EXPECT_THAT(campus.guardApproaches, ElementsAre(FieldsAre(ApproachType::Transport, "a", "b", 0.5, 4, 5, 6, 7)));
  EXPECT_THAT(campus.gateHeroes, ElementsAre(11, 12));
}

}  // namespace
