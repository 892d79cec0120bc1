// The tables that ship with the game load whole, and what their rows name exists among them.

#include "starter_content.h"

namespace {

// These two are passed to the lists of the registry, which call them once for each entry. The
// comma inside the macro ends each item, so several lists can stand side by side in one pair of
// braces.
#define NAME_OF(enumerator, value, name) name,
#define VALUE_OF(enumerator, value, name) value,

TEST_F(StarterContent, EveryRowLoadsAndNoIdIsUsedTwice) {
  for (const TableSource& source : tableCatalogue()) {
    // The count of loaded rows is compared with the files themselves. A row that was dropped, or
    // that took the place of another with the same id, leaves the table smaller than its files.
    // Most sources need not have a hard file; an empty name adds 0.
    EXPECT_EQ(tables.rowCount(source.table), rowsIn(source.file) + rowsIn(source.hardFile)) << source.file;
  }
  EXPECT_EQ(characters.size(), rowsIn(DataCharacter::kFile));

  std::set<std::string> keys;
  // The keys are read straight from the file, because a repeated key could no longer be seen once
  // the strings are in a map. insert reports false for a key that is already in the set.
  forEachRow(files, NStringTable::kFile, [&keys](csv::istringstream& row) {
    std::string key;
    row >> key;
    EXPECT_TRUE(keys.insert(key).second) << key;
  });
}

TEST_F(StarterContent, EveryCardHasItsGradesAndSkills) {
  for (const DataCharacter& character : characters) {
    needRow<DataItem>(character.id);
    // Grade 1 is the row that the other tests start from as well; the higher grades of cards that
    // can be owned are checked further down.
    needRow<DataCharGrade>(gradeRowId(character.id, 1));
    needRow<DataZodiac>(character.zodiacId);
  }
  for (const DataCharGrade& grade : tables.all<DataCharGrade>()) {
    for (const int32_t skill : grade.skillIds) {
      // 0 marks an empty skill slot.
      if (skill != 0) needRow<DataSkill>(skill);
    }
  }
  for (const DataSkill& skill : tables.all<DataSkill>()) {
    // One link is enough: the next skill is itself a row of this table, so its own link is checked
    // on its turn and whole chains are covered.
    if (skill.nextSkillId != 0) needRow<DataSkill>(skill.nextSkillId);
  }
  // The boys among the looks on the city map, by character id / 100.
  const Json::Value looks = readJson("jsondata/AvataInfo.json");
  // A look numbered 12 stands for character 1201.
  for (const Reply look : Reply{looks}["male"]) needCharacter(look.as<uint32_t>() * 100 + 1);
  // A player passive gives the first of its values.
  for (const DataPlayerPassive& passive : tables.all<DataPlayerPassive>()) EXPECT_FALSE(passive.values.empty());
  // Rows that players cannot own are left out, so they may lack grades, passives and world skills.
  for (const DataItem& card : tables.all<DataItem>() | std::views::filter(&DataItem::isObtainable)) {
    SCOPED_TRACE(card.name);
    // Grades run from 1 to maxGrade, both included, so raising maxGrade in the table calls for new
    // grade rows.
    for (int grade = 1; grade <= card.maxGrade; ++grade) EXPECT_TRUE(tables.probeGradeRow(card.kind, card.id, grade));
    if (card.kind == CardKind::Character) {
      needCharacter(card.id);
      needRow<DataCharWorldSkill>(card.id);
      // A character card has exactly two passives under its id; a third would fail as much as a
      // missing one.
      EXPECT_EQ(tables.GetMultData<DataPassive>(card.id).size(), 2U);
    } else {
      // A wearer gains only the stats that a piece lists.
      ASSERT_FALSE(card.addTypes1.empty());
      // front() needs the list to hold something, hence the ASSERT above. The first stat that the
      // piece lists must be more than 0 in its row for grade 1, or wearing it would give nothing.
      EXPECT_GT(tables.gradeRow(card.kind, card.id, 1).affect.get(card.addTypes1.front().type), 0);
    }
  }
}

TEST_F(StarterContent, TheTwoTablesOfCardLevelsAgreeWithTheGradeUpRule) {
  for (const DataCommonGrade& common : tables.all<DataCommonGrade>()) {
    // The same limits stand in two tables, and a change to one has to be made in the other. For
    // grade 3 both must say level 15.
    const sGradeLevelExp& levels = tables.gradeLevels(common.grade);
    EXPECT_EQ(levels.maxLevel, 5 * common.grade);
    EXPECT_EQ(levels.maxLevel, common.maxLevel);
    // Levels start at 1, so a card climbs maxLevel - 1 steps. At grade 3 the total is 14 times the
    // experience for one level.
    EXPECT_EQ(levels.totalExp, common.expPerLevel * (common.maxLevel - 1));
  }
}

TEST_F(StarterContent, GroupsOfCardsNameCardsThatCanBeOwned) {
  // The default row is asked for by its constant, so no other row's reference would reveal that it
  // is gone.
  needRow<DataTeamSkill>(DataTeamSkill::kDefaultId);
  for (const DataTeamSkill& skill : tables.all<DataTeamSkill>()) {
    EXPECT_FALSE(skill.memberIds.empty()) << "a team skill without members hides all others";
    for (const uint32_t member : skill.memberIds) needCard(member, CardKind::Character);
  }
  for (const DataPlayerChemistry& chemistry : tables.all<DataPlayerChemistry>()) {
    for (const uint32_t member : chemistry.memberIds) needCard(member, CardKind::Character);
  }
  for (const DataSetItem& set : tables.all<DataSetItem>()) {
    for (const uint32_t piece : set.memberItemIds) needCard(piece, CardKind::Equipment);
  }
  for (const DataCharGuide& group : tables.all<DataCharGuide>()) {
    for (const uint32_t card : group.guideCards) needCard(card, CardKind::Character);
  }
  for (const DataCharCombine& recipe : tables.all<DataCharCombine>()) {
    needCard(recipe.resultCardId, CardKind::Character);
    for (const auto& material : recipe.materials) needCard(material.cardId, CardKind::Character);
  }
  for (const DataCollection& collection : tables.all<DataCollection>()) {
    needReward(collection.rewardType, collection.rewardValue);
    for (const sCollectionNeed& need : collection.needs) {
      // kEmpty marks an unused slot. The kind of the needed cards comes from the collection's own
      // row, so a collection cannot mix characters and equipment.
      if (need.cardId != sCollectionNeed::kEmpty) needCard(need.cardId, collection.cardKind);
    }
  }
}

TEST_F(StarterContent, EveryStageAndRewardNamesThingsThatExist) {
  // The two runs are 10001 to 10100 and 20001 to 20100, a hundred stages each, and each stage
  // needs both a settings row and a reward row.
  for (const int first : {10001, 20001}) {
    for (int stage = first; stage < first + 100; ++stage) {
      needRow<DataStageSettingInfo>(stage);
      needRow<DataStageReward>(stage);
    }
  }
  for (const DataStageReward& stage : tables.all<DataStageReward>()) {
    for (const sRewardData& drop : stage.dropItemList1) needCard(drop.value, CardKind::Character);
    for (const sRewardData& drop : stage.dropItemList2) needCard(drop.value, CardKind::Equipment);
    // The shown items need a row but, unlike the drops above, need not be of a given kind or open
    // to players.
    needRow<DataItem>(stage.showItem1);
    needRow<DataItem>(stage.showItem2);
  }
  for (const DataStageSettingInfo& stage : tables.all<DataStageSettingInfo>()) {
    for (const uint32_t card : stage.specialCharIds) needCard(card, CardKind::Character);
  }
  for (const bool hard : {false, true}) {
    // Thirty rows are ten chapters with three goals each; the test of steps and levels below
    // checks that split.
    EXPECT_EQ(tables.chapterRewards(hard).size(), 30U);
    for (const DataChapterReward& row : tables.chapterRewards(hard)) needReward(row.rewardType, row.rewardParam1);
  }
  needRewardsOf<DataQuestList, DataQuestPointReward, DataBossReward, DataFundPackage, DataMonthAttend, DataWeeklyAttend,
                DataWeeklyReward>();
  for (const DataBossReward& reward : tables.all<DataBossReward>()) {
    // The id of a boss reward is the character's id and its level is the grade, so together they
    // give the row of the boss's stats.
    needRow<DataCharGrade>(gradeRowId(reward.id, reward.bossLevel));
  }
  for (const DataGoodsList& goods : tables.all<DataGoodsList>()) needRow<DataShopList>(goods.id);
}

TEST_F(StarterContent, EveryStageScriptSpawnsFightersThatExist) {
  std::set<int32_t> groups;
  const Json::Value spawnGroups = readJson("jsondata/spawngroup.json");
  // The group ids are collected first, because the events of the scripts refer to them by number.
  for (const Reply group : Reply{spawnGroups}) groups.insert(group["GroupID"].as<int32_t>());

  for (const DataStageSettingInfo& stage : tables.all<DataStageSettingInfo>()) {
    // Counts the stages from 0 so that the tens give the chapter and the units the stage. 10001
    // gives 0 and Chapter_1_1.json; 20100 gives 99 and Chapter_Hard_10_10.json.
    const uint32_t number = stage.id % 10000 - 1;
    const auto file = fmt::format("stagedata/Chapter_{}{}_{}.json", stage.id > 20000 ? "Hard_" : "", number / 10 + 1,
                                  number % 10 + 1);
    SCOPED_TRACE(file);
    int spawns = 0;
    const Json::Value script = readJson(file);
    // The script nests three lists: waves, the units of a wave, and the events of a unit. An event
    // is an array whose first element is its name and whose other places depend on that name.
    for (const Reply wave : Reply{script}["time_event"]) {
      for (const Reply unit : wave) {
        for (const Reply event : unit["event"]) {
          const auto name = event[0].as<std::string>();
          // Where each kind of spawn names its character and the grade of its row.
          const auto [character, grade] = name == "spawn_npc" || name == "spawn_npc_lv" ? std::pair{1, 3}
                                          : name == "spawn_npc_group"                   ? std::pair{2, 4}
                                          : name == "spawn_vip"                         ? std::pair{3, 4}
                                                                                        : std::pair{0, 0};
          // Position 0 is the event's name and can hold no character, so 0 serves as the mark of
          // an event that spawns nobody.
          if (character == 0) continue;
          ++spawns;
          const auto id = event[character].as<uint32_t>();
          needCharacter(id);
          needRow<DataCharGrade>(gradeRowId(id, event[grade].as<int>()));
          // A group spawn has the group's id at position 1, which moves the character and the
          // grade to 2 and 4.
          if (name == "spawn_npc_group") {
            EXPECT_TRUE(groups.contains(event[1].as<int32_t>())) << event[1].as<int>();
          }
        }
      }
    }
    // Reply gives empty lists for places that are absent, so a script of another shape would pass
    // the loops without a single check. This count catches it.
    EXPECT_GT(spawns, 0);
  }
}

TEST_F(StarterContent, EveryFacilityCanReachItsTopLevelAndGrantsWhatHasNoBaseValue) {
  const auto steps = tables.all<DataNpcLevelUpList>();
  WorldAffect firstLevel;
  for (const int number : {CORVANE_SCHOOL_NPCS(VALUE_OF)}) {
    const auto* npc = tables.GetNormalData<NpcData>(number);
    // The pointer is used in the rest of the loop, so the test stops if the facility has no row.
    ASSERT_TRUE(npc);
    needCharacter(npc->npcCharId);
    // A step is stored under the level it starts from. With a top level of 5 there must be one
    // step each for levels 0 to 4, and the bonuses need rows for levels 1 to 5. Two steps for one
    // level fail like none.
    for (int level = 0; level < npc->npcMaxLevel; ++level) {
      const auto isStep = [&](const DataNpcLevelUpList& step) { return step.npc == npc->npcId && step.level == level; };
      EXPECT_EQ(std::ranges::count_if(steps, isStep), 1) << npc->npcName << " at level " << level;
      for (const int32_t bonus : npc->worldAffectIds) needLevel<DataNpcWorldAffect>(bonus, level + 1);
    }
    for (const int32_t id : npc->worldAffectIds) {
      // The level was already required above, so a missing row is reported there and merely
      // skipped here.
      const auto* bonus = tables.probeLevel<DataNpcWorldAffect>(id, 1);
      if (bonus) firstLevel.add(bonus->affectKind, bonus->affectValue);
    }
  }
  for (const DataNpcLevelUpList& step : steps) {
    // A condition level of 0 means that the step has no condition.
    if (step.conditionLevel == 0) continue;
    // A facility that waited for itself, or for a level above the other's top level, could not be
    // raised any further.
    EXPECT_NE(step.conditionNpc, step.npc);
    EXPECT_GE(tables.GetNormalData<NpcData>(step.conditionNpc)->npcMaxLevel, step.conditionLevel);
  }
  // The bonuses of the facilities are added up at level 1, and for these six kinds the total must
  // reach 1. It does not matter which facility gives them.
  for (const int bonus : {3, 13, 30, 56, 57, 58}) EXPECT_GE(firstLevel.get(toEnum<WorldAffectType>(bonus)), 1) << bonus;
}

TEST_F(StarterContent, ANewPlayerCanPayForTheFirstStepsAndTheirTimersAreShort) {
  const Json::Value balance = readJson("server/balance.json");
  const Reply account = Reply{balance}["account"];
  std::map<eReward, int64_t> purse;
  // A starter reward holds its type at position 0 and its amount at position 2. Rows of the same
  // type are added, and a type that is not given counts as 0 when the map is asked for it.
  for (const Reply reward : account["starterRewards"]) purse[reward[0].as<eReward>()] += reward[2].as<int64_t>();
  const auto gold = purse[eReward::Gold];
  const auto shortWait = account["freeFinishSeconds"].as<int64_t>();
  // An absent setting reads as 0. Stopping here gives one clear failure in place of one for each
  // timer below.
  ASSERT_GT(shortWait, 0);

  for (const DataNpcLevelUpList& step : tables.all<DataNpcLevelUpList>()) {
    // Levels 0 and 1 are the first two steps of a facility. Each is compared with the whole purse
    // by itself; the prices are not added up, so the test does not promise that a player can pay
    // for them together.
    if (step.level > 1) continue;
    SCOPED_TRACE(fmt::format("level-up row {}", step.id));
    EXPECT_LE(step.gold, gold);
    EXPECT_LE(step.redStone, purse[eReward::RedStone]);
    // The column is in minutes. It is widened before the multiplication so that a large value
    // cannot overflow.
    EXPECT_LE(int64_t{step.levelUpTime} * 60, shortWait);
  }

  const auto* firstGrade = tables.GetMultFirstData<DataCommonGrade>(DataCommonGrade::kLevelUpId);
  ASSERT_TRUE(firstGrade);
  EXPECT_LE(firstGrade->trainGold, gold);
  EXPECT_LE(firstGrade->trainStone, purse[eReward::YellowStone]);
  // Training and cure times are not multiplied here, because the record has already turned them
  // into seconds.
  EXPECT_LE(firstGrade->trainTime, shortWait);
  EXPECT_LE(firstGrade->cureTime, shortWait);

  // Starts at the largest value, so a table without a job of level 1 fails the comparison after
  // the loop.
  int64_t quickestJob = INT64_MAX;
  for (const DataArbeit& job : tables.all<DataArbeit>()) {
    if (job.level == 1) quickestJob = std::min(quickestJob, job.duration * int64_t{60});
  }
  EXPECT_LE(quickestJob, shortWait);
  // Unlike the facility steps, a single first-level research that meets all five conditions is
  // enough.
  const auto affordable = [&](const DataResearch& step) {
    return step.level == 1 && step.gold <= gold && step.redStone <= purse[eReward::RedStone] &&
           step.blueStone <= purse[eReward::BlueStone] && step.yellowStone <= purse[eReward::YellowStone] &&
           step.researchTime * int64_t{60} <= shortWait;
  };
  EXPECT_TRUE(std::ranges::any_of(tables.all<DataResearch>(), affordable));
}

TEST_F(StarterContent, TheFirstDayOpensTheArenaAndStocksTheCafeteria) {
  // The first day's play: the guide's chain and the first two chapters.
  constexpr int kArenaLevel = 10;
  // Covers stages 10001 to 10020, which are two chapters of ten.
  constexpr int kFirstDaysStages = 20;
  const Json::Value balance = readJson("server/balance.json");
  // The guide pays the same experience for each of its rows, so its share is that amount times the
  // number of rows. The stages then add what their reward rows give.
  int64_t earned = int64_t{Reply{balance}["guide"]["exp"].as<int>()} * std::ssize(tables.all<DataGuide>());
  for (int stage = 10001; stage < 10001 + kFirstDaysStages; ++stage) {
    const auto* reward = tables.GetNormalData<DataStageReward>(stage);
    ASSERT_TRUE(reward);
    earned += reward->rewardValue4;
  }
  int64_t needed = 0;
  // A row holds the experience for leaving its level, so reaching level 10 takes the sum of rows 1
  // to 9.
  for (int level = 1; level < kArenaLevel; ++level) needed += tables.GetNormalData<DataPlayerLevel>(level)->playerExp;
  EXPECT_GE(earned, needed) << "the first day reaches the arena's level";
  const auto* locked = tables.GetNormalData<DataMsgPopup>(toInt(MessageId::ArenaLocked));
  ASSERT_TRUE(locked);
  // The message takes the level from the HUD, which opens the arena.
  EXPECT_THAT(locked->message, testing::HasSubstr("level <s0>"));

  std::map<int, int> given;
  for (const DataGuide& guide : tables.all<DataGuide>()) {
    // A guide row gives a reward through three columns: the type in guideValue6, the id in
    // guideValue7 and the count in guideValue8. Gifts of the same ingredient are added.
    if (guide.guideValue6 == toInt(eReward::FoodIngredients)) given[guide.guideValue7] += guide.guideValue8;
  }
  // A slot with an id of 0 or less is unused and counts as met. An ingredient that was not given
  // enters the map as 0 and so falls short. Each recipe is measured against the full gifts, as if
  // it were the first one cooked.
  const auto cookable = [&](const DataFoodRecipe& recipe) {
    return std::ranges::all_of(recipe.ingredients, [&](const DataFoodRecipe::Ingredient& slot) {
      return slot.ingredientId <= 0 || given[slot.ingredientId] >= slot.ingredientCount;
    });
  };
  EXPECT_TRUE(std::ranges::any_of(tables.all<DataFoodRecipe>(), cookable)) << "the guide gives a first dish";
  // The boss rewards are the source that counts here: an ingredient which no boss leaves fails,
  // even if the guide gives it.
  std::set<uint32_t> leftInTheCity;
  for (const DataBossReward& spoil : tables.all<DataBossReward>()) {
    if (spoil.rewardType == eReward::FoodIngredients) leftInTheCity.insert(spoil.rewardParam1);
  }
  for (const DataFoodMaterial& ingredient : tables.all<DataFoodMaterial>()) {
    EXPECT_TRUE(leftInTheCity.contains(ingredient.id)) << "the city, where \"Find it\" leads, has " << ingredient.id;
  }
}

TEST_F(StarterContent, ResearchRecipesAndGuildSkillsNameRowsThatExist) {
  for (const DataResearch& research : tables.all<DataResearch>()) {
    // A research of level 3 needs a row for level 2, and so on down to level 0. For level 0 itself
    // max turns the check into a look at its own row, so a research cannot begin at level 1
    // without a level 0.
    needLevel<DataResearch>(research.id, std::max(research.level - 1, 0));
    for (const auto& need : research.needs) {
      if (!need.empty()) needLevel<DataResearch>(need.researchId, need.level);
    }
  }
  // These two researches are tied to their bonuses by id, so renumbering either of them in the
  // table fails here.
  EXPECT_EQ(tables.GetMultFirstData<DataResearch>(2001)->worldAffect, "eWORLD_RADE_ATK_ENABLE_LEVEL");
  EXPECT_EQ(tables.GetMultFirstData<DataResearch>(4004)->worldAffect, "eWORLD_RECON_INFO_LEVEL");
  for (const DataSolder& soldier : tables.all<DataSolder>()) {
    needCharacter(soldier.characterId());
    // One level is enough to ask for, as the soldier names a research without a level.
    if (soldier.needResearch != DataSolder::kNoResearch) needLevel<DataResearch>(soldier.needResearch, 1);
  }
  for (const DataJewelTable& jewel : tables.all<DataJewelTable>()) {
    for (const auto& material : jewel.materials) {
      if (material.materialId != DataJewelTable::kNoMaterial) needRow<DataJewelTable>(material.materialId);
    }
  }
  for (const DataFoodRecipe& recipe : tables.all<DataFoodRecipe>()) {
    EXPECT_FALSE(recipe.makeFoods.empty()) << recipe.recipeName;
    for (const auto& food : recipe.makeFoods) needRow<DataConsumeItem>(food.makeFoodId);
    for (const auto& ingredient : recipe.ingredients) {
      // The count decides whether a slot is used, so a leftover id with a count of 0 is not looked
      // up.
      if (ingredient.ingredientCount > 0) needRow<DataFoodMaterial>(ingredient.ingredientId);
    }
  }
  for (const DataGuild& guild : tables.all<DataGuild>()) {
    for (const int32_t skill : guild.unlockSkills) {
      // Guild skills begin at level 0, unlike the research that a soldier needs.
      if (skill != DataGuild::kNoSkill) needLevel<DataGuildSkillLv>(skill, 0);
    }
  }
}

/// The values of one column over the rows of an id, in file order.
template <class Record, class Value>
std::vector<Value> valuesOf(std::span<const Record> rows, Value Record::*column) {
  // The order of the rows is kept, so comparing the result with a run checks both the gaps and the
  // order.
  std::vector<Value> values;
  for (const Record& row : rows) values.push_back(row.*column);
  return values;
}

/// first, first + 1, ... as many as `count`.
std::vector<int32_t> runFrom(int32_t first, std::size_t count) {
  std::vector<int32_t> run(count);
  std::iota(run.begin(), run.end(), first);
  return run;
}

TEST_F(StarterContent, StepsAndLevelsRunWithoutGapsFromWhereTheirReadersStart) {
  // The id of a quest repeats once for each step, so the ids are gathered in a set to visit each
  // quest one time.
  std::set<uint32_t> ids;
  for (const DataQuestList& quest : tables.all<DataQuestList>()) ids.insert(quest.id);
  for (const uint32_t quest : ids) {
    const auto steps = tables.GetMultData<DataQuestList>(quest);
    // Steps 1, 2, 4 fail because three rows must read 1, 2, 3; the same rows in the order 2, 1, 3
    // fail as well.
    EXPECT_EQ(valuesOf(steps, &DataQuestList::step), runFrom(1, steps.size())) << "quest " << quest;
    for (const DataQuestList& step : steps) EXPECT_EQ(step.category, steps.front().category) << "quest " << quest;
  }

  ids.clear();
  for (const DataGuildSkillLv& skill : tables.all<DataGuildSkillLv>()) ids.insert(skill.id);
  for (const uint32_t skill : ids) {
    const auto levels = tables.GetMultData<DataGuildSkillLv>(skill);
    // Guild skills run from 0, so three rows must be levels 0, 1 and 2.
    EXPECT_EQ(valuesOf(levels, &DataGuildSkillLv::level), runFrom(0, levels.size())) << "guild skill " << skill;
  }

  // The card level-up reads the rows of key 1 only.
  const auto levelUp = tables.GetMultData<DataCommonGrade>(DataCommonGrade::kLevelUpId);
  for (const DataItem& card : tables.all<DataItem>() | std::views::filter(&DataItem::isObtainable)) {
    for (int grade = 1; grade <= card.maxGrade; ++grade) {
      // The count must be exactly 1. A second row for a grade under the same key would leave it
      // open which one applies.
      EXPECT_EQ(std::ranges::count(levelUp, grade, &DataCommonGrade::grade), 1) << card.name << " at grade " << grade;
    }
  }

  for (const bool hard : {false, true}) {
    std::map<uint32_t, std::vector<int32_t>> goals;
    for (const DataChapterReward& row : tables.chapterRewards(hard)) goals[row.id].push_back(row.rewardIndex);
    EXPECT_EQ(goals.size(), 10U);
    // Rows are gathered in table order, so the goals must be listed as 10, 20 and 30, not merely
    // be present.
    for (const auto& [chapter, stars] : goals) EXPECT_THAT(stars, testing::ElementsAre(10, 20, 30)) << chapter;
  }

  // The three attendance tables are read through their common base DataAttendEvent. Each group has
  // its own calendar, so the days must start at 1 again for each group.
  const auto checkDays = [](auto rows, std::string_view table) {
    std::map<int32_t, std::vector<int32_t>> days;
    for (const DataAttendEvent& row : rows) days[row.group].push_back(row.day);
    for (const auto& [group, run] : days) EXPECT_EQ(run, runFrom(1, run.size())) << table << " group " << group;
  };
  checkDays(tables.all<DataMonthAttend>(), "monthly");
  checkDays(tables.all<DataWeeklyAttend>(), "weekly event");
  checkDays(tables.all<DataWeeklyReward>(), "weekly reward");

  for (const DataLevelUpEvent& prize : tables.all<DataLevelUpEvent>()) needRow<DataPlayerLevel>(prize.level);
  for (const DataFundPackage& step : tables.all<DataFundPackage>()) {
    // Only for growth funds is the condition a player level; for other kinds the number is not
    // looked up.
    if (step.fundKind == DataFundPackage::Kind::Growth) needRow<DataPlayerLevel>(step.stepCondition);
  }
}

TEST_F(StarterContent, TheBonusesToTheSoldierLimitsAreFractions) {
  const auto check = [](WorldAffectType kind, float value) {
    if (kind != WorldAffectType::SoldierMoveNumPlus && kind != WorldAffectType::SoldierDefNumPlus) return;
    // The two kinds are expected as shares, so 0.2 passes, while the same bonus written as 20
    // fails.
    EXPECT_LE(value, 2) << "bonus " << toInt(kind);
  };
  for (const DataResearch& row : tables.all<DataResearch>()) check(row.affectKind, row.affectValue);
  for (const DataNpcWorldAffect& row : tables.all<DataNpcWorldAffect>()) check(row.affectKind, row.affectValue);
  for (const DataCharWorldSkill& row : tables.all<DataCharWorldSkill>()) {
    // A world skill lists its values by level, and the check looks at level 1 alone.
    for (const auto& skill : {row.leaderSkill, row.normalSkill}) check(skill.affectKind, skill.valueAt(1));
  }
}

TEST_F(StarterContent, EveryCodeBonusAndScreenHasItsText) {
  for (const int code : {CORVANE_RESULT_CODES(VALUE_OF)}) needRow<DataErrorMsg>(code);
  for (const DataErrorMsg& error : tables.all<DataErrorMsg>()) needRow<DataMsgPopup>(error.popupMsgId);
  // The message for a level is found by adding 1000, so level 7 needs alarm row 1007.
  for (const DataPlayerLevel& level : tables.all<DataPlayerLevel>()) needRow<DataActionAlarm>(1000 + level.id);
  for (const int bonus : {CORVANE_WORLD_AFFECT_TYPES(VALUE_OF)}) needRow<DataWorldAffectIcon>(bonus);
  for (const DataWorldAffectIcon& icon : tables.all<DataWorldAffectIcon>()) {
    // The kind and the id of a row must be the same number, since the check above looks a bonus up
    // by its id.
    EXPECT_EQ(toIndex(icon.affectKind), icon.id);
  }

  NStringTable& strings = *NStringTable::getInstance();
  // The strings are a singleton shared by the whole process, so they are loaded again and do not
  // depend on what ran before.
  strings.reload();
  for (const char* key :
       {CORVANE_WORLD_AFFECT_TYPES(NAME_OF) CORVANE_LOBBY_VIEWS(NAME_OF) CORVANE_POPUP_IDS(NAME_OF)}) {
    // The text itself is dropped; asking for it is enough for a missing key to be reported.
    std::ignore = localText(key);
  }
  for (const int kind : {CORVANE_CONSUME_TYPES(VALUE_OF)}) {
    const std::string_view key = strings.kindName(toEnum<ConsumeType>(kind));
    // A kind without a name gives an empty key, which needs no text.
    if (!key.empty()) std::ignore = localText(key);
  }
  for (const DataPlayerChemistry& chemistry : tables.all<DataPlayerChemistry>()) {
    for (const auto& bonus : chemistry.bonuses) std::ignore = localText(bonus.affectLabel);
  }
}

// The gem shelf titles each goods by its first words ("Pencil Case" of "Pencil Case of Gems"), so a goods called
// "Lunch Box of Gems" was shown as the food item of that name.
TEST_F(StarterContent, NoShopGoodsGoesByTheNameOfAnItem) {
  std::set<std::string> items;
  for (const DataConsumeItem& item : tables.all<DataConsumeItem>()) items.insert(item.consumeName);
  for (const DataShopList& goods : tables.all<DataShopList>()) {
    const std::string& title = goods.shopTitle;
    EXPECT_FALSE(items.contains(title)) << title;
    // If the title has no " of ", find returns npos and substr yields the whole title, so the
    // check repeats the one above and does no harm.
    EXPECT_FALSE(items.contains(title.substr(0, title.find(" of ")))) << title;
  }
}

TEST_F(StarterContent, TheRowsThatTheCodeAsksForByNumberExist) {
  using enum MessageId;
  // A box without a row shows nothing, so a start-up or a stage entry would wait for an answer for ever.
  for (const MessageId id : {Maintenance,           Question,
                             UpdateOffered,         UpdateRequired,
                             VersionCheckFailed,    AskExit,
                             AskRetryDownload,      NotEnoughEnergy,
                             NotEnoughGemsToExpand, ServerError1001,
                             ServerError1003,       CharInventoryFull,
                             ItemInventoryFull,     LetterSent,
                             NoReadyCardInDeck,     DeckCardInjured,
                             DeckCardAway,          DeckCardInTraining,
                             DeckCardBeingCured,    AskTidyCharInventory,
                             AskTidyItemInventory}) {
    needRow<DataMsgPopup>(id);
  }
  // The guide starts at 1, the map shows the player's avatar at fort 501, and the player's levels run from 1.
  needRow<DataGuide>(1);
  // This fort is named by its number alone, so renumbering the table would not show up in any
  // check of references.
  needRow<DataOccupation>(501);
  // With n rows in the table, the ids 1 to n must all be there, which leaves no room for a gap or
  // an id outside the run.
  for (size_t level = 1; level <= tables.rowCount(MapTable::PlayerLevel); ++level) needRow<DataPlayerLevel>(level);
  // The arena result screen counts the two tiers above "master" as "master".
  const auto tiers = tables.all<DataArenaTier>();
  for (const char* family : {"master", "grandmaster", "legend"}) {
    // Whole names are compared, so "master" does not also count the row of "grandmaster". A tier
    // missing or listed twice fails.
    EXPECT_EQ(std::ranges::count(tiers, std::string{family}, &DataArenaTier::tierName), 1) << family;
  }
}

}  // namespace
