/*
 * Gives the tests a fresh account over tables built in memory. SetUp hands the table text to the
 * real data manager through a callback and then resets the event queue and the item manager. The
 * helpers add cards through the same loaders that read replies, so a test starts from state the
 * program itself could reach.
 */
#include "possessions_fixture.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <map>
#include <string>

#include "battle/flow/model/lua_mgr.h"
#include "data/normal_data_mgr.h"
#include "engine/core/diagnostics.h"
#include "events/layer_event_mgr.h"

namespace {

// The pools fill three cells, so the text passed in has to bring its own two commas. Within a cell
// a slash parts the choices, and each choice is a kind, a low and a high value.
std::string itemRow(int id, CardKind kind, int rarity, std::string_view pools = ",,") {
  return fmt::format("{},,Card,{},0,{},picture,0,0,0,6,0,0,0,0,,,{}\n", id, kind, rarity, pools);
}

// The key joins type and grade, as in 1002 for type 1 at grade 2. Short lists are filled with
// zeros, so callers name only the leading stats.
std::string gradeRow(int id, int grade, std::vector<int> cells) {
  constexpr std::size_t kCellsOfACharacter = 34;
  cells.resize(kCellsOfACharacter);
  return fmt::format("{},{}\n", id * 1000 + grade, fmt::join(cells, ","));
}

std::map<std::string, std::string, std::less<>> smallTables() {
  std::map<std::string, std::string, std::less<>> rows;
  rows["ItemData.csv"] = itemRow(1, CardKind::Character, 0) + itemRow(2, CardKind::Character, 1) +
                         itemRow(11, CardKind::Equipment, 0) + itemRow(12, CardKind::Equipment, 0) +
                         itemRow(13, CardKind::Equipment, 0) +
                         itemRow(14, CardKind::Equipment, 0,
                                 "eAFFECT_HP_PLUS;10;20,eAFFECT_HP_PLUS;1;2,eAFFECT_HP_PLUS;1;2/eAFFECT_DEF_PLUS;3;4");
  for (int g = 1; g <= 3; ++g) {
    for (const int id : {1, 2})
      rows["CharacterGrade.csv"] += gradeRow(id, g, {100 * g, 0, 10 * g, 20 * g, 0, 5 * g, 0, 10});
    for (const int id : {11, 12, 13, 14}) rows["ItemGradeData.csv"] += gradeRow(id, g, {10 * g, 0, 0, 0, 0, 2 * g});
  }
  // The rows start at level 2, since level 1 is where a grade begins. Nine rows therefore make ten
  // levels.
  for (int grade = 1; grade <= 7; ++grade) {
    for (int level = 2; level <= 10; ++level) {
      rows["LevelUpTable.csv"] += fmt::format("{},10,0,0,0,0,0,0\n", grade * 1000 + level);
    }
  }
  rows["SetItemData.csv"] = "1,11/12/13,Set,,Two,eAFFECT_HP_PLUS,0,0,7/14/21,Three,eAFFECT_DEF_PLUS,0,0,1/2/3\n";
  // Ruby 1002 is made of three 1001 and one 2001, and -1 marks an unused material.
  rows["JewelTable.csv"] =
      "1001,Chip,,1,,0,,0,,0,-1,0,-1,0,-1,0,-1,0,0,0,0,0,0,0,0\n"
      "1002,Ruby,,2,,0,,0,,0,1001,3,2001,1,-1,0,-1,0,0,0,0,0,0,0,0\n"
      "2001,Shard,,1,,0,,0,,0,-1,0,-1,0,-1,0,-1,0,0,0,0,0,0,0,0\n"
      "9009,Stray,,1,,0,,0,,0,-1,0,-1,0,-1,0,-1,0,0,0,0,0,0,0,0\n";
  rows["FoodMaterialTable.csv"] = "3,Rice,rice,Grain,Shop\n";
  rows["GuideCollectionTable.csv"] =
      "1,1,0,Pair,1,-1,2,2,-1,0,-1,0,-1,0,-1,0,1,10,0\n"
      "2,2,1,Kit,11,3,-1,0,-1,0,-1,0,-1,0,-1,0,1,10,0\n";
  return rows;
}

}  // namespace

void Possessions::SetUp() {
  NNormalDataMgr::getInstancePtr()->load([rows = smallTables()](std::string_view path) {
    // Drops the folder from the path. Without a slash, find gives npos, and adding 1 wraps to 0,
    // which keeps the whole path.
    const auto file = rows.find(path.substr(path.find('/') + 1));
    // Every table begins with three heading lines. One that is not built here is returned with
    // these alone and so has no rows.
    return "names\ntypes\nnotes\n" + (file == rows.end() ? "" : file->second);
  });
  NLuaMgr::getInstancePtr()->InitLua();
  LayerEventMgr::Clear();
  items.Init();
}

// Handlers may hold references to a test's locals, so they must not outlive it.
void Possessions::TearDown() {
  LayerEventMgr::Clear();
  // The tests ask for rows that the small tables lack.
  std::ignore = engine::diagnostics::take();
}

Reply Possessions::json(std::string_view text) {
  // A Reply is a view, so the parsed value has to stay where it is. A deque does not move its
  // elements when one is added at the end, as a vector could.
  return documents_.emplace_back(parseJson(text).value());
}

GameItem& Possessions::character(CardId id, DataId type, int grade, int level) {
  // After the level come count, tier, skill level and state. The row stops there, without lock or
  // enchantment.
  EXPECT_TRUE(items.LoadCharCard(json(fmt::format("[{},{},{},{},0,1,0,1]", id, type, grade, level))));
  return *inventory.FindCharSvIndex(id);
}

GameItem& Possessions::piece(CardId id, DataId type, int grade, std::string_view extras) {
  EXPECT_TRUE(items.LoadItemCard(json(fmt::format("[{},{},{},1,0,0,0,0,0,0,{}]", id, type, grade, extras))));
  return *inventory.FindItemSvIndex(id);
}

int Possessions::deliveredEvents(EventId id) {
  int count = 0;
  // The counter refers to a local variable, so the Clear below must run before returning. It also
  // removes the test's own handlers, which still receive this one delivery.
  LayerEventMgr::AddLayerEventFun(nullptr, id, [&count](simple::mem_istream&) { ++count; });
  LayerEventMgr::LayerEventUpdate();
  LayerEventMgr::Clear();
  return count;
}

std::vector<CardId> Possessions::idsOf(const CardList& cards) {
  std::vector<CardId> ids;
  for (const GameItem* card : cards) ids.push_back(card ? card->m_nSvIndex : 0);
  return ids;
}
