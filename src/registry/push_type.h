/*
 * Numbers the messages that the server pushes, covering battles, marches, guild events and recon.
 * The rows of the list carry a registry name, and the enum adds by hand the types that have none,
 * so a number is free only if neither place uses it. The type comes first in a payload and tells
 * the reader what kind of message it has. Two numbers stand for two meanings each, so for those
 * the channel that delivered the message has to be known as well as the number.
 */
#pragma once

#include "registry/enums.h"

// GuildGradeManage and UserRecon are both 111, and GuildNameChange and UserWatched are both 112.
// The enumerators of such a pair compare equal, a switch can't have a case for both, and a search
// by number that stops at the first match finds the guild row, as it comes first. A search by
// string has no such clash. The backstreet gathering types 34 to 38 and the school ones 40 to 44
// run in the same order, six apart: the attack call is 34 and 40, the attack itself 37 and 43.
// Only the school set goes on with defence, at 45 and 46.
#define CORVANE_PUSH_TYPES(X)                                                                                          \
  X(AttackMoveStart, 0, "MSG_RESULT_ATTACK_MOVE_START")                                                                \
  X(Attack, 1, "MSG_RESULT_ATTACK")                                                                                    \
  X(Defence, 2, "MSG_RESULT_DEFENCE")                                                                                  \
  X(GuildGatheringAttackCall, 3, "MSG_RESULT_GUILD_GATHERING_ATTACK_CALL")                                             \
  X(GuildGatheringDefenceCall, 4, "MSG_RESULT_GUILD_GATHERING_DEFENCE_CALL")                                           \
  X(GuildGatheringMemberDefenceCall, 5, "MSG_RESULT_GUILD_GATHERING_MEMBER_DEFENCE_CALL")                              \
  X(GuildGatheringAttackMoveStart, 6, "MSG_RESULT_GUILD_GATHERING_ATTACK_MOVE_START")                                  \
  X(GuildGatheringAttackSupporterMoveStart, 7, "MSG_RESULT_GUILD_GATHERING_ATTACK_SUPPORTER_MOVE_START")               \
  X(GuildGatheringDefenceMoveStart, 8, "MSG_RESULT_GUILD_GATHERING_DEFENCE_MOVE_START")                                \
  X(GuildGatheringDefenceSupporterMoveStart, 9, "MSG_RESULT_GUILD_GATHERING_DEFENCE_SUPPORTER_MOVE_START")             \
  X(GuildGatheringAttack, 10, "MSG_RESULT_GUILD_GATHERING_ATTACK")                                                     \
  X(GuildGatheringAttackSupporter, 11, "MSG_RESULT_GUILD_GATHERING_ATTACK_SUPPORTER")                                  \
  X(GuildGatheringDefence, 12, "MSG_RESULT_GUILD_GATHERING_DEFENCE")                                                   \
  X(GuildGatheringDefenceSupporter, 13, "MSG_RESULT_GUILD_GATHERING_DEFENCE_SUPPORTER")                                \
  X(TransportStartReceiver, 14, "MSG_RESULT_TRANSPORT_START_RECEIVER")                                                 \
  X(TransportStart, 15, "MSG_RESULT_TRANSPORT_START")                                                                  \
  X(TransportStartReceiveComplete, 16, "MSG_RESULT_TRANSPORT_START_RECEIVE_COMPLETE")                                  \
  X(BossRaidAttack, 17, "MSG_RESULT_BOSSRAID_ATTACK")                                                                  \
  X(CollectStart, 18, "MSG_RESULT_COLLECT_START")                                                                      \
  X(CollectComplete, 19, "MSG_RESULT_COLLECT_COMPLETE")                                                                \
  X(CollectingAttackMoveStart, 20, "MSG_RESULT_COLLECTING_ATTACK_MOVE_START")                                          \
  X(CollectingAttack, 21, "MSG_RESULT_COLLECTING_ATTACK")                                                              \
  X(CollectingDefence, 22, "MSG_RESULT_COLLECTING_DEFENCE")                                                            \
  X(GuildGatheringAttackSupporterAlarm, 23, "MSG_RESULT_GUILD_GATHERING_ATTACK_SUPPORTER_ALARM")                       \
  X(GuildGatheringDefenceSupporterAlarm, 24, "MSG_RESULT_GUILD_GATHERING_DEFENCE_SUPPORTER_ALARM")                     \
  X(WorldCharReturnAttack, 25, "MSG_RESULT_WORLD_CHAR_RETURN_ATTACK")                                                  \
  X(WorldCharReturnGathering, 26, "MSG_RESULT_WORLD_CHAR_RETURN_GATHERING")                                            \
  X(WorldCharReturnBossRaid, 27, "MSG_RESULT_WORLD_CHAR_RETURN_BOSSRAID")                                              \
  X(WorldCharReturnCollecting, 28, "MSG_RESULT_WORLD_CHAR_RETURN_COLLECTING")                                          \
  X(GuildReward, 29, "MSG_RESULT_GUILD_REWARD")                                                                        \
  X(WorldCollectingReturnStart, 30, "MSG_RESULT_WORLD_COLLECTING_RETURN_START")                                        \
  X(MonsterAttack, 31, "MSG_RESULT_MONSTER_ATTACK")                                                                    \
  X(WorldCharReturnMonster, 32, "MSG_RESULT_WORLD_CHAR_RETURN_MONSTER")                                                \
  X(GuildGatheringCancel, 33, "MSG_RESULT_GUILD_GATHERING_CANCEL")                                                     \
  X(BackstreetGuildGatheringAttackCall, 34, "MSG_RESULT_BACKSTREET_GUILD_GATHERING_ATTACK_CALL")                       \
  X(BackstreetGuildGatheringAttackMoveStart, 35, "MSG_RESULT_BACKSTREET_GUILD_GATHERING_ATTACK_MOVE_START")            \
  X(BackstreetGuildGatheringAttackSupporterMoveStart, 36,                                                              \
    "MSG_RESULT_BACKSTREET_GUILD_GATHERING_ATTACK_SUPPORTER_MOVE_START")                                               \
  X(BackstreetGuildGatheringAttack, 37, "MSG_RESULT_BACKSTREET_GUILD_GATHERING_ATTACK")                                \
  X(BackstreetGuildGatheringAttackSupporter, 38, "MSG_RESULT_BACKSTREET_GUILD_GATHERING_ATTACK_SUPPORTER")             \
  X(SchoolGuildGatheringAttackCall, 40, "MSG_RESULT_SCHOOL_GUILD_GATHERING_ATTACK_CALL")                               \
  X(SchoolGuildGatheringAttackMoveStart, 41, "MSG_RESULT_SCHOOL_GUILD_GATHERING_ATTACK_MOVE_START")                    \
  X(SchoolGuildGatheringAttackSupporterMoveStart, 42, "MSG_RESULT_SCHOOL_GUILD_GATHERING_ATTACK_SUPPORTER_MOVE_START") \
  X(SchoolGuildGatheringAttack, 43, "MSG_RESULT_SCHOOL_GUILD_GATHERING_ATTACK")                                        \
  X(SchoolGuildGatheringAttackSupporter, 44, "MSG_RESULT_SCHOOL_GUILD_GATHERING_ATTACK_SUPPORTER")                     \
  X(SchoolGuildGatheringDefence, 45, "MSG_RESULT_SCHOOL_GUILD_GATHERING_DEFENCE")                                      \
  X(SchoolGuildGatheringDefenceSupporter, 46, "MSG_RESULT_SCHOOL_GUILD_GATHERING_DEFENCE_SUPPORTER")                   \
  X(SchoolOccupySuccess, 50, "MSG_RESULT_SCHOOL_OCCUPY_SUCCESS")                                                       \
  X(SchoolOccupyFailure, 51, "MSG_RESULT_SCHOOL_OCCUPY_FAILURE")                                                       \
  X(SchoolOccupyGiveUp, 53, "MSG_RESULT_SCHOOL_OCCUPY_GIVEUP")                                                         \
  X(GuildJoin, 101, "MSG_NOTICE_GUILD_JOIN")                                                                           \
  X(GuildJoinRequest, 102, "MSG_NOTICE_GUILD_JOIN_REQUEST")                                                            \
  X(GuildLeave, 103, "MSG_NOTICE_GUILD_LEAVE")                                                                         \
  X(GuildMasterDelegate, 104, "MSG_NOTICE_GUILD_MASTER_DELEGATE")                                                      \
  X(GuildGoodsContribute, 105, "MSG_NOTICE_GUILD_GOODS_CONTRIBUTE")                                                    \
  X(GuildMaterialContribute, 106, "MSG_NOTICE_GUILD_MATERIAL_CONTRIBUTE")                                              \
  X(GuildLvUpStart, 107, "MSG_NOTICE_GUILD_LV_UP_START")                                                               \
  X(GuildLvUpComplete, 108, "MSG_NOTICE_GUILD_LV_UP_COMPLETE")                                                         \
  X(GuildSkillLvUpStart, 109, "MSG_NOTICE_GUILD_SKILL_LV_UP_START")                                                    \
  X(GuildSkillLvUpComplete, 110, "MSG_NOTICE_GUILD_SKILL_LV_UP_COMPLETE")                                              \
  X(GuildGradeManage, 111, "MSG_NOTICE_GUILD_GRADE_MANAGE")                                                            \
  X(UserRecon, 111, "MSG_NOTICE_USER_RECON")                                                                           \
  X(GuildNameChange, 112, "MSG_NOTICE_GUILD_NAME_CHANGE")                                                              \
  X(UserWatched, 112, "MSG_NOTICE_USER_WATCHED")                                                                       \
  X(BackstreetRecon, 113, "MSG_NOTICE_BACKSTREET_RECON")                                                               \
  X(SchoolRecon, 114, "MSG_NOTICE_SCHOOL_RECON")                                                                       \
  X(AttackImpossible, 121, "MSG_RESULT_ATTACK_IMPOSSIBLE")                                                             \
  X(GuildGatheringAttackImpossible, 122, "MSG_RESULT_GUILD_GATHERING_ATTACK_IMPOSSIBLE")                               \
  X(CollectingAttackImpossible, 123, "MSG_RESULT_COLLECTING_ATTACK_IMPOSSIBLE")                                        \
  X(GuildRefuse, 196, "MSG_RESULT_GUILD_REFUSE")                                                                       \
  X(GuildMasterReposition, 197, "MSG_RESULT_GUILD_MASTER_REPOSITION")

/// The first element of a push's payload. 111 and 112 are guild notices in a chat message and recon notices in a push.
enum class PushType {
  // Without a name in data files:
  SchoolInjuredCharReturnGathering = 47,
  // Numbers 47 to 49 close the gap in the list between SchoolGuildGatheringDefenceSupporter at 46
  // and SchoolOccupySuccess at 50.
  SchoolOccupySupporterAlarm = 48,
  // A separate type from SchoolOccupySuccess at 50, so a handler for one doesn't see the other.
  SchoolOccupyWinAlarm = 49,
  // Sits between two rows of the list, SchoolOccupyFailure at 51 and SchoolOccupyGiveUp at 53, so
  // the school types form one run of numbers although they are declared in two places.
  SchoolOccupyReturn = 52,
  // From here to 57 the numbers continue past the last school row of the list, which is 53.
  SchoolOccupySupportComplete = 54,
  SchoolReturnComplete = 55,
  // Differs from SchoolOccupyGiveUp at 53, which has a registry name, while this alarm has none.
  SchoolOccupyGiveUpAlarm = 56,
  // The last number before the jump to the guild notices, which start with GuildJoin at 101.
  MoveRollback = 57,
  // Starts a new block after the guild rows at 196 and 197. Those two have strings that begin with
  // MSG_RESULT, unlike the MSG_NOTICE strings of 101 to 114, so the prefix doesn't tell whether a
  // type concerns a guild.
  GiftSend = 201,
  UserMsgSend = 202,
  // The three acceleration types take consecutive numbers, 301 to 303, and are told apart by the
  // number alone: request, support and delete.
  AccelSupportRequest = 301,
  AccelSupport = 302,
  AccelSupportDelete = 303,
  // In PopupId, 1003 and 1004 are GuildSkill and GuildSupport. The enums are scoped, so mixing
  // them up doesn't compile, but a plain int taken from a payload has no such protection until it
  // is cast to the right enum.
  WorldMoveInfo = 1003,
  WorldObjectInfo = 1004,
  // Adds the named types to those above. Zero is AttackMoveStart, a real push, so a
  // value-initialised PushType can't mean "no push". Casting an int to this enum is valid for
  // numbers that have no enumerator too: 39 gives a PushType that equals none of them, so code
  // that switches on the type has to allow for a value without a case.
  CORVANE_PUSH_TYPES(CORVANE_ENUMERATOR)
};
