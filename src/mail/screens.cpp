/*
 * Ties the mail popups to the ids under which the lobby's screens can open them.
 * registerMailScreens() makes one addPopup call for each id, with the popup's class as the
 * template argument, which is why the headers of all these classes are included here. A new mail
 * popup needs its include and a line in this function.
 */
#include "mail/screens.h"

#include "mail/box/game_post_popup.h"
#include "mail/chat/game_chat_popup.h"
#include "mail/gifts/game_post_gift_detail.h"
#include "mail/letters/game_post_msg_detail_popup.h"
#include "mail/letters/game_post_send_popup.h"
#include "mail/reports/backstreet/game_post_detail_back_street_battle_popup.h"
#include "mail/reports/backstreet/game_post_detail_back_street_recon_popup.h"
#include "mail/reports/battle/game_post_detail_battle_popup.h"
#include "mail/reports/battle/game_post_soldier_detail.h"
#include "mail/reports/collect/game_post_detail_collecting_popup.h"
#include "mail/reports/hunt/game_post_detail_boss_popup.h"
#include "mail/reports/hunt/game_post_detail_monster_popup.h"
#include "mail/reports/muster/game_post_detail_muster_popup.h"
#include "mail/reports/muster/game_post_detail_school_battle_popup.h"
#include "mail/reports/recon/game_post_detail_recon_popup.h"
#include "mail/reports/recon/game_post_detail_school_recon_popup.h"
#include "mail/reports/transport/game_post_detail_transport_popup.h"
#include "ui/framework/lobby/lobby_screens.h"

// The registry is the caller's and is only added to; nothing is kept here.
void registerMailScreens(LobbyScreens& screens) {
  screens.addPopup<GameChatPopup>(PopupId::Chat);
  screens.addPopup<GamePostPopup>(PopupId::Post);
  screens.addPopup<GamePostSendPopup>(PopupId::PostSend);
  screens.addPopup<GamePostMsgDetailPopup>(PopupId::PostDetail);
  screens.addPopup<GamePostGiftDetail>(PopupId::PostGiftDetail);
  screens.addPopup<GamePostDetailBattlePopup>(PopupId::PostDetailBattle);
  // The same class as for PostDetailBattle: a fight over a collecting place has its own id but
  // shares the battle report.
  screens.addPopup<GamePostDetailBattlePopup>(PopupId::PostDetailCollectBattle);
  screens.addPopup<GamePostSoldierDetail>(PopupId::PostDetailSoldier);
  // The id and the class differ in name: the raid's report is the boss popup.
  screens.addPopup<GamePostDetailBossPopup>(PopupId::PostDetailRaid);
  screens.addPopup<GamePostDetailCollectingPopup>(PopupId::PostDetailCollect);
  screens.addPopup<GamePostDetailMonsterPopup>(PopupId::PostDetailMonster);
  screens.addPopup<GamePostDetailBackStreetBattlePopup>(PopupId::PostDetailBackStreetBattle);
  screens.addPopup<GamePostDetailBackStreetReconPopup>(PopupId::PostDetailBackStreetRecon);
  // Here too the names differ: the gathering's report is the muster popup.
  screens.addPopup<GamePostDetailMusterPopup>(PopupId::PostDetailGathering);
  screens.addPopup<GamePostDetailSchoolBattlePopup>(PopupId::PostDetailSchoolBattle);
  screens.addPopup<GamePostDetailReconPopup>(PopupId::PostDetailRecon);
  screens.addPopup<GamePostDetailSchoolReconPopup>(PopupId::PostDetailSchoolRecon);
  screens.addPopup<GamePostDetailTransportPopup>(PopupId::PostDetailTransport);
}
