/*
 * Ties each popup id of the school to the class that serves it, and installs the hook that opens a
 * research on the research screen. Other code can then ask for a screen by id, or show a research
 * through the hook, without including these classes.
 */
#include "school/facilities/screens.h"

#include "player/school/lobby_npc_manager.h"
#include "school/facilities/cooking/game_combine_action.h"
#include "school/facilities/cooking/game_combine_shell.h"
#include "school/facilities/cooking/game_food_tuvelin_combine.h"
#include "school/facilities/cooking/game_jewel_sorenna_combine.h"
#include "school/facilities/job_picker/npc_arbeit_select.h"
#include "school/facilities/level_table/game_npc_level_info_popup.h"
#include "school/facilities/npc_info/game_school_npc_info.h"
#include "school/facilities/research/game_zel_president.h"
#include "school/facilities/ring/game_school_npc_button_popup.h"
#include "school/facilities/training/game_trainning_merin.h"
#include "school/facilities/training/game_trainning_tam_borund.h"
#include "school/facilities/warehouse/game_warehouse_bellturi.h"
#include "school/services/infirmary/game_infirmary_teacher.h"
#include "school/services/muster/game_gather_support.h"
#include "school/services/muster/game_join_gather.h"
#include "school/services/muster/game_station_gather.h"
#include "school/services/part_time/game_arbeit_manager.h"
#include "school/services/recruit/game_soldier_quellarinast.h"
#include "school/services/security/game_rok_arrive_atk_popup.h"
#include "school/services/security/game_rok_arrive_gather_atk_popup.h"
#include "school/services/security/game_rok_arrive_rss_popup.h"
#include "school/services/security/game_rokbabies_def_soldier.h"
#include "school/services/security/game_security_rokbabies.h"
#include "school/services/transport/game_station_trans_target.h"
#include "school/services/transport/game_station_transport.h"
#include "ui/framework/layer/layer_hooks.h"
#include "ui/framework/lobby/lobby_screens.h"

void registerSchoolScreens(LobbyScreens& screens) {
  // `tellWhose` recognises this class by a cast and hands it the member's level and row before the
  // member itself. A replacement class under this id would miss those two unless it derives from
  // this one.
  screens.addPopup<GameNpcLevelInfoPopup>(PopupId::SchoolLevelInfo);
  screens.addPopup<GameSchoolNpcInfo>(PopupId::SchoolNpcInfo);
  // The ring is registered like the popups it opens, yet it is no `GameSchoolPopup`. A class meant
  // to be opened from a ring button has to be one, since `GameSchoolNpcButton::onCommond` drops
  // anything else.
  screens.addPopup<GameSchoolNpcButtonPopup>(PopupId::SchoolNpcButton);
  screens.addPopup<GameTrainningMerin>(PopupId::SchoolTraining);
  screens.addPopup<GameTrainningTamBorund>(PopupId::SchoolPractice);
  // The ring's buttons compare against this id to apply the research lock. If the research screen
  // moved to another id, a tap on its button would no longer be held back by the guide.
  screens.addPopup<GameZelPresident>(PopupId::SchoolPresident);
  screens.addPopup<GameWarehouseBellturi>(PopupId::SchoolWarehouse);
  screens.addPopup<GameJewelSorenna>(PopupId::SchoolJewel);
  screens.addPopup<GameFoodTuvelin>(PopupId::SchoolFood);
  screens.addPopup<GameCombineActionFood>(PopupId::CombineFood);
  screens.addPopup<GameCombineActionJewel>(PopupId::CombineJewel);
  screens.addPopup<GameSecurityRokbabies>(PopupId::SchoolSecurity);
  screens.addPopup<GameRokbabiesDefSoldier>(PopupId::RokSoldier);
  screens.addPopup<GameRokArriveRssPopup>(PopupId::RokArriveRss);
  screens.addPopup<GameRokArriveAtkPopup>(PopupId::RokArriveAtk);
  screens.addPopup<GameRokArriveGatherAtkPopup>(PopupId::RokArriveGatherAtk);
  screens.addPopup<GameGatherSupport>(PopupId::SupportGather);
  screens.addPopup<GameJoinGather>(PopupId::JoinGather);
  screens.addPopup<GameStationGather>(PopupId::SchoolStation);
  screens.addPopup<GameStationTransport>(PopupId::SchoolTransport);
  screens.addPopup<GameStationTransTarget>(PopupId::TransTarget);
  screens.addPopup<GameInfirmaryTeacher>(PopupId::SchoolInfirmary);
  screens.addPopup<GameSoldierQuellarinast>(PopupId::SchoolRecruit);
  screens.addPopup<GameArbeitManager>(PopupId::SchoolArbeit);
  screens.addPopup<NpcArbeitSelect>(PopupId::ArbeitSelect);
  // The hook captures nothing, so it depends on no object living on after this function returns.
  // Assigning it replaces whatever function was set before.
  layerHooks().showResearch = [](CGameUI& screen, int researchGroup) {
    auto* research = dynamic_cast<GameZelPresident*>(&screen);
    // The caller passes a plain `CGameUI`, so the class is checked here; for any screen but the
    // research one the call does nothing.
    if (!research) return;
    // The level is looked up at each call, so the record chosen below fits the player's progress
    // at that moment rather than at registration.
    const int level = LobbyNpcManager::getInstancePtr()->GetResearchInfoLevel(researchGroup);
    research->showResearchPopup(LobbyNpcManager::GetNpcResearch(researchGroup, level), true);
  };
}
