/*
 * Gives the shared battle popup its siege form: rows begin at place 1, and no loot part is ever
 * made.
 */
#include "mail/reports/muster/game_post_detail_school_battle_popup.h"

GamePostDetailSchoolBattlePopup::GamePostDetailSchoolBattlePopup()
    : GamePostDetailMusterPopup(Form{.layout = "ui/Popup/Lobby_popup/Mailbox/Mail_box_list_battle_detail_11.csb",
                                     .type = PostDetailType::SchoolAttack,
                                     .firstRow = 1,
                                     .loot = false}) {}
