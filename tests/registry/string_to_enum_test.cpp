#include "registry/string_to_enum.h"

#include <gtest/gtest.h>

#include "registry/command_id.h"
#include "registry/popup_id.h"
#include "registry/result_code.h"

namespace {

TEST(NameRegistry, EveryFamilyResolvesAndNearMissesDoNot) {
  const std::pair<std::string_view, int> cases[] = {
      {"eAFFECT_HP_PLUS", 0},
      {"eGame_Play_Over", 8},
      {"eWORLD_RADE_ATK_ENABLE_LEVEL", 39},
      {"eGuard_Approach_GuildAttack", 3},
      {"SCHOOL_RECRUIT_SOLDIER", 10},
      {"Stage_Get_Star_Vip_ProTect", 3},
      {"Stage_Special_CharID", 1},
      {"Avata_Part_Base", 4},
      {"ALARM_MSG_HEADLINE", 5},
      {"MSG_NOTICE_GUILD_GRADE_MANAGE", 111},
      {"MSG_NOTICE_USER_RECON", 111},
      {"MSG_RESULT_GUILD_MASTER_REPOSITION", 197},
      {"eConsume_Category_Food", 4},
      {"eStatus_Rage", 30},
      {"eFood_Char_Exp", 119},
      {"e_Network_NotFoundAccount", 431},
      {"e_Client_UnKnown_Error", 9999},
      {"GUIDE_CHARACTER_GRADE", 5},
      {"eQUEST_COOK", 31},
      {"UI_WORLD_MAP", 6},
      {"eABILITY_MAX_HP", 0},
      {"eABILITY_THIS_HP", 17},
      {"eLocal_Push_Test", 9},
      {"E_UI_TUTO_WORLD", 4},
      {"eGame_WorldL_List_Popup", 4013},
      {"eAttend_Event_WeeklyAttend", 2},
      {"eGame_Shop_Child_SSR", 6},
      {"", -1},
      {"eaffect_hp_plus", -1},
      {"eAFFECT_HP_PLUS ", -1},
      {"eGame_Play_Wait", -1},
  };
  auto& registry = *NStringToEnum::getInstance();
  registry.Init();
  for (const auto& [name, value] : cases) EXPECT_EQ(registry.GetStrToInt(name), value) << name;
  EXPECT_EQ(enumNamed<ResultCode>("e_Network_DuplicateUser"), ResultCode::DuplicateUser);
}

TEST(NameRegistry, AnIdGivesTheNameThatSortsFirst) {
  const auto& registry = *NStringToEnum::getInstance();
  EXPECT_EQ(registry.IntToStringUI(0), "eAttend_Event_MonthAttend");
  EXPECT_EQ(registry.IntToStringUI(LobbyView::School), "E_UI_SCHOOL");
  EXPECT_EQ(registry.IntToStringUI(PopupId::Quest), "E_UI_POPUP_QUEST");
  EXPECT_EQ(registry.IntToStringUI(PopupId::ShopConfirm), "");
  EXPECT_EQ(registry.IntToStringUI(9999), "");
}

static_assert(CommandId::NpcResearchStart.number == CommandId::NpcResearchComplete.number &&
                  CommandId::NpcResearchStart != CommandId::NpcResearchComplete,
              "commands that share a channel stay apart");

TEST(Enums, PrintAsNumbers) {
  EXPECT_EQ(fmt::format("{:04}", ResultCode::NotFoundAccount), "0431");
}

}  // namespace
