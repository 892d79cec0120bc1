/*
 * Fixes the numbers and registry names of the tutorial guide types and of the screens that guide
 * events point at. Each table is a macro that applies X to its rows, so a single row supplies the
 * identifier, the number and the string, and a new entry needs one edit. The enums pass
 * CORVANE_ENUMERATOR as X, which has to be defined as a macro before the enum lines are reached.
 * The two tables are numbered independently, so an equal number in both doesn't make a guide type
 * and a screen a pair.
 */
#pragma once

#include "registry/enums.h"

// The numbers run from 0 to 39 without a gap, with the five start conditions at 0 to 4. Zero is
// ConditionNpcLevel, so a value-initialised GuideType is a real condition and can't stand for "no
// guide". The string can't be built from the identifier: ArbeitOpen goes with GUIDE_ARBITE_OPEN,
// so renaming one side leaves the other as it is.
#define CORVANE_GUIDE_TYPES(X)                                        \
  X(ConditionNpcLevel, 0, "GUIDE_CONDITION_NPC_LEVEL")                \
  X(ConditionStageClear, 1, "GUIDE_CONDITION_STAGE_CLEAR")            \
  X(ConditionSkillResearch, 2, "GUIDE_CONDITION_SKILL_RESEARCH")      \
  X(ConditionGuildJoin, 3, "GUIDE_CONDITION_GUILD_JOIN")              \
  X(ConditionUserLevel, 4, "GUIDE_CONDITION_USER_LEVEL")              \
  X(CharacterGrade, 5, "GUIDE_CHARACTER_GRADE")                       \
  X(CharacterLevel, 6, "GUIDE_CHARACTER_LEVEL")                       \
  X(ItemGrade, 7, "GUIDE_ITEM_GRADE")                                 \
  X(ItemLevel, 8, "GUIDE_ITEM_LEVEL")                                 \
  X(RecommendScout, 9, "GUIDE_RECOMMEND_SCOUT")                       \
  X(ArbeitOpen, 10, "GUIDE_ARBITE_OPEN")                              \
  X(WorldAttack, 11, "GUIDE_WORLD_ATTACK")                            \
  X(WorldRaid, 12, "GUIDE_WORLD_RAID")                                \
  X(WorldResources, 13, "GUIDE_WORLD_RESOURCES")                      \
  X(WorldTransport, 14, "GUIDE_WORLD_TRANSPORT")                      \
  X(CharacterCure, 15, "GUIDE_CHARACTER_CURE")                        \
  X(InventoryLevel, 16, "GUIDE_INVANTORY_LEVEL")                      \
  X(DeckSettingDefence, 17, "GUIDE_DECK_SETTING_DEFENCE")             \
  X(CharacterLevelUpComplete, 18, "GUIDE_CHARACTER_LEVELUP_COMPLETE") \
  X(ItemLevelUpComplete, 19, "GUIDE_ITEM_LEVELUP_COMPLETE")           \
  X(CharacterReinforce, 20, "GUIDE_CHARACTER_REINFORCE")              \
  X(ItemReinforce, 21, "GUIDE_ITEM_REINFORCE")                        \
  X(ArbeitReward, 22, "GUIDE_ARBITE_REWARD")                          \
  X(CharacterMaxLevel, 23, "GUIDE_CHARACTER_MAX_LEVEL")               \
  X(ItemMaxLevel, 24, "GUIDE_ITEM_MAX_LEVEL")                         \
  X(CharacterMaxReinforce, 25, "GUIDE_CHARACTER_MAX_REINFORCE")       \
  X(ItemMaxReinforce, 26, "GUIDE_ITEM_MAX_REINFORCE")                 \
  X(ItemEquip, 27, "GUIDE_ITEM_EQUIP")                                \
  X(CharacterUpgradeComplete, 28, "GUIDE_CHARACTER_UPGRADE_COMPLETE") \
  X(ItemUpgradeComplete, 29, "GUIDE_ITEM_UPGRADE_COMPLETE")           \
  X(StartJewelCombine, 30, "GUIDE_START_JEWEL_COMBINE")               \
  X(EquipJewel, 31, "GUIDE_EQUIP_JEWEL")                              \
  X(WorldMonsterAttack, 32, "GUIDE_WORLD_MONSTER_ATTACK")             \
  X(StartFoodCooking, 33, "GUIDE_START_FOOD_COOKING")                 \
  X(EquipWorldSkill, 34, "GUIDE_EQUIP_WORLD_SKILL")                   \
  X(ArenaDeckSetting, 35, "GUIDE_ARENA_DECK_SETTING")                 \
  X(ArenaStart, 36, "GUIDE_ARENA_START")                              \
  X(WorldBackstreetAttack, 37, "GUIDE_WORLD_BACKSTREET_ATTACK")       \
  X(NoChargeGacha, 38, "GUIDE_NO_CHARGE_GACHA")                       \
  X(SoldierRecruit, 39, "GUIDE_SOLDIER_RECRUIT")

/// The conditions that start a tutorial guide, then the goals that end one.
enum class GuideType { CORVANE_GUIDE_TYPES(CORVANE_ENUMERATOR) };

// Rows 0 to 3 follow the order of the first four start conditions, then the tables part: 4 is
// ConditionUserLevel there and Management here.
#define CORVANE_GUIDE_SCREENS(X)           \
  X(NpcLevelUp, 0, "UI_NPC_LEVELUP")       \
  X(StageClear, 1, "UI_STAGE_CLEAR")       \
  X(SkillResearch, 2, "UI_SKILL_RESEARCH") \
  X(GuildJoin, 3, "UI_GUILD_JOIN")         \
  X(Management, 4, "UI_MANAGEMENT")        \
  X(Recommend, 5, "UI_RECOMMEND")          \
  X(WorldMap, 6, "UI_WORLD_MAP")           \
  X(BlindFocusing, 7, "UI_BLIND_FOCUSING")

/// The screens that a guide's UI events point at.
enum class GuideScreen { CORVANE_GUIDE_SCREENS(CORVANE_ENUMERATOR) };
