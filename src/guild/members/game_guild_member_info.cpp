/*
 * Fills a display-only row of the member popup from one member record. The layout is shared with
 * the member page, so init first hides the parts that belong to the page and stops the row's
 * button from taking touches. SetMemberInfo then writes the texts and puts a character card into
 * the holder node.
 */
#include "guild/members/game_guild_member_info.h"

#include "cards/widgets/square/game_deck_setting_cell.h"
#include "common/game_static.h"
#include "data/normal_data_mgr.h"
#include "data/records/cards.h"
#include "data/string_table.h"
#include "engine/widgets/button.h"
#include "guild/members/guild_grade_names.h"
#include "net/connection/network_mgr.h"
#include "net/requests/guild/guild_records.h"

bool GameGuildMemberInfo::init() {
  addCSS("ui/Popup/Lobby_popup/Guild/Guild_member_list.csb");
  setContentSize(kSize);
  // The popup's rows only show; a touch on them scrolls the list.
  if (auto* button = get<engine::Button>("button_guild_member_info")) button->setTouchEnabled(false);
  for (const char* pageOnly : {"text_player_guild_rank", "node_contribution", "blacklayer_accept"}) {
    setNodeVisible(pageOnly, false);
  }
  return true;
}

// The player's own row is recognised by nickname, which the caller passes in, so the text depends
// on nothing but the arguments and the string table. Any other member with a nonzero nLoginTime
// gets the elapsed time, a space and the localized ending.
std::string GameGuildMemberInfo::connectText(const Guild_Member& member, std::string_view ownNickname) {
  if (member.nLoginTime == 0 || member.strNickName == ownNickname) return localText("STRING_GUILD_CONNECT");
  return GameStatic::GetTickMinTime(member.nLoginTime) + " " + localText("STRING_GUILD_BEFORE_CONNECT");
}

void GameGuildMemberInfo::SetMemberInfo(const Guild_Member& member) {
  setLevel("num_player_level", member.nLevel);
  setText("text_player_name", member.strNickName);
  setTextMoney("num_player_ability", member.nAbility);
  setText("text_guild_grade", guildGradeName(member.nGrade));
  setText("text_connect_date", connectText(member, NNetworkMgr::getInstancePtr()->userInfo().nickname));
  engine::Node* holder = get("node_member_char_img");
  setAddNodeSpriteFrame("", holder);
  const auto* row = gameTables().probe<DataItem>(static_cast<RowId>(member.nRepresentChar));
  // The texts are already written here, so a character without a data row only lacks its card.
  if (!row) return;
  if (auto* card = addUI<GameCardCharGuildSquare>(holder)) card->setItemData(row);
}
