/*
 * Numbers the things that quests count and ties each to its registry name, from one list that the
 * enum expands.
 */
#pragma once

#include "registry/enums.h"

// Runs from 1 to 31 without a gap, so 0 is no quest type and a value-initialised QuestType matches
// no row. Parallel groups keep the same inner order. Plunder at 10 to 13 and collect at 14 to 17
// both go gold, red, blue, yellow, so PlunderBlueStone is 12 and CollectBlueStone is 16.
// Characters at 24 to 26 and items at 27 to 29 are three apart in the same way. WorldBattleWin and
// WorldBattleLose split by result, while ArenaBattle and ArenaBattleWin have no type for a loss.
#define CORVANE_QUEST_TYPES(X)                                 \
  X(StageClear, 1, "eQUEST_STAGE_CLEAR")                       \
  X(ChapterClear, 2, "eQUEST_CHAPTER_CLEAR")                   \
  X(StageMonsterKill, 3, "eQUEST_STAGE_MONSTER_KILL")          \
  X(WorldMonsterAttack, 4, "eQUEST_WORLD_MONSTER_ATTACK")      \
  X(WorldMonsterKill, 5, "eQUEST_WORLD_MONSTER_KILL")          \
  X(WorldRaidAttack, 6, "eQUEST_WORLD_RAID_ATTACK")            \
  X(WorldRaidKill, 7, "eQUEST_WORLD_RAID_KILL")                \
  X(WorldBattleWin, 8, "eQUEST_WORLD_BATTLE_WIN")              \
  X(WorldBattleLose, 9, "eQUEST_WORLD_BATTLE_LOSE")            \
  X(PlunderGold, 10, "eQUEST_PLUNDER_GOLD")                    \
  X(PlunderRedStone, 11, "eQUEST_PLUNDER_RED_STONE")           \
  X(PlunderBlueStone, 12, "eQUEST_PLUNDER_BLUE_STONE")         \
  X(PlunderYellowStone, 13, "eQUEST_PLUNDER_YELLOW_STONE")     \
  X(CollectGold, 14, "eQUEST_COLLECT_GOLD")                    \
  X(CollectRedStone, 15, "eQUEST_COLLECT_RED_STONE")           \
  X(CollectBlueStone, 16, "eQUEST_COLLECT_BLUE_STONE")         \
  X(CollectYellowStone, 17, "eQUEST_COLLECT_YELLOW_STONE")     \
  X(GuildAttend, 18, "eQUEST_GUILD_ATTEND")                    \
  X(GuildContribute, 19, "eQUEST_GUILD_CONTRIBUTE")            \
  X(GuildSkillContribute, 20, "eQUEST_GUILD_SKILL_CONTRIBUTE") \
  X(ArenaBattle, 21, "eQUEST_ARENA_BATTLE")                    \
  X(ArenaBattleWin, 22, "eQUEST_ARENA_BATTLE_WIN")             \
  X(PlayerLevel, 23, "eQUEST_PLAYER_LEVEL")                    \
  X(CharacterGain, 24, "eQUEST_CHARACTER_GAIN")                \
  X(CharacterReinforce, 25, "eQUEST_CHARACTER_REINFORCE")      \
  X(CharacterTraining, 26, "eQUEST_CHARACTER_TRAINING")        \
  X(ItemGain, 27, "eQUEST_ITEM_GAIN")                          \
  X(ItemReinforce, 28, "eQUEST_ITEM_REINFORCE")                \
  X(ItemPractice, 29, "eQUEST_ITEM_PRACTICE")                  \
  X(JewelCombine, 30, "eQUEST_JEWEL_COMBINE")                  \
  X(Cook, 31, "eQUEST_COOK")

/// What a quest counts.
enum class QuestType { CORVANE_QUEST_TYPES(CORVANE_ENUMERATOR) };
