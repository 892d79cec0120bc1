/*
 * Connects the popup ids of the management screens to the classes that build them. It also
 * supplies two makers that other code calls for itself: the options popup for battle and the
 * material list for the management popup.
 */
#include "management/screens.h"

#include "battle/screens/battle_guests.h"
#include "management/enchant/game_management_inchant.h"
#include "management/enchant/game_management_inchant_list.h"
#include "management/game_player_option.h"
#include "management/info/game_management_item_info.h"
#include "management/jewels/game_jewel_change_ui.h"
#include "management/jewels/game_jewel_sell_ui.h"
#include "management/jewels/game_player_info_jewel_ui.h"
#include "management/levelup/game_management_level_up.h"
#include "management/playerinfo/game_player_info_popup.h"
#include "management/popup/game_management_popup.h"
#include "management/selling/game_management_sell.h"
#include "management/swap/game_management_item_change.h"
#include "management/worldskill/game_player_info_world_skill.h"
#include "management/worldskill/game_world_skill_change.h"
#include "ui/framework/lobby/lobby_screens.h"

// Has to run before a management popup starts, because Start takes its material list from the
// maker set here.
void registerManagementScreens(LobbyScreens& screens) {
  screens.addPopup<GamePlayerOption>(PopupId::PlayerOption);
  screens.addPopup<GameManagementLevelUp>(PopupId::ManagementLevelUp);
  // This class has to implement ManagementEnchantRole: the management popup finds it by id and
  // casts to that role, and a failed cast skips the setup of the target silently.
  screens.addPopup<GameManagementInchant>(PopupId::ManagementEnchant);
  battleGuests().options = LobbyScreens::factory<GamePlayerOption>();
  screens.addPopup<GameManagementPopup>(PopupId::Management);
  screens.addPopup<GameManagementItemInfo>(PopupId::ManagementItemInfo);
  // Built this way it has no popup pointer and looks the management popup up by id instead.
  screens.addPopup<GameManagementItemChange>(PopupId::ManagementItemChange);
  screens.addPopup<GameManagementSell>(PopupId::ItemSellSelect);
  GameManagementPopup::materialListFactory() = [](BaseLayer* layer) -> engine::Ref<ManagementMaterialList> {
    return CGameUI::CreateUI<GameManagementInchantList>(layer);
  };
  screens.addPopup<GamePlayerInfoPopup>(PopupId::PlayerInfo);
  screens.addPopup<GamePlayerInfoWorldSkill>(PopupId::PlayerWorldSkill);
  screens.addPopup<GamePlayerInfoJewelUI>(PopupId::PlayerJewel);
  screens.addPopup<GameWorldSkillChange>(PopupId::WorldSkillChange);
  screens.addPopup<GameWorldSkillChangeLeader>(PopupId::WorldSkillChangeLeader);
  screens.addPopup<GameJewelChangeUI>(PopupId::JewelChange);
  screens.addPopup<GameJewelSellUI>(PopupId::JewelSell);
}
