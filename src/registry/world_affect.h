/*
 * Defines the world bonuses once, as a list of rows that other code expands with a macro of its
 * own. Here CORVANE_ENUMERATOR turns the rows into WorldAffectType; in NStringToEnum the same rows
 * become entries of the byte map, from the name in data to the number. A name read from a table
 * can thus reach the enum by way of enumNamed, and one that no map holds comes out as -1. An
 * enumerator, its number and its name are changed together in one row, and only the count at the
 * end is kept by hand.
 */
#pragma once

#include "registry/enums.h"

// The numbers are written out rather than counted, so a row keeps its value wherever it stands.
// They are held as uint8_t in the byte map and must stay within 0 to 255. The strings are matched
// exactly and do not always follow the enumerator: RaidAtkPlus is eWORLD_RADE_ATK_PLUS, and
// GuildSupportPlus is eWORLD_GUILD_SERPORT_PLUS. Changing a spelling here makes the old name
// unknown. Every row but the last ends in a backslash, and a line comment inside the list would
// swallow the rows after it.
#define CORVANE_WORLD_AFFECT_TYPES(X)                                    \
  X(ResearchTimePlus, 0, "eWORLD_RESEARCH_TIME_PLUS")                    \
  X(GuildSupportPlus, 1, "eWORLD_GUILD_SERPORT_PLUS")                    \
  X(CureTimePlus, 2, "eWORLD_CURE_TIME_PLUS")                            \
  X(CureMaxPlus, 3, "eWORLD_CURE_MAX_PLUS")                              \
  X(CureCostMinus, 4, "eWORLD_CURE_COST_MINUS")                          \
  X(GymSlotPlus, 5, "eWORLD_GYM_SLOT_PLUS")                              \
  X(CharTrainingTimePlus, 6, "eWORLD_CHAR_TRAINING_TIME_PLUS")           \
  X(WorkshopSlotPlus, 7, "eWORLD_WORKSHOP_SLOT_PLUS")                    \
  X(ItemTrainingTimePlus, 8, "eWORLD_ITEM_TRAINING_TIME_PLUS")           \
  X(JewelCombineTimePlus, 9, "eWORLD_JEWEL_COMBINE_TIME_PLUS")           \
  X(ArbeitSpeedPlus, 10, "eWORLD_ARBEIT_SPEED_PLUS")                     \
  X(ArbeitRewardPlus, 11, "eWORLD_ARBEIT_REWARD_PLUS")                   \
  X(WorldMoveSpeedPlus, 12, "eWORLD_WORLD_MOVESPEED_PLUS")               \
  X(WorldTeamCountPlus, 13, "eWORLD_WORLD_TEAMCOUNT_PLUS")               \
  X(RaidAtkPlus, 14, "eWORLD_RADE_ATK_PLUS")                             \
  X(RaidDefPlus, 15, "eWORLD_RADE_DEF_PLUS")                             \
  X(RaidHpPlus, 16, "eWORLD_RADE_HP_PLUS")                               \
  X(RaidEnergyDecreasePlus, 17, "eWORLD_RADE_ENERGY_DECREASE_PLUS")      \
  X(RaidAddAtkDamagePlus, 18, "eWORLD_RADE_ADD_ATK_DAMAGE_PLUS")         \
  X(RaidAddAtkCountPlus, 19, "eWORLD_RADE_ADD_ATK_COUNT_PLUS")           \
  X(BattleDamagePerPlus, 20, "eWORLD_BATTLE_DAMAGE_PER_PLUS")            \
  X(BattleDefencePerPlus, 21, "eWORLD_BATTLE_DEFENCE_PER_PLUS")          \
  X(BattleHpPerPlus, 22, "eWORLD_BATTLE_HP_PER_PLUS")                    \
  X(StageDamagePerPlus, 23, "eWORLD_STAGE_DAMAGE_PER_PLUS")              \
  X(StageDefencePerPlus, 24, "eWORLD_STAGE_DEFENCE_PER_PLUS")            \
  X(StageHpPerPlus, 25, "eWORLD_STAGE_HP_PER_PLUS")                      \
  X(PvpDamagePerPlus, 26, "eWORLD_PVP_DAMAGE_PER_PLUS")                  \
  X(PvpDefencePerPlus, 27, "eWORLD_PVP_DEFENCE_PER_PLUS")                \
  X(PvpHpPerPlus, 28, "eWORLD_PVP_HP_PER_PLUS")                          \
  X(ResourceSupportTaxPlus, 29, "eWORLD_RESOURCE_SUPPORT_TAX_PLUS")      \
  X(ResourceSupportMaxPlus, 30, "eWORLD_RESOURCE_SUPPORT_MAX_PLUS")      \
  X(ItemTrainingCostMinus, 31, "eWORLD_ITEM_TRAINING_COST_MINUS")        \
  X(CharTrainingCostMinus, 32, "eWORLD_CHAR_TRAINING_COST_MINUS")        \
  X(ResourceSafeLevel, 33, "eWORLD_RESOURCE_SAFE_LEVEL")                 \
  X(ResourceCollectMaxPlus, 34, "eWORLD_RESOURCE_COLLECT_MAX_PLUS")      \
  X(ResourceCollectSpeedPlus, 35, "eWORLD_RESOURCE_COLLECT_SPEED_PLUS")  \
  X(ArbeitLevelLimit, 36, "eWORLD_ARBEIT_LEVEL_LIMIT")                   \
  X(JewelCombineCostMinus, 37, "eWORLD_JEWEL_COMBINE_COST_MINUS")        \
  X(JewelTakePlus, 38, "eWORLD_JEWEL_TAKE_PLUS")                         \
  X(RaidAtkEnableLevel, 39, "eWORLD_RADE_ATK_ENABLE_LEVEL")              \
  X(StageRewardGoldPlus, 40, "eWORLD_STAGE_REWARD_GOLD_PLUS")            \
  X(StageRewardCharPlus, 41, "eWORLD_STAGE_REWARD_CHAR_PLUS")            \
  X(StageRewardItemPlus, 42, "eWORLD_STAGE_REWARD_ITEM_PLUS")            \
  X(ReconInfoLevel, 43, "eWORLD_RECON_INFO_LEVEL")                       \
  X(CookTakePlus, 44, "eWORLD_COOK_TAKE_PLUS")                           \
  X(CookTimePlus, 45, "eWORLD_COOK_TIME_PLUS")                           \
  X(CookCostMinus, 46, "eWORLD_COOK_COST_MINUS")                         \
  X(RockAtkPlus, 47, "eWORLD_ROCK_ATK_PLUS")                             \
  X(RockDefPlus, 48, "eWORLD_ROCK_DEF_PLUS")                             \
  X(RockHpPlus, 49, "eWORLD_ROCK_HP_PLUS")                               \
  X(ScissorAtkPlus, 50, "eWORLD_SCISSOR_ATK_PLUS")                       \
  X(ScissorDefPlus, 51, "eWORLD_SCISSOR_DEF_PLUS")                       \
  X(ScissorHpPlus, 52, "eWORLD_SCISSOR_HP_PLUS")                         \
  X(PaperAtkPlus, 53, "eWORLD_PAPER_ATK_PLUS")                           \
  X(PaperDefPlus, 54, "eWORLD_PAPER_DEF_PLUS")                           \
  X(PaperHpPlus, 55, "eWORLD_PAPER_HP_PLUS")                             \
  X(ArbeitSlotPlus, 56, "eWORLD_ARBEIT_SLOT_PLUS")                       \
  X(SoldierRecruitNumMaxPlus, 57, "eWORLD_SOLDIER_RECRUIT_NUM_MAX_PLUS") \
  X(SoldierRecruitNumPlus, 58, "eWORLD_SOLDIER_RECRUIT_NUM_PLUS")        \
  X(SoldierRecruitCostMinus, 59, "eWORLD_SOLDIER_RECRUIT_COST_MINUS")    \
  X(SoldierRecruitSpeedPlus, 60, "eWORLD_SOLDIER_RECRUIT_SPEED_PLUS")    \
  X(SoldierMoveNumPlus, 61, "eWORLD_SOLDIER_MOVE_NUM_PLUS")              \
  X(SoldierDefNumPlus, 62, "eWORLD_SOLDIER_DEF_NUM_PLUS")                \
  X(SoldierRockAtkPerPlus, 63, "eWORLD_SOLDIER_ROCK_ATK_PER_PLUS")       \
  X(SoldierRockDefPerPlus, 64, "eWORLD_SOLDIER_ROCK_DEF_PER_PLUS")       \
  X(SoldierRockHpPerPlus, 65, "eWORLD_SOLDIER_ROCK_HP_PER_PLUS")         \
  X(SoldierScissorAtkPerPlus, 66, "eWORLD_SOLDIER_SCISSOR_ATK_PER_PLUS") \
  X(SoldierScissorDefPerPlus, 67, "eWORLD_SOLDIER_SCISSOR_DEF_PER_PLUS") \
  X(SoldierScissorHpPerPlus, 68, "eWORLD_SOLDIER_SCISSOR_HP_PER_PLUS")   \
  X(SoldierPaperAtkPerPlus, 69, "eWORLD_SOLDIER_PAPER_ATK_PER_PLUS")     \
  X(SoldierPaperDefPerPlus, 70, "eWORLD_SOLDIER_PAPER_DEF_PER_PLUS")     \
  X(SoldierPaperHpPerPlus, 71, "eWORLD_SOLDIER_PAPER_HP_PER_PLUS")       \
  X(SoldierRockSecondTier, 72, "eWORLD_SOLDIER_ROCK_SECOND_TIER")        \
  X(SoldierScissorSecondTier, 73, "eWORLD_SOLDIER_SCISSOR_SECOND_TIER")  \
  X(SoldierPaperSecondTier, 74, "eWORLD_SOLDIER_PAPER_SECOND_TIER")      \
  X(SoldierRockThirdTier, 75, "eWORLD_SOLDIER_ROCK_THIRD_TIER")          \
  X(SoldierScissorThirdTier, 76, "eWORLD_SOLDIER_SCISSOR_THIRD_TIER")    \
  X(SoldierPaperThirdTier, 77, "eWORLD_SOLDIER_PAPER_THIRD_TIER")

/// The kinds of world bonus that staff, research, guild skills, jewels and buffs grant.
enum class WorldAffectType { CORVANE_WORLD_AFFECT_TYPES(CORVANE_ENUMERATOR) };
// One past the highest number, 77, so an array of this size has a place for each bonus and a loop
// from 0 stops after SoldierPaperThirdTier. It is a literal that the list does not update: a new
// row with the number 78 needs 79 here. The numbers have no gaps, and the rock, scissor and paper
// rows repeat in the order attack, defence, health: from 47, a step of 3 changes the kind and a
// step of 1 the stat, so 47 + 3 + 1 = 51 is ScissorDefPlus. The soldier rows from 63 to 71 follow
// the same pattern.
inline constexpr int WORLD_AFFECT_MAX = 78;
