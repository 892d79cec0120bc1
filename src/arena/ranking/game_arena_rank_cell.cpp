/*
 * Draws one player's row of a ranking list and lets its button lead to that player's detail.
 * setRankInfo fills the cell and stores the user id, which the button handler uses later. Both
 * ways to a detail end in the same ArenaOpponentLoaded event: this cell raises it when the detail
 * is cached, and ArenaManager raises it once a requested one arrives, so a listener needs no
 * separate case.
 */
#include "arena/ranking/game_arena_rank_cell.h"

#include <fmt/format.h>

#include "arena/model/arena_manager.h"
#include "data/normal_data_mgr.h"
#include "data/records/arena.h"
#include "engine/widgets/text.h"
#include "events/layer_event_mgr.h"
#include "ui/framework/presentation/legible_text.h"

namespace {

constexpr int kMedalPlaces = 3;

}  // namespace

bool GameArenaRankCell::init() {
  addCSS("ui/Arena/Arena_rank_list.csb");
  addBtnFunc("button_deck_info", &GameArenaRankCell::onDetailInfo);
  return true;
}

void GameArenaRankCell::setRankInfo(const RankingInfo& row, int position) {
  userId_ = row.userId;
  setRepresentChar(row.representChar);
  setText("num_level", fmt::format("Lv.{}", row.level));
  setText("text_player_name", row.nickname);
  keepLegible(get<engine::Text>("text_player_name"));
  setText("text_guild_name", row.guildName);
  keepLegible(get<engine::Text>("text_guild_name"));
  setText("num_arena_point", row.points);
  setTireIcon(row.points, position);
  setRankIcon(position);
  setText("num_rank", position);
}

void GameArenaRankCell::setRepresentChar(DataId character) {
  engine::Node* holder = get("node_main_char_img");
  // A character without a row leaves the picture empty rather than another player's.
  setAddNodeSpriteFrame("", holder);
  setRepresent(holder, character, false);
}

void GameArenaRankCell::setTireIcon(int points, int position) {
  // The tier depends on the points and the place together, so the position must be the real one in
  // the list, counted from 1.
  const DataArenaTier* tier = gameTables().GetArenaTierData(points, position);
  if (!tier) return;
  setAddNodeSpriteFrame(tier->tierPicture1, get("node_tier_icon"));
  setAddNodeSpriteFrame(tier->tierPicture2, get("node_tier_grade"));
}

void GameArenaRankCell::setRankIcon(int position) {
  // Place 2 gives ui_arena_icon_rank_2.png, while place 4 names no medal. The number itself is
  // written in num_rank for medal places too.
  const bool medal = position >= 1 && position <= kMedalPlaces;
  setAddNodeSpriteFrame(medal ? fmt::format("ui_arena_icon_rank_{}.png", position) : "", get("node_rank_img"));
}

void GameArenaRankCell::onDetailInfo() {
  // Without a held detail the request goes out, and its reply raises the event.
  if (ArenaManager::getInstancePtr()->getArenaDetail(userId_)) {
    LayerEventMgr::RunLayerEvent(EventId::ArenaOpponentLoaded, userId_);
  }
}
