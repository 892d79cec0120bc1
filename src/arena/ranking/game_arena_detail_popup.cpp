/*
 * Shows another player's arena record and deck from two sources: the row in the current ranking
 * list gives the name and guild, the cached detail gives points, wins, losses and cards. Start
 * creates the cells, then setOpponent and setUI fill the popup, in that order. If the detail is
 * not cached, setUI's look-up also requests it, and the popup shows zeros until setUI runs again.
 */
#include "arena/ranking/game_arena_detail_popup.h"

#include <fmt/format.h>

#include "arena/model/arena_manager.h"
#include "arena/model/arena_standing.h"
#include "battle/actors/manager/character_manager.h"
#include "cards/widgets/square/game_deck_setting_cell.h"
#include "data/records/character.h"
#include "data/string_table.h"

bool GameArenaDetailPopup::init() {
  if (!GamePopup::init()) return false;
  addCSS("ui/Arena/Arena_deck_info_popup.csb");
  addBtnClosePopup("button_exit");
  return true;
}

void GameArenaDetailPopup::Start() {
  for (size_t slot = 0; slot < cells_.size(); ++slot) {
    // The layout counts its nodes from 1, so slot 0 goes into node_char_card_1 and slot 14 into
    // node_char_card_15.
    auto* cell = addUI<GameArenaDeckSettingSlotSquare>(get(fmt::format("node_char_card_{}", slot + 1)));
    cell->setSwallowTouches(false);
    cell->setDontClickMove(true);
    cell->setGameItem(nullptr);
    cell->ButtonEnable(false);
    cells_[slot] = cell;
  }
}

void GameArenaDetailPopup::setUI() {
  ArenaManager& arena = *ArenaManager::getInstancePtr();
  const RankingInfo* row = arena.getRankingInfo(opponent_);
  const ArenaDetail* detail = arena.getArenaDetail(opponent_);
  // Without a detail, 0 points leave both locks shown.
  showLocks(detail ? detail->points : 0);
  setText("num_arena_point", detail ? detail->points : 0);
  setText("text_player_name", row ? row->nickname : "");
  setText("text_guild_name", row ? row->guildName : "");
  showRecord(detail ? detail->wins : 0, detail ? detail->losses : 0);
  showCards(detail);
}

void GameArenaDetailPopup::showLocks(int points) {
  const ArenaSlotLocks locks = ArenaSlotLocks::forPoints(points);
  setNodeVisible("node_lock_1", locks.first);
  setNodeVisible("node_lock_2", locks.second);
}

void GameArenaDetailPopup::showRecord(int wins, int losses) {
  setText("num_record_win", fmt::format("{}{}", wins, localText("STRING_ARENA_WIN")));
  setText("num_record_lose", fmt::format("{}{}", losses, localText("STRING_ARENA_LOSE")));
  setText("num_winning_rate", winningRateText(wins, losses));
}

void GameArenaDetailPopup::showCards(const ArenaDetail* detail) {
  // Every cell is emptied first, or the previous opponent's cards would remain wherever the new
  // deck has a gap or ends early.
  for (GameArenaDeckSettingSlotSquare* cell : cells_) {
    if (cell) cell->setGameItem(nullptr);
  }
  if (!detail) return;
  const CharacterManager& characters = *CharacterManager::getInstancePtr();
  // The popup has fifteen cells: a longer deck shows its first fifteen cards.
  for (size_t slot = 0; slot < detail->cards.size() && slot < cells_.size(); ++slot) {
    const sArenaDetailCardInfo& card = detail->cards[slot];
    GameArenaDeckSettingSlotSquare* cell = cells_[slot];
    // Empty slots are skipped, not closed up, so each card appears in the cell of its own slot.
    if (!cell || card.cardId == 0) continue;
    cell->setVisible(true);
    // The reply brings plain values and no GameItem, so the cell is filled field by field. A
    // character missing from the table only loses its picture.
    if (const DataCharacter* character = characters.GetData(static_cast<uint32_t>(card.dataId))) {
      cell->SetSprite(character->icon + ".png");
    }
    cell->SetGrade(card.grade);
    cell->SetLevel(card.level);
    cell->SetAttribute(card.attribute);
    cell->SetReinforce(card.reinforce);
  }
}
