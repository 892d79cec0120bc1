/*
 * Loads the shipped tables afresh for each test and gives the tests a set of checks on them. SetUp
 * empties the diagnostics and fills `tables` and `characters`; the checks then either expect a
 * result directly or just call a look-up and drop what it returns, leaving a miss to be found in
 * TearDown. A check of the second kind therefore fails at the end of the test, not on the line
 * that made it.
 */
#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <ranges>
#include <set>

#include "data/json_file.h"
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
#include "data/string_table.h"
#include "data/table_catalogue.h"
#include "data/table_file.h"
#include "data/table_set.h"
#include "engine/core/diagnostics.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/storage/files.h"
#include "registry/message_id.h"
#include "registry/popup_id.h"
#include "registry/result_code.h"

/// The game's own look-ups report what they miss, so most checks only look things up, and the test ends by reading
/// the diagnostics.
class StarterContent : public testing::Test {
 protected:
  void SetUp() override {
    // Takes away what earlier code left behind, so that TearDown blames this test for its own
    // misses only. It must come before the loading, whose reports should count.
    std::ignore = engine::diagnostics::take();
    tables.load(files);
    readTable<DataCharacter>(files, DataCharacter::kFile, characters);
  }

  void TearDown() override {
    for (const auto& miss : engine::diagnostics::take()) ADD_FAILURE() << miss.describe();
  }

  /// Every row that `forEachRow` finds in a file.
  size_t rowsIn(std::string_view file) const {
    size_t rows = 0;
    // A table without a second file has an empty name there and counts as 0 rows.
    if (!file.empty()) forEachRow(files, file, [&rows](csv::istringstream&) { ++rows; });
    return rows;
  }

  template <MapRecord Record>
  void needRow(RowId id) const {
    std::ignore = tables.GetNormalData<Record>(id);
  }

  template <MultiRecord Record>
  void needLevel(RowId id, int level) const {
    // Uses a probe with its own expectation, so that the message names both the id and the level.
    EXPECT_TRUE(tables.probeLevel<Record>(id, level)) << "id " << id.value << " has no level " << level;
  }

  void needCharacter(uint32_t id) const {
    EXPECT_THAT(characters, testing::Contains(testing::Field(&DataBase::id, id)));
  }

  /// A card that players can own.
  void needCard(RowId id, CardKind kind) const {
    const auto* card = tables.GetNormalData<DataItem>(id);
    EXPECT_TRUE(card && card->kind == kind && card->isObtainable()) << "card " << id.value;
  }

  void needReward(eReward type, RowId idOrAmount) const {
    // The meaning of the second argument depends on the type. For the types listed here it is the
    // id of a row; for others, such as gold, it is an amount and there is nothing to look up. None
    // always fails, so a reward cell must name a type.
    if (type == eReward::Character) needCard(idOrAmount, CardKind::Character);
    if (type == eReward::Item) needCard(idOrAmount, CardKind::Equipment);
    if (type == eReward::ConsumeItem || type == eReward::Food) needRow<DataConsumeItem>(idOrAmount);
    if (type == eReward::FoodIngredients) needRow<DataFoodMaterial>(idOrAmount);
    if (type == eReward::Jewel) needRow<DataJewelTable>(idOrAmount);
    EXPECT_NE(type, eReward::None);
  }

  template <class... Records>
  void needRewardsOf() const {
    // Generic over the rows, so a record fits if it has rewardType and rewardParam1. The fold
    // below runs it once for each record type.
    const auto check = [this](auto rows) {
      for (const auto& row : rows) needReward(row.rewardType, row.rewardParam1);
    };
    (check(tables.all<Records>()), ...);
  }

  static void needPicture(const std::string& name) { std::ignore = engine::SpriteFrameCache::instance().picture(name); }

  /// The picture that a column names in every row; an empty cell names none.
  template <class Record, class Owner>
  void needPictures(std::string Owner::*column, const char* extension = "") const {
    for (const Record& row : tables.all<Record>()) {
      if (!(row.*column).empty()) needPicture(row.*column + extension);
    }
  }

  static void needAnimation(const DataCharacter& character, const engine::SkeletonData& skeleton,
                            const std::string& key) {
    // The key is the part after the character's prefix, so characters can share a skeleton.
    EXPECT_TRUE(skeleton.findAnimation(character.animationPrefix + key)) << character.name << " lacks " << key;
  }

  static void needAnimation(const std::string& skeletonKey, const std::string& name) {
    const auto skeleton = engine::SkeletonData::load(skeletonKey);
    EXPECT_TRUE(skeleton && skeleton->findAnimation(name)) << skeletonKey << " lacks " << name;
  }

  Json::Value readJson(std::string_view file) const {
    Json::Value json;
    // After a failure the test goes on with whatever was parsed, so a caller must cope with a null
    // value.
    EXPECT_TRUE(NJsonParse(json, file, files));
    return json;
  }

  /// Every cell of these columns is empty, 0, or one of `known`.
  template <class Record, class Key, class... Owners>
  void needAmong(const std::set<Key>& known, Key Owners::*... columns) const {
    for (const Record& row : tables.all<Record>()) needEachAmong(known, {row.*columns...});
  }

  template <class Key>
  static void needEachAmong(const std::set<Key>& known, std::initializer_list<Key> keys) {
    // Key{} is 0 for ids and the empty string for names, which is how a cell says that it names
    // nothing.
    for (const Key& key : keys) EXPECT_TRUE(key == Key{} || known.contains(key)) << key << " does not exist";
  }

  const DataFileReader files = openDataFiles();
  TableSet tables;
  std::vector<DataCharacter> characters;
};
