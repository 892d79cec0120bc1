/*
 * Pins the mapping between registry names and numbers in both directions. Samples from the
 * families come first, then each entry of the list macros, expanded into three tables of name and
 * number, and then the reverse lookup from a number to a name. The tests share one NStringToEnum
 * instance, and the two forward tests call Init() on it again, so a repeated Init() has to leave
 * the same content. The last checks cover typed commands and the printing of enums.
 */
#include "registry/string_to_enum.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "registry/ability_type.h"
#include "registry/affect_type.h"
#include "registry/alarm_style.h"
#include "registry/approach_type.h"
#include "registry/avatar_part.h"
#include "registry/command_id.h"
#include "registry/consume_type.h"
#include "registry/guide_type.h"
#include "registry/local_push_type.h"
#include "registry/play_state.h"
#include "registry/popup_id.h"
#include "registry/push_type.h"
#include "registry/quest_type.h"
#include "registry/result_code.h"
#include "registry/school_npc.h"
#include "registry/shop_page.h"
#include "registry/stage_conditions.h"
#include "registry/world_affect.h"

namespace {

TEST(NameRegistry, EveryFamilyResolvesAndNearMissesDoNot) {
  // A name that isn't registered gives -1. The last rows show that the match is exact: other
  // letter case or a trailing space is enough to miss. Two names may share a number, as both
  // MSG_NOTICE rows do with 111.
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
  // enumNamed makes the same lookup but hands back the typed enumerator instead of an int.
  EXPECT_EQ(enumNamed<ResultCode>("e_Network_DuplicateUser"), ResultCode::DuplicateUser);
}

// Every name of every list, with the number that it must resolve to.
// clang-format off
#define CORVANE_REGISTRY_ENTRY(enumerator, value, name) {name, value},
// The entry macro keeps the number and the name and drops the enumerator. It ends in a comma, so
// the lists can follow one another here without separators.
const std::vector<std::pair<std::string_view, int>> kByteNames{
    CORVANE_AFFECT_TYPES(CORVANE_REGISTRY_ENTRY)
    CORVANE_PLAY_STATES(CORVANE_REGISTRY_ENTRY)
    CORVANE_WORLD_AFFECT_TYPES(CORVANE_REGISTRY_ENTRY)
    CORVANE_APPROACH_TYPES(CORVANE_REGISTRY_ENTRY)
    CORVANE_SCHOOL_NPCS(CORVANE_REGISTRY_ENTRY)
    CORVANE_STAR_CONDITIONS(CORVANE_REGISTRY_ENTRY)
    CORVANE_SPECIAL_CONDITIONS(CORVANE_REGISTRY_ENTRY)
    CORVANE_AVATAR_PARTS(CORVANE_REGISTRY_ENTRY)
    CORVANE_ALARM_STYLES(CORVANE_REGISTRY_ENTRY)
    CORVANE_PUSH_TYPES(CORVANE_REGISTRY_ENTRY)
    CORVANE_CONSUME_CATEGORIES(CORVANE_REGISTRY_ENTRY)
    CORVANE_CONSUME_TYPES(CORVANE_REGISTRY_ENTRY)
};
const std::vector<std::pair<std::string_view, int>> kIntNames{
    CORVANE_RESULT_CODES(CORVANE_REGISTRY_ENTRY)
    CORVANE_GUIDE_TYPES(CORVANE_REGISTRY_ENTRY)
    CORVANE_QUEST_TYPES(CORVANE_REGISTRY_ENTRY)
    CORVANE_GUIDE_SCREENS(CORVANE_REGISTRY_ENTRY)
    CORVANE_ABILITY_TYPES(CORVANE_REGISTRY_ENTRY)
    CORVANE_LOCAL_PUSH_TYPES(CORVANE_REGISTRY_ENTRY)
};
const std::vector<std::pair<std::string_view, int>> kPopupNames{
    CORVANE_LOBBY_VIEWS(CORVANE_REGISTRY_ENTRY)
    CORVANE_POPUP_IDS(CORVANE_REGISTRY_ENTRY)
    CORVANE_ATTEND_EVENT_TYPES(CORVANE_REGISTRY_ENTRY)
    CORVANE_SHOP_PAGES(CORVANE_REGISTRY_ENTRY)
};
#undef CORVANE_REGISTRY_ENTRY
// clang-format on

TEST(NameRegistry, HoldsEachNameOnceWithItsOwnValue) {
  // The loop below follows whatever the lists hold, so it can't notice an entry that was dropped
  // from one. These sizes do, and they have to change whenever a name is added or removed.
  EXPECT_EQ(kByteNames.size(), 265U);
  EXPECT_EQ(kIntNames.size(), 354U);
  EXPECT_EQ(kPopupNames.size(), 138U);

  auto& registry = *NStringToEnum::getInstance();
  registry.Init();
  std::set<std::string_view> seen;
  // One set spans the three tables, so a name that stands in two different tables fails as well as
  // one repeated within a list.
  for (const auto* names : {&kByteNames, &kIntNames, &kPopupNames}) {
    for (const auto& [name, value] : *names) {
      EXPECT_TRUE(seen.insert(name).second) << name << " stands twice";
      EXPECT_EQ(registry.GetStrToInt(name), value) << name;
    }
  }
}

TEST(NameRegistry, AnIdGivesTheNameThatSortsFirst) {
  // Names of several enums can share an id, and the lookup returns the one that sorts first,
  // capitals before small letters. It does not draw on all families: eAFFECT_HP_PLUS is also 0 and
  // UI_WORLD_MAP is also 6, and both would sort before the names expected here. An id without such
  // a name gives an empty text, even 9999, which does have a name in the forward direction.
  const std::pair<int, std::string_view> cases[] = {
      {0, "eAttend_Event_MonthAttend"},
      {1, "E_UI_WORLD"},
      {2, "E_UI_SCHOOL"},
      {3, "E_UI_STAGE_SELECT"},
      {4, "E_UI_TUTO_WORLD"},
      {5, "E_UI_ARENA"},
      {6, "eGame_Shop_Child_SSR"},
      {toInt(PopupId::Quest), "E_UI_POPUP_QUEST"},
      {3000, "eGame_World_Popup_Clear"},
      {4013, "eGame_WorldL_List_Popup"},
      {1009, ""},
      {toInt(PopupId::ShopConfirm), ""},
      {1036, ""},
      {9999, ""},
      {-1, ""},
  };
  const auto& registry = *NStringToEnum::getInstance();
  for (const auto& [id, name] : cases) EXPECT_EQ(registry.IntToStringUI(id), name) << id;
}

// Commands compare by more than their number, so code that tells two commands apart must compare
// the whole command and not just the number.
static_assert(CommandId::NpcResearchStart.number == CommandId::NpcResearchComplete.number &&
                  CommandId::NpcResearchStart != CommandId::NpcResearchComplete,
              "commands that share a channel stay apart");

TEST(Enums, PrintAsNumbers) {
  // The enum is formatted as an integer and accepts integer format options: width 4 with zero fill
  // turns 431 into 0431.
  EXPECT_EQ(fmt::format("{:04}", ResultCode::NotFoundAccount), "0431");
}

}  // namespace
