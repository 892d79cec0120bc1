/*
 * Gives numbers and registry names to the lobby's main views and to the popups that open over
 * them. Both lists are macros that take the macro to apply as X, and the enums expand them through
 * CORVANE_ENUMERATOR. LobbyView comes wholly from its list, while PopupId also has enumerators
 * written by hand for popups that have no registry name. The number of a popup therefore has to be
 * checked against both places before a new one is added. hudModeOf builds on LobbyView to choose
 * the HUD layout.
 */
#pragma once

#include "registry/enums.h"

// Numbering starts at 1, so a value-initialised LobbyView matches no row and hudModeOf gives
// nullopt for it. The numbers are not those of eHudMode: World is 1 here and 2 there, School is 2
// here and 0 there, and only TutoWorld is 4 in both. Convert with hudModeOf, not with a cast. A
// view added here also needs a case in that switch, or it falls through to nullopt.
#define CORVANE_LOBBY_VIEWS(X)           \
  X(World, 1, "E_UI_WORLD")              \
  X(School, 2, "E_UI_SCHOOL")            \
  X(StageSelect, 3, "E_UI_STAGE_SELECT") \
  X(TutoWorld, 4, "E_UI_TUTO_WORLD")     \
  X(Arena, 5, "E_UI_ARENA")

/// The main view under the lobby's popups.
enum class LobbyView { CORVANE_LOBBY_VIEWS(CORVANE_ENUMERATOR) };

// Numbers come in blocks: 1000 to 1069 for general popups, 1501 to 1513 for post details, 2000 for
// the school, 3000 for the world and 4000 for the rest. From 1501 to 1512 the number is 1500 plus
// the PostDetailType: Raid is 4 and PostDetailRaid is 1504, SchoolRecon is 12 and
// PostDetailSchoolRecon is 1512. Gift, type 0, breaks the pattern, as its popup is PostGiftDetail
// at 1015, and PostDetailSoldier has no type of its own. Inserting a row in the middle of that
// block and renumbering would break the match.
#define CORVANE_POPUP_IDS(X)                                                       \
  X(Guild, 1000, "E_UI_POPUP_GUILD")                                               \
  X(GuildMember, 1001, "E_UI_POPUP_GUILD_MEMBER")                                  \
  X(GuildReward, 1002, "E_UI_POPUP_GUILD_REWARD")                                  \
  X(GuildSkill, 1003, "E_UI_POPUP_GUILD_SKILL")                                    \
  X(GuildSupport, 1004, "E_UI_POPUP_GUILD_SUPPORT")                                \
  X(GuildManager, 1005, "E_UI_POPUP_GUILD_MANAGER")                                \
  X(GuildDonation, 1006, "E_UI_POPUP_GUILD_DONATION")                              \
  X(GuildGradeEdit, 1007, "E_UI_POPUP_GUILD_GRADE_EDIT_POPUP")                     \
  X(GuildDonate, 1008, "E_UI_POPUP_GUILD_DONATION_POPUP")                          \
  X(Management, 1010, "E_UI_POPUP_MANAGEMENT")                                     \
  X(CharIllust, 1011, "E_UI_POPUP_CHAR_LIIUST")                                    \
  X(Post, 1012, "E_UI_POPUP_POST")                                                 \
  X(PostSend, 1013, "E_UI_POPUP_POST_SEND")                                        \
  X(PostDetail, 1014, "E_UI_POPUP_POST_DETAIL")                                    \
  X(PostGiftDetail, 1015, "E_UI_POPUP_POST_GIFT_DETAIL")                           \
  X(Consume, 1016, "E_UI_POPUP_CONSUME")                                           \
  X(Summons, 1017, "E_UI_LOBBY_SUMMONS")                                           \
  X(SummonsDirection, 1018, "E_UI_LOBBY_SUMMONS_DIRECTION")                        \
  X(Shop, 1019, "E_UI_LOBBY_SHOP")                                                 \
  X(ManagementLevelUp, 1022, "E_UI_POPUP_MANAGEMENT_LEVELUP")                      \
  X(ManagementEnchant, 1023, "E_UI_POPUP_MANAGEMENT_INCHANT")                      \
  X(ManagementItemInfo, 1024, "E_UI_POPUP_MANAGEMENT_ITEM_INFO")                   \
  X(ManagementItemChange, 1025, "E_UI_POPUP_MANAGEMENT_ITEM_CHANGE")               \
  X(Deck, 1026, "E_UI_LOBBY_DECK")                                                 \
  X(Chat, 1027, "E_UI_POPUP_CHAT")                                                 \
  X(PlayerInfo, 1028, "E_UI_POPUP_PLAYER_INFO")                                    \
  X(PlayerWorldSkill, 1029, "E_UI_POPUP_PLAYER_WORLD_SKILL")                       \
  X(PlayerJewel, 1030, "E_UI_POPUP_PLAYER_JEWEL")                                  \
  X(MoveInfo, 1031, "E_UI_POPUP_WORLD_MOVE_INFO")                                  \
  X(Recommend, 1032, "E_UI_POPUP_RECOMMEND")                                       \
  X(ArenaRank, 1033, "E_UI_POPUP_ARENA_RANK")                                      \
  X(ArenaDeck, 1034, "E_UI_POPUP_ARENA_DECK_POPUP")                                \
  X(ArenaDetail, 1035, "E_UI_POPUP_ARENA_DETAIL_POPUP")                            \
  X(StageSelect, 1037, "E_UI_POPUP_STAGE_SELECT_POPUP")                            \
  X(Illustrate, 1038, "E_UI_POPUP_ILLUSTRATE_POPUP")                               \
  X(HudMap, 1039, "E_UI_POPUP_HUD_MAP")                                            \
  X(WorldSkillChange, 1040, "E_UI_POPUP_WORLD_SKILL_CHANGE")                       \
  X(WorldSkillChangeLeader, 1041, "E_UI_POPUP_WORLD_SKILL_CHANGE_LEADER")          \
  X(JewelChange, 1042, "E_UI_POPUP_JEWEL_CHANGE")                                  \
  X(JewelSell, 1043, "E_UI_POPUP_JEWEL_SELL")                                      \
  X(Illust, 1044, "E_UI_POPUP_ILLUST")                                             \
  X(GuideCutIn, 1045, "E_UI_POPUP_GUIDE_CUT_IN")                                   \
  X(CombineFood, 1046, "E_UI_POPUP_COMBINE_FOOD_UI")                               \
  X(CombineJewel, 1047, "E_UI_POPUP_COMBINE_JEWEL_UI")                             \
  X(ActionAlarm, 1048, "E_UI_POPUP_ACTION_ALARM")                                  \
  X(Quest, 1049, "E_UI_POPUP_QUEST")                                               \
  X(QuestRewardPoint, 1050, "E_UI_POPUP_QUEST_REWARD_POINT")                       \
  X(ArbeitSelect, 1051, "E_UI_POPUP_ARBEIT_SELECT_POPUP")                          \
  X(ItemSellSelect, 1052, "E_UI_POPUP_ITEM_SELL_SELECT_POPUP")                     \
  X(RokSoldier, 1053, "E_UI_POPUP_ROK_SOLDIER_POPUP")                              \
  X(RokArriveRss, 1054, "E_UI_POPUP_ROK_ARRIVE_RSS")                               \
  X(RokArriveAtk, 1055, "E_UI_POPUP_ROK_ARRIVE_ATK")                               \
  X(RokArriveGatherAtk, 1056, "E_UI_POPUP_ROK_ARRIVE_GATHER_ATK")                  \
  X(ServerChange, 1057, "E_UI_POPUP_SERVER_CHANGE")                                \
  X(OtherPlayerDetail, 1058, "E_UI_POPUP_OTHER_PLAYER_DETAIL")                     \
  X(OtherGuildDetail, 1059, "E_UI_POPUP_OTHER_GUILD_DETAIL")                       \
  X(GiftBox, 1060, "E_UI_POPUP_GIFT_BOX")                                          \
  X(GameRank, 1061, "E_UI_POPUP_GAME_RANK")                                        \
  X(Market, 1062, "E_UI_POPUP_MARKET")                                             \
  X(LevelUpEvent, 1063, "E_UI_POPUP_LEVEL_UP_EVENT")                               \
  X(AttendEvent, 1066, "E_UI_POPUP_ATTEND_EVENT")                                  \
  X(FundEvent, 1067, "E_UI_POPUP_FUND_EVENT")                                      \
  X(PackageEvent, 1068, "E_UI_POPUP_PACKAGE_EVENT")                                \
  X(BuffList, 1069, "E_UI_POPUP_BUFF_LIST")                                        \
  X(PostDetailBattle, 1501, "E_UI_POPUP_POST_DETAIL_BATTLE")                       \
  X(PostDetailGathering, 1502, "E_UI_POPUP_POST_DETAIL_GATHERING")                 \
  X(PostDetailTransport, 1503, "E_UI_POPUP_POST_DETAIL_TRANSPORT")                 \
  X(PostDetailRaid, 1504, "E_UI_POPUP_POST_DETAIL_RAID")                           \
  X(PostDetailCollect, 1505, "E_UI_POPUP_POST_DETAIL_COLLECT")                     \
  X(PostDetailCollectBattle, 1506, "E_UI_POPUP_POST_DETAIL_COLLECT_BATTLE")        \
  X(PostDetailMonster, 1507, "E_UI_POPUP_POST_DETAIL_MONSTER")                     \
  X(PostDetailRecon, 1508, "E_UI_POPUP_POST_DETAIL_RECON")                         \
  X(PostDetailBackStreetBattle, 1509, "E_UI_POPUP_POST_DETAIL_BACK_STREET_BATTLE") \
  X(PostDetailBackStreetRecon, 1510, "E_UI_POPUP_POST_DETAIL_BACK_STREET_RECON")   \
  X(PostDetailSchoolBattle, 1511, "E_UI_POPUP_POST_DETAIL_SCHOOL_BATTLE")          \
  X(PostDetailSchoolRecon, 1512, "E_UI_POPUP_POST_DETAIL_SCHOOL_RECON")            \
  X(PostDetailSoldier, 1513, "E_UI_POPUP_POST_DETAIL_SOLDIER")                     \
  X(SchoolPresident, 2000, "E_UI_SCHOOL_ZEL_PRESIDENT")                            \
  X(SchoolInfirmary, 2001, "E_UI_SCHOOL_INFIRMARY_TEACHER")                        \
  X(SchoolWarehouse, 2002, "E_UI_SCHOOL_WAREHOUSE_BELLTURI")                       \
  X(SchoolSecurity, 2003, "E_UI_SCHOOL_SECURITY_ROKBABIES")                        \
  X(SchoolTraining, 2004, "E_UI_SCHOOL_TRAINNING_MERIN")                           \
  X(SchoolPractice, 2005, "E_UI_SCHOOL_TRAINNING_TAMBORUND")                       \
  X(SchoolArbeit, 2006, "E_UI_SCHOOL_ARBEIT_MANAGER")                              \
  X(SchoolStation, 2007, "E_UI_SCHOOL_STATION_PELLODRASIN")                        \
  X(SchoolJewel, 2008, "E_UI_SCHOOL_JUWEL_SORENNA")                                \
  X(SchoolFood, 2009, "E_UI_SCHOOL_FOOD_TUVELIN")                                  \
  X(SchoolRecruit, 2010, "E_UI_SCHOOL_RECRUIT_SOLDIER")                            \
  X(SchoolLevelInfo, 2011, "E_UI_SCHOOL_LEVEL_INFO")                               \
  X(SchoolNpcInfo, 2012, "E_UI_SCHOOL_LEVEL_UI")                                   \
  X(SchoolNpcButton, 2013, "E_UI_SCHOOL_NPC_BUTTON_UI")                            \
  X(SchoolTransport, 2014, "E_UI_SCHOOL_STATION_PELLODRASIN_TRANS")                \
  X(WorldClear, 3000, "eGame_World_Popup_Clear")                                   \
  X(WorldRecon, 3001, "eGame_World_Popup_Recon")                                   \
  X(WorldBoss, 3002, "eGame_World_Popup_Boss")                                     \
  X(WorldMonster, 3003, "eGame_World_Popup_Monster")                               \
  X(WorldLocation, 3004, "eGame_World_Popup_Location")                             \
  X(WorldReady, 3005, "eGame_World_Popup_Ready")                                   \
  X(WorldFortReady, 3006, "eGame_World_Popup_Fort_Ready")                          \
  X(WorldFortDeckSupportReady, 3007, "eGame_World_Popup_Fort_Deck_Support_Ready")  \
  X(WorldFortInfo, 3008, "eGame_World_Popup_Fort_Info")                            \
  X(WorldFortSupport, 3009, "eGame_World_Popup_Fort_Support")                      \
  X(WorldMove, 3010, "eGame_World_Popup_Move")                                     \
  X(WorldMoveMine, 3011, "eGame_World_Popup_Move_Mine")                            \
  X(WorldGathering, 3012, "eGame_World_Popup_Gethering")                           \
  X(WorldBookMark, 3013, "eGame_World_Popup_Book_Mark")                            \
  X(WorldBookMarkSave, 3014, "eGame_World_Popup_Book_Mark_Save")                   \
  X(WorldSearch, 3015, "eGame_World_Popup_Search")                                 \
  X(WorldSearchFilter, 3016, "eGame_World_Popup_Search_Filter")                    \
  X(ItemUse, 4000, "eGame_Lobby_Item_Use_Popup")                                   \
  X(ItemInfo, 4001, "eGame_Lobby_Item_Info_Popup")                                 \
  X(NameChange, 4002, "eGame_Lobby_Name_Change_Popup")                             \
  X(UseConsume, 4003, "eGame_Lobby_UseConsume_Popup")                              \
  X(Accel, 4004, "eGame_Lobby_Accel_Popup")                                        \
  X(MoveAccel, 4005, "eGame_Lobby_Move_Accel_Popup")                               \
  X(AccelChain, 4006, "eGame_Lobby_Accel_Chain_Popup")                             \
  X(BuyChain, 4007, "eGame_Lobby_Buy_Chain_Popup")                                 \
  X(MoveList, 4008, "eGame_Lobby_Move_List_Popup")                                 \
  X(JoinGather, 4009, "eGame_Join_Gather_Popup")                                   \
  X(SupportGather, 4010, "eGame_Support_Gather_Popup")                             \
  X(TransTarget, 4011, "eGame_Trans_Target_Popup")                                 \
  X(PlayerOption, 4012, "eGame_Lobby_Player_Option_Popup")                         \
  X(WorldList, 4013, "eGame_WorldL_List_Popup")

/// The popups of the lobby. The registry name of a popup is also the string key of its title.
enum class PopupId {
  // Negative, so it lies outside the blocks of popup numbers. A value-initialised PopupId is 0,
  // which is neither None nor a popup, so a variable that starts with no popup has to be set to
  // None explicitly.
  None = -1,
  // Without a name in data files:
  GuildAttendRewardInfo = 1009,
  // This and the next number fill the step in the list between Shop at 1019 and ManagementLevelUp
  // at 1022. Two enumerators may share a value without a compile error, so a new row numbered 1020
  // would silently become the same popup as this one.
  ShopRetraction = 1020,
  // Having no row means having no string here, so the rule that the registry name is the title's
  // key gives this popup no title.
  ShopConfirm = 1021,
  // Takes the number between ArenaDetail at 1035 and the StageSelect popup at 1037. That
  // StageSelect is not the main view of the same name, which is 3 in LobbyView; the scoped enums
  // keep the two apart.
  ArenaRewardHelp = 1036,
  // Fills 1064, the first of two numbers that the list skips between LevelUpEvent at 1063 and
  // AttendEvent at 1066. GiftKind has a FirstPurchase too, with the value 4, so the enum's name
  // has to be written with it.
  FirstPurchase = 1064,
  // With this one, 1000 to 1069 has no free number left, so a further general popup has to be
  // numbered from 1070 up.
  LevelGoods = 1065,
  // Follows WorldList at 4013, the last row of the list, so the next free number in this block is
  // 4015. A row appended to the list can't simply continue from its own last number.
  InvenChainList = 4014,
  // Expands to the enumerators of the list, in the same scope as those written above. To give one
  // of those a registry name, add its row and delete the line above in the same change: a name
  // that is in both places is a redefinition and doesn't compile. The number should stay as it
  // was, since the row states it explicitly and nothing is counted up from the line before.
  CORVANE_POPUP_IDS(CORVANE_ENUMERATOR)
};
