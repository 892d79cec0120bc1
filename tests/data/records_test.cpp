/*
 * Feeds small hand-made rows and JSON arrays to the record types and compares the fields that come
 * out. Most inputs are a single CSV line given to recordOf from the fixtures; the wide tables get
 * a line whose cells hold their own column numbers, so an expected value tells which column a
 * field is read from. JSON arrays go through parseJson and the record's own Parsing instead.
 * Further tests check what records compute from their cells, such as draw ranges, shield points
 * and values by level.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/records/arena.h"
#include "data/records/card_bonuses.h"
#include "data/records/cards.h"
#include "data/records/character.h"
#include "data/records/events.h"
#include "data/records/grades.h"
#include "data/records/guild.h"
#include "data/records/messages.h"
#include "data/records/quests.h"
#include "data/records/school.h"
#include "data/records/shop.h"
#include "data/records/skill_objects.h"
#include "data/records/skills.h"
#include "data/records/stages.h"
#include "data/records/supplies.h"
#include "data/records/world.h"
#include "data/reply.h"
#include "data_fixtures.h"

namespace {

using namespace data_fixtures;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

/// A line in which each cell holds its column's number, but for the boolean columns, which hold 1.
std::string numberedLine(const std::set<int>& booleans) {
  std::string line;
  // The highest column expected below is 34, so forty cells leave some to spare. The trailing
  // comma adds an empty cell after the fortieth.
  for (int column = 1; column <= 40; ++column) line += std::to_string(booleans.contains(column) ? 1 : column) + ",";
  return line;
}

template <class Record>
Record numbered(const std::set<int>& booleans = {}) {
  return recordOf<Record>(numberedLine(booleans));
}

template <class Child>
Child numberedChild(int kind, const std::set<int>& booleans = {}) {
  // Offset 4 is the third cell, because the first two are one digit each: "1,2," takes offsets 0
  // to 3. The kind has to be in place before parsing, since it decides which child type the object
  // creates.
  const auto object = recordOf<DataSkillObj>(numberedLine(booleans).replace(4, 1, std::to_string(kind)));
  // The object is local, so a copy of its child is returned. If the kind made another type, a
  // default child comes back and the caller's comparison fails without a null dereference.
  return object.childAs<Child>() ? *object.childAs<Child>() : Child{};
}

template <class Record>
Record fromJson(std::string_view text) {
  Record record;
  // value() throws on text that does not parse, so a mistyped literal ends the test at once.
  record.Parsing(parseJson(text).value());
  return record;
}

// A column that is skipped or read twice shifts all after it, so the last one vouches for the row.
TEST(Records, TheLastColumnOfEachWideTableLandsInItsField) {
  // The numbers in braces are the boolean columns. descTemplate is read from column 22; had the
  // record skipped one column, it would hold "23".
  EXPECT_EQ(numbered<DataSkill>({12, 14, 21}).descTemplate, "22");
  EXPECT_EQ(numbered<DataSkillBuff>({11, 14, 15, 16}).endActionId, 19);
  EXPECT_EQ(numbered<DataShieldBuff>({22}).reactRange, 23);
  EXPECT_EQ(numbered<DataCharGrade>().hitActionId, 34);
  EXPECT_EQ(numbered<DataItemGrade>().gradeValue6, 28);
  EXPECT_EQ(numbered<DataCommonGrade>().gradeInfoValue15, 15);
  EXPECT_EQ(numbered<DataItem>().extraText, "17");
  EXPECT_EQ(numbered<DataCharCombine>().resultValue, 13);
  EXPECT_EQ(numbered<DataCollection>().rewardCount, 19);
  EXPECT_EQ(numbered<DataAvataParts>({4}).partValue, 11);
  EXPECT_EQ(numbered<DataCharacter>({5}).icon, "24");
  EXPECT_EQ(numbered<DataStageSettingInfo>({12}).limitStarTime, 18);
  EXPECT_EQ(numbered<DataStageReward>().showItem2, 18);
  EXPECT_EQ(numbered<DataStageRewardHard>().showItem2, 19);
  EXPECT_THAT(numbered<DataTeamSkill>().levelValues, ElementsAre(8));
  EXPECT_THAT(numbered<DataPlayerPassive>().values, ElementsAre(8));
  EXPECT_THAT(numbered<DataPlayerChemistry>().bonuses[1].affectValues, ElementsAre(11));
  EXPECT_EQ(numbered<DataCharWorldSkill>().normalSkill.skillDescription, "11");
  EXPECT_EQ(numbered<DataJewelTable>().sellGold, 25);
  EXPECT_EQ(numbered<NpcData>({15}).npcMaxLevel, 18);
  EXPECT_EQ(numbered<DataNpcLevelUpList>().redStone, 8);
  EXPECT_EQ(numbered<DataNpcBellTuri>().levelValue, 9);
  EXPECT_EQ(numbered<DataArbeit>().spine, "10");
  EXPECT_EQ(numbered<DataResearch>().slot, 23);
  EXPECT_EQ(numbered<DataConsumeItem>().consumeMark, 13);
  EXPECT_EQ(numbered<DataFoodRecipe>().cookMinutes, 17);
  EXPECT_EQ(numbered<DataGuide>({12, 13}).guideScript, "11");
  EXPECT_EQ(numbered<DataGuideCutIn>().cutInText3, "9");
  EXPECT_EQ(numbered<DataQuestList>().questText14, "14");
  // The cell holds just "8"; the record adds the extension.
  EXPECT_EQ(numbered<DataCollectResource>().resourcePicture, "8.png");
  EXPECT_EQ(numbered<DataOccupation>().bossPicture, "12");
  EXPECT_EQ(numbered<DataArenaTier>().rankLimit, 9);
  EXPECT_EQ(numbered<DataGuildSkillLv>().levelUpTime, 14);
  EXPECT_EQ(numbered<DataGoodsList>().amount, 16);
  EXPECT_EQ(numbered<DataRandomBox>().boxValue8, 8);
  EXPECT_EQ(numbered<DataGroupPackage>().picture, "12");
  EXPECT_EQ(numbered<DataFundPackage>().rewardParam2, 12);
  EXPECT_THAT(numbered<DataShop>({15}).shopTexts, ElementsAre("16", "17", "18", "19"));
}

TEST(Records, ASkillObjectReadsTheColumnsOfItsKind) {
  // These five kinds share one layout, so the same column is expected for each.
  for (const int thrown : {0, 1, 2, 3, 8}) EXPECT_EQ(numberedChild<DataSkillThrow>(thrown).rehitTime, 14);
  EXPECT_EQ(numberedChild<DataSkillMine>(4, {9, 10, 11, 20}).fireBand, 19);
  EXPECT_EQ(numberedChild<DataSkillMineEffect>(5, {9, 10, 11}).fireBand, 15);
  EXPECT_EQ(numberedChild<DataSkillMoveMine>(6, {9, 10, 11, 12, 18, 19}).fireBand, 23);
  EXPECT_EQ(numberedChild<DataChainAttack>(7, {13}).chainRange, 12);
  EXPECT_EQ(numberedChild<DataTriggerMine>(9, {6}).triggerBand, 12);
  // Kind 12 has no child type: child stays null, and the text in the cells after it raises no
  // conversion error.
  EXPECT_EQ(recordOf<DataSkillObj>("1,name,12,4,not,read").child, nullptr);
}

TEST(Records, ListAndPointCellsForgiveAndAppend) {
  // Each DataParsing call below takes the next cell, so the order of the calls must follow the
  // row.
  csv::istringstream row{"1.5/x/2kg,,-2/ 7,3,4##5##6"};
  ASSERT_TRUE(row.read_line());
  std::vector<float> floats{9};
  std::vector<uint32_t> ids;
  glm::vec2 point{1, 2};
  DataBase::DataParsing(row, floats, "/");
  DataBase::DataParsing(row, floats, "/");
  // Entries are appended behind the 9 already there: "x" counts as 0, "2kg" as 2, and the empty
  // second cell adds nothing.
  EXPECT_THAT(floats, ElementsAre(9, 1.5, 0, 2));
  DataBase::DataParsing(row, ids, "/");
  // -2 wraps to 2^32 - 2 in an unsigned list, and the space before 7 is skipped.
  EXPECT_THAT(ids, ElementsAre(4294967294U, 7));
  DataBase::DataParsing(row, point, ",");
  // A cell with one number sets x and leaves y at its former 2.
  EXPECT_EQ(point, glm::vec2(3, 2));
  DataBase::DataParsing(row, point, ",");
  // Where the separator asked for is a comma, "##" parts the cell too; the third number is
  // ignored.
  EXPECT_EQ(point, glm::vec2(4, 5));
}

TEST(Records, SomeFieldsAreDerivedFromTheirCells) {
  EXPECT_EQ(recordOf<DataGuild>("1,0,0,-1,-1,-1,90").levelUpSeconds, 5400);
  // Minutes become seconds, and 2,000,000,000 * 60 does not fit in 32 bits, so the result stops at
  // the largest value.
  EXPECT_EQ(recordOf<DataGuild>("1,0,0,-1,-1,-1,2000000000").levelUpSeconds, INT32_MAX);
  EXPECT_EQ(numbered<DataCommonGrade>().trainTime, 11 * 60);
  EXPECT_EQ(numbered<DataCommonGrade>().cureTime, 14 * 60);
  EXPECT_EQ(numbered<DataSolder>().atkPoint, 8 * 18);
  // A table cell gives the character '3', whereas the JSON form further down gives the number 3.
  EXPECT_EQ(numbered<DataCharGrade>().charClass, '3');
  // The centre is the midpoint of the two corners: (10 + 13) / 2 and (20 + 25) / 2.
  EXPECT_EQ(recordOf<DataOccupation>("1,0,,,10,20,13,25").areaCenter, glm::vec2(11.5, 22.5));
  EXPECT_EQ(recordOf<DataZodiac>("1,Ram,ram.png").zodiacIcon, "ram.png.png");
  // The id comes from the name in the second cell, not from the 5 in the first.
  EXPECT_EQ(recordOf<DataWorldBuffIcon>("5,eConsume_AtkBuff").id, 1);
  // For types 7, 8, 9 and 20 the fifth cell names a thing and the sixth holds its count; for the
  // others the fifth cell is itself the count.
  for (const int type : {7, 8, 9, 20, 2, 10, 21, -1}) {
    const bool namesAThing = (type >= 7 && type <= 9) || type == 20;
    EXPECT_EQ(recordOf<DataAttendEvent>("1,1,," + std::to_string(type) + ",301,3").count, namesAThing ? 3 : 301);
  }

  // The id is found from the name in the first cell. The quotes keep the comma of the position
  // inside one cell.
  const auto npc = recordOf<NpcData>(R"(SCHOOL_ARBEIT_MANAGER,,,,0,"-30,40",a/b,,,,,,,0,1,3;13)");
  EXPECT_EQ(npc.id, 6);
  EXPECT_EQ(npc.npcPos, glm::vec2(-30, 40));
  EXPECT_THAT(npc.idleAnims, ElementsAre("a", "b"));
  EXPECT_THAT(npc.worldAffectIds, ElementsAre(3, 13));
}

TEST(Records, MalformedAndEmptyEntriesAreLeftOut) {
  std::vector<sItemAddType> stats;
  // An entry needs exactly three parts, so those with two and four are dropped. An unknown name is
  // kept as kind -1, and "x" becomes 0.
  DataItem::TypeParsing("eAFFECT_HP_RATE;1.5;3/a;1/a;1;2;3/unknown;x;4/", stats);
  EXPECT_THAT(stats, ElementsAre(FieldsAre(AFFECT_TYPE::HpRate, 1.5, 3), FieldsAre(AFFECT_TYPE{-1}, 0, 4)));

  // Seventeen commas put the list in column 18. "5" has no colon and is dropped, while the empty
  // id in ":2" becomes -1.
  EXPECT_THAT(recordOf<DataFoodRecipe>("1" + std::string(17, ',') + "4:x/5/:2").makeFoods,
              ElementsAre(FieldsAre(4, 0), FieldsAre(-1, 2)));
  // "lost" has no colon and is left out of both lists, so a picture and its text keep the same
  // index.
  const auto alarm = recordOf<DataActionAlarm>("1,0,,,0,,a:One/lost/b:Two");
  EXPECT_THAT(alarm.linePictures, ElementsAre("a", "b"));
  EXPECT_THAT(alarm.lineTexts, ElementsAre("One", "Two"));

  EXPECT_THAT(recordOf<DataCharGuide>("1,,0,1001,0,1002").guideCards, ElementsAre(1001, 1002));
  // The pair 0, 5 names no card and is dropped, though it has a count.
  EXPECT_THAT(recordOf<DataCharCombine>("1,,0,5,7,2").materials, ElementsAre(FieldsAre(7, 2)));
  // Reading stops at the first empty text, so "c" is not reached.
  EXPECT_THAT(recordOf<DataShop>("1" + std::string(15, ',') + "a,,c").shopTexts, ElementsAre("a"));
}

TEST(Records, ACombinationNeedsItsGoldAndMoreCardsThanItTakes) {
  // The recipe takes two of card 7, one of card 8 and 500 gold. A player must keep at least one of
  // each card, so three sevens and two eights are the least that will do.
  const auto recipe = recordOf<DataCharCombine>("1,,7,2,0,9,8,1,0,0,500");
  const std::tuple<int64_t, int, int, bool> cases[] = {
      {500, 3, 2, true}, {499, 3, 2, false}, {500, 2, 2, false}, {500, 3, 1, false}, {9000, 30, 20, true},
  };
  for (const auto& [gold, sevens, eights, makes] : cases) {
    const auto held = [&](uint32_t card) { return card == 7 ? sevens : card == 8 ? eights : 0; };
    EXPECT_EQ(recipe.canBeMade(gold, held), makes) << gold << " gold, " << sevens << " and " << eights;
  }
  EXPECT_TRUE(recordOf<DataCharCombine>("1,,0,5").canBeMade(0, [](uint32_t) { return 0; }));
}

TEST(Records, AShieldsHitPointsFollowItsMode) {
  for (const auto& [mode, points] : {std::pair{0, 0.5F}, {1, 50.0F}, {2, 0.0F}, {-1, 0.0F}}) {
    // The commas put the mode in column 19 and the amount in column 20. Mode 0 takes 0.5 as it
    // stands, mode 1 takes it as a share of 100, and the other modes give 0.
    EXPECT_EQ(recordOf<DataShieldBuff>(fmt::format("1{}{},0.5", std::string(18, ','), mode)).hitPoints(100), points)
        << "mode " << mode;
  }
}

TEST(Records, WeightedListsCutTheRunningTotalAndFavourTheEarlierEntry) {
  std::vector<sRewardData> list;
  DataStageReward::RewardDataParsing("5;2.5/lost/1;2;3/7;1/8;4", list);
  // The fields are value, start and end. Each entry starts at the whole part of the previous end:
  // 2.5 is cut to 2, then 2 + 1 = 3 and 3 + 4 = 7. Entries without exactly two parts are skipped.
  EXPECT_THAT(list, ElementsAre(FieldsAre(5, 0, 2.5), FieldsAre(7, 2, 3), FieldsAre(8, 3, 7)));
  EXPECT_THAT(DataStageReward::drawRange(list), FieldsAre(0, 7));
  // Both ends of a range count, so 2 and 3 each lie in two ranges and go to the earlier one. A
  // draw of 8 is past the end and gives 0.
  for (const auto& [draw, value] : {std::pair{2, 5}, {3, 7}, {7, 8}, {8, 0}}) {
    EXPECT_EQ(DataStageReward::valueOfDraw(list, draw), value);
  }

  const auto stage = recordOf<DataStageReward>("1,0,0,30,11;1,40,22;1,1;1,2;1,100;200,0,5");
  EXPECT_EQ(stage.dropItemList2.at(0).value, 22);
  EXPECT_EQ(stage.dropGradeList1.at(0).value, 1);
  EXPECT_THAT(stage.goldRange, FieldsAre(100, 200));
  // A lone number is not a pair, so the range stays at zero.
  EXPECT_THAT(stage.stoneRange, FieldsAre(0, 0));
}

TEST(Records, ASetHasOneBonusFewerThanPieces) {
  // Three pieces give two bonuses, so the cells from "Four" on are not read, or the "x" would
  // throw as it does below. The numbers 4 and 5 are dropped because the first bonus is not an
  // Action.
  const auto set = recordOf<DataSetItem>("1,7/8/9,,,Two,eAFFECT_HP_RATE,4,5,1/2,Three,Action,6,7,3,Four,Action,x");
  EXPECT_THAT(set.bonuses, ElementsAre(FieldsAre("Two", false, 0, 0, AFFECT_TYPE::HpRate, ElementsAre(1, 2)),
                                       FieldsAre("Three", true, 6, 7, AFFECT_TYPE{-1}, ElementsAre(3))));
  EXPECT_THAT(recordOf<DataSetItem>("1,7,,,Two,Action,x").bonuses, IsEmpty());
  EXPECT_THROW(std::ignore = recordOf<DataSetItem>("1,7/8,,,Two,eAFFECT_HP_RATE,x"), csv::ConversionError);
}

TEST(Records, AValueOutsideItsListIsNeutral) {
  const auto passive = recordOf<DataPassive>("1,true,,,,0,,1.5/2");
  const auto team = recordOf<DataTeamSkill>("1,,,,0,0,,10/20");
  const auto world = recordOf<DataCharWorldSkill>("1,,,3/4").leaderSkill;
  // The columns are level, passive, team and world. A passive counts its values from 0, the other
  // two from 1. Below level 1 a team skill gives its first value, while the world skill gives 0.
  const std::tuple<int, float, uint32_t, float> cases[] = {
      {-1, 0, 10, 0}, {0, 1.5, 10, 0}, {1, 2, 10, 3}, {2, 0, 20, 4}, {3, 0, 0, 0},
  };
  for (const auto& row : cases) {
    const int level = std::get<0>(row);
    EXPECT_EQ(std::tuple(level, passive.valueAt(level), team.valueAt(level), world.valueAt(level)), row);
  }
  EXPECT_EQ(DataSkill{}.damageFactor(), 1);
  // Cell 8 becomes index 7, while 0 and 9 lie outside the picker.
  EXPECT_EQ(recordOf<DataEmoticon>("1,1,8").pickerIndex(), 7);
  EXPECT_EQ(recordOf<DataEmoticon>("1,1,9").pickerIndex(), std::nullopt);
  EXPECT_EQ(recordOf<DataEmoticon>("1,1,0").pickerIndex(), std::nullopt);
}

TEST(Records, AffectsIgnoreUnknownKinds) {
  DataAffect affect;
  affect.add(AFFECT_TYPE{-1}, 5);
  // The second and third numbers of an entry are added, 2 + 0.5 = 2.5. Kinds 20 and -1 fall
  // outside the list and are ignored.
  affect.ParsingServerData(parseJson("[[20, 1, 1], [1, 2, 0.5], [-1, 1, 1]]").value());
  DataAffect expected;
  expected.values[1] = 2.5;
  EXPECT_EQ(affect, expected);
  // += changes affect itself, so it holds 5 here and the -= after it returns to 2.5.
  EXPECT_EQ((affect += expected).get(AFFECT_TYPE::HpRate), 5);
  EXPECT_EQ(affect -= expected, expected);

  WorldAffect bonuses;
  int position = 1;
  bonuses.Parsing(parseJson("[9, 1.5, \"text\", 3]").value(), position);
  // The position moves on by all 78 places, 1 + 78, even though the array ends early, so what
  // follows the bonuses is still found at its fixed place.
  EXPECT_EQ(position, 79);
  EXPECT_EQ(bonuses.values, (std::array<float, 78>{1.5, 0, 3}));
}

TEST(Records, TheJsonFormsAreReadByPosition) {
  const auto grade =
      fromJson<DataCharGrade>("[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,259]");
  EXPECT_EQ(grade.affect.values.back(), 21);
  EXPECT_EQ(grade.upgradeGold, 22);
  EXPECT_THAT(grade.skillIds, ElementsAre(23, 24, 25, 26, 27));
  // 259 is 256 + 3, and charClass keeps the low byte.
  EXPECT_EQ(grade.charClass, 3);

  const auto item = fromJson<DataItem>(R"([1, "Bat", 2, "bat", 5, 6, 7, 8, 9, 10])");
  EXPECT_EQ(std::tie(item.picture, item.maxGrade, item.itemHitActionId), std::tuple("bat.png", 6, 10));
  EXPECT_THAT(fromJson<DataCharGuide>(R"([1, "", 0, 4, 0, 6, "", 8])").guideCards, ElementsAre(4, 6));
  EXPECT_EQ(fromJson<DataCharCombine>(R"([1, "", 3, 4, 0, 0, 0, 0, 0, 0, 11, 12, 13])").resultValue, 13);
}

}  // namespace
