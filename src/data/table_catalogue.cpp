/*
 * Lists the source files of all static tables and pairs each with a loader for its record type.
 * The templates turn a record type into a plain `TableSource`, whose function pointer hides the
 * type, so that `TableSet` can load every table in one loop. The enum type of a table's kind
 * decides how its rows are filed. The list is built and its order checked at compile time, because
 * other code uses a table's index as its position here.
 */
#include "data/table_catalogue.h"

#include <array>
#include <utility>
#include <vector>

#include "data/records/arena.h"
#include "data/records/card_bonuses.h"
#include "data/records/cards.h"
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
#include "data/table_file.h"

namespace {

// Only the type of the argument matters, not its value: overload resolution picks the filing.
// Being constexpr, the result can serve as a template argument of `load`.
constexpr Table::Filing filingOf(MapTable) {
  return Table::Filing::Map;
}
constexpr Table::Filing filingOf(MultiTable) {
  return Table::Filing::MultiMap;
}
constexpr Table::Filing filingOf(ListTable) {
  return Table::Filing::List;
}

// Every instance has the same signature, which lets `TableSource` hold a pointer to any of them.
// The table made here is a `TableOf<Record>`, and `TableSet` casts back to that type without a
// check, so look-ups must name the same record type as the catalogue entry.
template <class Record, class HardRecord, Table::Filing Filing>
std::unique_ptr<Table> load(const DataFileReader& files, std::string_view file, std::string_view hardFile) {
  std::vector<Record> records;
  // The result is not needed: without the file, `records` stays empty and the table is still made,
  // with no rows.
  readTable<Record>(files, file, records);
  // The hard rows are appended after the others, so in a map table a hard row replaces a normal
  // one of the same id. They are parsed as `HardRecord` but stored as `Record`, so the one must
  // convert to the other.
  if (!hardFile.empty()) readTable<HardRecord>(files, hardFile, records);
  return std::make_unique<TableOf<Record>>(std::move(records), Filing);
}

// The kind normally comes from the record. It is spelled out where one record type fills two
// tables, as with the chapter rewards, or where a separate `HardRecord` has to follow it in the
// argument list. `source<DataShop>`, for example, takes its kind from `DataShop::kTable` and uses
// the default `HardRecord`, which goes unread since the hard file name is empty.
template <class Record, auto Kind = Record::kTable, class HardRecord = Record>
constexpr TableSource source(std::string_view file, std::string_view hardFile = {}) {
  return {Kind, file, hardFile, &load<Record, HardRecord, filingOf(Kind)>};
}

// Entries must stand in the order of their TableId: maps from 0, multimaps from 44, lists from 63.
// `DataPassive` is thus at 44 and the hard chapter rewards at 65. A new kind needs its enumerator,
// the matching count and an entry at the same place. Leaving an entry out does not compile, since
// a `TableId` has no default value.
constexpr std::array<TableSource, kTableCount> kCatalogue{
    source<DataSkillObj>("jsondata/SkillObject.csv"),
    source<DataCharGrade>("jsondata/CharacterGrade.csv"),
    source<DataItemGrade>("jsondata/ItemGradeData.csv"),
    source<DataSkill>("jsondata/CharacterSkill.csv"),
    source<DataSkillBuff>("jsondata/SkillBuff.csv"),
    source<DataShieldBuff>("jsondata/ShieldBuff.csv"),
    source<DataItem>("jsondata/ItemData.csv"),
    source<DataShop>("jsondata/ShopItem.csv"),
    source<DataCharGuide>("jsondata/CharGuideBook.csv"),
    source<DataCharCombine>("jsondata/CharCombineData.csv"),
    source<DataLevelTable>("jsondata/LevelUpTable.csv"),
    source<DataCutIn>("jsondata/CharacterCutIn.csv"),
    source<DataStageSettingInfo>("jsondata/StageSettingInfo.csv", "jsondata/StageSettingInfo_Hard.csv"),
    source<DataStageReward, MapTable::StageReward, DataStageRewardHard>("jsondata/StageRewardTable.csv",
                                                                        "jsondata/StageRewardTable_Hard.csv"),
    source<DataMsgPopup>("jsondata/MessagePopup.csv"),
    source<DataTeamSkill>("jsondata/TeamSkill.csv"),
    source<DataPlayerChemistry>("jsondata/PlayerChemistry.csv"),
    source<DataSetItem>("jsondata/SetItemData.csv"),
    source<DataJewelTable>("jsondata/JewelTable.csv"),
    source<NpcData>("jsondata/NpcList.csv"),
    source<DataErrorMsg>("jsondata/ErrorMessage.csv"),
    source<DataAvataParts>("jsondata/AvataPartData.csv"),
    source<DataNpcBellTuri>("jsondata/NpcLevelData/BelTuriInventoryData.csv"),
    source<DataAlarmMsg>("jsondata/AlarmMessage.csv"),
    source<DataGuildIcon>("jsondata/GuildIconData.csv"),
    source<DataConsumeItem>("jsondata/ConsumeItemTable.csv"),
    source<DataGuide>("jsondata/GuideTable.csv"),
    source<DataCollectResource>("jsondata/ResourceObjectTable.csv"),
    source<DataCollection>("jsondata/GuideCollectionTable.csv"),
    source<DataGuild>("jsondata/GuildLevelTable.csv"),
    source<DataArenaTier>("jsondata/ArenaTierTable.csv"),
    source<DataCharWorldSkill>("jsondata/CharWorldSkillTable.csv"),
    source<DataGuideCutIn>("jsondata/GuideCutinTable.csv"),
    source<DataEmoticon>("jsondata/WorldEmoticonTable.csv"),
    source<DataActionAlarm>("jsondata/ActionAlarm.csv"),
    source<DataFoodRecipe>("jsondata/FoodRecipeTable.csv"),
    source<DataFoodMaterial>("jsondata/FoodMaterialTable.csv"),
    source<DataOccupation>("jsondata/OccupationObjectTable.csv"),
    source<DataZodiac>("jsondata/ZodiacBuffTable.csv"),
    source<DataSolder>("jsondata/SoldierListTable.csv"),
    source<DataPlayerLevel>("jsondata/PlayerLevelTable.csv"),
    source<DataWorldAffectIcon>("jsondata/WorldAffectList.csv"),
    source<DataWorldBuffIcon>("jsondata/WorldBuffIcon.csv"),
    source<DataShopList>("jsondata/ShopUITable.csv"),
    source<DataPassive>("jsondata/Passive.csv"),
    source<DataPlayerPassive>("jsondata/PlayerPassive.csv"),
    source<DataCommonGrade>("jsondata/CommonCardGradeInfo.csv"),
    source<DataArbeit>("jsondata/NpcLevelData/ArbeitListTable.csv"),
    source<DataNpcWorldAffect>("jsondata/WorldAffectLevelData.csv"),
    source<DataResearch>("jsondata/ResearchListTable.csv"),
    source<DataGuildSkillLv>("jsondata/GuildSkillTable.csv"),
    source<DataBossReward>("jsondata/BossRewardData.csv"),
    source<DataQuestList>("jsondata/QuestListTable.csv"),
    source<DataQuestPointReward>("jsondata/QuestPointReward.csv"),
    source<DataGoodsList>("jsondata/ShopTable.csv"),
    source<DataRandomBox>("jsondata/RandomBoxTable.csv"),
    source<DataChoiceBox>("jsondata/ChoiceBoxTable.csv"),
    source<DataGroupPackage>("jsondata/GroupPackageTable.csv"),
    source<DataFundPackage>("jsondata/FundPackageTable.csv"),
    source<DataMonthAttend>("jsondata/MonthlyRewardTable.csv"),
    source<DataWeeklyAttend>("jsondata/WeeklyEventTable.csv"),
    source<DataWeeklyReward>("jsondata/WeeklyRewardTable.csv"),
    source<DataLevelUpEvent>("jsondata/LevelUpEventTable.csv"),
    source<DataNpcLevelUpList>("jsondata/NpcLevelUpList.csv"),
    source<DataChapterReward, ListTable::ChapterReward>("jsondata/ChapterReward.csv"),
    source<DataChapterReward, ListTable::ChapterRewardHard>("jsondata/ChapterReward_Hard.csv"),
    source<DataPost>("jsondata/PostTable.csv"),
};

constexpr bool isInKindOrder() {
  for (std::size_t index = 0; index < kCatalogue.size(); ++index) {
    // A kind beyond its enum's count has the index `kTableCount`, which equals no position, so a
    // forgotten count is caught here as well.
    if (kCatalogue[index].table.index != index) return false;
  }
  return true;
}
// Stops the build when two entries are swapped. Otherwise `TableSet::reload` would read another
// table's file into the slot, and missing rows would be reported under the wrong file name.
static_assert(isInKindOrder());

}  // namespace

// The span views a constant with static storage, so it stays valid for the whole run.
std::span<const TableSource, kTableCount> tableCatalogue() {
  return kCatalogue;
}
