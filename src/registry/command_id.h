/*
 * Gives each server command a typed constant that carries its number and its script name together.
 * One macro list is the single source: it is expanded first inside the struct, to declare a static
 * member for each command, and again after the struct, to define those members with their values.
 * Code then passes CommandId::Login as a whole instead of a loose number or string. The data is
 * fixed at compile time and nothing here changes at run time. To add a command, add one entry to
 * the list; both expansions pick it up.
 */
#pragma once

#include <string_view>

// Each entry is the member's identifier, its number and its script name. The name is written out
// because it can't be derived from the identifier: AccountReadyLogin sends "account_login", and
// ChrCardLvUp sends "chr_card_lvup". Two entries may share a number, as StageStart and
// StageHardStart do with 10107, and then they also share a channel, so one can't be pending beside
// the other. Check the list for the number before adding an entry, since a repeated one compiles
// without complaint. The order of entries has no effect on their values. Every line but the last
// must end in a backslash.
#define CORVANE_COMMANDS(X)                                                 \
  X(AccountReadyLogin, 10003, "account_login")                              \
  X(AccountLogin, 10006, "account_login")                                   \
  X(AccountLink, 10007, "account_link")                                     \
  X(Login, 10009, "login")                                                  \
  X(Join, 10010, "join")                                                    \
  X(UserinfoRefresh, 10011, "userinfo_refresh")                             \
  X(UserRepresentChr, 10012, "user_represent_chr")                          \
  X(UserEnergyRefresh, 10013, "user_energy_refresh")                        \
  X(ServerList, 10014, "server_list")                                       \
  X(UserServerTransfer, 10015, "user_server_transfer")                      \
  X(ExpInven, 10100, "exp_inven")                                           \
  X(ChrGacha, 10101, "chr_gacha")                                           \
  X(ItemGacha, 10102, "item_gacha")                                         \
  X(ChrElevenGacha, 10103, "chr_eleven_gacha")                              \
  X(ItemElevenGacha, 10104, "item_eleven_gacha")                            \
  X(StageClearInfo, 10106, "stage_clear_info")                              \
  X(StageHardStart, 10107, "stage_hard_start")                              \
  X(StageStart, 10107, "stage_start")                                       \
  X(StageHardReward, 10108, "stage_hard_reward")                            \
  X(StageReward, 10108, "stage_reward")                                     \
  X(ChapterHardReward, 10109, "chapter_hard_reward")                        \
  X(ChapterReward, 10109, "chapter_reward")                                 \
  X(ChapterRewardInfo, 10110, "chapter_reward_info")                        \
  X(ChrCardInven, 10200, "chr_card_inven")                                  \
  X(ChrCardDeck, 10201, "chr_card_deck")                                    \
  X(ChrCardDeckLeave, 10202, "chr_card_deck_leave")                         \
  X(ChrCardLock, 10204, "chr_card_lock")                                    \
  X(ChrCardSell, 10205, "chr_card_sell")                                    \
  X(ChrCardLvUp, 10206, "chr_card_lvup")                                    \
  X(ChrCardTrainStart, 10207, "chr_card_train_start")                       \
  X(ChrCardTrainComplete, 10208, "chr_card_train_complete")                 \
  X(ChrCardRecoverStart, 10209, "chr_card_recover_start")                   \
  X(ChrCardRecoverComplete, 10210, "chr_card_recover_complete")             \
  X(ChrCardRecommend, 10212, "chr_card_recommend")                          \
  X(ChrCardScout, 10213, "chr_card_scout")                                  \
  X(ChrCardDeckInven, 10215, "chr_card_deck_inven")                         \
  X(ChrCardReinforce, 10215, "chr_card_reinforce")                          \
  X(ChrItemInven, 10300, "chr_item_inven")                                  \
  X(ChrItemEquip, 10301, "chr_item_equip")                                  \
  X(ChrItemLock, 10303, "chr_item_lock")                                    \
  X(ChrItemSell, 10304, "chr_item_sell")                                    \
  X(ChrItemPracticeStart, 10306, "chr_item_practice_start")                 \
  X(ChrItemPracticeComplete, 10307, "chr_item_practice_complete")           \
  X(ChrItemReinforce, 10308, "chr_item_reinforce")                          \
  X(NpcList, 10400, "npc_list")                                             \
  X(NpcLvUpStart, 10401, "npc_lvup_start")                                  \
  X(NpcLvUpComplete, 10402, "npc_lvup_complete")                            \
  X(NpcWarehouseList, 10403, "npc_warehouse_list")                          \
  X(NpcWarehouseLvUpStart, 10404, "npc_warehouse_lvup_start")               \
  X(NpcWarehouseLvUpComplete, 10405, "npc_warehouse_lvup_complete")         \
  X(ShopList, 10502, "shop_list")                                           \
  X(ShopMonthlyPurchase, 10503, "shop_monthly_purchase")                    \
  X(ShopPackagePurchase, 10504, "shop_package_purchase")                    \
  X(ShopAlwaysPurchase, 10505, "shop_always_purchase")                      \
  X(ShopFundPurchase, 10506, "shop_fund_purchase")                          \
  X(ShopBundlePurchase, 10507, "shop_bundle_purchase")                      \
  X(ShopBundleReward, 10508, "shop_bundle_reward")                          \
  X(ShopMonthlyReward, 10511, "shop_monthly_reward")                        \
  X(ShopFundReward, 10512, "shop_fund_reward")                              \
  X(ShopPurchaseFirstReward, 10513, "shop_purchase_first_reward")           \
  X(ShopExposeUpdate, 10514, "shop_expose_update")                          \
  X(GuideReward, 10515, "guide_reward")                                     \
  X(NpcArbeitList, 10600, "npc_arbeit_list")                                \
  X(NpcArbeitLvUpStart, 10601, "npc_arbeit_lvup_start")                     \
  X(NpcArbeitLvUpComplete, 10602, "npc_arbeit_lvup_complete")               \
  X(NpcArbeitReward, 10603, "npc_arbeit_reward")                            \
  X(NpcArbeitEquip, 10604, "npc_arbeit_equip")                              \
  X(NpcArbeitUnequip, 10605, "npc_arbeit_unequip")                          \
  X(NpcResearchList, 10606, "npc_research_list")                            \
  X(NpcResearchComplete, 10607, "npc_research_complete")                    \
  X(NpcResearchStart, 10607, "npc_research_start")                          \
  X(MsgList, 10700, "msg_list")                                             \
  X(MsgRemove, 10701, "msg_remove")                                         \
  X(MsgSend, 10702, "msg_send")                                             \
  X(MsgGiftRecv, 10703, "msg_gift_recv")                                    \
  X(MsgDetail, 10704, "msg_detail")                                         \
  X(MsgConfirm, 10705, "msg_confirm")                                       \
  X(MsgReportKeep, 10706, "msg_report_keep")                                \
  X(GuildCreate, 10800, "guild_create")                                     \
  X(GuildInfo, 10801, "guild_info")                                         \
  X(GuildRequestInfo, 10804, "guild_request_info")                          \
  X(GuildRequestUserInfo, 10804, "guild_request_user_info")                 \
  X(GuildSearch, 10805, "guild_search")                                     \
  X(GuildJoin, 10806, "guild_join")                                         \
  X(GuildLeave, 10807, "guild_leave")                                       \
  X(GuildChatList, 10808, "guild_chat_list")                                \
  X(GuildRewardList, 10809, "guild_reward_list")                            \
  X(GuildRewardReceive, 10810, "guild_reward_receive")                      \
  X(GuildRewardDelete, 10811, "guild_reward_delete")                        \
  X(GuildCancel, 10812, "guild_cancel")                                     \
  X(GuildAccept, 10813, "guild_accept")                                     \
  X(GuildRefuse, 10814, "guild_refuse")                                     \
  X(GuildDeport, 10815, "guild_deport")                                     \
  X(GuildBreakup, 10816, "guild_breakup")                                   \
  X(GuildInfoUpdate, 10818, "guild_info_update")                            \
  X(GuildGradeManage, 10819, "guild_grade_manage")                          \
  X(GuildDelegate, 10820, "guild_delegate")                                 \
  X(GuildAttend, 10821, "guild_attend")                                     \
  X(GuildAttendReward, 10822, "guild_attend_reward")                        \
  X(GuildLvUpStart, 10823, "guild_lvup_start")                              \
  X(GuildLvUpComplete, 10824, "guild_lvup_complete")                        \
  X(GuildGoodsContribute, 10825, "guild_goods_contribute")                  \
  X(GuildMaterialContribute, 10826, "guild_material_contribute")            \
  X(GuildSkillLvUpStart, 10827, "guild_skill_lvup_start")                   \
  X(GuildSkillLvUpComplete, 10828, "guild_skill_lvup_complete")             \
  X(ConsumeItemInven, 10900, "consume_item_inven")                          \
  X(ConsumeItemUse, 10901, "consume_item_use")                              \
  X(ConsumeItemBuy, 10902, "consume_item_buy")                              \
  X(ChrCardWorldSkillDeck, 10903, "chr_card_world_skill_deck")              \
  X(ChrCardWorldSkillDeckLeave, 10904, "chr_card_world_skill_deck_leave")   \
  X(JewelInven, 10905, "jewel_inven")                                       \
  X(JewelDeck, 10906, "jewel_deck")                                         \
  X(JewelCombineStart, 10908, "jewel_combine_start")                        \
  X(JewelCombineComplete, 10909, "jewel_combine_complete")                  \
  X(JewelSell, 10910, "jewel_sell")                                         \
  X(FoodInven, 10911, "food_inven")                                         \
  X(FoodCookStart, 10912, "food_cook_start")                                \
  X(FoodCookComplete, 10913, "food_cook_complete")                          \
  X(FoodUse, 10914, "food_use")                                             \
  X(QuestList, 10915, "quest_list")                                         \
  X(QuestReward, 10916, "quest_reward")                                     \
  X(QuestPointReward, 10917, "quest_point_reward")                          \
  X(SoldierList, 10918, "soldier_list")                                     \
  X(SoldierRecruitStart, 10919, "soldier_recruit_start")                    \
  X(SoldierRecruitComplete, 10920, "soldier_recruit_complete")              \
  X(WorldLoadObject, 20000, "world_load_object")                            \
  X(ServerWorldLoadObject, 20001, "server_world_load_object")               \
  X(WorldAvatarReposition, 20002, "world_avatar_reposition")                \
  X(WorldAvatarRandomReposition, 20003, "world_avatar_random_reposition")   \
  X(WorldRaidAttackMove, 20005, "world_raid_attack_move")                   \
  X(WorldStartMove, 20005, "world_start_move")                              \
  X(WorldMonsterAttackMove, 20006, "world_monster_attack_move")             \
  X(WorldMusterAttack, 20009, "world_muster_attack")                        \
  X(WorldMusterAttackSupport, 20010, "world_muster_attack_support")         \
  X(WorldMusterDefenseSupport, 20011, "world_muster_defense_support")       \
  X(WorldMusterAttackList, 20012, "world_muster_attack_list")               \
  X(WorldMusterDefenseList, 20013, "world_muster_defense_list")             \
  X(WorldMusterDefenseInfo, 20015, "world_muster_defense_info")             \
  X(WorldMusterSupportRefuse, 20015, "world_muster_support_refuse")         \
  X(WorldMusterCancel, 20017, "world_muster_cancel")                        \
  X(WorldStartResourcesTransport, 20018, "world_start_resources_transport") \
  X(WorldCollectStartMove, 20019, "world_collect_start_move")               \
  X(WorldCollectCancel, 20020, "world_collect_cancel")                      \
  X(WorldBookmarkInfo, 20021, "world_bookmark_info")                        \
  X(WorldBookmarkRegister, 20022, "world_bookmark_register")                \
  X(WorldBookmarkDelete, 20023, "world_bookmark_delete")                    \
  X(WorldSearch, 20024, "world_search")                                     \
  X(WorldReconUser, 20025, "world_recon_user")                              \
  X(WorldMoveEmoticon, 20026, "world_move_emoticon")                        \
  X(WorldBackstreetMusterRequest, 20027, "world_backstreet_muster_request") \
  X(WorldReconBackstreet, 20028, "world_recon_backstreet")                  \
  X(WorldReconSchool, 20029, "world_recon_school")                          \
  X(WorldSchoolMusterRequest, 20030, "world_school_muster_request")         \
  X(WorldSchoolOccupyList, 20031, "world_school_occupy_list")               \
  X(WorldSchoolOccupySupport, 20031, "world_school_occupy_support")         \
  X(WorldSchoolOccupyInfo, 20032, "world_school_occupy_info")               \
  X(WorldSchoolReturnRequest, 20033, "world_school_return_request")         \
  X(WorldAccessNotice, 20034, "world_access_notice")                        \
  X(WorldAccessNoticeList, 20035, "world_access_notice_list")               \
  X(WorldMapInfo, 20036, "world_map_info")                                  \
  X(WorldObjectList, 20037, "world_object_list")                            \
  X(ChrCardArenaDeck, 20038, "chr_card_arena_deck")                         \
  X(ArenaMatching, 20039, "arena_matching")                                 \
  X(ArenaStart, 20040, "arena_start")                                       \
  X(ArenaEnd, 20041, "arena_end")                                           \
  X(ArenaRanking, 20042, "arena_ranking")                                   \
  X(ArenaRankingDetail, 20043, "arena_ranking_detail")                      \
  X(ArenaReward, 20044, "arena_reward")                                     \
  X(ArenaInfo, 20045, "arena_info")                                         \
  X(CardCollection, 20046, "card_collection")                               \
  X(CardCollectionReward, 20047, "card_collection_reward")                  \
  X(LobbyEnter, 20048, "lobby_enter")                                       \
  X(PlayerRanking, 20049, "player_ranking")                                 \
  X(GuildRanking, 20050, "guild_ranking")                                   \
  X(PlayerDetail, 20051, "player_detail")                                   \
  X(GuildRankingDetail, 20052, "guild_ranking_detail")                      \
  X(MarketBuy, 20053, "market_buy")                                         \
  X(MarketRenew, 20054, "market_renew")                                     \
  X(MarketList, 20055, "market_list")                                       \
  X(GiftBoxInfo, 20056, "gift_box_info")                                    \
  X(GiftBoxOpen, 20057, "gift_box_open")                                    \
  X(GiftBoxReceive, 20058, "gift_box_receive")                              \
  X(AttendList, 20059, "attend_list")                                       \
  X(AttendMonthlyReward, 20060, "attend_monthly_reward")                    \
  X(AttendWeeklyReward, 20061, "attend_weekly_reward")                      \
  X(AttendEventReward, 20062, "attend_event_reward")                        \
  X(GachaTicketList, 20063, "gacha_ticket_list")                            \
  X(UserLvUpEventReward, 20064, "user_lvup_event_reward")                   \
  X(PushOptionsSave, 20065, "push_options_save")                            \
  X(AccelSupportInfo, 20066, "accel_support_info")                          \
  X(AccelSupport, 20067, "accel_support")

/// A command of the game server, such as `CommandId::Login`.
///
/// This is a pair and not an enum because neither half is unique: some commands share a number, and
/// "account_login" goes out under two.
struct CommandId {
  /// The client's channel: only one command with this number can be pending. It never goes on the wire.
  int number = 0;
  /// The name of the server's script, without ".php".
  std::string_view name;

  // Compares the number and then the text of the name, so both halves must match. StageStart and
  // StageHardStart differ although both are 10107, and AccountReadyLogin and AccountLogin differ
  // although both are "account_login". To learn whether two commands occupy the same channel,
  // compare their numbers instead. The compiler derives != from this operator, but there is no
  // ordering and no hash, so a std::map or std::unordered_map keyed by CommandId needs its own. A
  // switch works only on the number, where two commands that share one would be duplicate cases.
  friend constexpr bool operator==(const CommandId&, const CommandId&) = default;

// Only declares the member, and leaves the number and name unused. Inside its own braces CommandId
// is still an incomplete type, so a member of that type can't be given a value here, and
// constexpr, which demands a value at once, would not compile. Plain const is enough for the
// declaration; the definition after the struct may add constexpr. Static members don't count as
// part of the aggregate, so a CommandId is still built from just {number, name}, and a copy holds
// only those two fields however long the list grows.
#define CORVANE_DECLARE_COMMAND(command, number, name) static const CommandId command;
  // The first entry becomes "static const CommandId AccountReadyLogin;", and the others follow in
  // the same way. The semicolon belongs to the helper macro, so none is needed after this line. An
  // identifier that appears twice in the list stops the build here as a repeated member, whereas a
  // repeated number or name passes. An identifier must also differ from the fields number and
  // name, which live in the same scope. The helper is undefined right after its use, but
  // CORVANE_COMMANDS stays defined, so code that includes this header can expand the list with a
  // helper of its own.
  CORVANE_COMMANDS(CORVANE_DECLARE_COMMAND)
#undef CORVANE_DECLARE_COMMAND
};

// For Login this yields "inline constexpr CommandId CommandId::Login{10009, "login"};". The inline
// must be spelled out: constexpr makes a static member inline by itself only when it stands on the
// first declaration, and that one says const. Without inline, each source file that includes the
// header would define the members again and linking would fail. Being constexpr, the constants are
// ready before any dynamic initialisation, so other globals may use them in their constructors.
// The name views a string literal, which lasts for the whole program, so copies of a command can
// be kept freely.
#define CORVANE_DEFINE_COMMAND(command, number, name) inline constexpr CommandId CommandId::command{number, name};
// Has to stand after the closing brace, where CommandId is complete and can be constructed. It
// walks the same list as the expansion inside the struct, so a member can't be declared without
// being defined, or defined with no declaration. A command declared by hand in the struct would
// miss this step, and using its value would then fail at link time. From this point on the values
// can serve in constant expressions, for instance a static_assert on CommandId::Login.number or a
// case label; further up they are only declared.
CORVANE_COMMANDS(CORVANE_DEFINE_COMMAND)
#undef CORVANE_DEFINE_COMMAND
