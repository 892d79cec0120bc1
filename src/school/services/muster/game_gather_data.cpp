/*
 * Draws one muster as a list row and opens its detail window on a tap. init() hides both halves;
 * SetMusterData() then shows the attack or the defence half by the list's kind, fills both sides
 * through SetInfoData() and starts the countdown. The list kind and muster id it stores are what
 * onSelect() hands to the detail window, so a row that was never filled ignores taps.
 */
#include "school/services/muster/game_gather_data.h"

#include <fmt/format.h>

#include "data/records/world.h"
#include "data/string_table.h"
#include "engine/core/clock.h"
#include "engine/widgets/button.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text.h"
#include "school/services/muster/game_join_gather.h"
#include "ui/framework/lobby/lobby_layer.h"
#include "world/map/model/world_obj_mgr.h"

bool GameGatherData::init() {
  if (!CGameUI::init()) return false;
  addCSS("ui/Popup/Npc_popup/Npc_pellodrasin/Npc_pellodrasin_gethering_list.csb");
  if (engine::Button* back = addBtnFunc("bg_gethering", &GameGatherData::onSelect)) {
    // Touches pass through the button so that the list behind it can still be dragged.
    back->setSwallowTouches(false);
    setContentSize(back->contentSize());
  }
  attack_ = get("node_atk");
  defence_ = get("node_def");
  if (attack_) attack_->setVisible(false);
  if (defence_) defence_->setVisible(false);
  return true;
}

void GameGatherData::SetMusterData(int list, const GlobalEvent* job) {
  const auto* muster = dynamic_cast<const WorldMusterEvent*>(job);
  // A null job or one of another type fails the cast and ends here as well, before an id is
  // stored.
  if (!muster || muster->members.size() == 0) return;
  list_ = list;
  musterId_ = muster->musterId;
  if (list == toInt(JobKind::AttackMuster)) {
    if (attack_) attack_->setVisible(true);
    SetInfoData(attack_, muster->leader, "_", -1);
    // Only an attack's target gets the real state: -1 lies outside 4 to 6, so the other sides are
    // never read as a back street.
    SetInfoData(attack_, muster->target, "_enermy_", muster->stateCode);
    setText("num_atk_now", muster->joinedCount);
    setText("num_atk_max", GameJoinGather::kMaxJoined);
  } else {
    if (defence_) defence_->setVisible(true);
    // In a defence the leader is the attacker, so the sides swap their widgets.
    SetInfoData(defence_, muster->leader, "_enermy_", -1);
    SetInfoData(defence_, muster->target, "_", -1);
    setText("num_def_now", muster->joinedCount);
    setText("num_def_max", GameJoinGather::kMaxJoined);
  }
  const int remaining = static_cast<int>(muster->endTime - engine::Clock::instance().now());
  SetProgress(muster->stateCode, muster->period, remaining);
}

void GameGatherData::SetInfoData(engine::Node* half, const WorldMusterEvent::sMainPlayer& player,
                                 std::string_view suffix, int state) {
  if (!half) return;
  // The search stays inside the half, as both halves use the same names: "_" gives node_main_char,
  // "_enermy_" gives node_enermy_main_char.
  engine::Node* face = get(fmt::format("node{}main_char", suffix), half);
  const std::string nameText = fmt::format("text{}player_name", suffix);
  const std::string guildText = fmt::format("text{}guild_name", suffix);
  if (musterOnBackStreet(state)) {
    if (face) setRepresent(face, static_cast<int>(player.representChar), true);
    setText(nameText, localText("STRING_TILE_BACK_STREET"), half);
    setText(guildText, localText("STRING_NOTTING_GUILD"), half);
  } else {
    // A side without a player name is looked up as a fort by its tile; if there is none, the name
    // is blanked.
    if (!player.name.empty()) {
      setText(nameText, player.name, half);
      if (face) setRepresent(face, static_cast<int>(player.representChar), false);
    } else if (const DataOccupation* fort = NWorldObjMgr::getInstancePtr()->FindOccupationData(player.tile)) {
      setText(nameText, fort->occupationName, half);
      if (face) setAddNodeSpriteFrame(fort->bossPicture + ".png", face, true);
    } else {
      setText(nameText, "", half);
    }
    setGuildName(guildText, player.guildName, half);
  }
  setText(fmt::format("num{}pos", suffix), fmt::format("X:{:.0f} Y:{:.0f}", player.tile.x, player.tile.y), half);
}

void GameGatherData::SetProgress(int state, int total, int remaining) {
  RemainTimeAction(get<engine::Text>("num_time"), remaining);
  const bool moving = musterMoving(state);
  setText("text_time", localText(moving ? "STRING_MUSTER_MOVE" : "STRING_MUSTER_COUNTDOWN"));
  auto* red = get<engine::LoadingBar>("loadingbar_red");
  auto* bar = get<engine::LoadingBar>("loadingbar");
  if (red) red->setVisible(moving);
  if (bar) bar->setVisible(!moving);
  // Only the visible bar is driven; state 5 is both a back street and on the move, so it takes the
  // red one.
  RemainTimeProgress(moving ? red : bar, remaining, total);
}

void GameGatherData::onSelect(engine::Widget* sender) {
  if (sender && sender->touchBeganPosition().distance(sender->touchEndPosition()) > kTapSlop) return;
  auto* lobby = dynamic_cast<LobbyLayer*>(ownerLayer());
  if (!lobby || musterId_ == 0) return;
  if (auto* detail = lobby->open<GameJoinGather>(PopupId::JoinGather)) detail->UpdateMusterData(list_, musterId_);
}
